#include "scenes/login/HelloViewScene.h"

#include "engine/scene/Scene.h"

engine::Scene* HelloViewScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(HelloViewScene::create());
    return scene;
}
