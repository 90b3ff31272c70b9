#pragma once
// A clan with its level row (not a number: the row of the clan level table).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define CLAN_CONFIG_FIELDS(F)         \
    F(Int, Level, "level")            \
    F(Int, MaxMember, "maxMember")    \
    F(Int, UpgradeExp, "upgradeExp")

class ClanConfig : public JsonObject {
    JSON_RECORD(ClanConfig, JsonObject, CLAN_CONFIG_FIELDS)
};

// `shaikhName` is the name of the clan's leader.
#define CLAN_VO_FIELDS(F)                     \
    F(Int, Id, "id")                          \
    F(Text, Name, "name")                     \
    F(Text, Description, "description")       \
    F(Record<ClanConfig>, Level, "level")     \
    F(Int, CountryId, "countryId")            \
    F(Int, Exp, "exp")                        \
    F(Int, OwnerId, "ownerId")                \
    F(Text, ShaikhName, "shaikhName")         \
    F(Int64, CreatedTime, "createdTime")      \
    F(Int, MemberCount, "memberCount")

class ClanVO : public JsonObject {
    JSON_RECORD(ClanVO, JsonObject, CLAN_VO_FIELDS)
};
