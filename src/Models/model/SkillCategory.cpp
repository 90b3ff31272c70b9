/*
 * Defines the category record and the tree's lookups. Both scan the list from the start; walkUp
 * calls categoryById for each parent.
 */
#include "Models/model/SkillCategory.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE(SkillCategory, SKILL_CATEGORY_FIELDS)

SkillCategory* SkillCategoryTree::categoryByCode(const std::string& code) const {
    for (SkillCategory* category : engine::each<SkillCategory>(categories_)) {
        if (category->getCode() == code) return category;
    }
    return nullptr;
}

SkillCategory* SkillCategoryTree::categoryById(int id) const {
    for (SkillCategory* category : engine::each<SkillCategory>(categories_)) {
        if (category->getId() == id) return category;
    }
    // This null is what ends walkUp once no category has the parent's id.
    return nullptr;
}
