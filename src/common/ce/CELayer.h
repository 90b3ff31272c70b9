#pragma once
// The engine's layer as a CE event dispatcher: it announces enter, exit, show and
// hide as CE events, and its anchor, at the bottom left, counts for the position.

#include "common/ce/CENodeEvents.h"
#include "engine/scene/Layer.h"

class CELayer : public CELayerEvents<engine::Layer> {
public:
    ENGINE_CREATE_FUNC(CELayer)
    // The engine layer's own init (window-sized), then anchor (0, 0) honoured.
    bool init() override;
};
