#pragma once
// An entry of the player's enemy list with its detail (`daohang` 32-bit here), and
// the short entry of the data model that no reply carries.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ENEMY_DETAIL_VO_FIELDS(F)      \
    F(Int, Id, "id")                   \
    F(Int, ActorId, "actorId")         \
    F(Int, EnemyId, "enemyId")         \
    F(Bool, Revenged, "revenged")      \
    F(Text, EnemyName, "enemyName")    \
    F(Int, Status, "status")           \
    F(Int, Daohang, "daohang")         \
    F(Text, Position, "position")

class EnemyDetailVO : public JsonObject {
    JSON_RECORD(EnemyDetailVO, JsonObject, ENEMY_DETAIL_VO_FIELDS)
};

#define ENEMY_VO_FIELDS(F)             \
    F(Int, Id, "id")                   \
    F(Int, ActorId, "actorId")         \
    F(Int, EnemyId, "enemyId")         \
    F(Text, EnemyName, "enemyName")    \
    F(Bool, Revenged, "revenged")

class EnemyVO : public JsonObject {
    JSON_RECORD(EnemyVO, JsonObject, ENEMY_VO_FIELDS)
};
