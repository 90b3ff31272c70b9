#pragma once
// A title, and a title that a player holds since its grant time (milliseconds).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `image` is the title's picture.
#define TITLE_FIELDS(F)       \
    F(Int, Id, "id")          \
    F(Text, Name, "name")     \
    F(Int, Level, "level")    \
    F(Text, Image, "image")

class Title : public JsonObject {
    JSON_RECORD(Title, JsonObject, TITLE_FIELDS)
};

#define ACTOR_TITLE_FIELDS(F)            \
    F(Int, Id, "id")                     \
    F(Record<Title>, Title, "title")     \
    F(Int64, GrantTime, "grantTime")

class ActorTitle : public JsonObject {
    JSON_RECORD(ActorTitle, JsonObject, ACTOR_TITLE_FIELDS)
};
