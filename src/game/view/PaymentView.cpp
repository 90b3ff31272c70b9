/*
 * Places a decorative frame and then the option table on the same centre. Only the table is needed
 * for init() to succeed, so getTableView() is non-null after a true result.
 */
#include "game/view/PaymentView.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/NineSlice.h"

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const engine::Size kFrameSize(402, 229);
const engine::Size kTableSize(392, 225);
const engine::Point kCentre(210, 123);

}  // namespace

bool PaymentView::init() {
    if (!DialogViewL::init()) return false;
    // Without its picture the list still stands: the screen also takes the store's
    // payment results.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(kFrameSize);
        frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        frame->setPosition(kCentre);
        addChild(frame);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    // Needed for the centre anchor below to count; the table then sits evenly in the frame, 5 in
    // from each side and 2 from top and bottom.
    tableView_->ignoreAnchorPointForPosition(false);
    tableView_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    tableView_->setPosition(kCentre);
    addChild(tableView_);
    return true;
}
