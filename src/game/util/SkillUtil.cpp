/*
 * Answers questions about skills from the session's category list and the leading actor's records.
 * A category query first reads the list into a vector through searchedCategories and then searches
 * that vector by code or id, so all steps of one walk up the tree see the same list. The checks on
 * studying and on slots read the actor through small helpers that turn a missing record into 0,
 * false or an empty text. The code tables at the top drive the default, basic, attack and type
 * name answers.
 */
#include "game/util/SkillUtil.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>

#include "Models/model/ActorLevel.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillCategory.h"
#include "Models/model/SkillVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"

namespace {

constexpr const char* kRootCategory = "ALL";

constexpr const char* kDefaultMeleeSkills[] = {"DML", "IMP"};
constexpr const char* kDefaultRangedSkills[] = {"DRM", "DMG", "HLT"};
constexpr const char* kBasicSkills[] = {"MELEE", "ARCHERY", "FIVEELEMENT", "MEDICINE", "MACHINERY"};
// Skills in these categories heal, cure, control or bleed; they strike nobody.
constexpr const char* kNonAttackCategories[] = {"MED", "CUR", "CON", "BLE"};

// The index is the skill type, so the order matters: type 0 reads "V_ONFIGHTSKILL_002" and type 3
// reads "V_ONFIGHTSKILL_005". The short names below use the same index.
constexpr const char* kSkillTypeNames[] = {"V_ONFIGHTSKILL_002", "V_ONFIGHTSKILL_003", "V_ONFIGHTSKILL_004",
                                           "V_ONFIGHTSKILL_005"};
constexpr const char* kSkillTypeShortNames[] = {"V_ONFIGHTSKILL_006", "V_ONFIGHTSKILL_007", "V_ONFIGHTSKILL_008",
                                                "V_ONFIGHTSKILL_009"};

// N comes from the table itself, so a code added to a table is searched without a count to update.
// As `code` is a std::string, the comparison is of text, not of addresses.
template <size_t N>
bool isOneOf(const std::string& code, const char* const (&codes)[N]) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// The localized text of entry `type` of a table of four keys; "" outside it.
template <size_t N>
std::string typeText(int type, const char* const (&keys)[N]) {
    // With four keys, types -1 and 4 are both turned away before the table is indexed.
    if (type < 0 || static_cast<size_t>(type) >= N) return std::string();
    return LOC_TEXT(keys[type]);
}

// The categories of the initial data's list, each read as a category once, up to
// the first entry that is none (a null in the server's list): the searches below
// end there.
std::vector<SkillCategory*> searchedCategories() {
    std::vector<SkillCategory*> searched;
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    const engine::Array* categories = bean ? bean->getSkillCategories() : nullptr;
    if (!categories) return searched;
    searched.reserve(categories->count());
    for (engine::Object* entry : *categories) {
        // The list holds categories themselves: their class is tested first, as
        // that costs less than the cast's search of the class tree.
        auto* category = typeid(*entry) == typeid(SkillCategory) ? static_cast<SkillCategory*>(entry)
                                                                 : dynamic_cast<SkillCategory*>(entry);
        if (!category) break;
        searched.push_back(category);
    }
    return searched;
}

// The first of the searched categories that `matches`.
template <class Matches>
SkillCategory* firstCategory(const std::vector<SkillCategory*>& categories, Matches matches) {
    for (SkillCategory* category : categories) {
        if (matches(*category)) return category;
    }
    return nullptr;
}

SkillCategory* categoryByCode(const std::vector<SkillCategory*>& categories, const std::string& code) {
    return firstCategory(categories, [&code](const SkillCategory& category) { return category.getCode() == code; });
}

SkillCategory* categoryById(const std::vector<SkillCategory*>& categories, int id) {
    return firstCategory(categories, [id](const SkillCategory& category) { return category.getId() == id; });
}

LeadingActorVO* leadingActor() {
    return GameData::getInstance()->getLeadingActor();
}

// An actor without a level record counts as level 0 too, so a minimum level of 0 is still met.
int playerLevel(const LeadingActorVO* actor) {
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

// Entry `index` of a prerequisite; none when it is missing or no text.
const engine::String* entryAt(const engine::Array* entries, unsigned index) {
    // The index is tested before the array is read, so a short prerequisite gives no entry: with
    // two entries, index 2 makes numberAt return 0 and textAt an empty text. `entries` itself must
    // not be null.
    return index < entries->count() ? dynamic_cast<const engine::String*>(entries->objectAtIndex(index)) : nullptr;
}

std::string textAt(const engine::Array* entries, unsigned index) {
    const engine::String* entry = entryAt(entries, index);
    return entry ? entry->str() : std::string();
}

int numberAt(const engine::Array* entries, unsigned index) {
    const engine::String* entry = entryAt(entries, index);
    return entry ? entry->intValue() : 0;
}

// Whether the actor has learned skill `code` at `level` or higher.
bool ownsSkill(const LeadingActorVO* actor, const std::string& code, int level) {
    const engine::Dictionary* owned = actor ? actor->getSkills() : nullptr;
    if (!owned) return false;
    // The match is on the skill's own code and not on the dictionary's key, so the entries are
    // walked one by one. An entry without a readable skill is passed over and the search goes on.
    for (const auto& entry : *owned) {
        const auto* actorSkill = dynamic_cast<ActorSkill*>(entry.object);
        const Skill* skill = actorSkill ? actorSkill->getSkill() : nullptr;
        // A higher level covers the lower ones: a skill learned at level 3 meets a need of 1, 2 or
        // 3, but not of 4.
        if (skill && skill->getCode() == code && skill->getLevel() >= level) return true;
    }
    return false;
}

std::pair<bool, std::string> refused(std::string message) {
    return {false, std::move(message)};
}

}  // namespace

SkillCategory* SkillUtil::getSkillCategoryByCode(const std::string& code) {
    // The vector is a temporary, but the result points to the category itself and not into the
    // vector, so it outlives this call.
    return categoryByCode(searchedCategories(), code);
}

SkillCategory* SkillUtil::getSkillCategoryById(int id) {
    return categoryById(searchedCategories(), id);
}

std::vector<SkillCategory*> SkillUtil::getCategoryChain(const std::string& code) {
    const std::vector<SkillCategory*> categories = searchedCategories();
    std::vector<SkillCategory*> chain;
    // With category 7 belonging to 3, 3 to 1, and 1 to an id that no category has, the chain is 7,
    // 3, 1. The root "ALL" gets no special treatment here: it is added like any other category,
    // and its own parent is looked up too.
    for (SkillCategory* category = categoryByCode(categories, code); category;
         category = categoryById(categories, category->getBelongTo())) {
        // Tested before the category is added, so the chain holds no category twice; one that
        // belongs to itself gives a chain of one. What was gathered up to the loop is still
        // returned.
        if (std::find(chain.begin(), chain.end(), category) != chain.end()) {
            engine::warn("SkillUtil: the skill categories above \"%s\" lead back to \"%s\"", code.c_str(),
                         category->getCode().c_str());
            break;
        }
        chain.push_back(category);
    }
    return chain;
}

bool SkillUtil::isParentSkillType(const std::string& code, const std::string& parentCode) {
    // Walked by code, as the categories name each other: every step looks the
    // current code up again.
    const std::vector<SkillCategory*> categories = searchedCategories();
    std::vector<std::string> visited;
    // The comparison comes before any lookup. So a code equals itself even when no category has
    // it, and a question about "ALL" is answered true on reaching the root, before the stop at the
    // root below can refuse it.
    for (std::string current = code; current != parentCode;) {
        // Each round adds a new code or ends the walk, so the number of rounds is bound by the
        // length of the list.
        if (std::find(visited.begin(), visited.end(), current) != visited.end()) {
            engine::warn("SkillUtil: the skill categories above \"%s\" lead back to \"%s\"", code.c_str(),
                         current.c_str());
            return false;
        }
        visited.push_back(current);
        const SkillCategory* category = categoryByCode(categories, current);
        // At the root the search has failed: its code was already compared with `parentCode` in
        // the loop condition.
        if (!category || category->getCode() == kRootCategory) return false;
        const SkillCategory* parent = categoryById(categories, category->getBelongTo());
        if (!parent) return false;
        current = parent->getCode();
    }
    return true;
}

bool SkillUtil::isDefaultSkill(const std::string& code) {
    return isDefaultSkill_MEL(code) || isDefaultSkill_REM(code);
}

bool SkillUtil::isDefaultSkill_MEL(const std::string& code) {
    return isOneOf(code, kDefaultMeleeSkills);
}

bool SkillUtil::isDefaultSkill_REM(const std::string& code) {
    return isOneOf(code, kDefaultRangedSkills);
}

bool SkillUtil::isBasicSkill(Skill* skill) {
    return skill && isOneOf(skill->getCode(), kBasicSkills);
}

bool SkillUtil::isAttackSkill(const std::string& code) {
    // Makes up to four separate walks, each reading the category list anew, and stops at the first
    // that succeeds. A looping list can therefore log its warning more than once for one call.
    return std::none_of(std::begin(kNonAttackCategories), std::end(kNonAttackCategories),
                        [&code](const char* category) { return isParentSkillType(code, category); });
}

std::pair<bool, std::string> SkillUtil::checkStudy(SkillVO* skill) {
    if (!skill) {
        engine::warn("SkillUtil::checkStudy: no skill to study");
        return refused(std::string());
    }
    const LeadingActorVO* actor = leadingActor();
    // Having exactly the minimum level passes, as does having exactly the cost below.
    if (playerLevel(actor) < skill->getMinActorLevel()) return refused(LOC_TEXT("U_SKILL_001"));
    const long long money = actor ? actor->getMoney() : 0;
    if (money < skill->getStudyCost()) return refused(LOC_TEXT("U_SKILL_002"));

    // A skill without a prerequisite list skips this part and may be studied once level and money
    // suffice.
    if (const engine::Array* depends = skill->getDepends()) {
        for (engine::Object* entry : *depends) {
            // Each prerequisite: the skill code, its display name, the level it needs.
            const auto* requirement = dynamic_cast<engine::Array*>(entry);
            if (!requirement) break;
            // A prerequisite of "DMG", a name and "3" asks for DMG at level 3 or higher; if it is
            // unmet, the refusal is filled with that name and 3.
            const std::string code = textAt(requirement, 0);
            const int level = numberAt(requirement, 2);
            if (!ownsSkill(actor, code, level)) {
                return refused(LOC_FORMAT("U_SKILL_003", textAt(requirement, 1), level));
            }
        }
    }
    return {true, std::string()};
}

int SkillUtil::getSkillState(ActorSkillVO* slot) {
    ENGINE_ASSERT(slot, "a skill state needs a skill slot");
    // The slot is tested again after the assertion, so that execution going past it ends in
    // kCannotStudy and not in a null access.
    const SkillVO* learned = slot ? slot->getSkill() : nullptr;
    const SkillVO* next = slot ? slot->getNextSkill() : nullptr;
    // For a next level that needs 18, a player at 20 gets kCanRaise or kCanStudy, and one at 15
    // gets kLearned or kCannotStudy. Without a next level this is false, which leaves a learned
    // skill at kLearned.
    const bool nextInReach = next && playerLevel(leadingActor()) >= next->getMinActorLevel();
    if (learned) return nextInReach ? kCanRaise : kLearned;
    return nextInReach ? kCanStudy : kCannotStudy;
}

std::string SkillUtil::getSkillTypeName(int type) {
    return typeText(type, kSkillTypeNames);
}

std::string SkillUtil::getSkillTypeSimplifyName(int type) {
    return typeText(type, kSkillTypeShortNames);
}
