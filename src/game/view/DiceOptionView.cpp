/*
 * Creates the option table and five currency amounts at fixed places and leaves filling them to
 * the user of the getters. The amounts come from one helper, so icon and box stay on the same
 * line.
 */
#include "game/view/DiceOptionView.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/ItemLabel.h"
#include "platform/EngineUtil.h"

using control_parts::kLeftMiddle;
using engine::Point;

namespace {

const engine::Size kTableSize(178, 160);
// The table's lower edge is at 156 - 80 = 76, 8 above the top amount row, which reaches 60 + 8 =
// 68.
const Point kTableCentre(105, 156);
const engine::Size kAmountSize(66, 16);

// The icon of a currency and the box of its amount, on one line.
ItemLabel* addAmount(engine::Node* parent, const char* icon, const Point& iconAt, float amountX) {
    // The icon is added even if the amount then cannot be made; the null amount is returned and
    // fails init.
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty(icon), parent, iconAt, kLeftMiddle);
    ItemLabel* amount = ItemLabel::createWithSize(kAmountSize);
    if (amount) EngineUtil::addChildToParent(amount, parent, Point(amountX, iconAt.y), kLeftMiddle);
    return amount;
}

}  // namespace

bool DiceOptionView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kTableCentre, control_parts::kCentre);

    moneyIL_ = addAmount(this, "icon_money.png", Point(14, 60), 32);
    goldIL_ = addAmount(this, "icon_gold.png", Point(14, 38), 32);
    tokenIL_ = addAmount(this, "icon_token.png", Point(14, 16), 32);
    // The right column's boxes run from 125 to 191, within the page's 210.
    brewIL_ = addAmount(this, "icon_brew.png", Point(108, 60), 125);
    nectarIL_ = addAmount(this, "icon_nectar.png", Point(108, 38), 125);
    return moneyIL_ && goldIL_ && tokenIL_ && brewIL_ && nectarIL_;
}
