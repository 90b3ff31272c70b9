#pragma once
// The player's fans, the right half of the social screen's follow page: each
// visit loads them from page 1 ("myFanses"), a "more" row after them while
// pages remain asks for the next page and appends it in place; the info line
// shows their total. A row's menu (option type 1) offers following a fan who is
// not followed yet; the option menu changes the fan's relationship after a
// follow or an unfollow. Leaving drops the fans and the paging state; a reply
// that arrives after the page was left is dropped.
//
// GL thread only.

#include "game/controller/KeptRequests.h"
#include "game/controller/PlayerTableController.h"
#include "game/controller/ScreenController.h"
#include "game/view/FansView.h"

#include "Models/model/BuddyVO.h"

class FansController : public ScreenController<FansController, FansView, PlayerTableController> {
public:
    static constexpr float kRowWidth = 178;
    static constexpr float kRowHeight = 44;
    static constexpr float kMoreRowHeight = 25;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual BuddyVO* getTouchedBuddyVO() const { return touchedBuddyVO_.get(); }
    virtual void setTouchedBuddyVO(BuddyVO* buddy) { touchedBuddyVO_.set(buddy); }
    virtual engine::Array* getBuddyVOs() const { return buddyVOs_.get(); }
    virtual void setBuddyVOs(engine::Array* fans) { buddyVOs_.set(fans); }

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    bool isLoadingMore() const { return loadingMore_; }
    bool getHasMore() const { return hasMore_; }
    int getTotalCount() const { return totalCount_; }
    int getCurrentPage() const { return currentPage_; }

    void getFansResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Only while the page is on screen: the total, and the rows reloaded in place
    // after a "more" row, from the top otherwise.
    void refreshView();

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }

private:
    void _initMemberVariable();
    void _getFans(int pageNum, int totalCount);
    unsigned fanCount() const;
    bool isMoreRow(unsigned idx) const { return hasMore_ && idx == fanCount(); }

    KeptRecord<BuddyVO> touchedBuddyVO_;
    KeptRecord<engine::Array> buddyVOs_;
    KeptRequests requests_;
    bool loadingMore_ = false;
    bool hasMore_ = false;
    int totalCount_ = 0;
    int currentPage_ = 0;
};
