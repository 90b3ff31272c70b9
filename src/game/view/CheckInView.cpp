/*
 * Shows the calendar as a menu of day cells and leaves their content to the delegate. init tags
 * each cell with its index, and getItem, reloadData and the touch handler all depend on that tag.
 * The cells start blank and blank cells ignore touches, so a delegate has to be set and reloadData
 * called before a day can be selected.
 */
#include "game/view/CheckInView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "game/view/CheckInViewItem.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"

using namespace control_parts;

namespace {

const engine::Rgb kGold{255, 215, 0};
// One cell plus a gap of 1.
constexpr float kPitch = CheckInViewItem::kSize + 1;
constexpr float kMargin = 20;
// 20 / 5 gives 4 rows. The division drops a remainder, so the number of days must stay a multiple
// of the columns for the row positions below to hold.
constexpr unsigned kRows = CheckInView::kDays / CheckInView::kColumns;
// Before the screen stack, which takes every touch no page control claims, and
// before the reward tiles inside the days.
constexpr int kMenuTouchPriority = GridTileItem::kDefaultTouchPriority - 1;

}  // namespace

bool CheckInView::init() {
    if (!DialogViewM::init()) return false;
    checkInTL_ = ce::CELabelTTFStroke::create("", "ArialRoundedMTBold", 12, kCaption);
    infoTL_ = ce::CELabelTTFStroke::create("", kFont, 9, engine::Size(180, 0), engine::kAlignLeft,
                                           engine::kAlignVCenter, kGold);
    if (!checkInTL_ || !infoTL_) return false;
    EngineUtil::addChildToParent(checkInTL_, this, engine::Point(105, 219), kCentre);
    EngineUtil::addChildToParent(infoTL_, this, engine::Point(105, 45), engine::Point(0.5f, 1));

    background_ = EngineUtil::spriteOrEmpty("checkin_daily_bg.png");
    EngineUtil::addChildToParent(background_, this, engine::Point(105, 127), kCentre);
    menu_ = engine::Menu::create();
    if (!menu_) return false;
    menu_->setTouchPriority(kMenuTouchPriority);
    // The menu sits at the background's origin, so the cells' positions are measured from the
    // background's bottom-left corner.
    EngineUtil::addChildToParent(menu_, background_, engine::Point(0, 0), kBottomLeft);
    for (unsigned index = 0; index < kDays; ++index) {
        CheckInViewItem* item = CheckInViewItem::create();
        if (!item) return false;
        item->setTag(static_cast<int>(index));
        item->setTarget(this, MENU_FN(CheckInView::onCheckInViewItemTouched));
        const unsigned column = index % kColumns;
        const unsigned row = index / kColumns;
        // y grows upwards, so the rows are flipped to put day 1 at the top. Index 7 is column 2 of
        // row 1, which gives x = 20 + 2 pitches and y = 20 + (4 - 1 - 1) = 2 pitches.
        item->setPosition(engine::Point(kMargin + kPitch * column, kMargin + kPitch * (kRows - 1 - row)));
        menu_->addChild(item);
    }
    // Added after the menu to be drawn over the cells. It has the same parent as the menu, so a
    // cell's position can be copied to it unchanged.
    selected_ = EngineUtil::spriteOrEmpty("checkin_item_selected.png");
    EngineUtil::addChildToParent(selected_, background_, engine::Point(0, 0), kCentre);
    selected_->setVisible(false);
    return true;
}

CheckInViewItem* CheckInView::getItem(unsigned index) const {
    return menu_ ? dynamic_cast<CheckInViewItem*>(menu_->getChildByTag(static_cast<int>(index))) : nullptr;
}

void CheckInView::reloadData() {
    if (!delegate_) return;
    // The old selection is dropped because the cells under it are about to be given new content.
    selected_->setVisible(false);
    for (unsigned index = 0; index < kDays; ++index) {
        if (CheckInViewItem* item = getItem(index)) delegate_->setItemInCheckInViewAtIndex(this, index, item);
    }
}

void CheckInView::onCheckInViewItemTouched(engine::Object* sender) {
    auto* item = dynamic_cast<CheckInViewItem*>(sender);
    // Blank days are not selectable. A negative tag is refused because the cast to unsigned below
    // would turn -1 into a huge index.
    if (!item || item->isBlankItem() || item->getTag() < 0) return;
    // The marker moves before the delegate is told, and also when there is no delegate.
    selected_->setPosition(item->getPosition());
    selected_->setVisible(true);
    if (delegate_) delegate_->itemInCheckInViewTouched(this, static_cast<unsigned>(item->getTag()), item);
}
