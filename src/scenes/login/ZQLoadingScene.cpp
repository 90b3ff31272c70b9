#include "scenes/login/ZQLoadingScene.h"

#include "engine/scene/Scene.h"

engine::Scene* ZQLoadingScene::ZQscene(int type, const std::string& name) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (ZQLoadingScene* layer = ZQcreate(type, name)) scene->addChild(layer);
    return scene;
}

ZQLoadingScene* ZQLoadingScene::ZQcreate(int type, const std::string& name) {
    ZQLoadingScene* layer = new ZQLoadingScene();
    return engine::autoreleased(layer, layer->ZQinit(type, name));
}

bool ZQLoadingScene::ZQinit(int type, const std::string& name) {
    if (!Layer::init()) return false;
    type_ = type;
    name_ = name;
    return true;
}
