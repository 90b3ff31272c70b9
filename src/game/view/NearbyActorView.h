#pragma once
// The view of the nearby players page: the grid of the map's other players under
// the line of their count.

#include "game/view/NearbyGridView.h"

class NearbyActorView : public NearbyGridView {
public:
    ENGINE_CREATE_FUNC(NearbyActorView)

    virtual ce::CELabelTTFStroke* getProfeTL() const { return getLineTL(); }
    // Shows `items` (NearbyActorViewItem) and their count; the reading position
    // stays, since the list is laid out again after each player who comes or goes.
    void setNearbyNPCItems(engine::Array* items);
};
