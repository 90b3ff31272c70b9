#include "game/controller/BattleReportController.h"

#include "game/util/ViewManager.h"
#include "scenes/battle/BattleManager.h"

void BattleReportController::onClose(CEEvent*) { ViewManager::getInstance()->getBattleManager()->removeBattleView(); }
