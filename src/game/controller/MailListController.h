#pragma once
// The mail inbox: the leading actor's mails in the server's order, page by page,
// each line with its read mark and short date; a "more" row ends the table while
// pages remain and asks for the next one, appended in place. Touching a line opens
// the mail in the reader; the two buttons open the compose dialog, empty or to the
// game master. The list is asked from page 1 on every entry and dropped on exit.
//
// Opening an unread mail lowers the unread count at once, before the reply (also
// when opening then fails), and only once for each mail. The reply marks the line
// of the inbox id it was sent for, whatever was touched or loaded meanwhile.
//
// GL thread only.

#include <climits>
#include <cstdint>
#include <set>
#include <string>

#include "engine/scroll/TableView.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MailListView.h"

class MailListController : public ScreenController<MailListController, MailListView>,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~MailListController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getEmailInboxLineVOs() const { return emailInboxLineVOs_.get(); }
    virtual void setEmailInboxLineVOs(engine::Array* lines) { emailInboxLineVOs_.set(lines); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void onWriteMailButtonTouched(engine::Object* sender);
    void onContactGMButtonTouched(engine::Object* sender);
    // Asks for page `pageNum` (from 1) with the total count of the last reply.
    void getMailList(int pageNum, int totalCount);
    void getMailListResult(engine::Object* reply);
    void readEmailResult(int inboxId, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Reloads the table when the view is on screen, in place when keepOffset is set.
    void refreshView();
    // The same for rows [first, end) alone (`end` kAllRows: every row from `first`
    // on), the other rows keeping their cells.
    static constexpr unsigned kAllRows = UINT_MAX;
    void refreshRows(unsigned first, unsigned end);

    bool getHasMore() const { return hasMore_; }
    int getCurrentPage() const { return currentPage_; }
    int getTotalCount() const { return totalCount_; }

    // The date of a mail sent at `createTime` (milliseconds since the epoch) as the
    // inbox shows it, against the current time: the time of day for today, the
    // "yesterday" text, month and day within this year, else year, month and day.
    static std::string shortDate(int64_t createTime);

private:
    void detachTable();
    unsigned lineCount() const;

    KeptRecord<engine::Array> emailInboxLineVOs_;
    bool hasMore_ = false;
    bool keepOffset_ = false;
    int totalCount_ = 0;
    int currentPage_ = 0;
    std::set<int> countedUnread_;  // inbox ids whose opening lowered the unread count
    KeptRequests requests_;
};
