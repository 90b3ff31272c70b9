#pragma once
// One role of the account on the master server. `image` is the portrait number 1
// to 6 as text; `property` holds plain role values as texts ("profession": the
// profession id).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MS_PLAYER_VO_FIELDS(F)                   \
    F(Int, Id, "id")                             \
    F(Int, Sex, "sex")                           \
    F(Int, Level, "level")                       \
    F(Record<MSServerVO>, Server, "server")      \
    F(Text, Name, "name")                        \
    F(Text, Image, "image")                      \
    F(Text, Avatar, "avatar")                    \
    F(Text, Language, "language")                \
    F(Bool, Banned, "banned")                    \
    F(Int, ServerId, "serverId")                 \
    F(Text, SessionId, "sessionId")              \
    F(TextMap, Property, "property")             \
    F(Int64, CreateTime, "createTime")           \
    F(Int64, LastLoginTime, "lastLoginTime")

class MSPlayerVO : public JsonObject {
    JSON_RECORD(MSPlayerVO, JsonObject, MS_PLAYER_VO_FIELDS)
};
