/*
 * Loads a paged list in a loop between the table and the service: entering the page or touching
 * the last row calls _getFans, its reply goes to getFansResult, and refreshView makes the table
 * ask for its rows again. loadingMore_ ties the steps together: set before a further page is
 * requested, it decides whether the reply extends the list or starts a new one, and how the table
 * reloads.
 */
#include "game/controller/FansController.h"

#include "Models/model/BuddyVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/PaginationSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/FollowersController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/GameUtil.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

bool FansController::init() {
    if (!ScreenController::init()) return false;
    setBuddyVOs(engine::Array::create());
    _initMemberVariable();
    return true;
}

void FansController::_initMemberVariable() {
    loadingMore_ = false;
    hasMore_ = false;
    totalCount_ = 0;
    currentPage_ = 0;
}

void FansController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    _getFans(1, 0);
}

void FansController::onViewExit(CEEvent* event) {
    // The base class goes first, then the state is dropped. With no list and hasMore_ false the
    // table counts zero rows until the next visit's first page arrives.
    ScreenController::onViewExit(event);
    setTouchedBuddyVO(nullptr);
    setBuddyVOs(nullptr);
    setTouchedIdx(-1, false);
    _initMemberVariable();
}

void FansController::_getFans(int pageNum, int totalCount) {
    ce::showLoadingMsg("");
    // The listeners are registered before the request goes out, so its reply finds them in place.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getFansResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->getMyFansesWithPageNum(pageNum, totalCount);
}

void FansController::getFansResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    if (!envelope) {
        loadingMore_ = false;
        return;
    }
    if (!shownTable()) return;
    auto* page = dynamic_cast<PaginationSupport*>(envelope->getResultData());
    if (!page) {
        ScreenCommand::showMissingResult("FansController", "its page of fans");
        loadingMore_ = false;
        return;
    }
    totalCount_ = page->getTotalCount();
    currentPage_ = page->getCurrentPage();
    // On page 2 of 3 more remain; on page 3 of 3, or with a page count of 0, the extra row
    // disappears.
    hasMore_ = currentPage_ < page->getPageCount();
    // A copy, so that the fans' entries never write into the reply's page.
    engine::Array* fans = loadingMore_ ? getBuddyVOs() : nullptr;
    if (!fans) {
        fans = engine::Array::create();
        setBuddyVOs(fans);
    }
    if (engine::Array* items = page->getItems()) fans->addObjectsFromArray(items);
    // Must run before loadingMore_ is cleared, because refreshView reads the flag to choose the
    // kind of reload.
    refreshView();
    loadingMore_ = false;
}

// The list and currentPage_ stay as they were, so touching the "more" row again asks for the same
// page.
void FansController::invokeServerFalut(engine::Object* error) {
    ScreenCommand::showNetworkError(error);
    loadingMore_ = false;
}

void FansController::refreshView() {
    if (ce::CETableView* table = shownTable()) {
        if (ce::CELabelTTFStroke* info = getView()->getInfoTL())
            info->setString(LOC_FORMAT("VC_FANS_001", totalCount_));
        if (loadingMore_) {
            table->reloadDataAndFix();
        } else {
            table->reloadData();
        }
    }
    loadingMore_ = false;
}

unsigned FansController::fanCount() const {
    engine::Array* fans = getBuddyVOs();
    return fans ? fans->count() : 0;
}

// With 20 fans and pages remaining there are 21 rows, and index 20, equal to fanCount(), is the
// "more" row.
unsigned FansController::numberOfCellsInTableView(engine::TableView*) { return fanCount() + (hasMore_ ? 1 : 0); }

engine::Size FansController::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
    return engine::Size(kRowWidth, isMoreRow(idx) ? kMoreRowHeight : kRowHeight);
}

engine::TableViewCell* FansController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // The table holds two kinds of cell, so the one handed back may be of the wrong kind; the
    // casts below then give null and a new cell is created.
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    if (isMoreRow(idx) || !getBuddyVOs()) {
        auto* more = dynamic_cast<MoreCell*>(reused);
        return more ? more : MoreCell::create(engine::Size(kRowWidth, kMoreRowHeight));
    }
    auto* row = dynamic_cast<PlayerInfoCell*>(reused);
    if (!row) row = PlayerInfoCell::createWithTitles("", "", "");
    buddy_rows::fill(row, buddy_rows::at(getBuddyVOs(), idx), "VC_FANS_002");
    return row;
}

void FansController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!cell) return;
    const unsigned idx = cell->getIdx();
    if (isMoreRow(idx)) {
        // Set before the request, so that its reply appends to the list instead of replacing it.
        loadingMore_ = true;
        _getFans(currentPage_ + 1, totalCount_);
        return;
    }
    BuddyVO* fan = buddy_rows::at(getBuddyVOs(), idx);
    if (!fan) return;
    // Kept as the touched fan before the menu opens, and released when the page is left.
    setTouchedBuddyVO(fan);
    ActorOptionUtil::getInstance()->showRoleOptionWithType(ActorOptionUtil::kFans, fan);
}
