/*
 * Checks that figure and attribute records read from JSON hold the expected values, and what their
 * getters give when a member is absent. Each test opens a PoolScope, builds records from a fixture
 * or an inline text, and compares the getters with the numbers written here. Nested records are
 * reached through untyped dictionaries and arrays, so entries are cast to their record type before
 * they are read. An ASSERT stands before many of the pointers and counts that later lines depend
 * on, because a failed ASSERT ends the test while a failed EXPECT lets it run on.
 */
#include <gtest/gtest.h>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureVO.h"
#include "Models/model/FiveElementsMatrix.h"
#include "Models/model/Money.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using records_test::fixture;
using records_test::parse;

namespace {

// Gives null for a null dictionary and for an entry of another type, so a wrongly built pair shows
// up as null instead of being read through a bad cast.
AdditionValueBean* pairFor(engine::Dictionary* pairs, const char* code) {
    return pairs ? dynamic_cast<AdditionValueBean*>(pairs->objectForKey(code)) : nullptr;
}

TEST(FigureRecords, FigureWithItsSheetAndEquipment) {
    // Declared first and therefore destroyed last, so the scope outlives every record pointer used
    // below. The test deletes nothing by hand.
    engine::PoolScope pool;
    FigureVO* figure = FigureVO::createWithJsonValue(fixture("figure.json"));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getId(), 31);
    EXPECT_EQ(figure->getHP(), 850);
    EXPECT_EQ(figure->getMP(), 240);

    engine::Dictionary* mounted = figure->getMountedEquipments();
    ASSERT_EQ(mounted->count(), 2u);
    // Mounted pieces are looked up by a text key, not by position: "3" is a key although the
    // dictionary holds only two pieces. The piece's own id (7003) and its article id (1003) are
    // separate numbers.
    auto* slot3 = dynamic_cast<ActorEquipmentVO*>(mounted->objectForKey("3"));
    ASSERT_NE(slot3, nullptr);
    EXPECT_EQ(slot3->getId(), 7003);
    EXPECT_EQ(slot3->getArticleId(), 1003);

    FigureAddition* sheet = figure->getAddition();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getHp(), 900);
    EXPECT_EQ(sheet->getMp(), 300);
    ASSERT_NE(sheet->getHpMax(), nullptr);
    EXPECT_EQ(sheet->getHpMax()->getValue(), 120);
    EXPECT_EQ(sheet->getHpMax()->getPercentValue(), 5);
    EXPECT_EQ(sheet->getHpMax()->getCode(), "HP");
    EXPECT_EQ(sheet->getMpMax(), nullptr) << "a sheet without \"mpMax\" has no pair for it";
    EXPECT_EQ(sheet->getFitnessMax(), 100);

    ASSERT_EQ(sheet->getMinAttack()->count(), 2u);
    ASSERT_NE(pairFor(sheet->getMinAttack(), "MEL"), nullptr);
    EXPECT_EQ(pairFor(sheet->getMinAttack(), "MEL")->getValue(), 12);
    EXPECT_EQ(pairFor(sheet->getMinAttack(), "MEL")->getPercentValue(), 10);
    EXPECT_EQ(pairFor(sheet->getMaxAttack(), "ALL")->getValue(), 45);
    EXPECT_EQ(pairFor(sheet->getCriticalHit(), "ALL")->getPercentValue(), 15);
    // A group of pairs with nothing in it is an empty dictionary, unlike the single pair "mpMax"
    // above, which is null when absent. Code that walks a group needs no null check, but code that
    // reads a single pair does.
    for (engine::Dictionary* empty : {sheet->getDefense(), sheet->getHpDamage(), sheet->getMpDamage(),
                                      sheet->getHpDamageRelief(), sheet->getMpDamageRelief(), sheet->getItd()}) {
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->count(), 0u);
    }

    EXPECT_EQ(sheet->getPhysicalJouk(), 4);
    EXPECT_EQ(sheet->getMagicJouk(), 0);
    EXPECT_EQ(sheet->getMagicHit(), 9);
    EXPECT_EQ(sheet->getHpHeal(), 2);
    EXPECT_EQ(sheet->getSpeed(), 110);
    EXPECT_EQ(sheet->getAdditionalExpRate(), 20);
    EXPECT_EQ(sheet->getRepel(), 1);
    EXPECT_TRUE(sheet->getComa());
    EXPECT_TRUE(sheet->getFrozen()) << "a number counts as a flag";
    EXPECT_FALSE(sheet->getPoison());
    EXPECT_FALSE(sheet->getDead());
    EXPECT_TRUE(sheet->getBot()) << "a non-empty text counts as true";
    EXPECT_FALSE(sheet->getBlessing());
    EXPECT_EQ(sheet->getSkillStudyLimit(), 6);
    EXPECT_EQ(sheet->getFeAttackRate(), 105);
    EXPECT_EQ(sheet->getFeDefenceRate(), 95);

    engine::Array* mutil = sheet->getMutilAttack();
    ASSERT_EQ(mutil->count(), 3u);
    // The entries are held as texts whether they look like numbers or codes, so the first one is
    // compared with "1" and not with 1.
    EXPECT_EQ(static_cast<engine::String*>(mutil->objectAtIndex(0))->str(), "1");
    EXPECT_EQ(static_cast<engine::String*>(mutil->objectAtIndex(2))->str(), "FIRE");
    EXPECT_EQ(sheet->getEnhancedSkill()->valueForKey("SK_FIRE")->str(), "3");
    EXPECT_EQ(sheet->getEnhancedSkill()->valueForKey("SK_ICE")->str(), "2");
    // A fraction becomes a text with six decimals, so a quarter reads "0.250000" and a comparison
    // with "0.25" would fail.
    EXPECT_EQ(sheet->getEnhancedSkillRate()->valueForKey("SK_FIRE")->str(), "0.250000");
}

