#pragma once
// A node's orbit camera: state only. Drawing never reads it (the renderer is flat,
// so a card flip shows no turn); card flips (OrbitCamera) write the angles, and the
// dump shows them while the camera is set.

namespace engine {

class Camera {
public:
    // Distance and angles in degrees, as OrbitCamera passes them.
    float radius = 0;
    float zAngle = 0;
    float xAngle = 0;

    bool isDirty() const { return dirty_; }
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
