#pragma once
// What a fight gave: the player's amounts, the mercenaries' experience, the
// articles and the mercenaries won. No reply of the client builds the fight award
// itself, so its parts are reached only through it.

#include "Models/JsonRecord.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ModelForward.h"

#define FIGHT_ACTOR_AWARD_FIELDS(F)                             \
    F(Record<AcquisitionValueBean>, Exp, "exp")                 \
    F(Record<AcquisitionValueBean>, Exploit, "exploit")         \
    F(Record<AcquisitionValueBean>, Honor, "honor")             \
    F(Record<AcquisitionValueBean>, Ros, "ros")                 \
    F(Record<AcquisitionValueBean>, Money, "money")             \
    F(Record<AcquisitionValueBean>, Gold, "gold")               \
    F(Record<AcquisitionValueBean>, Token, "token")             \
    F(Record<AcquisitionValueBean>, ArenaCredit, "arenaCredit") \
    F(Record<AcquisitionValueBean>, Brew, "brew")               \
    F(Record<AcquisitionValueBean>, Nectar, "nectar")

class FightActorAward : public JsonObject {
    JSON_RECORD(FightActorAward, JsonObject, FIGHT_ACTOR_AWARD_FIELDS)
};

// `article`: the local definition of `articleId`.
#define FIGHT_AWARDED_ARTICLE_VO_FIELDS(F) \
    F(Int, ArticleId, "articleId")         \
    F(Definition, Article, "articleId")    \
    F(Int, Amount, "amount")

class FightAwardedArticleVO : public JsonObject {
    JSON_RECORD(FightAwardedArticleVO, JsonObject, FIGHT_AWARDED_ARTICLE_VO_FIELDS)
};

#define FIGHT_AWARD_VO_FIELDS(F)                                   \
    F(Record<FightActorAward>, FightActorAward, "fightActorAward") \
    F(TextMap, MercenaryAwardedExps, "mercenaryAwardedExps")       \
    F(Records<FightAwardedArticleVO>, Articles, "articles")        \
    F(Records<MercenaryVO>, Mercenaries, "mercenaries")

class FightAwardVO : public JsonObject {
    JSON_RECORD_NO_CREATE(FightAwardVO, JsonObject, FIGHT_AWARD_VO_FIELDS)
};

// The same shape as AcquisitionValueBean; no reply builds it.
#define AWARD_VALUE_BEAN_FIELDS ACQUISITION_VALUE_BEAN_FIELDS

class AwardValueBean : public JsonObject {
    JSON_RECORD_NO_CREATE(AwardValueBean, JsonObject, AWARD_VALUE_BEAN_FIELDS)
};
