// The attribute totals of players, mercenaries and monsters: level rows and
// monster bodies raised by attribute sheets, the two percent forms and their
// truncation, the caps of the session, the category chain sums, and the questions
// about a figure's make-up.

#include <json/value.h>

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"
#include "game/model_addition/FigureAddition.h"
#include "JsonText.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"

namespace {

namespace role = addition::role;

// ALL <- MAG <- FIR, WAT; two categories that name each other; one that names
// itself.
const char* const kCategories = R"([
    {"id": 1, "code": "ALL", "belongTo": 0},
    {"id": 2, "code": "MAG", "belongTo": 1},
    {"id": 3, "code": "FIR", "belongTo": 2},
    {"id": 4, "code": "WAT", "belongTo": 2},
    {"id": 10, "code": "LPA", "belongTo": 11},
    {"id": 11, "code": "LPB", "belongTo": 10},
    {"id": 12, "code": "SLF", "belongTo": 12}
])";

// The values shared by the level row and the monster body of the standard figures.
const char* const kBaseValues = R"("level": 10, "minMagic": 50, "maxMagic": 90, "magicDefense": 200,
    "magicJouk": 60, "magicHit": 40, "criticalHit": 9, "itd": 3, "speed": 70, "move": 4)";

// The standard sheet: HP max (20, 10 %), MP max (10, -15 %), attack (10, 15 %) on
// "MAG", five-element rates 20 and 50, critical 7 on "MAG" and 4 on "FIR".
const char* const kSheet = R"({
    "hp": 5, "mp": 3,
    "hpMax": {"value": 20, "percentValue": 10},
    "mpMax": {"value": 10, "percentValue": -15},
    "minAttack": {"MAG": {"value": 10, "percentValue": 15}},
    "maxAttack": {"MAG": {"value": 10, "percentValue": 15}},
    "feAttackRate": 20, "feDefenceRate": 50,
    "magicJouk": 25, "magicHit": 6,
    "criticalHit": {"MAG": {"value": 7}, "FIR": {"value": 4}},
    "itd": {"MAG": {"value": 6, "percentValue": 12}},
    "hpHeal": 2, "mpHeal": 1, "speed": 8, "move": 1
})";

using game_test::parsed;

// The extra text is spliced in just before the closing brace, so it has to start with a comma, as
// in R"(, "id": 41)"; an empty string leaves the row as it is. The two heals are set here and not
// in kBaseValues, so a body built from monsterBody() has none.
std::string levelRow(const std::string& extra = "") {
    return std::string(R"({"hp": 100, "mp": 80, "hpHeal": 11, "mpHeal": 12, )") + kBaseValues + extra + "}";
}

std::string monsterBody(const std::string& extra = "") {
    return std::string(R"({"hp": 100, "mp": 80, )") + kBaseValues + extra + "}";
}

// The row text lands under "level" while extra is added after it as further members of the actor
// record, so extra must start with a comma. Passing "null" for the sheet builds an actor without
// additions. The record's own hp 90 and mp 70 differ on purpose from the row's 100 and 80, so a
// total that reads the wrong pair shows up.
LeadingActorVO* leadingActor(const std::string& sheet = kSheet, const std::string& row = levelRow(),
                             const std::string& extra = "") {
    return LeadingActorVO::createWithJsonValue(parsed(R"({"hp": 90, "mp": 70, "profession": {"property": "FIR"},
        "addition": )" + sheet + R"(, "level": )" + row + extra + "}"));
}

// Profession 4 has the five-element code "WAT".
ActorInfoVO* otherPlayer(const std::string& sheet = kSheet, const std::string& row = levelRow()) {
    return ActorInfoVO::createWithJsonValue(
        parsed(R"({"hp": 90, "mp": 70, "profession": 4, "addition": )" + sheet + R"(, "level": )" + row + "}"));
}

// The base values sit two levels down, under "mercenary" and then "monster", where a player has
// them under "level". The extra text follows the closing brace of "mercenary" and so extends the
// mercenary record, not the monster body.
ActorMercenaryVO* mercenary(const std::string& sheet = kSheet, const std::string& body = monsterBody(),
                            const std::string& extra = "") {
    return ActorMercenaryVO::createWithJsonValue(parsed(R"({"hp": 90, "mp": 70, "addition": )" + sheet +
                                                        R"(, "mercenary": {"monster": )" + body + "}" + extra + "}"));
}

