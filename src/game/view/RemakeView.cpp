/*
 * Lays out a dialog page at fixed coordinates and leaves its texts and behaviour to whoever holds
 * the getters. The table gets no data source here, and the two cost labels and the times label
 * start without a value. init fails when a part that a getter hands out can't be made, whereas the
 * headings and the frame are not checked that strictly.
 */
#include "game/view/RemakeView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kBottomLeft;
using control_parts::kCaption;
using control_parts::kCentre;
using engine::Point;

namespace {

const engine::Rgb kGold(255, 215, 0);
const engine::Size kFrameSize(188, 100);
const engine::Size kCostSize(128, 16);

// The icon is added even if the label can't be made; the null result then makes init fail. Icon
// and label share y, with the label 23 to the right of the icon's left edge (43 and 66).
ItemLabel* addCost(engine::Node* parent, const char* icon, float y) {
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty(icon), parent, Point(43, y), kBottomLeft);
    ItemLabel* label = ItemLabel::createWithSize(kCostSize);
    if (label) EngineUtil::addChildToParent(label, parent, Point(66, y), kBottomLeft);
    return label;
}

}  // namespace

bool RemakeView::init() {
    if (!DialogViewM::init()) return false;
    control_parts::addLabel(this, LOC_TEXT("V_REMAKE_001"), 8, kGold, Point(16, 228), kBottomLeft);
    control_parts::addLabel(this, LOC_TEXT("V_REMAKE_002"), 11, kCaption, Point(16, 210), kBottomLeft);
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, Point(10, 103), kBottomLeft);
    }
    tableView_ = ce::CETableView::create(engine::Size(kRowWidth, 96));
    if (!tableView_) return false;
    // Makes the position below count for the anchor point passed with it, here the table's bottom
    // left corner.
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, Point(16, 110), kBottomLeft);
    control_parts::addLabel(this, LOC_TEXT("V_REMAKE_003"), 11, kCaption, Point(16, 84), kBottomLeft);
    moneyIL_ = addCost(this, "icon_money.png", 83);
    gtIL_ = addCost(this, "icon_token.png", 65);
    remakeTimesTL_ = engine::TtfLabel::create("", control_parts::kFont, 8);
    remakeBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_056"));
    // Tested before the times label is coloured and before it and the button are added.
    if (!moneyIL_ || !gtIL_ || !remakeTimesTL_ || !remakeBtn_) return false;
    remakeTimesTL_->setColor(kGold);
    EngineUtil::addChildToParent(remakeTimesTL_, this, Point(105, 37), kCentre);
    EngineUtil::addChildToParent(remakeBtn_, this, Point(77, 0), kBottomLeft);
    return true;
}
