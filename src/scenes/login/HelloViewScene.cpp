#include "scenes/login/HelloViewScene.h"

#include "engine/scene/Scene.h"
#include "platform/VisibleRect.h"

namespace {
// The depth of the account panel on the layer.
constexpr int kLoginTileZ = 2;
}  // namespace

HelloViewScene* HelloViewScene::instance_ = nullptr;

engine::Scene* HelloViewScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(HelloViewScene::create());
    return scene;
}

HelloViewScene* HelloViewScene::instance() { return instance_; }

bool HelloViewScene::init() {
    if (!Layer::init()) return false;
    LoginTile* tile = LoginTile::create();
    if (!tile) return false;
    engine::assignRetained(loginTile_, tile);
    loginTile_->setDelegate(this);
    loginTile_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    loginTile_->setPosition(VisibleRect::center());
    instance_ = this;
    return true;
}

HelloViewScene::~HelloViewScene() {
    // A new first scene may have taken the place while this one was on its way out.
    if (instance_ == this) instance_ = nullptr;
    if (loginTile_) loginTile_->setDelegate(nullptr);
    engine::safeRelease(loginTile_);
}

void HelloViewScene::Cancel() {
    if (loginTile_->getParent()) loginTile_->removeFromParentAndCleanup(true);
}

void HelloViewScene::menuChangeAccountCallback(engine::Object*) {
    if (loginTile_->getParent()) return;
    addChild(loginTile_, kLoginTileZ);
}