MonsterVO* monster(const std::string& body = monsterBody()) {
    return MonsterVO::createWithJsonValue(parsed(body));
}

FigureAddition* sheet(const std::string& text) { return FigureAddition::createWithJsonValue(parsed(text)); }

using Total = int (*)(FigureVO*);

// Pairs a total with its name, so that a failure inside a loop over function pointers tells which
// total was wrong.
struct NamedTotal {
    const char* name;
    Total total;
};

// A total added to the role functions has to be entered here as well, or the test of figures
// without parts passes it by.
const std::vector<NamedTotal> kTotals = {
    {"getCurrentHP", role::getCurrentHP},   {"getMaxHP", role::getMaxHP},
    {"getCurrentMP", role::getCurrentMP},   {"getMaxMP", role::getMaxMP},
    {"getHpHeal", role::getHpHeal},         {"getMpHeal", role::getMpHeal},
    {"getMinAttack", role::getMinAttack},   {"getMaxAttack", role::getMaxAttack},
    {"getAttack", role::getAttack},         {"getDefense", role::getDefense},
    {"getDefenseRelief", role::getDefenseRelief}, {"getCritical", role::getCritical},
    {"getSpeed", role::getSpeed},           {"getHit", role::getHit},
    {"getJouk", role::getJouk},             {"getItdPercent", role::getItdPercent},
    {"getItdAbs", role::getItdAbs},         {"getMove", role::getMove},
};

// Installs fresh session data before each test, with a dodge cap of 50 and a relief cap of 75. A
// test may therefore replace or remove that data without putting it back.
class FigureAdditionTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setSession(50, 75);
    }

    // Replaces the whole session record and not just the two limits. The categories go in again
    // with each call, because the chain sums behind attack and critical values look them up there.
    static void setSession(int joukLimit, int reliefLimit, const char* categories = kCategories) {
        GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(
            parsed("{\"joukLimit\": " + std::to_string(joukLimit) + ", \"defenseDamageReduceLimit\": " +
                   std::to_string(reliefLimit) + ", \"skillCategories\": " + categories + "}")));
    }
};

// ---- totals of every kind

TEST_F(FigureAdditionTest, EveryTotalOfEveryKind) {
    // Players and the mercenary share base values and sheet; they differ in heals
    // (none for a mercenary) and in the code of the critical additions: "FIR" for
    // the leading actor (FIR 4 + MAG 7), "WAT" for the other player and "MAG" for
    // the mercenary (MAG 7). The monster shows its own values; the wrapped monster
    // shows them too, but with its dodge capped.
    struct Row {
        // The five expected values stand in the order in which the figures array below is filled;
        // a new kind needs its place in both, in the kinds names and in the loop bound.
        const char* name;
        Total total;
        int leading, other, mercenary, monster, wrapped;
    };
    // Sums without a formula in their name add the sheet to the base: current HP is 90 + 5 from
    // the record, speed 70 + 8, hit 40 + 6. HP heal is 11 + 2 for players, yet 0 for the mercenary
    // although its sheet also grants 2. Attack is the mean of the finished ends, (82 + 138) / 2 =
    // 110. The critical value is 9 + 7 + 4 = 20 along the "FIR" chain and 9 + 7 = 16 along the
    // others.
    const Row rows[] = {
        {"current HP", role::getCurrentHP, 95, 95, 95, 100, 100},
        {"max HP: trunc(120 + 1200 / 100)", role::getMaxHP, 132, 132, 132, 100, 100},
        {"current MP", role::getCurrentMP, 73, 73, 73, 80, 80},
        {"max MP: trunc(90 - 1350 / 100)", role::getMaxMP, 76, 76, 76, 80, 80},
        {"HP heal", role::getHpHeal, 13, 13, 0, 0, 0},
        {"MP heal", role::getMpHeal, 13, 13, 0, 0, 0},
        {"min attack: 60 -> 69 -> 82", role::getMinAttack, 82, 82, 82, 50, 50},
        {"max attack: 100 -> 115 -> 138", role::getMaxAttack, 138, 138, 138, 90, 90},
        {"attack", role::getAttack, 110, 110, 110, 70, 70},
        {"defense: 200 raised by 50 %", role::getDefense, 300, 300, 300, 200, 200},
        {"relief: 300 / 3980, 200 / 3880", role::getDefenseRelief, 7, 7, 7, 5, 5},
        {"critical", role::getCritical, 20, 16, 16, 9, 9},
        {"speed", role::getSpeed, 78, 78, 78, 70, 70},
        {"hit", role::getHit, 46, 46, 46, 40, 40},
        {"dodge: 85 and 60 capped at 50", role::getJouk, 50, 50, 50, 60, 50},
        {"itd percent", role::getItdPercent, 12, 12, 12, 0, 0},
        {"itd absolute", role::getItdAbs, 9, 9, 9, 3, 3},
        {"move", role::getMove, 5, 5, 5, 4, 4},
    };
    // The same monster fills the last two columns, so a difference between them comes from the
    // wrapping alone. The one such row is the dodge, 60 against 50.
    MonsterVO* bare = monster();
    FigureVO* figures[] = {leadingActor(), otherPlayer(), mercenary(), bare, role::toActorMercenary(bare)};
    const char* kinds[] = {"leading actor", "other player", "mercenary", "monster", "wrapped monster"};
    for (const Row& row : rows) {
        const int expected[] = {row.leading, row.other, row.mercenary, row.monster, row.wrapped};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(row.total(figures[i]), expected[i]) << row.name << ", " << kinds[i];
    }
}

