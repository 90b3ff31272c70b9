#pragma once
// A short player card of the lists: rankings, fight groups, clan applications,
// master and apprentice relations.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_BEAN_FIELDS(F)                        \
    F(Int, Id, "id")                                \
    F(Int, Level, "level")                          \
    F(Text, Name, "name")                           \
    F(Text, Image, "image")                         \
    F(Text, Clan, "clan")                           \
    F(Record<Profession>, Profession, "profession") \
    F(Record<Country>, Country, "country")

class ActorBean : public JsonObject {
    JSON_RECORD(ActorBean, JsonObject, ACTOR_BEAN_FIELDS)
};
