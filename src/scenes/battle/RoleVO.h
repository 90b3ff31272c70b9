#pragma once
// One fighter on the battle field during one fight: its description from the
// report, its current state and its playback id (ZQ id: 1000 + n on the attacking
// side, 2000 + n on the defending side), which tags its sprite and which the
// report's actions and effects carry once the roster has resolved them. Shared by
// the playback manager, the scene, the fighters and the lists: a change of state
// made by one is seen by all.
//
// `resource` and `image` name sprite sheets and pictures; a name from the report
// that is not a plain name (letters, digits, "_" and "-") is refused with a log
// line and left empty, so that no sheet is loaded and the default figure shows.
// `mapX`, `mapY`: the fighter's cell, always on the field (BattleField).
// `status`: the fighter's latest event for the participant lists (9 acting, 90
// struck by the other side, 900 affected by its own side; 0 once shown).

#include <string>

#include "Models/JsonRecord.h"
#include "engine/base/Object.h"

class FightRoleVO;

// Set by code only: the third column names each field, nothing reads it as a key.
#define ROLE_VO_FIELDS(F)                       \
    F(Int, ZQId, "zqId")                        \
    F(Int, RoleId, "roleId")                    \
    F(Int, RoleType, "roleType")                \
    F(Text, RoleName, "roleName")               \
    F(Text, Resource, "resource")               \
    F(Text, Image, "image")                     \
    F(Bool, Summoned, "summoned")               \
    F(Int, MonsterId, "monsterId")              \
    F(Int, MonsterType, "monsterType")          \
    F(Int, ProfessionId, "professionId")        \
    F(Int, Grade, "grade")                      \
    F(Int, Level, "level")                      \
    F(Int, CurrentHp, "currentHp")              \
    F(Int, CurrentMp, "currentMp")              \
    F(Int, MaxHp, "maxHp")                      \
    F(Int, MaxMp, "maxMp")                      \
    F(Int, MapX, "mapX")                        \
    F(Int, MapY, "mapY")                        \
    F(DictionaryNotRead, Buffs, "buffs")        \
    F(Int, Status, "status")

class RoleVO : public engine::Object {
    DATA_RECORD(RoleVO, ROLE_VO_FIELDS)

    // An autoreleased fighter with that ZQ id and the description of `fightRole`
    // (role id and type, name, resource, image, level, grade, monster id and type,
    // profession id, summoned flag); its state starts at 0 and without buffs.
    static RoleVO* create(int zqId, const FightRoleVO* fightRole);

    // Role types of a report: 1 and 2 fight on the attacking side, 3 and 4 on the
    // defending side; 1 and 3 are player characters, 2 and 4 monsters and
    // mercenaries.
    static bool isAttackingType(int roleType) { return roleType == 1 || roleType == 2; }
    static bool isDefendingType(int roleType) { return roleType == 3 || roleType == 4; }
    static bool isPlayerCharacterType(int roleType) { return roleType == 1 || roleType == 3; }

    // Whether a sheet or picture name from a report may be used: letters, digits,
    // "_" and "-" only. The empty name (no picture) counts as plain.
    static bool isPlainName(const std::string& name);
};
