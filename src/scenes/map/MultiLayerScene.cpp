#include "scenes/map/MultiLayerScene.h"

#include "engine/scene/Scene.h"

MultiLayerScene* MultiLayerScene::instance_ = nullptr;

engine::Scene* MultiLayerScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (MultiLayerScene* layer = MultiLayerScene::create()) scene->addChild(layer);
    return scene;
}

MultiLayerScene* MultiLayerScene::instance() { return instance_; }

bool MultiLayerScene::init() {
    if (!Layer::init()) return false;
    instance_ = this;
    return true;
}

MultiLayerScene::~MultiLayerScene() {
    if (instance_ == this) instance_ = nullptr;
}
