/*
 * Defines the battle action records; skill, status and article actions have hand-written readers
 * that also attach a presentation record from BattleLookups.
 */
#include "Models/model/FightActionVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/BattleLookups.h"
#include "Models/model/FightEffectVO.h"

JSON_RECORD_DEFINE(FightActionVO, FIGHT_ACTION_VO_FIELDS)
JSON_RECORD_DEFINE(FightActionMoveVO, FIGHT_ACTION_MOVE_VO_FIELDS)
JSON_RECORD_DEFINE(FightActionDefenseVO, FIGHT_ACTION_DEFENSE_VO_FIELDS)

JSON_RECORD_DEFINE_MEMBERS(FightActionSkillVO, FIGHT_ACTION_SKILL_VO_FIELDS)

void FightActionSkillVO::initWithJsonValue(const Json::Value& value) {
    // A null value leaves the fields untouched and skips the lookup.
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    // This must precede the lookup below, which takes the skill code just read.
    JSON_RECORD_READ_FIELDS(FIGHT_ACTION_SKILL_VO_FIELDS)
    setSkill(BattleLookups::skill(getSkillCode()));
}

JSON_RECORD_DEFINE_MEMBERS(FightActionStatusVO, FIGHT_ACTION_STATUS_VO_FIELDS)

void FightActionStatusVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    // The buff's key comes first in the table: it is looked up before the effects.
    setBuff(BattleLookups::buff(json::asString(json::member(value, "buff"))));
    // Buff is a not-read field in this table, so this step leaves the record set above in place.
    JSON_RECORD_READ_FIELDS(FIGHT_ACTION_STATUS_VO_FIELDS)
}

JSON_RECORD_DEFINE_MEMBERS(FightActionArticleVO, FIGHT_ACTION_ARTICLE_VO_FIELDS)

void FightActionArticleVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    // Fills articleId, which the lookup below uses as its key.
    JSON_RECORD_READ_FIELDS(FIGHT_ACTION_ARTICLE_VO_FIELDS)
    setArticle(BattleLookups::equipment(getArticleId()));
}
