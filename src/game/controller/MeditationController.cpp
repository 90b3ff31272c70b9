#include "game/controller/MeditationController.h"

#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/event/NotificationCenter.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/view/control/TMView.h"

void MeditationController::doCheckoutMeditationResult(engine::Object* reply) {
    ce::removeMsg();
    if (!GameUtil::getInstance()->checkStatus(dynamic_cast<GameServiceVO*>(reply))) return;
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setMeditation(nullptr);
    TMView::getInstance()->dismiss();
    engine::NotificationCenter::getInstance()->postNotification("EndMeditation");
}
