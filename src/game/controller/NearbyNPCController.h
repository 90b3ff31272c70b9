#pragma once
// The NPC and building list of the current map, in its smallest form: the controller
// that the screen cache makes with its view and keeps.

#include "engine/base/Geometry.h"
#include "game/controller/ScreenController.h"
#include "game/view/NearbyNPCView.h"

class NearbyNPCController : public ScreenController<NearbyNPCController, NearbyNPCView> {
public:
    using ScreenController::ScreenController;

    // The leading actor's cell for the list's header, which shows it with the map's
    // name once the list joins; until then the cell is kept.
    void doUpdataMapPosition(const engine::Point& cell) { headerCell_ = cell; }
    const engine::Point& getHeaderCell() const { return headerCell_; }

private:
    engine::Point headerCell_;
};
