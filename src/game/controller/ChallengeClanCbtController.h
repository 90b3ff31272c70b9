#pragma once
// The contributors of a clan event: each member of the player's clan with the
// points contributed, in name order, asked of the server at every opening. A
// refused reply or a fault keeps the rows shown; the event is kept after leaving.
//
// GL thread only.

#include <string>
#include <utility>
#include <vector>

#include "Models/model/CreditEventVO.h"
#include "engine/scroll/TableView.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/ChallengeClanCbtView.h"

class ChallengeClanCbtController : public ScreenController<ChallengeClanCbtController, ChallengeClanCbtView>,
                                   public engine::TableViewDataSource {
public:
    using Contributor = std::pair<std::string, std::string>;  // name, points

    using ScreenController::ScreenController;
    ~ChallengeClanCbtController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;

    virtual CreditEventVO* getEvent() const { return event_.get(); }
    virtual void setEvent(CreditEventVO* event) { event_.set(event); }
    const std::vector<Contributor>& getContributorRows() const { return contributors_; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void getContributors();
    void getContributorsResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

private:
    void detachTable();

    KeptRecord<CreditEventVO> event_;
    std::vector<Contributor> contributors_;
    KeptRequests requests_;
};
