/*
 * Builds the market's search page: a search row on top, a framed offer table in the middle and two
 * amounts at the bottom. The search row has two states sharing one place, box with search button
 * or label with return button, and init() leaves it in the first. Nothing here switches them; that
 * goes through the getters and must change all four parts together. The label, table and amounts
 * are required, while a missing box or button is logged and leaves its getter null.
 */
#include "game/view/MTradeView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using control_parts::kLeftMiddle;
using control_parts::kRightMiddle;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const char* const kBoxFrame = "input_bg_001.png";
const engine::Size kBoxSize(120, 18);
constexpr float kBoxFontSize = 9;
const Point kSearchAt(13, 227);
// Taken as the right middle of both buttons, so their right edges stay at 195 however wide their
// titles make them.
const Point kButtonAt(195, 227);
const Point kListCentre(105, 123);
// Centred at y 123 the frame covers 30 to 216, between the search box, whose lower edge is at 218,
// and the amounts, whose upper edge is at 23.5.
const engine::Size kFrameSize(188, 186);
const engine::Size kTableSize(178, 182);
const engine::Size kAmountSize(66, 15);

// An icon of `frame` and an amount box beside it.
ItemLabel* addAmount(engine::Node* view, const char* frame, const Point& iconAt, const Point& amountAt) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    // An empty sprite stands in for a missing picture, so the amount is still shown, only without
    // its icon.
    if (!icon) icon = engine::Sprite::create();
    EngineUtil::addChildToParent(icon, view, iconAt, kLeftMiddle);
    ItemLabel* amount = ItemLabel::createWithSize(kAmountSize);
    // A null amount is not added but returned, and init() fails on it at its end.
    if (amount) EngineUtil::addChildToParent(amount, view, amountAt, kLeftMiddle);
    return amount;
}

}  // namespace

bool MTradeView::init() {
    if (!DialogViewM::init()) return false;
    engine::NineSlice* boxFrame = engine::NineSlice::createWithSpriteFrameName(kBoxFrame);
    editBox_ = boxFrame ? engine::EditBox::create(kBoxSize, boxFrame) : nullptr;
    if (editBox_) {
        editBox_->setFont(control_parts::kFont, kBoxFontSize);
        editBox_->setReturnType(engine::EditBox::kReturnTypeDone);
        editBox_->setDelegate(this);
        EngineUtil::addChildToParent(editBox_, this, kSearchAt, kLeftMiddle);
    } else {
        engine::warn("MTradeView: no search box (frame %s)", kBoxFrame);
    }

    searchRTL_ = control_parts::addRichLabel(this, kSearchAt, kLeftMiddle);
    if (!searchRTL_) return false;
    // Hidden because it lies at the very position of the search box; both visible would overlap.
    searchRTL_->setVisible(false);

    searchBtn_ = ce::createShortBtnWithString(LOC_TEXT("BTN_047"));
    returnBtn_ = ce::createShortBtnWithString(LOC_TEXT("BTN_048"));
    if (searchBtn_) EngineUtil::addChildToParent(searchBtn_, this, kButtonAt, kRightMiddle);
    if (returnBtn_) {
        EngineUtil::addChildToParent(returnBtn_, this, kButtonAt, kRightMiddle);
        // It shares the search button's place, so it waits hidden until there is a search to
        // return from.
        returnBtn_->setVisible(false);
    }
    if (!searchBtn_ || !returnBtn_) engine::warn("MTradeView: no search or return button");

    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kListCentre, kCentre);
    } else {
        engine::warn("MTradeView: no frame %s", kFrame);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    EngineUtil::addChildToParent(tableView_, this, kListCentre, kCentre);

    moneyIL_ = addAmount(this, "icon_money.png", Point(13, 16), Point(31, 16));
    goldIL_ = addAmount(this, "icon_gold.png", Point(108, 16), Point(126, 16));
    // Both amounts are tried before the result is judged, and one missing is enough to fail the
    // view.
    return moneyIL_ && goldIL_;
}

void MTradeView::editBoxEditingDidBegin(engine::EditBox* box) {
    // Writing back the unchanged position is deliberate: the call itself matters, not the value.
    if (box) box->setPosition(box->getPosition());
}
