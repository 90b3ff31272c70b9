// The game scene's part of the treasure dig: the dig button and the count of free
// digs left below it.

#include "Models/model/ActorTreasureMapVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"

namespace {

// With this many free digs left or more the count says nothing useful.
constexpr int kMostCounted = 100;

}  // namespace

void MultiLayerScene::doShowDigTreasuer(bool visible) {
    if (digButton_) digButton_->setVisible(visible);
    digCountLabel_->setVisible(visible);
    digCountLabel_->setString("");
    doSetTreasuerCount();
}

void MultiLayerScene::doSetTreasuerCount() {
    ActorTreasureMapVO* map = GameLayer::treasureMap();
    if (!map) return;
    const int left = GameLayer::freeDigsLeft(map);
    digCountLabel_->setString(LOC_FORMAT("M_MULTILAYERSCENE_004", left));
    if (left > kMostCounted) digCountLabel_->setVisible(false);
}

void MultiLayerScene::doSetTipArrow(int) { doSetTreasuerCount(); }

engine::Rect MultiLayerScene::mask_doTreasuerButton() const {
    if (!digButton_) return engine::Rect();
    const engine::Size size = digButton_->getContentSize();
    const engine::Point anchor = digButton_->getAnchorPoint();
    const engine::Point world = digButton_->getParent()
                                    ? digButton_->getParent()->convertToWorldSpace(digButton_->getPosition())
                                    : digButton_->getPosition();
    return engine::Rect(world.x - size.width * anchor.x, world.y - size.height * anchor.y, size.width, size.height);
}

void MultiLayerScene::onDigTreasuerButtonHandle(engine::Object*) { gameLayer_->doStartDigTreasuer(); }
