// Random encounters on the way and the battle hand-off: after 50 cells walked on
// a map that allows fights, every new cell of the leading actor rolls 0 to 99 and
// 71 or more asks the server for a battle against a group of its choice. That
// battle and one against a touched monster group both go through the hub's
// battle layer and end in onBattleEndCallBack, which lets the map go on, opens
// the touched group's success or failure dialog and tells auto-play.

#include <string>
#include <utility>

#include "Models/model/DialogLineVO.h"
#include "Models/model/MapInfoVO.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

// Maps of this type and above allow random battles.
constexpr int kFightMapType = 3;
// Auto-play's steps on the way to an NPC or a monster group.
constexpr int kFirstTargetStep = 5;
constexpr int kLastTargetStep = 7;
constexpr int kMonsterBattle = 1;
constexpr int kLineDialog = 5;

GameLayer::EncounterRoll& encounterRoll() {
    static GameLayer::EncounterRoll roll;
    return roll;
}

int nextRoll() {
    const GameLayer::EncounterRoll& roll = encounterRoll();
    return roll ? roll() : static_cast<int>(engine::Random::next() % 100u);
}

}  // namespace

void GameLayer::setEncounterRoll(EncounterRoll roll) { encounterRoll() = std::move(roll); }

bool GameLayer::battleLayerOpen() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running && running->getChildByTag(ZQPublicCtrl::kBattleLayerTag);
}

int GameLayer::roleDelegate_isStartBattle() {
    ZQAI* ai = ZQAI::getAI();
    const int step = ai->ai_CurrentStepType();
    if (step >= kFirstTargetStep && step <= kLastTargetStep) {
        encounterSteps_ = 0;
        return 0;
    }
    // No roll while a battle stands: one battle at a time.
    if (encounterSteps_ < kEncounterFreeCells || !ai->ai_isStartFight() || battleLayerOpen()) {
        ++encounterSteps_;
        return 0;
    }
    isBattle_ = true;
    if (nextRoll() < kEncounterRollFights) {
        isBattle_ = false;
        return 0;
    }
    encounterSteps_ = 0;
    if (exitAt(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y))) {
        isBattle_ = false;
        return 0;
    }
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    if (!map) {
        isBattle_ = false;
        return 0;
    }
    if (MultiLayerScene::onTimedEventMap()) {
        MultiLayerScene* scene = MultiLayerScene::instance();
        if (!scene || scene->getDtsFightCount() < 1) {
            isBattle_ = false;
            return 0;
        }
    }
    const long long fightsLeft = static_cast<long long>(map->getFightLimit()) - map->getFightCount();
    if (map->getType() < kFightMapType || fightsLeft < 1) {
        isBattle_ = false;
        return 0;
    }
    if (GameUtil::isStartBattle() == GameUtil::kGroupMember) {
        // Only the group's leader starts its battles; the walk ends all the same.
        isBattle_ = false;
    } else {
        leadingRole_->doStopRoleMove();
        doStartPVCBattle(nullptr);
    }
    doSendPlayerPosition(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y));
    clickMarker_->setVisible(false);
    return 1;
}

void GameLayer::doStartPVCBattle(MapMonsterVO* monster) {
    // A second battle cannot open over the first; the action that asked ends here
    // instead of waiting for the other battle's end.
    if (battleLayerOpen()) {
        engine::warn("GameLayer: a battle is open already; no second one");
        checkLink_ = false;
        return;
    }
    if (!observingBattleEnd_) {
        observingBattleEnd_ = true;
        engine::NotificationCenter::getInstance()->addObserver(this, OBSERVER_FN(GameLayer::onBattleEndCallBack),
                                                              BattleManager::kViewRemovedNotification);
    }
    ZQPublicCtrl::getInstance()->doStartBattleLayer(kMonsterBattle, 0, monster ? monster->getId() : 0, nullptr);
    if (!battleLayerOpen()) {
        // Nothing opened (no scene to open it over): nothing is waited for.
        stopObservingBattleEnd();
        checkLink_ = false;
        isBattle_ = false;
    }
}

void GameLayer::stopObservingBattleEnd() {
    if (!observingBattleEnd_) return;
    observingBattleEnd_ = false;
    engine::NotificationCenter::getInstance()->removeObserver(this, BattleManager::kViewRemovedNotification);
}

void GameLayer::onBattleEndCallBack(engine::Object* won) {
    stopObservingBattleEnd();
    isBattle_ = false;
    checkLink_ = false;
    MapMonsterVO* group = getCurrentSelectMonster();
    if (group) group->retain();
    setCurrentSelectMonster(nullptr);
    if (!ZQPublicCtrl::getInstance()->getMsgChangeMapID().empty()) {
        if (group) group->release();
        return;
    }
    auto* flag = dynamic_cast<engine::Boolean*>(won);
    const bool victory = flag && flag->getValue();
    if (group) {
        DialogLineVO* line = victory ? group->getDialogSuccess() : group->getDialogFail();
        MultiLayerScene* scene = MultiLayerScene::instance();
        if (hasDialogDetails(line) && scene) scene->doShowDialogsView(nullptr, line, kLineDialog);
        group->release();
    }
    ZQAI::getAI()->aiCallBack_BattleEnd(victory);
}
