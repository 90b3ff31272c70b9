#include "game/controller/RoleInfoController.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/LeadingActorVO.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"

void RoleInfoController::mountEquipment(ActorEquipmentVO* equipment) {
    keepMount(equipment, LeadingActorUtil::getLeadingActor(), 0);
}

void RoleInfoController::mountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary) {
    if (mercenary) keepMount(equipment, mercenary, mercenary->getId());
}

void RoleInfoController::keepMount(ActorEquipmentVO* equipment, FigureVO* wearer, int mercenaryId) {
    if (!equipment || !wearer) return;
    const int position = GameUtil::getMountPositionByEquipment(equipment->getEquipment(), false, wearer);
    if (position < 0) return;
    mountRequests_.push_back({equipment->getId(), mercenaryId, position});
}
