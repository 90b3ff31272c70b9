#pragma once
// The novice guide's mask over the screen, in its smallest form: the layer that
// the screen cache makes once and keeps. Its hole, arrow and tip join it with the
// guide.

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

class ZQMaskView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ZQMaskView)
};
