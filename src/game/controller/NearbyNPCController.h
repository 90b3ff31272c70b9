#pragma once
// The nearby places page of the nearby screen (tab 1001, and what the main
// screen's nearby button opens): the current map's exits (on an open map), its
// NPCs outside buildings and its monster groups shown on the small map, under the
// line of the map's name and the leading actor's cell, which follows his steps
// while the page is shown. A touch on a place walks the leading actor there,
// stops auto-play and closes the screen stack so the walk is seen.
//
// GL thread only.

#include "engine/base/Geometry.h"
#include "game/controller/ScreenController.h"
#include "game/view/NearbyNPCView.h"

class MapInfoVO;

class NearbyNPCController : public ScreenController<NearbyNPCController, NearbyNPCView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // NearbyNPCViewItem, one per listed place.
    virtual engine::Array* getNearbyItem() const { return nearbyItem_.get(); }
    virtual void setNearbyItem(engine::Array* items) { nearbyItem_.set(items); }

    void onNearbyNpcItemTouch(engine::Object* item);
    // The header for the leading actor's cell `point`; only while the page is shown.
    void doUpdataMapPosition(const engine::Point& point);

private:
    void addExits(MapInfoVO* map);
    void addNpcs(MapInfoVO* map);
    void addMonsters(MapInfoVO* map);

    KeptRecord<engine::Array> nearbyItem_;
};
