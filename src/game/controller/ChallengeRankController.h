#pragma once
// The ranking history of a credit event: its past periods page by page, each with
// its dates and first five places ("--" for a place nobody took). A "more" row
// ends the table while fewer periods are loaded than the server counts; touching
// it appends the next page in place. Each opening starts from page 1; leaving
// drops the event and the rows.
//
// GL thread only.

#include "Models/model/CreditEventVO.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ClanPages.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/ChallengeRankView.h"

class ChallengeRankController : public ScreenController<ChallengeRankController, ChallengeRankView>,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~ChallengeRankController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual CreditEventVO* getEvent() const { return event_.get(); }
    virtual void setEvent(CreditEventVO* event) { event_.set(event); }
    // The CreditEventWinnerListVO rows loaded so far; none before the first reply.
    virtual engine::Array* getWinnerList() const { return rows_.records(); }
    virtual void setWinnerList(engine::Array* rows) { rows_.setRecords(rows); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for page `pageNum` with the last known total.
    void getRankingHistory();
    void getRankingHistoryResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    int getPageNum() const { return pageNum_; }
    int getTotalCount() const { return rows_.totalCount; }

private:
    void detachTable();

    KeptRecord<CreditEventVO> event_;
    clan_pages::PagedRows rows_;
    int pageNum_ = 1;
    KeptRequests requests_;
};
