#include "game/controller/MercenaryFeatureController.h"

#include "game/controller/ScreenCommand.h"
#include "services/GameService.h"

void MercenaryFeatureController::mercenaryFollowActor(int mercenaryId) {
    ScreenCommand::send([mercenaryId] { GameService::getInstance()->showMercenary(mercenaryId, true); });
}

void MercenaryFeatureController::mercenaryCancelFollow(int mercenaryId) {
    ScreenCommand::send([mercenaryId] { GameService::getInstance()->showMercenary(mercenaryId, false); });
}
