#pragma once
// A CE layer whose opacity cascades to its children (every engine node carries
// colour and opacity; this one passes them on).

#include "common/ce/CENodeEvents.h"
#include "engine/scene/Layer.h"

class CELayerRGBA : public CELayerEvents<engine::Layer> {
public:
    ENGINE_CREATE_FUNC(CELayerRGBA)
    // As CELayer's, with cascading opacity switched on first.
    bool init() override;
};
