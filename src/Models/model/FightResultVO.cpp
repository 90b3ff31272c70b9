/*
 * Defines the fighter, round and fight records of a report. A round has its own reader: the fields
 * named in the macro are read first, then the actions array is walked by hand, because each
 * element's type code decides which action class is created.
 */
#include "Models/model/FightResultVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/FightActionVO.h"
#include "Models/model/FightRoleStatusVO.h"

namespace {

// The record of an action by its type code; none for a code of no known action.
FightActionVO* actionOfType(const Json::Value& element) {
    switch (json::asInt(json::member(element, "type"))) {
    case FightActionVO::kSkill:
        return FightActionSkillVO::createWithJsonValue(element);
    case FightActionVO::kStatus:
        return FightActionStatusVO::createWithJsonValue(element);
    case FightActionVO::kArticle:
        return FightActionArticleVO::createWithJsonValue(element);
    case FightActionVO::kMove:
        return FightActionMoveVO::createWithJsonValue(element);
    case FightActionVO::kDefense:
        return FightActionDefenseVO::createWithJsonValue(element);
    default:
        return nullptr;
    }
}

}  // namespace

JSON_RECORD_DEFINE(FightRoleVO, FIGHT_ROLE_VO_FIELDS)
JSON_RECORD_DEFINE(FightResultVO, FIGHT_RESULT_VO_FIELDS)
JSON_RECORD_DEFINE_MEMBERS(FightRoundVO, FIGHT_ROUND_VO_FIELDS)

void FightRoundVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    JSON_RECORD_READ_FIELDS(FIGHT_ROUND_VO_FIELDS)

    const Json::Value& elements = json::member(value, "actions");
    // Leaving here stores no array at all, whereas an empty "actions" array goes on and stores an
    // empty one.
    if (json::isNull(elements) || !json::isArray(elements)) return;
    const unsigned count = json::size(elements);
    engine::Array* actions = engine::Array::createWithCapacity(count);
    for (unsigned i = 0; i < count; ++i) {
        // Skipped elements leave no gap: of three elements whose middle one has an unknown type,
        // the third becomes entry 1, so an index here need not match the reply's.
        if (FightActionVO* action = actionOfType(json::element(elements, i))) actions->addObject(action);
    }
    setActions(actions);
}