// Missing parts must give 0 in every total instead of a crash or a partial sum. The first figure
// carries hp, mp and a full sheet, yet even its current HP is 0 because its kind is unknown.
TEST_F(FigureAdditionTest, FigureWithoutKindOrPartsHasNoTotals) {
    // A bare figure record, none, a player without its level row, a mercenary
    // without its definition or monster body.
    FigureVO* figures[] = {
        FigureVO::createWithJsonValue(parsed(R"({"hp": 90, "mp": 70, "addition": )" + std::string(kSheet) + "}")),
        nullptr,
        LeadingActorVO::createWithJsonValue(parsed(R"({"hp": 90, "addition": )" + std::string(kSheet) + "}")),
        ActorMercenaryVO::createWithJsonValue(parsed(R"({"hp": 90, "addition": )" + std::string(kSheet) + "}")),
        ActorMercenaryVO::createWithJsonValue(parsed(R"({"hp": 90, "mercenary": {"id": 3}})")),
    };
    for (FigureVO* figure : figures) {
        for (const NamedTotal& total : kTotals) EXPECT_EQ(total.total(figure), 0) << total.name;
    }
    EXPECT_EQ(role::getCultivation(figures[0]), nullptr);
    // An unknown or null figure yields an empty array and not a null pointer, so the count can be
    // read straight away.
    EXPECT_EQ(role::teamRoles(figures[0])->count(), 0u);
    EXPECT_EQ(role::teamRoles(nullptr)->count(), 0u);
}

// A null sheet must leave the base values readable: current HP is the record's 90 and max HP the
// row's 100. The caps still hold without a sheet, so the dodge of 60 comes out as 50.
TEST_F(FigureAdditionTest, FigureWithoutSheetCountsItAsZeros) {
    LeadingActorVO* actor = leadingActor("null");
    EXPECT_EQ(role::getCurrentHP(actor), 90);
    EXPECT_EQ(role::getMaxHP(actor), 100);
    EXPECT_EQ(role::getMinAttack(actor), 50);
    EXPECT_EQ(role::getJouk(actor), 50);
    EXPECT_EQ(role::getCritical(actor), 9);
}

// ---- percent forms and truncation

