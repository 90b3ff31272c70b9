// The skill rules: the category tree of the initial data (including lists that
// loop or break off), the code sets, the study check and the slot states, read
// against a leading actor held by the session state.

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Models/CEObject.h"
#include "Models/JsonObject.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillCategory.h"
#include "Models/model/SkillVO.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "JsonText.h"
#include "game/util/GameData.h"
#include "game/util/SkillUtil.h"
#include "platform/GameLocalize.h"
#include "support/EngineFixture.h"

namespace {

// The tree: ALL(1) over ATK(2) over MEL(3); MED(4) over HEA(5); CUR(6) over ANT(7)
// over DEEP(8); CON(9); BLE(10); a loop LOOP_A(20) <-> LOOP_B(21); ORPHAN(30) whose
// parent does not exist; a second MEL(31) that no code lookup reaches; then a null
// entry and LATE(40), which no lookup reaches either.
const char* const kCategories = R"([
    {"id": 1, "code": "ALL", "belongTo": 0},
    {"id": 2, "code": "ATK", "belongTo": 1},
    {"id": 3, "code": "MEL", "belongTo": 2},
    {"id": 4, "code": "MED", "belongTo": 1},
    {"id": 5, "code": "HEA", "belongTo": 4},
    {"id": 6, "code": "CUR", "belongTo": 1},
    {"id": 7, "code": "ANT", "belongTo": 6},
    {"id": 8, "code": "DEEP", "belongTo": 7},
    {"id": 9, "code": "CON", "belongTo": 1},
    {"id": 10, "code": "BLE", "belongTo": 1},
    {"id": 20, "code": "LOOP_A", "belongTo": 21},
    {"id": 21, "code": "LOOP_B", "belongTo": 20},
    {"id": 30, "code": "ORPHAN", "belongTo": 99},
    {"id": 31, "code": "MEL", "belongTo": 4},
    null,
    {"id": 40, "code": "LATE", "belongTo": 1}
])";

// A level-20 player with 3,000,000,000 money (past 32 bits) who has learned FIRE at
// level 3 and ICE at level 1.
const char* const kActor = R"({
    "level": {"level": 20},
    "money": 3000000000,
    "skills": {
        "11": {"id": 11, "skill": {"code": "FIRE", "level": 3}},
        "12": {"id": 12, "skill": {"code": "ICE", "level": 1}},
        "13": {"id": 13}
    }
})";

// The message for a missing prerequisite takes the skill's name first and its level second. The
// type names run in step with the type numbers: type 0 is 002 and 006, type 2 is 004 ("Passive
// skill") and 008 ("Pas"). Changing a text here changes what the message and name tests expect.
const char* const kTexts = R"({
    "U_SKILL_001": "Your level is too low",
    "U_SKILL_002": "Not enough money",
    "U_SKILL_003": "Needs %s at level %d",
    "V_ONFIGHTSKILL_002": "Default skill", "V_ONFIGHTSKILL_003": "Active skill",
    "V_ONFIGHTSKILL_004": "Passive skill", "V_ONFIGHTSKILL_005": "Ultimate skill",
    "V_ONFIGHTSKILL_006": "Def", "V_ONFIGHTSKILL_007": "Act",
    "V_ONFIGHTSKILL_008": "Pas", "V_ONFIGHTSKILL_009": "Ult"
})";

using game_test::parsed;

// Turns a chain into its codes, in order, so that a failed comparison prints names instead of
// pointers. Each entry is dereferenced, so a chain holding a null would crash here.
std::vector<std::string> codesOf(const std::vector<SkillCategory*>& chain) {
    std::vector<std::string> codes;
    for (const SkillCategory* category : chain) codes.push_back(category->getCode());
    return codes;
}

// Each test starts with the full tree and the level-20 actor. A test that needs other data calls
// holdSession again, which replaces the whole initial data, or sets it to null; the next SetUp
// restores it.
class SkillUtilTest : public testing_support::EngineFixture {
protected:
    // The tests read data and texts and draw nothing, so no scene is started.
    bool startsScene() const override { return false; }

