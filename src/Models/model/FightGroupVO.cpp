/*
 * Defines the group and dashboard records and the membership test, which reads only the kickout
 * id, the leader and the members already held by the group.
 */
#include "Models/model/FightGroupVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorBean.h"
#include "Models/model/FightGroupMessage.h"

JSON_RECORD_DEFINE(FightGroupVO, FIGHT_GROUP_VO_FIELDS)
JSON_RECORD_DEFINE(FightGroupDashboardVO, FIGHT_GROUP_DASHBOARD_VO_FIELDS)

bool FightGroupVO::keepsActor(int actorId) const {
    const ActorBean* leader = getLeader();
    // The kickout test comes first because the removed player may still be listed: with kickout 7,
    // keepsActor(7) is false whatever the leader and members say.
    if (getKickout() == actorId || !leader) return false;
    if (leader->getId() == actorId) return true;
    for (ActorBean* member : engine::each<ActorBean>(getMembers())) {
        if (member->getId() == actorId) return true;
    }
    return false;
}