TEST_F(FigureAdditionTest, PercentFormsTruncateTowardZero) {
    // The HP form adds sum * percent / 100 and truncates the finished total: 101 - 15.15 = 85.85
    // gives 85, where cutting the share to 15 first would give 86. The attack form truncates
    // twice, once after the percentage and once after the rate: 37 * 1.1 = 40.7 becomes 40, then
    // 40 * 1.5 = 60, where a single truncation at the end would give 61.
    struct Case {
        const char* name;
        int base, value, percent, rate;
        int maxHP;      // HP form on base + value
        int minAttack;  // attack form on base + value, then on the result with the rate
    };
    // In the last case 0.6f is slightly more than 0.6, so the attack form ends just below 40 and
    // truncates to 39, while the HP form reaches 40 exactly. Merging the two forms into one helper
    // would break one of the two columns.
    const Case cases[] = {
        {"negative percent", 101, 0, -15, 0, 85, 85},
        {"negative result: -11.5", -20, 10, 15, 0, -11, -11},
        {"intermediate truncated before the rate: 40.7 -> 40 -> 60", 37, 0, 10, 50, 40, 60},
        {"negative rate halves the intermediate: 40.25 -> 40 -> 20", 35, 0, 15, -50, 40, 20},
        {"percent -100 leaves nothing", 50, 0, -100, 0, 0, 0},
        {"the forms part: 100 - 6000 / 100, 100 - 100 * 0.6f", 100, 0, -60, 0, 40, 39},
    };
    for (const Case& c : cases) {
        const std::string addition =
            "{\"value\": " + std::to_string(c.value) + ", \"percentValue\": " + std::to_string(c.percent) + "}";
        const std::string text = "{\"hpMax\": " + addition + ", \"minAttack\": {\"MAG\": " + addition +
                                 "}, \"feAttackRate\": " + std::to_string(c.rate) + "}";
        const std::string base = std::to_string(c.base);
        // One base number feeds both "hp" and "minMagic", and one addition both sheet entries, so
        // the two expected columns differ by the form and the rate alone.
        LeadingActorVO* actor =
            leadingActor(text, R"({"level": 1, "hp": )" + base + R"(, "minMagic": )" + base + "}");
        EXPECT_EQ(role::getMaxHP(actor), c.maxHP) << c.name;
        EXPECT_EQ(role::getMinAttack(actor), c.minAttack) << c.name;
    }
}

// The mean of -3 and -4 is -3.5 and must become -3; a shift or a floor would give -4. The last
// line needs a sum wider than int, since INT_MAX + INT_MAX does not fit.
TEST_F(FigureAdditionTest, AttackIsTheMeanTruncatedTowardZero) {
    EXPECT_EQ(role::getAttack(monster(R"({"minMagic": 3, "maxMagic": 4})")), 3);
    EXPECT_EQ(role::getAttack(monster(R"({"minMagic": -3, "maxMagic": -4})")), -3);
    EXPECT_EQ(role::getAttack(monster(R"({"minMagic": 2147483647, "maxMagic": 2147483647})")), INT_MAX);
}

// Sums must stop at the ends of int instead of wrapping around. For the minimum attack this
// already matters within the chain, where "MAG" and "ALL" each bring 2147483647 before the base,
// percentage and rate come in.
TEST_F(FigureAdditionTest, ValuesAtTheEndsOfTheRangeSaturate) {
    const std::string huge = R"({"hp": 2147483647, "mp": -2147483648,
        "hpMax": {"value": 2147483647, "percentValue": 2147483647},
        "mpMax": {"value": -2147483648, "percentValue": 2147483647},
        "minAttack": {"MAG": {"value": 2147483647, "percentValue": 2147483647}, "ALL": {"value": 2147483647}},
        "feAttackRate": 2147483647, "speed": 2147483647})";
    const std::string row = R"({"level": 2147483647, "hp": 2147483647, "mp": -2147483648, "minMagic": 2147483647,
        "magicDefense": 2147483647, "speed": 2147483647})";
    // The extra text repeats "hp" and "mp", and the later members have to win. With the helper's
    // mp of 70 the current MP would be -2147483578 and not INT_MIN.
    LeadingActorVO* actor = leadingActor(huge, row, R"(, "hp": 2147483647, "mp": -2147483648)");
    EXPECT_EQ(role::getCurrentHP(actor), INT_MAX);
    EXPECT_EQ(role::getCurrentMP(actor), INT_MIN);
    EXPECT_EQ(role::getMaxHP(actor), INT_MAX);
    EXPECT_EQ(role::getMaxMP(actor), INT_MIN);
    EXPECT_EQ(role::getMinAttack(actor), INT_MAX);
    EXPECT_EQ(role::getSpeed(actor), INT_MAX);
    // Defense and level are both INT_MAX, so the denominator is about 321 times the defense. The
    // relief is near 0.3 % and truncates to 0; a denominator that wrapped could give anything.
    EXPECT_EQ(role::getDefenseRelief(actor), 0);
}

