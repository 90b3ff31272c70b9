#pragma once
// The result of an arena matching: the candidates that the screen cycles through,
// the index (from 0) of the matched one, and the battle against it. The index is
// kept as the server sent it; readers bound it by the candidates' count.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `daohang` is 64-bit here.
#define ARENA_ACTOR_RANKING_VO_FIELDS(F) \
    F(Int, Id, "id")                     \
    F(Int, ActorId, "actorId")           \
    F(Int, Ranking, "ranking")           \
    F(Int, Credit, "credit")             \
    F(Text, Image, "image")              \
    F(Text, Name, "name")                \
    F(Int64, Daohang, "daohang")         \
    F(Int, Profession, "profession")

class ArenaActorRankingVO : public JsonObject {
    JSON_RECORD(ArenaActorRankingVO, JsonObject, ARENA_ACTOR_RANKING_VO_FIELDS)
};

#define ARENA_CHALLENGE_RESULT_FIELDS(F)                       \
    F(Record<BattleReportVO>, FightReport, "fightReport")      \
    F(Records<ArenaActorRankingVO>, Adversaries, "adversaries") \
    F(Int, AdversaryIndex, "adversaryIndex")

class ArenaChallengeResult : public JsonObject {
    JSON_RECORD(ArenaChallengeResult, JsonObject, ARENA_CHALLENGE_RESULT_FIELDS)

    // The matched opponent; none when the index lies outside the candidates.
    ArenaActorRankingVO* matchedAdversary() const;
};
