#pragma once
// A day of the sign-in calendar: a 36 x 36 menu item anchored at its centre,
// holding the day's reward picture in its container and a tick over it while the
// day is signed. A day without a picture is blank and cannot be picked.

#include "engine/menu/MenuItem.h"

namespace engine {
class Sprite;
}

class CheckInViewItem : public engine::MenuItem {
public:
    static constexpr float kSize = 36;

    ENGINE_CREATE_FUNC(CheckInViewItem)
    bool init() override;

    // True while the container holds no picture.
    bool isBlankItem() const;
    // Replaces the picture; none leaves the day blank.
    void setChildNode(engine::Node* node);
    // Shows the tick exactly when `tick`; with `animate` too the tick drops in from
    // four times its size while it fades in, and the check-in tip follows.
    void setChecked(bool tick, bool animate);

    engine::Node* getContainer() const { return container_; }
    engine::Sprite* getTickSprite() const { return tick_; }

private:
    void showCheckInTip();

    engine::Node* container_ = nullptr;  // children
    engine::Sprite* tick_ = nullptr;
};
