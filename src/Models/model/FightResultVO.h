#pragma once
// One fight of a battle report: the names of the two sides, the fighters listed at
// its start and its rounds in playing order.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// One fighter as listed at the start of a fight. Role types 1 and 2 fight on the
// attacking side, 3 and 4 on the defending side; 1 and 3 are player characters.
// (roleType, roleId) names the fighter within the fight. `resource` and `image`
// are the report's texts as they stand: the roster takes them as sheet and
// picture names only when they are plain names.
#define FIGHT_ROLE_VO_FIELDS(F)          \
    F(Int, RoleType, "roleType")         \
    F(Int, RoleId, "roleId")             \
    F(Text, RoleName, "roleName")        \
    F(Text, Resource, "resource")        \
    F(Text, Image, "image")              \
    F(Int, Level, "level")               \
    F(Int, Grade, "grade")               \
    F(Int, MonsterId, "monsterId")       \
    F(Int, MonsterType, "monsterType")   \
    F(Int, ProfessionId, "professionId") \
    F(Bool, Summoned, "summoned")

class FightRoleVO : public JsonObject {
    JSON_RECORD(FightRoleVO, JsonObject, FIGHT_ROLE_VO_FIELDS)
};

// `actions` keeps the actions of the known types only (FightActionVO), each as its
// own class, in playing order: an element of another type code (0 and 5 included),
// or one that is not an object, adds nothing, so the array may be shorter than the
// reply's. None unless the reply holds an array under "actions".
#define FIGHT_ROUND_VO_FIELDS(F)                                           \
    F(RecordsWhenPresent<FightRoleStatusVO>, InitRoleStatus, "initRoleStatus") \
    F(ArrayNotRead, Actions, "actions")

class FightRoundVO : public JsonObject {
    JSON_RECORD(FightRoundVO, JsonObject, FIGHT_ROUND_VO_FIELDS)
};

#define FIGHT_RESULT_VO_FIELDS(F)                       \
    F(Text, AttackerName, "attackerName")               \
    F(Text, DefenderName, "defenderName")               \
    F(RecordsWhenPresent<FightRoleVO>, Roles, "roles")  \
    F(RecordsWhenPresent<FightRoundVO>, Rounds, "rounds")

class FightResultVO : public JsonObject {
    JSON_RECORD(FightResultVO, JsonObject, FIGHT_RESULT_VO_FIELDS)
};
