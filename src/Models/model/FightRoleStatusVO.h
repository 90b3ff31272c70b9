#pragma once
// The state of one fighter at the start of a round, or the starting state of a
// fighter that an effect summons. Its cell is as the report gives it: the roster
// takes it only when it lies on the battle field.
//
// `buffs` maps each buff name that the battle database knows to its presentation
// record (BDBuff), looked up once while the state is read. It is none unless the
// reply holds an array under "buffs"; a name that is empty or unknown adds no
// entry, and a name given twice keeps one entry.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FIGHT_ROLE_STATUS_VO_FIELDS(F)   \
    F(Int, RoleType, "roleType")         \
    F(Int, RoleId, "roleId")             \
    F(Int, Hp, "hp")                     \
    F(Int, Mp, "mp")                     \
    F(Int, MaxHp, "maxHp")               \
    F(Int, MaxMp, "maxMp")               \
    F(Int, X, "x")                       \
    F(Int, Y, "y")                       \
    F(DictionaryNotRead, Buffs, "buffs")

class FightRoleStatusVO : public JsonObject {
    JSON_RECORD(FightRoleStatusVO, JsonObject, FIGHT_ROLE_STATUS_VO_FIELDS)
};
