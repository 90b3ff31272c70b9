#pragma once
// The first scene: the login layer, which checks the network and the version,
// updates the resources and logs the player in. For now the layer stands empty.

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class HelloViewScene : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(HelloViewScene)

    // A new scene holding a new login layer, for the director to run first.
    static engine::Scene* scene();
};
