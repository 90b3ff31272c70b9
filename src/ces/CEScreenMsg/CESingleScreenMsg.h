#pragma once
// One text at a time: each new item zooms in from the left while the one shown
// zooms out, and leaves by itself after five seconds.

#include "ces/CEScreenMsg/CEScreenMsg.h"

namespace ce {

class CESingleScreenMsg : public CEScreenMsg {
public:
    static constexpr float kShowTime = 5.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kEaseRate = 0.4f;
    static constexpr float kZoom = 3.0f;

    ENGINE_CREATE_FUNC(CESingleScreenMsg)
    bool init() override;
    void showMsgItem(engine::Node* node) override;

    void itemFadeIn(engine::Node* item);
    void itemFadeOut(engine::Node* item);
    float getSlideDistance() const { return slideDistance_; }

private:
    float slideDistance_ = 0;
};

}  // namespace ce