    // The order matters: the pool opens before the first engine object is made, the language file
    // is written and the resource root pointed at its folder before the texts are loaded, and the
    // session comes last.
    void SetUp() override {
        EngineFixture::SetUp();
        pool_ = std::make_unique<engine::PoolScope>();
        writeFile("root/data/LANGUAGE_sc", kTexts);
        engine::Files::getInstance()->setResourceRoot(writablePath() + "root");
        // Without the loaded texts the messages of the study check and the type names could not be
        // compared, so a failure here ends SetUp.
        ASSERT_TRUE(GameLocalize::getInstance()->init());
        holdSession(kCategories, kActor);
    }

    void TearDown() override {
        // The pool is closed in the reverse order of SetUp, before the base class takes the engine
        // down.
        pool_.reset();
        EngineFixture::TearDown();
    }

    // Holds initial data with these categories and this leading actor (JSON texts;
    // "null" leaves one out).
    static void holdSession(const std::string& categories, const std::string& actor) {
        // Both parts go into one new bean, so a call that means to change one of them has to pass
        // the other again, as the lookup test does when it drops the categories but keeps kActor.
        Json::Value bean(Json::objectValue);
        bean["skillCategories"] = parsed(categories);
        bean["actor"] = parsed(actor);
        GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(bean));
    }

    // The text has to be a JSON object; "{}" gives a skill that sets no level, cost or
    // prerequisites.
    static SkillVO* skillVO(const std::string& text) { return SkillVO::createWithJsonValue(parsed(text)); }

    // Held by pointer so that TearDown can close the pool at a chosen moment. As a plain member it
    // would last until the fixture's destructor, which runs after TearDown.
    std::unique_ptr<engine::PoolScope> pool_;
};

// The code "MEL" stands in the tree twice, as id 3 and as id 31. The lookup by code stops at the
// first, while the lookup by id reaches both, so a code does not identify a category on its own.
TEST_F(SkillUtilTest, CategoryLookupsTakeTheFirstMatchUpToAnEmptyEntry) {
    ASSERT_NE(SkillUtil::getSkillCategoryByCode("MEL"), nullptr);
    EXPECT_EQ(SkillUtil::getSkillCategoryByCode("MEL")->getId(), 3);
    ASSERT_NE(SkillUtil::getSkillCategoryById(31), nullptr);
    EXPECT_EQ(SkillUtil::getSkillCategoryById(31)->getCode(), "MEL");
    EXPECT_EQ(SkillUtil::getSkillCategoryById(4)->getCode(), "MED");
    // Codes are compared with their case, and an empty code matches no entry.
    EXPECT_EQ(SkillUtil::getSkillCategoryByCode("mel"), nullptr);
    EXPECT_EQ(SkillUtil::getSkillCategoryByCode(""), nullptr);
    EXPECT_EQ(SkillUtil::getSkillCategoryById(99), nullptr);
    EXPECT_EQ(SkillUtil::getSkillCategoryByCode("LATE"), nullptr) << "behind the null entry";
    EXPECT_EQ(SkillUtil::getSkillCategoryById(40), nullptr);

    // Two different gaps are tried: first initial data without a category list, then no initial
    // data at all. Both lookups answer null and the chain is empty, so callers need no check of
    // the session beforehand.
    holdSession("null", kActor);
    EXPECT_EQ(SkillUtil::getSkillCategoryByCode("ALL"), nullptr) << "no list";
    GameData::getInstance()->setInitialBean(nullptr);
    EXPECT_EQ(SkillUtil::getSkillCategoryByCode("ALL"), nullptr) << "no initial data";
    EXPECT_EQ(SkillUtil::getSkillCategoryById(1), nullptr);
    EXPECT_TRUE(SkillUtil::getCategoryChain("MEL").empty());
}

