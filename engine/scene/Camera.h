#pragma once
// A node's orbit camera: the eye turned away from the node's normal by `zAngle`,
// towards the direction `xAngle` in the node's plane (card flips, OrbitCamera,
// write the angles). The renderer is flat, so it draws the turn as the node seen
// without perspective: squashed along that direction by the cosine of `zAngle`
// about the anchor point (a half turn mirrors it). Touches and bounding boxes do
// not see it. The dump shows the angles while the camera is set.

#include "engine/base/Geometry.h"

namespace engine {

class Camera {
public:
    // Distance and angles in degrees, as OrbitCamera passes them.
    float radius = 0;
    float zAngle = 0;
    float xAngle = 0;

    bool isDirty() const { return dirty_; }

    // The turn as drawn, in the node's own space about `centre`; the identity while
    // the camera rests.
    AffineTransform turnAbout(const Point& centre) const;
    void setDirty(bool dirty) { dirty_ = dirty; }

    // Back to the resting camera.
    void restore() {
        radius = 0;
        zAngle = 0;
        xAngle = 0;
        dirty_ = false;
    }

private:
    bool dirty_ = false;
};

}  // namespace engine
