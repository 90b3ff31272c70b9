#pragma once
// The actions of a battle round. The base holds the type code; a round keeps only
// actions of the known types (FightRoundVO), each read by its own class:
//   1 skill, 2 status (a buff acting on its own), 3 article, 4 move, 6 defense.
// Each reads "type" through the base first, then its own keys in table order.
//
// The presentation records (skill, buff, item) come from the battle database while
// the action is read, once. The playback ids (the ZQId fields) are never read: the
// battle roster fills them before the action is played, 0 until then.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"
#include "database/BDBuff.h"
#include "database/BDEquipment.h"
#include "database/BDSkill.h"

#define FIGHT_ACTION_VO_FIELDS(F) F(Int, Type, "type")

class FightActionVO : public JsonObject {
    JSON_RECORD(FightActionVO, JsonObject, FIGHT_ACTION_VO_FIELDS)

    static constexpr int kSkill = 1;
    static constexpr int kStatus = 2;
    static constexpr int kArticle = 3;
    static constexpr int kMove = 4;
    static constexpr int kDefense = 6;
};

// `skill`: BattleDB::getBDSkillByCode(skillCode), a default record for an
// unknown code; looked up after "effects" is read.
#define FIGHT_ACTION_SKILL_VO_FIELDS(F)                    \
    F(Int, ActorId, "actorId")                             \
    F(Int, ActorType, "actorType")                         \
    F(Int, TargetId, "targetId")                           \
    F(Int, TargetType, "targetType")                       \
    F(Int, MpCost, "mpCost")                               \
    F(Text, SkillCode, "skillCode")                        \
    F(RecordsWhenPresent<FightEffectVO>, Effects, "effects") \
    F(RecordNotRead<BDSkill>, Skill, "skill")              \
    F(IntNotRead, ActorZQId, "actorZQId")                  \
    F(IntNotRead, TargetZQId, "targetZQId")

class FightActionSkillVO : public FightActionVO {
    JSON_RECORD(FightActionSkillVO, FightActionVO, FIGHT_ACTION_SKILL_VO_FIELDS)
};

// `buff`: the buff named by the text under "buff" (BattleDB::getBDBuffByName);
// none when the database does not know it. The name itself is not kept.
#define FIGHT_ACTION_STATUS_VO_FIELDS(F)       \
    F(RecordNotRead<BDBuff>, Buff, "buff")     \
    F(RecordsWhenPresent<FightEffectVO>, Effects, "effects")

class FightActionStatusVO : public FightActionVO {
    JSON_RECORD(FightActionStatusVO, FightActionVO, FIGHT_ACTION_STATUS_VO_FIELDS)
};

// `article`: BattleDB::getBDEquipmentById(articleId), a default record holding
// only the id for an unknown one; looked up after "effects" is read.
#define FIGHT_ACTION_ARTICLE_VO_FIELDS(F)                  \
    F(Int, ActorId, "actorId")                             \
    F(Int, ActorType, "actorType")                         \
    F(Int, TargetId, "targetId")                           \
    F(Int, TargetType, "targetType")                       \
    F(Int, ArticleId, "articleId")                         \
    F(RecordsWhenPresent<FightEffectVO>, Effects, "effects") \
    F(RecordNotRead<BDEquipment>, Article, "article")      \
    F(IntNotRead, ActorZQId, "actorZQId")                  \
    F(IntNotRead, TargetZQId, "targetZQId")

class FightActionArticleVO : public FightActionVO {
    JSON_RECORD(FightActionArticleVO, FightActionVO, FIGHT_ACTION_ARTICLE_VO_FIELDS)
};

// (x, y): the destination cell, as the report gives it.
#define FIGHT_ACTION_MOVE_VO_FIELDS(F) \
    F(Int, ActorId, "actorId")         \
    F(Int, ActorType, "actorType")     \
    F(Int, X, "x")                     \
    F(Int, Y, "y")                     \
    F(IntNotRead, ActorZQId, "actorZQId")

class FightActionMoveVO : public FightActionVO {
    JSON_RECORD(FightActionMoveVO, FightActionVO, FIGHT_ACTION_MOVE_VO_FIELDS)
};

#define FIGHT_ACTION_DEFENSE_VO_FIELDS(F) \
    F(Int, ActorId, "actorId")            \
    F(Int, ActorType, "actorType")        \
    F(IntNotRead, ActorZQId, "actorZQId")

class FightActionDefenseVO : public FightActionVO {
    JSON_RECORD(FightActionDefenseVO, FightActionVO, FIGHT_ACTION_DEFENSE_VO_FIELDS)
};
