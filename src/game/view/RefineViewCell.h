#pragma once
// One enchant line of the refine page (180 x 20): the lock icon at its left
// ("icon_lock.png" while the line is locked, "icon_unlock.png" otherwise) and the
// line's text. playLabel blinks the text five times after the line changed; the
// blinking stops, at full opacity, when the cell leaves the stage.

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}

class RefineViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 180;
    static constexpr float kHeight = 20;
    static constexpr unsigned kBlinks = 5;

    ENGINE_CREATE_FUNC(RefineViewCell)
    bool init() override;
    void onExit() override;

    ce::CELabelTTFStroke* getLabel() const { return label_; }
    engine::Sprite* getLockIcon() const { return lockIcon_; }
    // The lock icon follows the flag when it changes.
    void setTouched(bool touched) override;
    void playLabel();

private:
    void showLock(bool locked);

    ce::CELabelTTFStroke* label_ = nullptr;  // children
    engine::Sprite* lockIcon_ = nullptr;
};
