#pragma once
// The standby skills list of the skills screen: the player's skill slots that are
// not in the fight set, in the order the on-fight page gives them (those that can
// be raised or learned now first within their kind). Learned slots show in full
// colour, the others greyed; a blinking mark shows what can be done now. A touched
// row opens its slot in the skill detail (status 1) on the left. GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/StandbySkillsView.h"

namespace engine {
class Array;
}

class StandbySkillsController : public ScreenController<StandbySkillsController, StandbySkillsView>,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~StandbySkillsController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getActorSkillVOs() const { return actorSkillVOs_.get(); }
    // A new list repaints the table.
    virtual void setActorSkillVOs(engine::Array* skills);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Reloads the table in place, no row marked.
    void refreshView();

private:
    void detachTable();

    KeptRecord<engine::Array> actorSkillVOs_;
};
