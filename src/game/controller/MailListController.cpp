/*
 * Fills the inbox table from paged replies and turns row touches into requests. getMailList asks
 * for a page, getMailListResult starts or extends the kept line array, and refreshView reloads the
 * table, which calls back into the cell methods. Those methods and tableCellTouched share one row
 * layout: the lines first, then one extra row while hasMore_ is set. keepOffset_ is set ahead of a
 * reload that should stay in place, and refreshView uses it up.
 */
#include "game/controller/MailListController.h"

#include "Models/model/EmailInboxVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/PaginationSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/extensions/CalendarDate.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/controller/MailReadController.h"
#include "game/controller/MailWriteController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MailListViewCell.h"
#include "game/view/control/LabelCell.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

// A line with some other status is drawn as unread, since only kRead gives the read mark, but
// opening it leaves the unread count alone.
constexpr int kUnread = 1;
constexpr int kRead = 2;
constexpr float kRowPitch = 34;
constexpr double kDaySeconds = 86400;

}  // namespace

MailListController::~MailListController() { detachTable(); }

// The table calls back into this controller, so both links are cut before the controller goes; a
// table that lived longer would call into a destroyed object. It runs from unload and from the
// destructor, and a second run just sets null again.
void MailListController::detachTable() {
    MailListView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool MailListController::init() {
    if (!ScreenController::init()) return false;
    MailListView* view = getView();
    if (!view) return true;
    if (view->getContactGMBtn()) {
        view->getContactGMBtn()->setTarget(this, MENU_FN(MailListController::onContactGMButtonTouched));
    }
    if (view->getWriteMailBtn()) {
        view->getWriteMailBtn()->setTarget(this, MENU_FN(MailListController::onWriteMailButtonTouched));
    }
    if (view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    hasMore_ = false;
    keepOffset_ = false;
    return true;
}

void MailListController::unload() {
    detachTable();
    ScreenController::unload();
}

void MailListController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getMailList(1, 0);
}

void MailListController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // The lines and hasMore_ are dropped together: a hasMore_ left standing would still give the
    // empty table a "more" row.
    setEmailInboxLineVOs(nullptr);
    hasMore_ = false;
}

void MailListController::onWriteMailButtonTouched(engine::Object*) {
    MailWriteController* writer = ViewManager::getInstance()->getMailWriteController();
    if (writer) showDialog(writer->getView(), true);
}

void MailListController::onContactGMButtonTouched(engine::Object*) { GameUtil::mailToGM(); }

void MailListController::getMailList(int pageNum, int totalCount) {
    ENGINE_ASSERT(pageNum >= 1, "the inbox pages count from 1");
    // Returning before the loading message and the listener leaves neither of them waiting for a
    // reply that cannot come.
    if (pageNum < 1) return;
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getMailListResult(reply); },
        [this](engine::Object*, engine::Object* error) {
            keepOffset_ = false;  // a lost "more" page keeps no later reload in place
            invokeServerFalut(error);
        });
    GameService::getInstance()->getMyEmailListWithPageNum(pageNum, totalCount);
}

void MailListController::getMailListResult(engine::Object* reply) {
    auto* page = ScreenCommand::acceptedResult<PaginationSupport>(reply, "MailListController", "its page of mail");
    if (!page) {
        keepOffset_ = false;
        return;
    }
    currentPage_ = page->getCurrentPage();
    totalCount_ = page->getTotalCount();
    engine::Array* items = page->getItems();
    if (currentPage_ == 1) {
        // A copy, so that marking a line read never writes into the reply's page.
        engine::Array* lines = engine::Array::create();
        if (items) lines->addObjectsFromArray(items);
        setEmailInboxLineVOs(lines);
    } else if (engine::Array* lines = getEmailInboxLineVOs()) {
        // A later page only extends a list that is still held. After an exit the list is null and
        // the page's lines are dropped.
        if (items) lines->addObjectsFromArray(items);
    }
    // With 3 pages, the reply for page 2 gives 2 < 3 and keeps the "more" row, and page 3 gives 3
    // < 3 and removes it. It must be set before refreshView, because the reload asks for the row
    // count.
    hasMore_ = currentPage_ < page->getPageCount();
    refreshView();
}

void MailListController::refreshView() {
    MailListView* view = getView();
    if (view && view->getParent() && view->getTableView()) {
        if (keepOffset_) {
            view->getTableView()->reloadDataAndFix();
        } else {
            // A first page replaces the list: it starts at its first row.
            view->getTableView()->reloadData();
            view->getTableView()->scrollToTop(false);
        }
    }
    // Used up even when the view is off screen, so that the next first page starts at the top
    // again.
    keepOffset_ = false;
}

unsigned MailListController::lineCount() const {
    engine::Array* lines = getEmailInboxLineVOs();
    return lines ? lines->count() : 0;
}

