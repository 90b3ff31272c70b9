#pragma once
// A game server of the master server's list, with the source (distribution
// channel) and the game it belongs to. `url` is the base address of the game
// server; a role on a server of status 2 or higher cannot be entered; a
// `recommend` above 100 marks a recommended server.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MS_SOURCE_VO_FIELDS(F)           \
    F(Int, Id, "id")                     \
    F(Text, Code, "code")                \
    F(Text, Name, "name")                \
    F(Text, Description, "description")

class MSSourceVO : public JsonObject {
    JSON_RECORD(MSSourceVO, JsonObject, MS_SOURCE_VO_FIELDS)
};

class MSGameVO : public JsonObject {
    JSON_RECORD(MSGameVO, JsonObject, MS_SOURCE_VO_FIELDS)
};

#define MS_SERVER_VO_FIELDS(F)               \
    F(Int, Id, "id")                         \
    F(Text, Code, "code")                    \
    F(Text, Name, "name")                    \
    F(Text, Url, "url")                      \
    F(Text, Language, "language")            \
    F(Int, Status, "status")                 \
    F(Int, Recommend, "recommend")           \
    F(Record<MSSourceVO>, Source, "source")  \
    F(Record<MSGameVO>, Game, "game")

class MSServerVO : public JsonObject {
    JSON_RECORD(MSServerVO, JsonObject, MS_SERVER_VO_FIELDS)
};