// ---- the capped values

TEST_F(FigureAdditionTest, ReliefFormula) {
    // The rows follow 100 * defense / (defense + 320 * level + 480), truncated toward zero and
    // then held to the limit. For defense 200 at level 10 that is 20000 / 3880 = 5.15, so 5. A
    // denominator of 0 or less has to give 0: for defense -1000 the plain quotient -1000 / -520
    // would be positive and end at the cap.
    struct Case {
        int defense, level, limit;
        double relief;
    };
    const Case cases[] = {
        {200, 10, 75, 5},        // 200 / 3880
        {800, 0, 75, 62},        // 800 / 1280 = 62.5, truncated
        {480, 0, 75, 50},        // exactly a half
        {20, 0, 75, 4},          // exactly 4 %, in single precision throughout
        {480, 0, 40, 40},        // capped
        {0, 0, 75, 0},
        {-480, 0, 75, 0},        // denominator 0
        {-1000, 0, 75, 0},       // denominator below 0
        {-100, 10, 75, -2},      // -2.79 toward zero, below the cap
        {1000, -3, 75, 75},      // 1000 / 520 capped
        {100, INT_MAX, 75, 0},   // the level does not wrap the denominator
    };
    for (const Case& c : cases) {
        // The cap is read from the session data at the time of the call, so the limit of the row
        // has to be installed before the formula runs.
        setSession(50, c.limit);
        EXPECT_EQ(GameUtil::getDefenseReliefFinalValue(c.defense, c.level), c.relief)
            << c.defense << " at level " << c.level << ", limit " << c.limit;
    }
}

// The limit works from above only: 55 falls to 50, 50 stays, and a negative dodge passes through
// without being raised to 0.
TEST_F(FigureAdditionTest, DodgeCap) {
    EXPECT_EQ(GameUtil::getJoukFinalValue(55), 50);
    EXPECT_EQ(GameUtil::getJoukFinalValue(50), 50);
    EXPECT_EQ(GameUtil::getJoukFinalValue(-5), -5);
}

// Without a session record there is no limit to apply, and the lookup must cope with the null. The
// relief then shows its raw value, 1000 / 520 = 192.3 %, truncated to 192.
TEST_F(FigureAdditionTest, WithoutSessionDataNothingIsCapped) {
    GameData::getInstance()->setInitialBean(nullptr);
    EXPECT_EQ(GameUtil::getJoukFinalValue(500), 500);
    EXPECT_EQ(GameUtil::getDefenseReliefFinalValue(1000, -3), 192);
}

// Defense 480 at level 0 gives 480 / 960 = 50 %. Players get 0 at that level, while mercenaries
// and monsters go through the formula: 40 under the limit of 40, and the full 50 once the limit is
// 75.
TEST_F(FigureAdditionTest, LevelZeroRuleHoldsForPlayersOnly) {
    setSession(50, 40);
    const std::string row = R"({"level": 0, "magicDefense": 480})";
    EXPECT_EQ(role::getDefenseRelief(leadingActor("{}", row)), 0);
    EXPECT_EQ(role::getDefenseRelief(otherPlayer("{}", row)), 0);
    EXPECT_EQ(role::getDefenseRelief(mercenary("{}", row)), 40);
    EXPECT_EQ(role::getDefenseRelief(monster(row)), 40);
    setSession(50, 75);
    EXPECT_EQ(role::getDefenseRelief(monster(row)), 50);
}

// ---- category chains

TEST_F(FigureAdditionTest, ChainSumsTheCodeAndEveryCategoryAboveIt) {
    // Value and percentage are summed separately along the chain: "FIR" gives 7 + 5 + 100 = 112
    // and 2 + 1 + 0 = 3. The entry under "XYZ" shows that a code has to be a known category before
    // its own entry counts.
    FigureAddition* figureSheet = sheet(R"({"defense": {
        "MAG": {"value": 5, "percentValue": 1}, "FIR": {"value": 7, "percentValue": 2},
        "XYZ": {"value": 9, "percentValue": 9}, "ALL": {"value": 100}}})");
    struct Case {
        const char* code;
        int value, percent;
    };
    const Case cases[] = {
        {"FIR", 112, 3},  // FIR + MAG + ALL
        {"WAT", 105, 1},  // no entry of its own
        {"MAG", 105, 1},
        {"ALL", 100, 0},
        {"XYZ", 0, 0},    // an entry under a code that names no category
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const AdditionValueBean* sum = role::fa::getDefense(figureSheet, c.code);
        ASSERT_NE(sum, nullptr);
        EXPECT_EQ(sum->getValue(), c.value) << c.code;
        EXPECT_EQ(sum->getPercentValue(), c.percent) << c.code;
    }
}

