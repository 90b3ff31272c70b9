#pragma once
// One page of a ranking with the player's own place: the arena credit ranking
// (its lines) and the player ranking (short player cards).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ARENA_CREDIT_RANKING_FIELDS(F)   \
    F(Int, ActorId, "actorId")           \
    F(Text, ActorName, "actorName")      \
    F(Int, Credit, "credit")             \
    F(Int, Ranking, "ranking")

class ArenaCreditRanking : public JsonObject {
    JSON_RECORD(ArenaCreditRanking, JsonObject, ARENA_CREDIT_RANKING_FIELDS)
};

#define ARENA_RANKING_BOARD_FIELDS(F) \
    F(Int, Ranking, "ranking")        \
    F(Page<ArenaCreditRanking>, RankingList, "rankingList")

class ArenaRankingBoard : public JsonObject {
    JSON_RECORD(ArenaRankingBoard, JsonObject, ARENA_RANKING_BOARD_FIELDS)
};

#define ACTOR_RANKING_BOARD_FIELDS(F) \
    F(Int, Ranking, "ranking")        \
    F(Page<ActorBean>, RankingList, "rankingList")

class ActorRankingBoard : public JsonObject {
    JSON_RECORD(ActorRankingBoard, JsonObject, ACTOR_RANKING_BOARD_FIELDS)
};
