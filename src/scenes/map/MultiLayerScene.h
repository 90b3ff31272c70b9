#pragma once
// The game scene's layer, on which the map, the main screen and the map's panels
// stand. In its smallest form it is an empty layer: the loading scene hands over
// to it once the first map has been entered, and the map, its curtain and its
// timers join it with the map scene.
//
// The live layer is known as instance() from its init until it is destroyed.
// GL thread only.

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class MultiLayerScene : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(MultiLayerScene)
    ~MultiLayerScene() override;

    // A new scene holding a new game layer, for the director to run.
    static engine::Scene* scene();
    // The live game layer; none before the first map entry.
    static MultiLayerScene* instance();

    bool init() override;

private:
    static MultiLayerScene* instance_;
};
