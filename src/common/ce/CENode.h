#pragma once
// The engine's node as a CE event dispatcher that announces enter and exit.

#include "common/ce/CENodeEvents.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

class CENode : public CEEnterExitEvents<engine::Node> {
public:
    ENGINE_CREATE_FUNC(CENode)
};