unsigned MailListController::numberOfCellsInTableView(engine::TableView*) {
    // 20 lines with hasMore_ give 21 rows, and index 20 is the "more" row. tableCellAtIndex and
    // tableCellTouched test for that same index, so the three must change together.
    return lineCount() + (hasMore_ ? 1 : 0);
}

engine::Size MailListController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(MailListView::kRowWidth, kRowPitch);
}

engine::TableViewCell* MailListController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // One reuse queue serves two kinds of cell. When the dequeued cell is of the other kind, the
    // cast below gives null and a new cell is made.
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    engine::Array* lines = getEmailInboxLineVOs();
    if (!lines || (hasMore_ && idx == lineCount())) {
        auto* more = dynamic_cast<MoreCell*>(reused);
        return more ? more : MoreCell::create(engine::Size(MailListView::kRowWidth, MailListView::kRowHeight));
    }
    auto* row = dynamic_cast<MailListViewCell*>(reused);
    if (!row) row = MailListViewCell::create();
    if (!row) return nullptr;
    auto* line = idx < lines->count() ? dynamic_cast<EmailInboxLineVO*>(lines->objectAtIndex(idx)) : nullptr;
    if (line) {
        row->setIsReaded(line->getStatus() == kRead);
        EmailLineVO* mail = line->getEmail();
        row->getTitleTL()->setString(mail ? mail->getTitle() : std::string());
        row->getDateTL()->setString(mail ? shortDate(mail->getCreateTime()) : std::string());
    }
    return row;
}

void MailListController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    engine::Array* lines = getEmailInboxLineVOs();
    if (!lines || !cell) return;
    const unsigned idx = cell->getIdx();
    if (hasMore_ && idx == lineCount()) {
        keepOffset_ = true;
        getMailList(currentPage_ + 1, totalCount_);
        return;
    }
    auto* line = idx < lines->count() ? dynamic_cast<EmailInboxLineVO*>(lines->objectAtIndex(idx)) : nullptr;
    if (!line) return;
    // Copied out as a number, because a reload or an exit may release the line before the reply
    // comes.
    const int inboxId = line->getId();
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this, inboxId](engine::Object*, engine::Object* reply) { readEmailResult(inboxId, reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->readEmailById(inboxId);
    // The line stays kUnread until the reply, so a quick second touch gets here again. The insert
    // reports true only the first time for an id, so two touches lower the count by 1, not 2.
    // Lines already read fail the first test and never enter the set.
    if (line->getStatus() == kUnread && countedUnread_.insert(inboxId).second) GameUtil::subUnreadEmailNum(1);
}

void MailListController::readEmailResult(int inboxId, engine::Object* reply) {
    auto* mail = ScreenCommand::acceptedResult<EmailInboxVO>(reply, "MailListController", "the mail opened");
    if (!mail) return;
    if (MailReadController* reader = ViewManager::getInstance()->getMailReadController()) {
        reader->setEmailInboxVO(mail);
        showDialog(reader->getView(), true);
    }
    // The line is looked up again by id, since the list may have been replaced after the request;
    // an id no longer in it marks nothing.
    for (EmailInboxLineVO* line : engine::each<EmailInboxLineVO>(getEmailInboxLineVOs())) {
        if (line->getId() != inboxId) continue;
        line->setStatus(kRead);
        break;
    }
    keepOffset_ = true;
    refreshView();
}

void MailListController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

std::string MailListController::shortDate(int64_t createTime) {
    CalendarDate* sent = CalendarDate::create();
    sent->setTime(static_cast<double>(createTime / 1000));
    CalendarDate* midnight = CalendarDate::createWithCurrentTime();
    // All four fields go to zero to get the start of today. With the microseconds left in, the
    // limit could lie almost a second late, and a mail sent in that moment would count as
    // yesterday's.
    midnight->setHours(0);
    midnight->setMinutes(0);
    midnight->setSeconds(0);
    midnight->setMicroseconds(0);
    // A time ahead of the device clock also lands here and shows as a time of day. Five past nine
    // reads "9:05".
    if (sent->getTime() >= midnight->getTime()) {
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", sent->getHours(), sent->getMinutes());
        return text;
    }
    // Against midnight of 10 June, a mail of 9 June 00:00:00 plus 86400 seconds just reaches the
    // limit and is yesterday's; one second earlier it is not. The test comes before the year test,
    // so a mail of 31 December still reads as yesterday's on 1 January.
    if (sent->getTime() + kDaySeconds >= midnight->getTime()) return LOC_TEXT("VC_MAILLIST_001");
    if (sent->getYear() == midnight->getYear()) {
        return LOC_FORMAT("VC_MAILLIST_003", sent->getMonth() + 1, sent->getDay());
    }
    return LOC_FORMAT("VC_MAILLIST_002", sent->getYear(), sent->getMonth() + 1, sent->getDay());
}
