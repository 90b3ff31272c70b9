#pragma once
// The view of the nearby places page: the grid of the current map's exits, NPCs
// and monsters, under the line of the map's name and the leading actor's cell.

#include "game/view/NearbyGridView.h"

class NearbyNPCView : public NearbyGridView {
public:
    ENGINE_CREATE_FUNC(NearbyNPCView)

    virtual ce::CELabelTTFStroke* getInfoTL() const { return getLineTL(); }
    // Shows `items` (NearbyNPCViewItem) from the top.
    void setNearbyNPCItems(engine::Array* items) { layOut(items, false); }
};
