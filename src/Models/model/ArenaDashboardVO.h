#pragma once
// The player's arena screen: places, credits, challenge counts, the awards waiting
// to be collected and the arena's news lines.
//
// `awards` holds an award under "DAILY_CHALLENGE_CREDIT_RANKING", "DAILY_RANKING"
// and "WEEKLY_RANKING" when there is one. Once `challengeCount` reaches
// `dailyChallengeMax`, a further challenge costs `challengeCost`.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `id` is sent to collect the award, which the screen does only for an
// `awardHonor` of 1 or more.
#define ARENA_ACTOR_AWARD_FIELDS(F)      \
    F(Int, Id, "id")                     \
    F(Int, ActorId, "actorId")           \
    F(Text, AwardType, "awardType")      \
    F(Int, AwardHonor, "awardHonor")     \
    F(Int, Credit, "credit")             \
    F(Int, Ranking, "ranking")

class ArenaActorAward : public JsonObject {
    JSON_RECORD(ArenaActorAward, JsonObject, ARENA_ACTOR_AWARD_FIELDS)
};

// `area` 2: a line of the player's own history, whose `msg` holds values
// separated by "/".
#define ARENA_ROLLING_MESSAGE_VO_FIELDS(F) \
    F(Int, Area, "area")                   \
    F(Int, MsgType, "msgType")             \
    F(Int, ContentType, "contentType")     \
    F(Text, ActorName, "actorName")        \
    F(Text, Msg, "msg")

class ArenaRollingMessageVO : public JsonObject {
    JSON_RECORD(ArenaRollingMessageVO, JsonObject, ARENA_ROLLING_MESSAGE_VO_FIELDS)
};

#define ARENA_DASHBOARD_VO_FIELDS(F)                  \
    F(Int, Ranking, "ranking")                        \
    F(Int, ChallengeRanking, "challengeRanking")      \
    F(Int, ChallengeCredit, "challengeCredit")        \
    F(Int, Honor, "honor")                            \
    F(RecordMap<ArenaActorAward>, Awards, "awards")   \
    F(Records<ArenaRollingMessageVO>, Msgs, "msgs")   \
    F(Int, ChallengeCount, "challengeCount")          \
    F(Int, DailyChallengeMax, "dailyChallengeMax")    \
    F(Int, ChallengeCost, "challengeCost")            \
    F(Int, Remains, "remains")                        \
    F(Bool, Registered, "registered")                 \
    F(Int, Credit, "credit")                          \
    F(Int, RankingAward, "rankingAward")              \
    F(Int, CreditAward, "creditAward")

class ArenaDashboardVO : public JsonObject {
    JSON_RECORD(ArenaDashboardVO, JsonObject, ARENA_DASHBOARD_VO_FIELDS)
};
