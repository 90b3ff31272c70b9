#pragma once
// The ranking awards of a credit event: a row per rank with its caption and its
// awards side by side. It asks nothing of the server: the detail hands over the
// event's prizes by rank. The rows are the ranks present, ascending, so that a
// missing rank leaves no row empty; a rank key that is no number and a rank
// without awards are left out with a log line.
//
// GL thread only.

#include <map>
#include <utility>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/ChallengeAwardView.h"

class ChallengeAwardController : public ScreenController<ChallengeAwardController, ChallengeAwardView>,
                                 public engine::TableViewDataSource {
public:
    using ScreenController::ScreenController;
    ~ChallengeAwardController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;

    // Rank as decimal text -> array of AcquisitionVO; kept after the view leaves.
    virtual engine::Dictionary* getRankingPrizes() const { return rankingPrizes_.get(); }
    virtual void setRankingPrizes(engine::Dictionary* prizes);

    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

private:
    void detachTable();

    KeptRecord<engine::Dictionary> rankingPrizes_;
    std::vector<std::pair<int, engine::Array*>> ranks_;  // the dictionary's lists
};
