/*
 * Builds a fixed-size arrow with stroked text on it and turns the pair to face either way. Init
 * makes both children once; the two direction methods then only mirror the icon and shift the
 * text, so they need a label whose init succeeded and may be called repeatedly in any order.
 */
#include "session/ZQMaskLabel.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "game/util/GameUtil.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kIconFrame = "icon_arrow_003.png";
const Size kSize(134, 35);
const Point kIconPosition(67, 0);
const Size kTextBox(100, 30);
constexpr float kTextSize = 11;
// Where the text starts on the icon: beside the arrow head when it points left.
const Point kTextPointingRight(3, 0);
const Point kTextPointingLeft(28, 0);

}  // namespace

bool ZQMaskLabel::init() {
    if (!Sprite::init()) return false;
    setAnchorPoint(Point(0, 0.5f));
    setContentSize(kSize);

    icon_ = engine::Sprite::createWithSpriteFrameName(kIconFrame);
    if (!icon_) {
        // Without its picture the label still bounces and shows its text.
        engine::warn("ZQMaskLabel: no frame \"%s\"", kIconFrame);
        icon_ = engine::Sprite::create();
    }
    icon_->setPosition(kIconPosition);
    icon_->setContentSize(kSize);
    addChild(icon_);

    text_ = GameUtil::createStrokeLabel("", kTextSize, engine::Rgb(255, 255, 255), "Arial");
    text_->setVerticalAlignment(engine::kAlignVCenter);
    text_->setHorizontalAlignment(engine::kAlignCenter);
    text_->setDimensions(kTextBox);
    text_->setAnchorPoint(Point(0, 0.5f));
    // Both children sit at y 0, the lower edge of the label's box, so the text is centred half a
    // height below the label's position; ZQMaskView adds that half back.
    text_->setPosition(kTextPointingRight);
    addChild(text_);
    return true;
}

void ZQMaskLabel::doSetLeft() {
    icon_->setScaleX(-1);
    text_->setPosition(kTextPointingLeft);
}

void ZQMaskLabel::doSetRight() {
    icon_->setScaleX(1);
    text_->setPosition(kTextPointingRight);
}
