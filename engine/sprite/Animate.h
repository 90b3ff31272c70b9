#pragma once
// Plays an animation on a sprite: of n equal frames, frame k shows while t·n is in
// [k, k + 1) and the last one at t = 1 (unequal frames alike by their delay units);
// each loop starts again at the first. When the animation says so, stopping (at the
// end or before) gives the sprite back the frame it showed when the action started.

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Animation;
class SpriteFrame;

class Animate : public IntervalAction {
public:
    Animate() = default;
    ~Animate() override;

    // None without an animation.
    static Animate* create(Animation* animation);
    virtual bool initWithAnimation(Animation* animation);
    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The frames in reverse order.
    IntervalAction* reverse() override;
    Object* copyWithZone(Zone* zone) override;

private:
    Animation* animation_ = nullptr;
    std::vector<float> frameStarts_;  // delay units before each frame
    float totalUnits_ = 0;
    SpriteFrame* originalFrame_ = nullptr;
    int shownFrame_ = -1;
};

}  // namespace engine
