#include "scenes/map/WorldMap.h"

#include "ces/CEButton/CEButton.h"
#include "engine/actions/Actions.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/map/WaitNode.h"
#include "scenes/map/WorldMapLayer.h"

using engine::Point;

namespace {

// The loading dots stand this far below the middle of the screen.
constexpr float kDotsBelowMiddle = 59;

}  // namespace

WorldMap* WorldMap::instance_ = nullptr;

WorldMap* WorldMap::instance() { return instance_; }

bool WorldMap::init() {
    if (!Layer::init()) return false;
    newLoadMap_ = false;
    isBattleClose_ = true;
    instance_ = this;
    layer_ = WorldMapLayer::create();
    if (!layer_) return false;
    addChild(layer_, kLayerZ);
    loadingDots_ = WaitNode::create();
    loadingDots_->setPosition(Point(0, VisibleRect::getVisibleRect().size.height / 2 - kDotsBelowMiddle));
    loadingDots_->setVisible(false);
    addChild(loadingDots_, kLoadingZ);
    return true;
}

WorldMap::~WorldMap() {
    if (instance_ == this) instance_ = nullptr;
}

void WorldMap::doShowLoading() {
    loading_ = true;
    loadingDots_->doPlayerAction(true);
    loadingDots_->setVisible(true);
}

void WorldMap::doStopLoading() {
    loading_ = false;
    loadingDots_->doPlayerAction(false);
    loadingDots_->setVisible(false);
    if (!closing_) layer_->onChangeMapRefused();
}

void WorldMap::doAddCloseButton() {
    if (closeButton_) return;
    closeButton_ = ce::CEButton::createWithFrameName("tm_return_btn.png", this, MENU_FN(WorldMap::doCloseButtonCall),
                                                     ce::kCEButtonTypeScale);
    closeButton_->setAnchorPoint(Point(0, 0));
    closeButton_->setPosition(Point(VisibleRect::getVisibleRect().size.width - 38, 2));
    closeButton_->setTouchPriority(kCloseTouchPriority);
    addChild(closeButton_, kCloseZ);
}

void WorldMap::doCloseButtonCall(engine::Object*) { doCloseWorldMap(false); }

void WorldMap::doCloseWorldMap(bool newLoadMap) {
    newLoadMap_ = newLoadMap;
    if (closing_) return;
    closing_ = true;
    layer_->doCheckCurrentMapItem();
    layer_->doStop();
    loading_ = false;
    loadingDots_->doPlayerAction(false);
    loadingDots_->setVisible(false);
    if (closeButton_) closeButton_->setVisible(false);
    runAction(engine::Sequence::create(engine::ScaleTo::create(kClosingSeconds, kClosingScale),
                                       engine::CallFunc::create(this, CALL_FN(WorldMap::onClosed))));
}

void WorldMap::onClosed() {
    // The scene removes the world map from inside its own action: it lives to the
    // end of the frame.
    retain();
    autorelease();
    if (MultiLayerScene* scene = MultiLayerScene::instance(); scene && getParent() == scene) {
        scene->onCloseWorldMap();
    } else {
        removeFromParent();
    }
}

void WorldMap::ai_doOpengMapByLink(MapLinkVO* link) { layer_->ai_doChangeMap(link); }
