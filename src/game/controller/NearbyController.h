#pragma once
// The nearby players half of the social screen (tab 1001, beside the fight
// group): the current map's other players from the hub's list in a table, kept up
// to date by the hub's position pushes while it is shown; a touch on a row opens
// the role option menu for a player met nearby. Each entry builds the list anew;
// a push inserts or removes the one row it concerns.
//
// GL thread only.

#include "Models/model/MapPositionVO.h"
#include "game/controller/PlayerTableController.h"
#include "game/controller/ScreenController.h"
#include "game/view/NearbyView.h"

class ActorVO;

class NearbyController : public ScreenController<NearbyController, NearbyView, PlayerTableController> {
public:
    static constexpr float kRowHeight = 42;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // ActorVO, one per listed player.
    virtual engine::Array* getActorItem() const { return actorItem_.get(); }
    virtual void setActorItem(engine::Array* actors) { actorItem_.set(actors); }

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // A player entered, moved on or left the current map (after the hub updated its
    // list); only while the table is shown.
    void onRefreshActor(MapPositionVO* position);
    void onAddActor(MapPositionVO* position);
    void onRemoveActor(MapPositionVO* position);

protected:
    ce::CETableView* pageTable() const override { return getView() ? getView()->getTableView() : nullptr; }

private:
    ActorVO* actorAt(unsigned idx) const;
    // The index of player `id`; -1 when none.
    int indexOf(int id) const;
    void reload();

    KeptRecord<engine::Array> actorItem_;
};