TEST_F(FigureAdditionTest, ChainSkipsMissingDictionariesAndForeignEntries) {
    engine::Dictionary* map = engine::Dictionary::create();
    // A string stands where the walk from "FIR" to "MAG" expects an addition bean. It must add
    // nothing, not even its 7, and must not be cast blindly; the sum stays at the 4 and 3 of
    // "FIR".
    map->setObject(engine::String::create("7"), "MAG");
    AdditionValueBean* fire = AdditionValueBean::createWithJsonValue(parsed(R"({"value": 4, "percentValue": 3})"));
    map->setObject(fire, "FIR");
    const AdditionValueBean* sum = role::inner::additionValueFromMap(map, "FIR");
    EXPECT_EQ(sum->getValue(), 4);
    EXPECT_EQ(sum->getPercentValue(), 3);

    // A missing dictionary gives a bean of zeros and not null, and so do a null sheet and a sheet
    // without the entry below. Callers rely on this when they read getValue() straight from the
    // result.
    const AdditionValueBean* none = role::inner::additionValueFromMap(nullptr, "FIR");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getValue(), 0);
    EXPECT_EQ(none->getPercentValue(), 0);
    EXPECT_EQ(role::fa::getItd(nullptr, "MAG")->getValue(), 0);
    EXPECT_EQ(role::fa::getItd(sheet("{}"), "MAG")->getValue(), 0);
}

// "LPA" and "LPB" name each other, so the walk has to stop when it comes back to a category
// already counted. From either end both entries count once, 1 + 2 = 3 and 20 + 10 = 30, and the
// self-referring "SLF" gives its 4 once. Without that stop the walk would not end.
TEST_F(FigureAdditionTest, ChainThatLoopsIsWalkedOnce) {
    FigureAddition* figureSheet = sheet(R"({"itd": {
        "LPA": {"value": 1, "percentValue": 10}, "LPB": {"value": 2, "percentValue": 20},
        "SLF": {"value": 4, "percentValue": 40}}})");
    EXPECT_EQ(role::fa::getItd(figureSheet, "LPA")->getValue(), 3);
    EXPECT_EQ(role::fa::getItd(figureSheet, "LPB")->getPercentValue(), 30);
    EXPECT_EQ(role::fa::getItd(figureSheet, "SLF")->getValue(), 4);
}

TEST_F(FigureAdditionTest, EachLookupReadsItsOwnDictionary) {
    FigureAddition* figureSheet = sheet(R"({
        "minAttack": {"MAG": {"value": 1}, "FIR": {"value": 10}},
        "maxAttack": {"MAG": {"value": 2}, "FIR": {"value": 20}},
        "defense": {"MAG": {"value": 3}, "FIR": {"value": 30}},
        "criticalHit": {"MAG": {"value": 4}}, "itd": {"MAG": {"value": 5}},
        "hpDamage": {"MAG": {"value": 6}}, "mpDamage": {"MAG": {"value": 7}},
        "hpDamageRelief": {"MAG": {"value": 8}}, "mpDamageRelief": {"MAG": {"value": 9}}})");
    using Lookup = AdditionValueBean* (*)(FigureAddition*, const std::string&);
    const Lookup lookups[] = {role::fa::getMinAttack,   role::fa::getMaxAttack,     role::fa::getDefense,
                              role::fa::getCriticalHit, role::fa::getItd,           role::fa::getHPDamage,
                              role::fa::getMPDamage,    role::fa::getHPDamageRelief, role::fa::getMPDamageRelief};
    // "WAT" has no entry in any of the dictionaries, so each lookup climbs to "MAG", whose values
    // 1 to 9 follow the order of the array. A lookup that read a neighbour's dictionary would
    // return the wrong number.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(lookups[i](figureSheet, "WAT")->getValue(), i + 1) << "lookup " << i;

    // The exact lookups take the entry under the code alone.
    using Exact = int (*)(FigureAddition*, const std::string&);
    const Exact exact[] = {role::fa::getMinAttackByFECode, role::fa::getMaxAttackByFECode,
                           role::fa::getDefenseByFECode};
    // "FIR" must give 10, 20 and 30 without the "MAG" share that would make 11, 22 and 33, and
    // "WAT" gives 0 where the chain lookups above still found a value.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(exact[i](figureSheet, "FIR"), 10 * (i + 1)) << "exact " << i;
        EXPECT_EQ(exact[i](figureSheet, "WAT"), 0) << "exact " << i;
        EXPECT_EQ(exact[i](nullptr, "FIR"), 0) << "exact " << i;
    }
    // This overwrites the "FIR" defense in the shared sheet, so it has to come after the loop that
    // expects 30 there. The string "30" is no addition bean and counts as 0 instead of being read
    // as a number.
    figureSheet->getDefense()->setObject(engine::String::create("30"), "FIR");
    EXPECT_EQ(role::fa::getDefenseByFECode(figureSheet, "FIR"), 0);
}

