/*
 * Ties a player list's controller to its view's table and unties it again. The cached pointer
 * doubles as the mark of being wired: init sets it and detachTable nulls it, so unload followed by
 * the destructor detaches just once.
 */
#include "game/controller/PlayerTableController.h"

#include "ces/CEScrollView/CETableView.h"

PlayerTableController::~PlayerTableController() { detachTable(); }

bool PlayerTableController::init() {
    if (!DialogController::init()) return false;
    table_ = pageTable();
    if (table_) {
        table_->setDataSource(this);
        table_->setDelegate(this);
    }
    return true;
}

void PlayerTableController::unload() {
    detachTable();
    DialogController::unload();
}

void PlayerTableController::detachTable() {
    if (!table_) return;
    table_->setDataSource(nullptr);
    table_->setDelegate(nullptr);
    table_ = nullptr;
}

void PlayerTableController::setTouchedIdx(int index, bool notify) {
    // The sign test comes before the cast: -1 would otherwise turn into a huge unsigned row number
    // instead of kNoRow.
    if (table_) table_->setTouchedIdx(index < 0 ? ce::CETableView::kNoRow : static_cast<unsigned>(index), notify);
}

int PlayerTableController::getTouchedIdx() const {
    if (!table_ || table_->getTouchedIdx() == ce::CETableView::kNoRow) return -1;
    return static_cast<int>(table_->getTouchedIdx());
}

ce::CETableView* PlayerTableController::shownTable() const {
    DialogView* view = getView();
    return view && view->getParent() ? table_ : nullptr;
}
