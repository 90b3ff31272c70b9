/*
 * Describes the group candidates and the refresh that offers them as two JSON records. Each field
 * list is a macro taking another macro `F`, so one list can drive several expansions; the refresh
 * record nests the candidates.
 */
#pragma once
// The candidates for an offline fight group, with the price and fitness of a
// refresh.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// Backslashes join these lines before comments are removed, so a `//` comment inside the list
// would swallow every field after it.
#define OFFLINE_GROUP_ACTOR_BEAN_FIELDS(F) \
    F(Int, ActorId, "actorId")             \
    F(Text, Name, "name")                  \
    F(Text, Image, "image")                \
    F(Int, Level, "level")                 \
    F(Int, Mercenarys, "mercenarys")       \
    F(Int, Invites, "invites")             \
    F(Int, Profession, "profession")

class OfflineGroupActorBean : public JsonObject {
    JSON_RECORD(OfflineGroupActorBean, JsonObject, OFFLINE_GROUP_ACTOR_BEAN_FIELDS)
};

// `Cost` is Int64 while `Fitness` is a plain Int.
#define OFFLINE_GROUP_REFRESH_BEAN_FIELDS(F)          \
    F(Records<OfflineGroupActorBean>, Actors, "actors") \
    F(Int64, Cost, "cost")                            \
    F(Int, Fitness, "fitness")

class OfflineGroupRefreshBean : public JsonObject {
    JSON_RECORD(OfflineGroupRefreshBean, JsonObject, OFFLINE_GROUP_REFRESH_BEAN_FIELDS)
};
