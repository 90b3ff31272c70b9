#pragma once
// The nearby players page of the nearby screen (tab 1002): the current map's other
// players from the hub's list, kept up to date by the hub's position pushes while
// the page is shown; a touch on one opens the role option menu for a player met
// nearby. Each entry of the page builds the list anew; a push changes the one item
// it concerns.
//
// GL thread only.

#include "Models/model/MapPositionVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/NearbyActorView.h"

class ActorVO;

class NearbyActorController : public ScreenController<NearbyActorController, NearbyActorView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // NearbyActorViewItem, one per listed player.
    virtual engine::Array* getActorItem() const { return actorItem_.get(); }
    virtual void setActorItem(engine::Array* items) { actorItem_.set(items); }

    void onActorItemTouch(engine::Object* item);
    // A player entered, moved on or left the current map (after the hub updated its
    // list); only while the page is shown.
    void onRefreshActor(MapPositionVO* position);
    void onAddActor(MapPositionVO* position);
    void onRemoveActor(MapPositionVO* position);

private:
    void addItem(ActorVO* actor);
    // The index of the item of player `id`; -1 when none.
    int indexOf(int id) const;
    void layOut();

    KeptRecord<engine::Array> actorItem_;
};
