#include "scenes/battle/BattleViewLayer.h"

#include "game/util/ViewManager.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/BattleScene.h"

void BattleViewLayer::doSetName(const std::string& leftName, const std::string& rightName) {
    leftName_ = leftName;
    rightName_ = rightName;
}

void BattleViewLayer::doStopPlay(engine::Object*) {
    if (BattleScene* scene = BattleScene::instance()) {
        scene->doUnscheduleAllSelectors();
        scene->setIsSkip(true);
    }
    ViewManager::getInstance()->getBattleManager()->showBattleReport();
}
