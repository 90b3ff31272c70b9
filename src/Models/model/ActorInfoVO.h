#pragma once
// Another player's character card, as the character-info screens show it: a
// fighting figure (read first) with its identity and the skills it set for
// battle. Unlike the leading actor, "rank" and "country" are texts, "profession"
// a number and "exp" 32-bit.

#include "Models/JsonRecord.h"
#include "Models/model/FigureVO.h"
#include "Models/model/ModelForward.h"

#define ACTOR_INFO_VO_FIELDS(F)                               \
    F(Text, Name, "name")                                     \
    F(Text, Image, "image")                                   \
    F(Text, Rank, "rank")                                     \
    F(Text, Country, "country")                               \
    F(Text, Clan, "clan")                                     \
    F(Text, ClanRole, "clanRole")                             \
    F(Bool, Leader, "leader")                                 \
    F(Int, Profession, "profession")                          \
    F(Int, Daohang, "daohang")                                \
    F(Int, Exploit, "exploit")                                \
    F(Int, Honor, "honor")                                    \
    F(Int, Ros, "ros")                                        \
    F(Int, Exp, "exp")                                        \
    F(Int, FightGroupId, "fightGroupId")                      \
    F(Int, Vip, "vip")                                        \
    F(Records<ActorMercenaryVO>, Mercenaries, "mercenaries")  \
    F(Record<ActorCultivationVO>, Cultivation, "cultivation") \
    F(Records<Skill>, Skills, "skills")                       \
    F(Record<ActorLevel>, Level, "level")                     \
    F(Record<Realm>, Realm, "realm")

class ActorInfoVO : public FigureVO {
    JSON_RECORD(ActorInfoVO, FigureVO, ACTOR_INFO_VO_FIELDS)
};
