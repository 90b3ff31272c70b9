#include "game/controller/ConfigController.h"

#include "game/util/GameUtil.h"
#include "session/ZQAI.h"

void ConfigController::changeRole() {
    ZQAI::getAI()->ai_Exit();
    // Last: leaving the role drops the screen cache, this controller with it.
    GameUtil::getInstance()->switchToSelectRoleView();
}
