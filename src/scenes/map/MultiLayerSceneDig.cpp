// The game scene's part of the treasure dig: the dig button and the count of free
// digs left below it.

#include "Models/model/ActorTreasureMapVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "platform/EngineUtil.h"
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
    return digButton_ ? EngineUtil::getNodeWorldRect(digButton_) : engine::Rect();
}

void MultiLayerScene::onDigTreasuerButtonHandle(engine::Object*) { gameLayer_->doStartDigTreasuer(); }
