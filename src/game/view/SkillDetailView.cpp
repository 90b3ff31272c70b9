/*
 * Lays out a page whose frame and text area start with no size. Both hang from their top edge, so
 * sizing them later through the getters makes them grow downwards from a fixed line. Every part is
 * required, and init returns false when one can't be created.
 */
#include "game/view/SkillDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using control_parts::kCentre;
using engine::Point;

namespace {
const char* const kFrame = "bg_rect_001_9scale.png";
// The anchor is the middle of the top edge: a frame made 100 high covers y 136 to 236.
const Point kTopMiddle(0.5f, 1);
constexpr float kFrameTop = 236;
constexpr float kTextTop = 234;
constexpr float kTextTopPadding = 5;
constexpr float kButtonsMiddle = 18;
constexpr float kButtonsApart = 45;
}  // namespace

bool SkillDetailView::init() {
    if (!DialogViewM::init()) return false;
    const float middle = kWidth / 2;
    bgScale9Sprite_ = engine::NineSlice::createWithSpriteFrameName(kFrame);
    if (!bgScale9Sprite_) return false;
    bgScale9Sprite_->setPreferredSize(engine::Size(0, 0));
    EngineUtil::addChildToParent(bgScale9Sprite_, this, Point(middle, kFrameTop), kTopMiddle);
    nodeScrollView_ = ce::CENodeScrollView::createWithNode(engine::Size(0, 0));
    if (!nodeScrollView_) return false;
    nodeScrollView_->setTopPadding(kTextTopPadding);
    nodeScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(nodeScrollView_, this, Point(middle, kTextTop), kTopMiddle);
    leftButton_ = ce::createOptimizeDisableBtnWithString("");
    rightButton_ = ce::createOptimizeDisableBtnWithString("");
    if (!leftButton_ || !rightButton_) return false;
    // On a page 210 wide the middle is 105, which puts the button centres at x 60 and 150.
    EngineUtil::addChildToParent(leftButton_, this, Point(middle - kButtonsApart, kButtonsMiddle), kCentre);
    EngineUtil::addChildToParent(rightButton_, this, Point(middle + kButtonsApart, kButtonsMiddle), kCentre);
    return true;
}
