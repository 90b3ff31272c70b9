#pragma once
// An endless horizontally scrolling strip of cloud behind the first screens: two
// copies of one picture a screen width apart, moved a little every frame and put
// back a screen width ahead when they run off, so that the strip never ends.
// The login and role-selection screens use it through LoginYunSprite and
// LoginYunSpriteA.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
}

class CloudStrip : public engine::Node {
public:
    ~CloudStrip() override;

    // Moves every copy by speed x its stripe's factor x dt x 60 points and wraps it
    // into [-W, W) scrolling left or (-W, W] scrolling right, W the visible width.
    void update(float dt) override;
    // Stops scrolling for good and drops the copies.
    void onExit() override;

protected:
    struct Look {
        const char* frameName;
        float speedFactor;
        // Points the strip sits below the top of the screen.
        float drop;
        bool leftwards;
        // Where the second copy starts, in visible widths from the first (-1 or 1).
        float secondOffset;
        bool mirrorSecond;
    };

    CloudStrip() = default;
    // Builds one stripe of that look at the top of the visible rectangle; false,
    // with a log line, when its picture is missing.
    bool initStrip(const Look& look);

private:
    static constexpr float kSpeed = 1.2f;

    engine::Size visibleSize_;
    float speed_ = kSpeed;
    // One factor per stripe, by the stripe's depth (retained).
    engine::Array* speedFactors_ = nullptr;
    bool leftwards_ = true;
};