// A chain starts with the category itself and follows belongTo: DEEP is 8, then 7, 6 and 1, whose
// parent 0 matches no entry and ends it. ORPHAN ends at once, as 99 does not exist. LOOP_A goes
// from 20 to 21 and back to 20, which is already in the chain, so it stops with two entries and
// logs the loop.
TEST_F(SkillUtilTest, ChainsRunUpToTheRootAnUnknownParentOrALoop) {
    using Codes = std::vector<std::string>;
    struct Case {
        const char* code;
        Codes chain;
        bool loops;
    };
    const Case cases[] = {
        {"DEEP", {"DEEP", "ANT", "CUR", "ALL"}, false},
        {"MEL", {"MEL", "ATK", "ALL"}, false},
        {"ALL", {"ALL"}, false},
        {"ORPHAN", {"ORPHAN"}, false},
        {"NOPE", {}, false},
        {"LOOP_A", {"LOOP_A", "LOOP_B"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The log is emptied for each case, so that an entry found afterwards comes from this
        // chain. A loop must be logged, and the other ways a chain can end must not.
        engine::LogSink::clear();
        EXPECT_EQ(codesOf(SkillUtil::getCategoryChain(c.code)), c.chain);
        EXPECT_EQ(engine::LogSink::contains("lead back to"), c.loops);
    }
}

// A category counts as its own parent, and the relation runs upwards: DEEP lies under CUR, but ATK
// does not lie under MEL. The LOOP_A row asks for a parent that the loop does not hold, so it
// passes only if the search comes to an end.
TEST_F(SkillUtilTest, ParentTypesFollowTheChainByCode) {
    struct Case {
        const char* code;
        const char* parent;
        bool expected;
    };
    const Case cases[] = {
        {"DEEP", "CUR", true},    {"DEEP", "ANT", true},   {"DEEP", "ALL", true},
        {"DEEP", "DEEP", true},   {"ALL", "ALL", true},    {"ALL", "ATK", false},
        {"MEL", "MED", false},    {"ATK", "MEL", false},   {"deep", "CUR", false},
        {"ORPHAN", "ALL", false}, {"NOPE", "ALL", false},  {"LOOP_A", "ALL", false},
        {"LOOP_B", "LOOP_A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " under " + c.parent);
        EXPECT_EQ(SkillUtil::isParentSkillType(c.code, c.parent), c.expected);
    }

    // Equal codes are settled by the comparison alone. HEA under MED needs the tree, since the
    // link is entry 5 pointing to entry 4, so without initial data the answer turns to false.
    GameData::getInstance()->setInitialBean(nullptr);
    EXPECT_TRUE(SkillUtil::isParentSkillType("MED", "MED")) << "equal codes need no categories";
    EXPECT_FALSE(SkillUtil::isParentSkillType("HEA", "MED"));
}

// A skill is no attack when MED, CUR, CON or BLE is on its chain: DEEP gets there through ANT and
// CUR. What cannot be placed falls on the attack side, so an unknown code, an orphan and a loop
// all count as attacks.
TEST_F(SkillUtilTest, AttackSkillsAreThoseOutsideTheFourSupportCategories) {
    struct Case {
        const char* code;
        bool attack;
    };
    const Case cases[] = {
        {"MEL", true},  {"ATK", true},  {"HEA", false},  {"MED", false},    {"DEEP", false},  {"CUR", false},
        {"CON", false}, {"BLE", false}, {"NOPE", true},  {"ORPHAN", true},  {"LOOP_A", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SkillUtil::isAttackSkill(c.code), c.attack);
    }
}

TEST_F(SkillUtilTest, DefaultAndBasicSkillCodesMatchExactly) {
    // The two default sets and the basic set do not overlap in these cases. isDefaultSkill is
    // checked as the union of melee and ranged, so a code added to one of those sets must show
    // there too.
    struct Case {
        const char* code;
        bool melee, ranged, basic;
    };
    // The near misses matter here: lower case, a trailing blank, the empty code, and "MEL", which
    // is a category of the tree but not the basic skill "MELEE".
    const Case cases[] = {
        {"DML", true, false, false},      {"IMP", true, false, false},   {"DRM", false, true, false},
        {"DMG", false, true, false},      {"HLT", false, true, false},   {"dmg", false, false, false},
        {"DMG ", false, false, false},    {"", false, false, false},     {"MELEE", false, false, true},
        {"ARCHERY", false, false, true},  {"FIVEELEMENT", false, false, true},
        {"MEDICINE", false, false, true}, {"MACHINERY", false, false, true},
        {"melee", false, false, false},   {"MEL", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SkillUtil::isDefaultSkill_MEL(c.code), c.melee);
        EXPECT_EQ(SkillUtil::isDefaultSkill_REM(c.code), c.ranged);
        EXPECT_EQ(SkillUtil::isDefaultSkill(c.code), c.melee || c.ranged);
        // isBasicSkill takes a skill and not a code, so an empty one is made with the code as its
        // one set field.
        Skill* skill = JsonObject::createEmpty<Skill>();
        skill->setCode(c.code);
        EXPECT_EQ(SkillUtil::isBasicSkill(skill), c.basic);
    }
    EXPECT_FALSE(SkillUtil::isBasicSkill(nullptr));
}

// The result is a pair: whether the study is allowed, and the text for the player, which is empty
// when it is. The first requirement that is not met supplies the text.
TEST_F(SkillUtilTest, StudyIsCheckedByLevelMoneyThenEachPrerequisite) {
    struct Case {
        const char* what;
        const char* skill;
        bool allowed;
        const char* message;
    };
    // Level 20 meets a minimum of 20, and 21 is refused. The cost 2147483647 is the top of a
    // signed 32-bit number; the money 3000000000 cut to 32 bits would read as -1294967296 and be
    // refused. A prerequisite lists code, shown name and level as text. FIRE is known at 3 and ICE
    // at 1, so ICE at 2 is the unmet one, and with WIND and ICE both unmet the first in the list
    // is named.
    const Case cases[] = {
        {"one level short", R"({"minActorLevel": 21})", false, "Your level is too low"},
        {"the highest cost", R"({"minActorLevel": 20, "studyCost": 2147483647})", true, ""},
        {"two prerequisites, the second unmet",
         R"({"minActorLevel": 1, "depends": [["FIRE", "Fireball", "3"], ["ICE", "Ice Lance", "2"]]})", false,
         "Needs Ice Lance at level 2"},
        {"the first unmet", R"({"depends": [["WIND", "Gust", "1"], ["ICE", "Ice Lance", "9"]]})", false,
         "Needs Gust at level 1"},
        {"all met", R"({"depends": [["FIRE", "Fireball", "2"], ["ICE", "Ice Lance", "1"]]})", true, ""},
        {"codes compared exactly", R"({"depends": [["fire", "Fireball", "1"]]})", false,
         "Needs Fireball at level 1"},
        {"no prerequisites", R"({"minActorLevel": 20, "studyCost": 0})", true, ""},
        {"an empty list", R"({"depends": []})", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = SkillUtil::checkStudy(skillVO(c.skill));
        EXPECT_EQ(result.first, c.allowed);
        EXPECT_EQ(result.second, c.message);
    }
}

TEST_F(SkillUtilTest, StudyCostsCompareWithAllSixtyFourBitsOfMoney) {
    holdSession(kCategories, R"({"level": {"level": 20}, "money": 4294967396})");
    // 4294967396 is 100 above 2^32: cut to 32 bits it would be 100.
    EXPECT_TRUE(SkillUtil::checkStudy(skillVO(R"({"studyCost": 101})")).first);
    // With exactly 100 the same skill is one short. This shows that the cost is really compared,
    // and that the case above passed because of the upper bits of the money.
    holdSession(kCategories, R"({"level": {"level": 20}, "money": 100})");
    const auto refused = SkillUtil::checkStudy(skillVO(R"({"studyCost": 101})"));
    EXPECT_FALSE(refused.first);
    EXPECT_EQ(refused.second, "Not enough money");
    EXPECT_EQ(SkillUtil::checkStudy(skillVO(R"({"minActorLevel": 21, "studyCost": 101})")).second,
              "Your level is too low")
        << "the level is checked before the money";
}

// The list is put together by hand as FIRE, a null object, then ICE at level 5. The actor has ICE
// at 1, so the last entry would refuse the study if the check got that far; an allowed result
// proves that it stopped at the null object.
TEST_F(SkillUtilTest, StudyPrerequisitesThatAreNoListEndTheCheck) {
    SkillVO* skill = skillVO("{}");
    engine::Array* depends = engine::Array::create();
    engine::Array* shortOne = engine::Array::create();
    shortOne->addObject(engine::String::create("FIRE"));
    depends->addObject(shortOne);  // code only: level 0 of FIRE, which is met
    depends->addObject(CENull::create());
    // The same three parts as in the JSON cases: code, shown name and level, each held as a
    // string.
    engine::Array* unmet = engine::Array::create();
    for (const char* text : {"ICE", "Ice Lance", "5"}) unmet->addObject(engine::String::create(text));
    depends->addObject(unmet);
    skill->setDepends(depends);
    const auto result = SkillUtil::checkStudy(skill);
    EXPECT_TRUE(result.first) << "the entry that is no list ends the check before the unmet one";
    EXPECT_EQ(result.second, "");
}

TEST_F(SkillUtilTest, StudyWithoutSkillsActorOrSkillIsRefused) {
    // An actor without any skills is treated like one who has not learned this one: the same text
    // names the prerequisite. The skill sets no cost and no minimum level, so neither the money
    // nor the level can cause the refusal.
    holdSession(kCategories, R"({"level": {"level": 30}, "money": 10})");
    const auto noSkills = SkillUtil::checkStudy(skillVO(R"({"depends": [["FIRE", "Fireball", "1"]]})"));
    EXPECT_FALSE(noSkills.first);
    EXPECT_EQ(noSkills.second, "Needs Fireball at level 1");

    // Without initial data the actor's level falls below 1, so even the lowest minimum is refused,
    // while a skill without requirements still passes.
    GameData::getInstance()->setInitialBean(nullptr);
    EXPECT_EQ(SkillUtil::checkStudy(skillVO(R"({"minActorLevel": 1})")).second, "Your level is too low");
    EXPECT_TRUE(SkillUtil::checkStudy(skillVO("{}")).first) << "a skill that asks nothing";

    // With no skill there is no text for the player, so the refusal shows in the flag and the
    // reason goes to the log.
    engine::LogSink::clear();
    const auto none = SkillUtil::checkStudy(nullptr);
    EXPECT_FALSE(none.first);
    EXPECT_EQ(none.second, "");
    EXPECT_TRUE(engine::LogSink::contains("no skill to study"));
}

// The state comes from two questions: is there a learned skill, and is the next level's minimum
// within the actor's level 20. Learned gives 1 for a minimum of 20 and 2 for 21 or for no next
// level; not learned gives 3 for a minimum of 1 and 4 for 30 or for no next level.
TEST_F(SkillUtilTest, SlotStatesFromTheLearnedAndTheNextLevel) {
    struct Case {
        const char* what;
        const char* slot;
        int state;
    };
    const Case cases[] = {
        {"learned, next in reach", R"({"skill": {"level": 1}, "nextSkill": {"minActorLevel": 20}})", 1},
        {"learned, next out of reach", R"({"skill": {"level": 1}, "nextSkill": {"minActorLevel": 21}})", 2},
        {"learned, top level", R"({"skill": {"level": 9}})", 2},
        {"not learned, in reach", R"({"nextSkill": {"minActorLevel": 1}})", 3},
        {"not learned, first level needs more", R"({"nextSkill": {"minActorLevel": 30}})", 4},
        {"not learned, no level at all", "{}", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SkillUtil::getSkillState(ActorSkillVO::createWithJsonValue(parsed(c.slot))), c.state);
    }
    // The six slots above, with their missing parts, raise no assertion. A null slot raises
    // exactly one and still returns a state, so the count is read before and after that call.
    EXPECT_EQ(engine::AssertState::count(), 0);
    EXPECT_EQ(SkillUtil::getSkillState(nullptr), SkillUtil::kCannotStudy);
    EXPECT_EQ(engine::AssertState::count(), 1);
}

// The known types are 0 to 3. The values just outside on both ends, 4 and -1, must give empty
// names and not a neighbouring text.
TEST_F(SkillUtilTest, TypeNamesForTheFourSkillTypes) {
    struct Case {
        int type;
        const char* name;
        const char* shortName;
    };
    const Case cases[] = {
        {0, "Default skill", "Def"}, {1, "Active skill", "Act"}, {2, "Passive skill", "Pas"},
        {3, "Ultimate skill", "Ult"}, {4, "", ""},                {-1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(SkillUtil::getSkillTypeName(c.type), c.name);
        EXPECT_EQ(SkillUtil::getSkillTypeSimplifyName(c.type), c.shortName);
    }
}

}  // namespace