// ---- make-up

TEST_F(FigureAdditionTest, CultivationOfEachKind) {
    const std::string cultivation = R"(, "cultivation": {"figureId": 7})";
    FigureCultivationVO* ofLeading = role::getCultivation(leadingActor(kSheet, levelRow(), cultivation));
    ASSERT_NE(ofLeading, nullptr);
    // The cast checks which class was built from the JSON, since the shared base pointer would
    // hide a cultivation of the wrong kind.
    EXPECT_NE(dynamic_cast<ActorCultivationVO*>(ofLeading), nullptr);
    EXPECT_EQ(ofLeading->getFigureId(), 7);
    FigureCultivationVO* ofOther = role::getCultivation(
        ActorInfoVO::createWithJsonValue(parsed(R"({"cultivation": {"figureId": 8}})")));
    ASSERT_NE(ofOther, nullptr);
    EXPECT_EQ(ofOther->getFigureId(), 8);
    FigureCultivationVO* ofMercenary = role::getCultivation(mercenary(kSheet, monsterBody(), cultivation));
    ASSERT_NE(ofMercenary, nullptr);
    EXPECT_NE(dynamic_cast<ActorMercenaryCultivationVO*>(ofMercenary), nullptr);
    // Monsters have no cultivation, even when their JSON carries such a member.
    EXPECT_EQ(role::getCultivation(monster(R"({"cultivation": {"figureId": 9}})")), nullptr);
    EXPECT_EQ(role::getCultivation(nullptr), nullptr);
}

TEST_F(FigureAdditionTest, TeamOfEachKind) {
    // A null in the list is no mercenary and stays out of the team.
    const std::string mercenaries = R"(, "mercenaries": [{"id": 21}, null, {"id": 22}])";
    LeadingActorVO* actor = leadingActor(kSheet, levelRow(), mercenaries);
    // The owner comes first and the mercenaries follow in list order. With the null left out the
    // count is 1 + 2 = 3, and the index of a mercenary in the team can differ from its index in
    // the source list.
    engine::Array* team = role::teamRoles(actor);
    ASSERT_EQ(team->count(), 3u);
    EXPECT_EQ(team->objectAtIndex(0), actor);
    EXPECT_EQ(static_cast<ActorMercenaryVO*>(team->objectAtIndex(1))->getId(), 21);
    EXPECT_EQ(static_cast<ActorMercenaryVO*>(team->objectAtIndex(2))->getId(), 22);

    ActorInfoVO* other = ActorInfoVO::createWithJsonValue(parsed(R"({"id": 5, "mercenaries": [{"id": 23}]})"));
    team = role::teamRoles(other);
    ASSERT_EQ(team->count(), 2u);
    EXPECT_EQ(team->objectAtIndex(0), other);
    EXPECT_EQ(static_cast<ActorMercenaryVO*>(team->objectAtIndex(1))->getId(), 23);

    // Mercenaries and monsters form a team of just themselves. The casts give both pointers the
    // common type that the braced list needs.
    for (FigureVO* alone : {static_cast<FigureVO*>(mercenary()), static_cast<FigureVO*>(monster())}) {
        team = role::teamRoles(alone);
        ASSERT_EQ(team->count(), 1u);
        EXPECT_EQ(team->objectAtIndex(0), alone);
    }
    EXPECT_EQ(role::teamRoles(leadingActor())->count(), 1u);
}

