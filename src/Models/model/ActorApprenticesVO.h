#pragma once
// Master and apprentice relations: one relation with the other player, one
// current relation as listed for the player, the reward of the relations, and the
// player's lists.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `actor` is the other player of the relation.
#define ACTOR_APPRENTICESHIP_FIELDS(F)     \
    F(Int, Id, "id")                       \
    F(Record<ActorBean>, Actor, "actor")   \
    F(Int, Status, "status")               \
    F(Int64, StartTime, "startTime")       \
    F(Int64, EndTime, "endTime")

class ActorApprenticeship : public JsonObject {
    JSON_RECORD(ActorApprenticeship, JsonObject, ACTOR_APPRENTICESHIP_FIELDS)
};

// `online` and `noLogonDay` have no key in the replies: they stay false and 0
// unless a caller sets them.
#define ACTOR_APPRENTICESHIP_VO_FIELDS(F)                         \
    F(Int, Status, "status")                                      \
    F(Record<ActorApprenticeship>, Apprenticeship, "apprenticeship") \
    F(BoolNotRead, Online, nullptr)                               \
    F(IntNotRead, NoLogonDay, nullptr)

class ActorApprenticeshipVO : public JsonObject {
    JSON_RECORD(ActorApprenticeshipVO, JsonObject, ACTOR_APPRENTICESHIP_VO_FIELDS)
};

#define ACTOR_APPRENTICESHIP_AWARD_FIELDS(F) \
    F(Int, Id, "id")                         \
    F(Int, ActorId, "actorId")               \
    F(Int, Exp, "exp")                       \
    F(Int, Exploit, "exploit")               \
    F(Int, Money, "money")

class ActorApprenticeshipAward : public JsonObject {
    JSON_RECORD(ActorApprenticeshipAward, JsonObject, ACTOR_APPRENTICESHIP_AWARD_FIELDS)
};

// `apprentices` are the current relations, `graduates` the finished ones.
#define ACTOR_APPRENTICES_VO_FIELDS(F)                          \
    F(Records<ActorApprenticeshipVO>, Apprentices, "apprentices") \
    F(Records<ActorApprenticeship>, Graduates, "graduates")     \
    F(Record<ActorApprenticeshipAward>, Award, "award")

class ActorApprenticesVO : public JsonObject {
    JSON_RECORD(ActorApprenticesVO, JsonObject, ACTOR_APPRENTICES_VO_FIELDS)
};
