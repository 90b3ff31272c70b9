/*
 * Reads a skill from JSON, taking the listed fields through the macro and `depends` by hand
 * because it is an array of arrays.
 */
#include "Models/model/SkillVO.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE_MEMBERS(SkillVO, SKILL_VO_FIELDS)

void SkillVO::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    JSON_RECORD_READ_FIELDS(SKILL_VO_FIELDS)

    const Json::Value& depends = json::member(value, "depends");
    if (!json::isArray(depends)) return;
    engine::Array* requirements = engine::Array::createWithCapacity(json::size(depends));
    // For example, [[1, 2], 5, [3]] yields two requirements, since the bare 5 is dropped.
    json::forEachElement(depends, [requirements](const Json::Value& entry) {
        // An entry that is not itself an array is no requirement.
        if (engine::Array* requirement = getBasicArrayWithJsonValues(entry)) requirements->addObject(requirement);
    });
    setDepends(requirements);
}
