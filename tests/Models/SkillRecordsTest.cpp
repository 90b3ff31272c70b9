/*
 * Checks that skill records read from fixture files and inline JSON give the expected fields,
 * nested records and lists, and that the category tree finds and climbs categories correctly. The
 * SkillRecords fixture loads the shared JSON once per test, and SkillCategoryWalk builds a tree
 * from its "categories" on top of that. Requirements get the closest look, since one record keeps
 * them as a list of lists and another as a map. The objects belong to the fixture's pool, so they
 * stay valid until the test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/ActorOnFightSkillsVO.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ActorSkillResultVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/Attribute.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillCategory.h"
#include "Models/model/SkillInfo.h"
#include "Models/model/SkillVO.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using records_test::fixture;
using records_test::parse;

namespace {

// Copies the texts into a vector, so that one comparison covers the length, the order and the
// content of a list and prints both sides when it fails.
std::vector<std::string> texts(engine::Array* array) {
    std::vector<std::string> out;
    for (engine::String* s : engine::each<engine::String>(array)) out.push_back(s->str());
    return out;
}

class SkillRecords : public testing::Test {
protected:
    // The pool has to be the first member. Members are built in order and destroyed in reverse, so
    // it is already active when the members of a derived fixture create pooled records, and it
    // goes away after them.
    engine::PoolScope pool_;
    Json::Value records_ = fixture("skill_records.json");
};

TEST_F(SkillRecords, SkillListEntriesWithTheirRequirements) {
    const Json::Value reply = fixture("skill_list.json");
    engine::Array* entries = JsonObject::getJsonArrayWithJsonValues<ActorSkillVO>(json::member(reply, "resultData"));
    ASSERT_EQ(entries->count(), 2u);

    auto* learned = static_cast<ActorSkillVO*>(entries->objectAtIndex(0));
    EXPECT_EQ(learned->getId(), 401);
    EXPECT_TRUE(learned->getOnFight());
    SkillVO* level = learned->getSkill();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getId(), 1201);
    EXPECT_EQ(level->getName(), "Fire Palm");
    EXPECT_EQ(level->getCode(), "SK_FIRE");
    EXPECT_EQ(level->getDescription(), "Burns one enemy");
    EXPECT_EQ(level->getCategory(), 12);
    EXPECT_EQ(level->getCategoryCode(), "MEL");
    EXPECT_EQ(level->getLevel(), 2);
    EXPECT_EQ(level->getType(), 1);
    EXPECT_EQ(level->getMinActorLevel(), 10);
    EXPECT_EQ(level->getStudyCost(), 2500);
    EXPECT_EQ(level->getStudyTime(), 7200000);
    EXPECT_EQ(level->getCondition(), "none");
    EXPECT_EQ(level->getIcon(), "skill_fire");
    EXPECT_EQ(level->getButton(), "btn_fire");
    EXPECT_EQ(level->getProfession(), 1);
    EXPECT_EQ(level->getAiCooldown(), 2);
    EXPECT_EQ(level->getConsume(), "mp:20");

    // Requirements are a list whose elements are lists themselves, each with three texts here. The
    // last one, such as "3", is a text as well and has to be converted before it is compared with
    // a level.
    engine::Array* depends = level->getDepends();
    ASSERT_EQ(depends->count(), 2u);
    EXPECT_EQ(texts(static_cast<engine::Array*>(depends->objectAtIndex(0))),
              (std::vector<std::string>{"SK_BASIC", "x", "3"}));
    EXPECT_EQ(texts(static_cast<engine::Array*>(depends->objectAtIndex(1))),
              (std::vector<std::string>{"SK_WIND", "0", "4"}));

    // An entry that is not a list is no requirement; a null one is an empty list.
    engine::Array* next = learned->getNextSkill()->getDepends();
    ASSERT_EQ(next->count(), 2u);
    EXPECT_EQ(texts(static_cast<engine::Array*>(next->objectAtIndex(0))),
              (std::vector<std::string>{"SK_BASIC", "x", "5"}));
    EXPECT_EQ(static_cast<engine::Array*>(next->objectAtIndex(1))->count(), 0u);

    // A skill not learned yet has no current level, just the next one, so getSkill() must be
    // checked for null before use.
    auto* notLearned = static_cast<ActorSkillVO*>(entries->objectAtIndex(1));
    EXPECT_EQ(notLearned->getSkill(), nullptr);
    ASSERT_NE(notLearned->getNextSkill(), nullptr);
    EXPECT_EQ(notLearned->getNextSkill()->getDepends(), nullptr) << "requirements given as an object";
}

// Reads three times into one record to show what a second reading does to the requirements. A
// missing key gives an empty list, a proper list is taken over, and a number is passed over.
TEST_F(SkillRecords, RequirementsMissingOrOfAnotherKind) {
    SkillVO* none = SkillVO::createWithJsonValue(parse(R"({"id": 1})"));
    ASSERT_NE(none->getDepends(), nullptr);
    EXPECT_EQ(none->getDepends()->count(), 0u);

    // Another kind leaves the requirements as they were.
    none->initWithJsonValue(parse(R"({"id": 2, "depends": 7})"));
    // The id did change to 2, so the reading went on past the unusable "depends". The list kept is
    // the empty one from the first reading; on a fresh record the same rule shows as null, because
    // there was nothing to keep.
    EXPECT_EQ(none->getId(), 2);
    ASSERT_NE(none->getDepends(), nullptr);
    none->initWithJsonValue(parse(R"({"depends": [["A", "", 1]]})"));
    EXPECT_EQ(none->getDepends()->count(), 1u);
}

// Unlike in SkillVO, "depends" is a map from name to text here, so the two types can't share code
// that walks the requirements.
TEST_F(SkillRecords, FullDefinitionWithItsDependsAsADictionary) {
    Skill* skill = Skill::createWithJsonValue(json::member(records_, "skill"));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getId(), 1201);
    EXPECT_EQ(skill->getName(), "Fire Palm");
    EXPECT_EQ(skill->getCode(), "SK_FIRE");
    EXPECT_EQ(skill->getDescription(), "Burns one enemy");
    EXPECT_EQ(skill->getCategoryId(), 12);
    EXPECT_EQ(skill->getGroupId(), 3);
    EXPECT_EQ(skill->getPriority(), 5);
    EXPECT_EQ(skill->getLevel(), 2);
    EXPECT_EQ(skill->getType(), 1);
    EXPECT_EQ(skill->getTriggerTime(), 1);
    EXPECT_EQ(skill->getTarget(), 2);
    EXPECT_EQ(skill->getHitObject(), 1);
    EXPECT_EQ(skill->getRange(), 3);
    EXPECT_EQ(skill->getMaxHits(), 2);
    EXPECT_EQ(skill->getMinActorLevel(), 10);
    engine::Dictionary* depends = skill->getDepends();
    ASSERT_EQ(depends->count(), 3u);
    EXPECT_EQ(depends->valueForKey("SK_BASIC")->str(), "3");
    // Fractions in the map turn into texts with six decimals, so 0.5 arrives as "0.500000".
    EXPECT_EQ(depends->valueForKey("RATE")->str(), "0.500000");
    EXPECT_EQ(depends->valueForKey("NOTE")->str(), "x");
    EXPECT_EQ(skill->getStudyCost(), 2500);
    // 3000000000 is above the 32-bit limit of 2147483647, so this field has to stay a 64-bit one.
    EXPECT_EQ(skill->getStudyTime(), 3000000000LL);
    EXPECT_EQ(skill->getCondition(), "none");
    EXPECT_EQ(skill->getConsume(), "mp:20");
    EXPECT_EQ(skill->getIcon(), "skill_fire");
    EXPECT_EQ(skill->getButton(), "btn_fire");
    EXPECT_EQ(skill->getSfxAttack(), "sfx_fire_a");
    EXPECT_EQ(skill->getSfxHit(), "sfx_fire_h");
    EXPECT_EQ(skill->getSound(), "fire.mp3");
    EXPECT_EQ(skill->getTip(), "Hits hard");
    EXPECT_EQ(skill->getEffectDirenction(), 1);
    EXPECT_EQ(skill->getTargetRace(), 0);
    ASSERT_EQ(skill->getEffects()->count(), 2u);
    EXPECT_EQ(static_cast<Attribute*>(skill->getEffects()->objectAtIndex(1))->getKey(), "SLOW");
    EXPECT_EQ(skill->getCategoryCode(), "MEL");
    EXPECT_TRUE(skill->getIsStudy());
    EXPECT_EQ(skill->getStudyDesc(), "Study at the temple");
    EXPECT_EQ(skill->getUnEableReason(), "");
    EXPECT_EQ(skill->getStatus(), 1);
    EXPECT_EQ(skill->getProfession(), 2);
    EXPECT_EQ(skill->getAiSkillType(), 3);
    EXPECT_EQ(skill->getAiDistance(), 4);
    EXPECT_EQ(skill->getAiCooldown(), 5);
    EXPECT_EQ(skill->getAiTimes(), 6);
    EXPECT_EQ(skill->getAiWeight(), 7);

    // The two container rules in one record: "depends" is a list where a map is expected and reads
    // as null, while the missing "effects" reads as an empty list.
    Skill* bare = Skill::createWithJsonValue(parse(R"({"depends": [1]})"));
    EXPECT_EQ(bare->getDepends(), nullptr);
    ASSERT_NE(bare->getEffects(), nullptr);
    EXPECT_EQ(bare->getEffects()->count(), 0u);
}

// Fields of the base, such as the id and the skill, and those added by the learning record are
// read from one JSON object. Both levels are checked, so a derived record that skipped its base
// would fail here.
TEST_F(SkillRecords, LearnedAndStudiedSkillsReadTheirBaseFirst) {
    ActorLearningSkill* learning = ActorLearningSkill::createWithJsonValue(json::member(records_, "learning"));
    ASSERT_NE(learning, nullptr);
    EXPECT_EQ(learning->getId(), 88);
    EXPECT_EQ(learning->getActorId(), 3);
    ASSERT_NE(learning->getSkill(), nullptr);
    EXPECT_EQ(learning->getSkill()->getCode(), "SK_FIRE");
    EXPECT_EQ(learning->getStartTime(), 1700000000000LL);
    EXPECT_EQ(learning->getFinishTime(), 1700007200000LL);
    EXPECT_EQ(learning->getReduceTime(), 600000);
    // The times fit together: finish minus start is 7200000, and taking off the reduction of
    // 600000 leaves 6600000 milliseconds.
    EXPECT_EQ(learning->getRemainTime(), 6600000);

    ActorSkillResultVO* result = ActorSkillResultVO::createWithJsonValue(json::member(records_, "studyResult"));
    ASSERT_NE(result->getLearningSkill(), nullptr);
    EXPECT_EQ(result->getLearningSkill()->getId(), 401);
    EXPECT_EQ(result->getLearningSkill()->getSkill()->getId(), 1201);
    // A remaining time of 4000000000 doesn't fit into 32 bits.
    EXPECT_EQ(result->getLearningSkill()->getRemainTime(), 4000000000LL);
    ASSERT_EQ(result->getSkills()->count(), 2u);
    EXPECT_TRUE(static_cast<ActorSkillVO*>(result->getSkills()->objectAtIndex(1))->getOnFight());
    ASSERT_NE(result->getAddition(), nullptr);
    EXPECT_EQ(result->getAddition()->getHp(), 10);

    SkillInfo* info = SkillInfo::createWithJsonValue(json::member(records_, "monsterSkill"));
    EXPECT_EQ(info->getId(), 9);
    EXPECT_EQ(info->getName(), "Bite");
    EXPECT_EQ(info->getCode(), "SK_BITE");
    EXPECT_EQ(info->getLevel(), 4);
}

// The default skill is a number, but the ids in the lists are texts, so looking for the default
// one among the active skills needs a conversion. A list of another kind is null, which code that
// walks the three lists has to expect.
TEST_F(SkillRecords, BattleSetKeepsItsListsAsTexts) {
    ActorOnFightSkillsVO* set = ActorOnFightSkillsVO::createWithJsonValue(json::member(records_, "onFightSkills"));
    EXPECT_EQ(set->getActorId(), 3);
    EXPECT_EQ(set->getDefaultSkill(), 1001);
    EXPECT_EQ(texts(set->getActiveSkills()), (std::vector<std::string>{"1201", "1301"}));
    EXPECT_EQ(set->getPassiveSkills()->count(), 0u);
    EXPECT_EQ(set->getUltSkills(), nullptr) << "a number where a list is expected";
}

class SkillCategoryWalk : public SkillRecords {
protected:
    // Collects the codes in the order of the visits, starting with the given category itself. The
    // visitor returns true to go on. An unknown code makes categoryByCode return null, and walkUp
    // then visits nothing, so the result is empty.
    std::vector<std::string> chainFrom(const char* code) {
        std::vector<std::string> codes;
        tree_.walkUp(tree_.categoryByCode(code), [&](SkillCategory* c) {
            codes.push_back(c->getCode());
            return true;
        });
        return codes;
    }

    // The order of the two members matters: tree_ is built from categories_, and categories_ from
    // records_ in the base fixture. With the two swapped, the tree would receive a pointer not yet
    // set.
    engine::Array* categories_ = JsonObject::getJsonArrayWithJsonValues<SkillCategory>(json::member(records_, "categories"));
    SkillCategoryTree tree_{categories_};
};

// The data has two categories with the code "MEL", with the ids 12 and 13. The look-up by code
// returns 12, so the order of the list decides; the second one can be reached by its id. Neither
// look-up makes an entry for an unknown value: both return null.
TEST_F(SkillCategoryWalk, LookupsTakeTheFirstMatch) {
    auto* all = tree_.categoryByCode("ALL");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getId(), 1);
    EXPECT_EQ(all->getLevel(), 0);
    EXPECT_EQ(all->getIndex(), 0);
    EXPECT_EQ(all->getName(), "All");
    EXPECT_EQ(all->getBelongTo(), 0);
    EXPECT_EQ(all->getRes(), 1);
    EXPECT_EQ(tree_.categoryByCode("MEL")->getId(), 12);
    EXPECT_EQ(tree_.categoryById(13)->getCode(), "MEL");
    EXPECT_EQ(tree_.categoryByCode("NONE"), nullptr);
    EXPECT_EQ(tree_.categoryById(99), nullptr);
}

// The walk goes through the parents and includes its starting point. It ends after "ALL", whose
// getBelongTo() is 0, and a category whose parent can't be found is visited alone instead of
// causing an error.
TEST_F(SkillCategoryWalk, WalksUpToTheRootOrAnUnknownParent) {
    EXPECT_EQ(chainFrom("MEL"), (std::vector<std::string>{"MEL", "ATK", "ALL"}));
    EXPECT_EQ(chainFrom("ORPHAN"), (std::vector<std::string>{"ORPHAN"}));
    EXPECT_EQ(chainFrom("NONE"), std::vector<std::string>{});
}

// No category is visited twice. From LOOP_B the walk passes LOOP_C and LOOP_A and stops where it
// would come back to LOOP_B. Without that stop chainFrom would add codes until memory ran out,
// because its visitor never ends the walk.
TEST_F(SkillCategoryWalk, StopsWhereTheDataLoops) {
    EXPECT_EQ(chainFrom("LOOP_B"), (std::vector<std::string>{"LOOP_B", "LOOP_C", "LOOP_A"}));
    EXPECT_EQ(chainFrom("SELF"), (std::vector<std::string>{"SELF"}));
}

TEST_F(SkillCategoryWalk, VisitorEndsTheWalk) {
    int visits = 0;
    tree_.walkUp(tree_.categoryByCode("MEL"), [&](SkillCategory* c) {
        ++visits;
        // Returns false at "ATK", so the visits are MEL and ATK. The category that ends the walk
        // is counted, and "ALL" is not reached.
        return c->getCode() != "ATK";
    });
    EXPECT_EQ(visits, 2);

    engine::Array* mixed = engine::Array::create();
    // Lists of records can hold a CENull where the JSON had a null, so the look-ups must step over
    // such elements. A tree without any list is allowed too and finds nothing.
    mixed->addObject(CENull::create());
    mixed->addObject(tree_.categoryByCode("ALL"));
    EXPECT_EQ(SkillCategoryTree(mixed).categoryById(1), tree_.categoryByCode("ALL"));
    EXPECT_EQ(SkillCategoryTree(nullptr).categoryByCode("ALL"), nullptr);
}

}  // namespace
