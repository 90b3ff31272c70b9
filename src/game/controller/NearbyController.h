#pragma once
// The nearby players tab, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "Models/model/MapPositionVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/NearbyView.h"

class NearbyController : public ScreenController<NearbyController, NearbyView> {
public:
    using ScreenController::ScreenController;

    // A player entered, moved on or left the current map: the list updates his
    // row once it joins; until then the latest position is kept.
    void onRefreshActor(MapPositionVO* position) { lastRefresh_.set(position); }
    MapPositionVO* getLastRefresh() const { return lastRefresh_.get(); }

private:
    KeptRecord<MapPositionVO> lastRefresh_;
};