TEST(FigureRecords, MissingSheetAndEquipment) {
    engine::PoolScope pool;
    FigureVO* figure = FigureVO::createWithJsonValue(parse(R"({"id": 4})"));
    EXPECT_EQ(figure->getAddition(), nullptr);
    ASSERT_NE(figure->getMountedEquipments(), nullptr);
    EXPECT_EQ(figure->getMountedEquipments()->count(), 0u);

    // An empty object still makes a sheet with empty groups, whereas the figure above, whose JSON
    // has no "addition" at all, has a null sheet.
    FigureAddition* sheet = FigureAddition::createWithJsonValue(parse("{}"));
    ASSERT_NE(sheet->getMinAttack(), nullptr);
    EXPECT_EQ(sheet->getMinAttack()->count(), 0u);
    EXPECT_EQ(sheet->getHpMax(), nullptr);
    EXPECT_EQ(sheet->getMutilAttack()->count(), 0u);
    EXPECT_EQ(sheet->getEnhancedSkill()->count(), 0u);
}

TEST(AttributeRecords, ListsMapsAndSmallRecords) {
    engine::PoolScope pool;
    const Json::Value lists = fixture("attribute_lists.json");

    // The template argument names the record built for each element, and the array itself only
    // knows plain objects. The static_casts below must therefore name the same type.
    engine::Array* lines = JsonObject::getJsonArrayWithJsonValues<AdditionAttribute>(json::member(lists, "enchantAttributes"));
    ASSERT_EQ(lines->count(), 2u);
    auto* line = static_cast<AdditionAttribute*>(lines->objectAtIndex(0));
    EXPECT_EQ(line->getId(), 1);
    EXPECT_EQ(line->getType(), 4);
    EXPECT_EQ(line->getValue(), 25);
    EXPECT_EQ(line->getGrade(), 2);
    EXPECT_EQ(line->getLabel(), "Attack +25");
    EXPECT_EQ(static_cast<AdditionAttribute*>(lines->objectAtIndex(1))->getValue(), -3);

    engine::Array* rows = JsonObject::getJsonArrayWithJsonValues<FiveElementsMatrix>(json::member(lists, "fiveElements"));
    ASSERT_EQ(rows->count(), 2u);
    auto* row = static_cast<FiveElementsMatrix*>(rows->objectAtIndex(1));
    EXPECT_EQ(row->getId(), 2);
    EXPECT_EQ(row->getMinLevel(), 30);
    EXPECT_EQ(row->getAttack(), 8);
    EXPECT_EQ(row->getDefencePlus(), 5);
    EXPECT_EQ(row->getDefenceMinus(), 4);

    // The map form keeps each JSON member name as the key, so a cost is found by "gold" and not by
    // its currency number 2.
    engine::Dictionary* costs = JsonObject::getJsonMapWithJsonValues<Money>(json::member(lists, "costs"));
    auto* gold = dynamic_cast<Money*>(costs->objectForKey("gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getCurrency(), 2);
    EXPECT_EQ(gold->getAmount(), 5000000000LL) << "amounts keep 64 bits";

    // Records that no reply builds are still read by their initWithJsonValue.
    FiveElementAddition* addition = JsonObject::createEmpty<FiveElementAddition>();
    // Two steps here: createEmpty makes the record without any JSON, and initWithJsonValue then
    // fills it.
    addition->initWithJsonValue(json::member(lists, "fiveElementAddition"));
    EXPECT_EQ(addition->getCode(), "METAL");
    EXPECT_EQ(addition->getAttack(), 12);
    EXPECT_EQ(addition->getDefense(), 7);
    Price* price = JsonObject::createEmpty<Price>();
    price->initWithJsonValue(json::member(lists, "price"));
    EXPECT_EQ(price->getCurrency(), 6);
    EXPECT_EQ(price->getPrice(), 40);
}

}  // namespace
