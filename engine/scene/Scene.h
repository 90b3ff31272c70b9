#pragma once
// The root of a screen: window-sized, anchor (0.5, 0.5) ignored for positioning.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
};

}  // namespace engine
