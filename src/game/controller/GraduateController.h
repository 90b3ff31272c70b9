#pragma once
// The graduates beside a master's current apprentices: it sends no request; the
// master side hands it the graduates (ActorApprenticeship) of its reply. A
// row's menu is the player menu of option type 3, which changes no relation.

#include "game/controller/PlayerTableController.h"
#include "game/controller/ScreenController.h"
#include "game/view/GraduateView.h"

class ActorApprenticeship;

class GraduateController : public ScreenController<GraduateController, GraduateView, PlayerTableController> {
public:
    using ScreenController::ScreenController;

    void onViewExit(CEEvent* event) override;

    virtual engine::Array* getActorApprenticeships() const { return actorApprenticeships_.get(); }
    virtual void setActorApprenticeships(engine::Array* graduates) { actorApprenticeships_.set(graduates); }

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Only while the page is on screen: the info line, the rows reloaded in place
    // and the touched row cleared.
    void refreshView();

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }

private:
    ActorApprenticeship* graduateAt(unsigned idx) const;

    KeptRecord<engine::Array> actorApprenticeships_;
};
