#pragma once
// A monster group attacks the player: pushed on the topic "fight.%d" with the
// leading actor's id.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FIGHT_NOTICE_VO_FIELDS(F) \
    F(Int, Id, "id")              \
    F(Record<MapMonsterVO>, Monsters, "monsters")

class FightNoticeVO : public JsonObject {
    JSON_RECORD(FightNoticeVO, JsonObject, FIGHT_NOTICE_VO_FIELDS)
};
