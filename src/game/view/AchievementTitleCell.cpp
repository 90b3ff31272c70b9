/*
 * Keeps two labels with the same text on the same spot and shows the one that fits the touched
 * state. The base cell receives the lit background at init and the state at each setTouched; this
 * class adds the switch of labels.
 */
#include "game/view/AchievementTitleCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;

namespace {

const engine::Rgb kGold{255, 215, 0};
const engine::Point kMiddle(AchievementTitleCell::kWidth / 2, AchievementTitleCell::kHeight / 2);

// Stretches the picture to fill the row: one of 50 x 13 is scaled by 2 both ways. The size test
// avoids a division by zero.
engine::Sprite* selectedBackground() {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("item_bg_003.png");
    if (!sprite) {
        engine::warn("AchievementTitleCell: no background item_bg_003.png");
        return nullptr;
    }
    sprite->setAnchorPoint(kBottomLeft);
    const engine::Size& size = sprite->getContentSize();
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(AchievementTitleCell::kWidth / size.width);
        sprite->setScaleY(AchievementTitleCell::kHeight / size.height);
    }
    return sprite;
}

}  // namespace

bool AchievementTitleCell::init() {
    if (!initWithNode(nullptr, selectedBackground())) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    engine::Sprite* line = EngineUtil::spriteOrEmpty("line_fg_001.png");
    const float lineWidth = line->getContentSize().width;
    if (lineWidth > 0) line->setScaleX(kWidth / lineWidth);
    EngineUtil::addChildToParent(line, this, engine::Point(kWidth / 2, 0), engine::Point(0.5f, 0));
    normalTL_ = addLabel(this, "", 11, kWhite, kMiddle, kCentre);
    selectedTL_ = addLabel(this, "", 11, kGold, kMiddle, kCentre);
    if (!normalTL_ || !selectedTL_) return false;
    // Both labels start visible, so this call hides the gold one.
    setTouched(false);
    return true;
}

void AchievementTitleCell::setAchievemenTitle(const std::string& text) {
    normalTL_->setString(text);
    selectedTL_->setString(text);
}

// Either label would do, as the setter writes both.
const std::string& AchievementTitleCell::getAchievemenTitle() const { return normalTL_->getString(); }

void AchievementTitleCell::setTouched(bool touched) {
    ce::CETableViewCell::setTouched(touched);
    // Until init has made the labels, a call goes no further than the base class.
    if (!normalTL_ || !selectedTL_) return;
    normalTL_->setVisible(!touched);
    selectedTL_->setVisible(touched);
}
