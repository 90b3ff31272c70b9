#pragma once
// The categories that skills and attribute codes belong to. Each names its parent
// by id ("belongTo"); the root has the code "ALL". The initial data carries the
// whole list.

#include <algorithm>
#include <string>
#include <vector>

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SKILL_CATEGORY_FIELDS(F)         \
    F(Int, Id, "id")                     \
    F(Text, Code, "code")                \
    F(Int, Level, "level")               \
    F(Int, Index, "index")               \
    F(Text, Name, "name")                \
    F(Int, BelongTo, "belongTo")         \
    F(Int, Res, "res")

class SkillCategory : public JsonObject {
    JSON_RECORD(SkillCategory, JsonObject, SKILL_CATEGORY_FIELDS)
};

// The tree over a list of categories (elements of other classes are passed over).
// Lookups give the first match. Walking up goes to the category whose id is the
// current one's `belongTo` and ends where no category has that id; since the list
// comes from a server and may loop, a walk also ends at a category it has visited.
class SkillCategoryTree {
public:
    explicit SkillCategoryTree(const engine::Array* categories) : categories_(categories) {}

    SkillCategory* categoryByCode(const std::string& code) const;
    SkillCategory* categoryById(int id) const;

    // Calls `visit(category)` for `start` and each category above it, for as long as
    // `visit` returns true.
    template <class Visit>
    void walkUp(SkillCategory* start, Visit&& visit) const {
        std::vector<const SkillCategory*> visited;
        for (SkillCategory* category = start; category; category = categoryById(category->getBelongTo())) {
            if (std::find(visited.begin(), visited.end(), category) != visited.end()) return;
            visited.push_back(category);
            if (!visit(category)) return;
        }
    }

private:
    const engine::Array* categories_;
};
