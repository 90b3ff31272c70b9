#pragma once
// A fight group (a team of players), pushed on "fightGroup.%d" with its id and
// answered to the group commands; and the fight-group screen with its messages.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `kickout` is the id of the player just removed from the group (0: nobody).
#define FIGHT_GROUP_VO_FIELDS(F)            \
    F(Int, Id, "id")                        \
    F(Text, Name, "name")                   \
    F(Record<ActorBean>, Leader, "leader")  \
    F(Records<ActorBean>, Members, "members") \
    F(Int, Kickout, "kickout")              \
    F(Bool, Offline, "offline")

class FightGroupVO : public JsonObject {
    JSON_RECORD(FightGroupVO, JsonObject, FIGHT_GROUP_VO_FIELDS)

    // Whether the player `actorId` is (still) in this group: not the one just
    // removed, and the leader or one of the members of a group that has a leader.
    bool keepsActor(int actorId) const;
};

#define FIGHT_GROUP_DASHBOARD_VO_FIELDS(F)                \
    F(Record<FightGroupVO>, FightGroup, "fightGroup")     \
    F(Records<FightGroupMessage>, Messages, "messages")

class FightGroupDashboardVO : public JsonObject {
    JSON_RECORD(FightGroupDashboardVO, JsonObject, FIGHT_GROUP_DASHBOARD_VO_FIELDS)
};
