#pragma once
// Another player as the map shows it (the "actor" of a map position). Here
// "showMercenary" is the follower's record, where the leading actor has a number.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_VO_FIELDS(F)                                    \
    F(Int, Id, "id")                                          \
    F(Text, Name, "name")                                     \
    F(Text, Image, "image")                                   \
    F(Int, Daohang, "daohang")                                \
    F(Int, Hp, "hp")                                          \
    F(Int, HpMax, "hpMax")                                    \
    F(Int, Mp, "mp")                                          \
    F(Int, MpMax, "mpMax")                                    \
    F(Int, Exploit, "exploit")                                \
    F(Int, Level, "level")                                    \
    F(Record<Title>, Title, "title")                          \
    F(Text, Rank, "rank")                                     \
    F(Text, Realm, "realm")                                   \
    F(Text, ClanName, "clanName")                             \
    F(Int, CountryId, "countryId")                            \
    F(Text, CountryName, "countryName")                       \
    F(Int, Top, "top")                                        \
    F(Int, Ranking, "ranking")                                \
    F(Bool, Online, "online")                                 \
    F(Int, Gender, "gender")                                  \
    F(Int, Action, "action")                                  \
    F(Int, FightGroupId, "fightGroupId")                      \
    F(Bool, Leader, "leader")                                 \
    F(Int, Vip, "vip")                                        \
    F(Record<Profession>, Profession, "profession")           \
    F(Record<ShowMercenaryVO>, ShowMercenary, "showMercenary")

class ActorVO : public JsonObject {
    JSON_RECORD(ActorVO, JsonObject, ACTOR_VO_FIELDS)
};
