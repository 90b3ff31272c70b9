#pragma once
// The ranking half of the ranking page: the rows of the board shown, loaded page by
// page, a "more" row while pages remain, which asks for the next page and appends
// it in place. The board list (RankOptionController) sends the requests and hands
// each page here. Leaving the half clears the rows and the page state.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/RankView.h"

// The boards, also the rows of the board list.
enum RankingBoardType : int {
    kPlayerRanking = 0,  // "actorRankingList", rows ActorBean, the level shown
    kArenaRanking = 1,   // "arenaRankingList", rows ArenaCreditRanking, the credit shown
};

class RankController : public ScreenController<RankController, RankView>,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~RankController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getItems() const { return items_.get(); }
    virtual void setItems(engine::Array* items) { items_.set(items); }
    virtual RankingBoardType getRankingBoardType() const { return rankingBoardType_; }
    virtual void setRankingBoardType(RankingBoardType type) { rankingBoardType_ = type; }
    virtual unsigned getCurPage() const { return curPage_; }
    virtual void setCurPage(unsigned page) { curPage_ = page; }
    virtual unsigned getTotalCount() const { return totalCount_; }
    virtual void setTotalCount(unsigned count) { totalCount_ = count; }
    virtual bool getHaveMoreCell() const { return haveMoreCell_; }
    virtual void setHaveMoreCell(bool more) { haveMoreCell_ = more; }
    virtual bool getTouchedMoreCell() const { return touchedMoreCell_; }
    virtual void setTouchedMoreCell(bool touched) { touchedMoreCell_ = touched; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Reloads the rows when the half is on screen, in place after a "more" row.
    void refreshView();

private:
    void clearFields();
    void detachTable();
    unsigned itemCount() const;

    KeptRecord<engine::Array> items_;
    RankingBoardType rankingBoardType_ = kPlayerRanking;
    unsigned curPage_ = 0;
    unsigned totalCount_ = 0;
    bool haveMoreCell_ = false;
    bool touchedMoreCell_ = false;
};
