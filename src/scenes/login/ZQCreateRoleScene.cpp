#include "scenes/login/ZQCreateRoleScene.h"

#include "engine/scene/Scene.h"

engine::Scene* ZQCreateRoleScene::ZQscene(const std::string& message) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (ZQCreateRoleScene* layer = ZQcreate(message)) scene->addChild(layer);
    return scene;
}

ZQCreateRoleScene* ZQCreateRoleScene::ZQcreate(const std::string& message) {
    ZQCreateRoleScene* layer = new ZQCreateRoleScene();
    return engine::autoreleased(layer, layer->ZQinit(message));
}

bool ZQCreateRoleScene::ZQinit(const std::string& message) {
    if (!Layer::init()) return false;
    message_ = message;
    return true;
}