// An empty dictionary counts as no equipment, the same as a missing one, so a plain null check on
// the dictionary is not enough.
TEST_F(FigureAdditionTest, MountedEquipment) {
    EXPECT_FALSE(role::hasMountedEquipment(nullptr));
    EXPECT_FALSE(role::hasMountedEquipment(mercenary()));
    EXPECT_FALSE(role::hasMountedEquipment(mercenary(kSheet, monsterBody(), R"(, "mountedEquipments": {})")));
    ActorMercenaryVO* wearing = mercenary();
    engine::Dictionary* mounted = engine::Dictionary::create();
    mounted->setObject(JsonObject::createEmpty<ActorEquipmentVO>(), "3");
    wearing->setMountedEquipments(mounted);
    EXPECT_TRUE(role::hasMountedEquipment(wearing));
}

// One row at level 1 or higher is enough, whatever the others hold. Attack -1 with mp 1 must be
// true although the levels add up to 0, and attack -3 alone must be false although it is not zero;
// neither a sum nor a test against zero would do.
TEST_F(FigureAdditionTest, CultivatedWhenAnyRowReachesLevelOne) {
    struct Case {
        const char* cultivation;
        bool cultivated;
    };
    const Case cases[] = {
        {"null", false},
        {R"({"attack": {"level": 0}, "defence": {"level": 0}, "hp": {"level": 0}, "mp": {"level": 0}})", false},
        {R"({"attack": {"level": 1}})", true},
        {R"({"defence": {"level": 2}})", true},
        {R"({"hp": {"level": 1}})", true},
        {R"({"attack": {"level": -1}, "mp": {"level": 1}})", true},
        {R"({"attack": {"level": -3}})", false},
    };
    for (const Case& c : cases) {
        ActorMercenaryVO* m = mercenary(kSheet, monsterBody(), std::string(R"(, "cultivation": )") + c.cultivation);
        EXPECT_EQ(role::hasCultivated(m), c.cultivated) << c.cultivation;
    }
    EXPECT_FALSE(role::hasCultivated(nullptr));
}

TEST_F(FigureAdditionTest, WrappedMonsterStandsForTheMonster) {
    MonsterVO* bare = monster(monsterBody(R"(, "id": 41)"));
    // The count has to be read before wrapping. The wrapper refers to the very same monster and
    // adds exactly one reference, so changes to the monster are seen through it.
    const unsigned retainsBefore = bare->getReferenceCount();
    ActorMercenaryVO* wrapped = role::toActorMercenary(bare);
    ASSERT_NE(wrapped, nullptr);
    ASSERT_NE(wrapped->getMercenary(), nullptr);
    EXPECT_EQ(wrapped->getMercenary()->getMonster(), bare);
    EXPECT_EQ(bare->getReferenceCount(), retainsBefore + 1);
    EXPECT_EQ(wrapped->getHP(), 100);
    EXPECT_EQ(wrapped->getMP(), 80);
    // The wrapper's sheet has zero beans for the HP and MP maxima but no dictionaries for attack
    // or critical. The chain sums take a missing dictionary as zeros, so code that reads these
    // dictionaries directly must allow for null.
    const FigureAddition* wrappedSheet = wrapped->getAddition();
    ASSERT_NE(wrappedSheet, nullptr);
    ASSERT_NE(wrappedSheet->getHpMax(), nullptr);
    ASSERT_NE(wrappedSheet->getMpMax(), nullptr);
    EXPECT_EQ(wrappedSheet->getHpMax()->getValue(), 0);
    EXPECT_EQ(wrappedSheet->getMpMax()->getPercentValue(), 0);
    EXPECT_EQ(wrappedSheet->getMinAttack(), nullptr);
    EXPECT_EQ(wrappedSheet->getCriticalHit(), nullptr);
    EXPECT_EQ(role::toActorMercenary(nullptr), nullptr);
}

}  // namespace
