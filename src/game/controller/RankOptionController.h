#pragma once
// The board list of the ranking page: the player ranking and the arena credit
// ranking. Entering the page loads page 1 of the player ranking; touching a board
// loads its page 1; the ranking half's "more" row asks here for the next page.
// Every reply hands its page, headers and the player's own place to the ranking
// half (RankController); a row of another record kind than its board's is left out
// and logged. Every outcome ends the loading message and the "more" request; a
// board whose page fails leaves the highlight on the board still shown.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/RankController.h"
#include "game/controller/ScreenController.h"
#include "game/view/RankOptionView.h"

class RankOptionController : public ScreenController<RankOptionController, RankOptionView>,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr unsigned kBoards = 2;

    using ScreenController::ScreenController;
    ~RankOptionController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void refreshView();
    // Asks for page `pageNum` of the board (page 1 with a total of 0 for its start).
    void getActorList(int pageNum, int totalCount, int boardType);
    void getRankListResult(engine::Object* reply);
    void getArenaRankingListResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* fault);

private:
    void detachTable();
    // Every outcome of a board request: the "more" request is over; a page that
    // was not shown leaves the highlight on the board whose rows stay.
    void endRequest(bool shown);
};
