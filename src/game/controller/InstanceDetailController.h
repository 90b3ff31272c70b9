#pragma once
// The instance detail, the right page of the activity screen's third tab: the chosen
// transmission point's entry cost, boss, mercenaries and drops (a touched tile opens
// its detail on the same side), and the transmit button that sends the player
// walking to the instance NPC of the nearest main city. The point is kept after the
// screens close: the NPC's dialog reads it to offer the jump into the instance.

#include "Models/model/MapTransmissionPointVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/InstanceDetailView.h"
#include "game/view/control/GridTileDelegate.h"

class InstanceDetailController : public ScreenController<InstanceDetailController, InstanceDetailView>,
                                 public GridTileDelegate {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // The transmission point shown, none while none is; retained until replaced.
    virtual MapTransmissionPointVO* getMTPoint() const { return mtPoint_.get(); }
    // Keeps the point (none clears the page) and redraws.
    virtual void setMTPoint(MapTransmissionPointVO* point);

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

    void refreshView();
    void onTransmitButtonTouched(engine::Object* sender);

private:
    GridTile* mercenaryGrid_ = nullptr;  // the grids last built, children of the view's column
    GridTile* dropGrid_ = nullptr;
    KeptRecord<MapTransmissionPointVO> mtPoint_;
};
