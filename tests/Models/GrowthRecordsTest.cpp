// Equipment growth results, formulas and refill results.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/CompoundMatrix.h"
#include "Models/model/EquipmentEnchantResultVO.h"
#include "Models/model/EquipmentEnhancementResultVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/EquipmentUpgradeResultVO.h"
#include "Models/model/FormulaVO.h"
#include "Models/model/HpMpRefillResultVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using database_test::TestGameDatabase;
using records_test::parse;

namespace {

// The texts of a list of plain values, joined with commas.
std::string texts(engine::Object* list) {
    auto* array = dynamic_cast<engine::Array*>(list);
    if (!array) return "<none>";
    std::string joined;
    for (engine::String* text : engine::each<engine::String>(array)) {
        // The comma goes in front of a text once something has been joined, so "120" and "80"
        // become "120,80" with no comma at the end.
        joined += (joined.empty() ? "" : ",") + text->str();
    }
    return joined;
}

TEST(Formulas, AttachProductAndMaterialDefinitions) {
    engine::PoolScope pool;
    // The JSON gives only ids for the product and the material, so the names checked below can
    // only come from this database. It is declared after the pool and so is closed before the pool
    // ends.
    TestGameDatabase db;
    const std::string json = R"({"formulaId": 3, "productId": PRODUCT, "amount": 1, "moneyCost": 50,
        "materials": [{"id": 1, "formulaId": 3, "materialId": 501, "amount": 4, "index": 0}], "probabilily": 0.75})";
    // 2001 has a definition in the test database and 9999 has none, so the same formula is read
    // once with its product found and once without.
    for (int product : {2001, 9999}) {
        SCOPED_TRACE(product);
        std::string text = json;
        // The search is case-sensitive, so it passes over "productId" and finds the placeholder; 7
        // is the length of that word. The placeholder stands without quotes, so the text becomes
        // valid JSON with a numeric id only after this step.
        text.replace(text.find("PRODUCT"), 7, std::to_string(product));
        FormulaVO* formula = FormulaVO::createWithJsonValue(parse(text));
        EXPECT_EQ(formula->getFormulaId(), 3);
        EXPECT_EQ(formula->getProductId(), product);
        EXPECT_FLOAT_EQ(formula->getProbabilily(), 0.75f);
        EXPECT_EQ(formula->getMoneyCost(), 50);
        if (product == 2001) {
            ASSERT_NE(formula->getProduct(), nullptr);
            EXPECT_EQ(formula->getProduct()->getName(), "Red Potion");
        } else {
            // An unknown product costs only the definition: the id 9999 is still kept, and the
            // material below is still resolved.
            EXPECT_EQ(formula->getProduct(), nullptr);
        }
        auto* material = dynamic_cast<FormulaMaterialVO*>(formula->getMaterials()->objectAtIndex(0));
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->getAmount(), 4);
        ASSERT_NE(material->getMaterial(), nullptr);
        EXPECT_EQ(material->getMaterial()->getName(), "Iron Ore");
    }
}

TEST(GrowthResults, CarryThePieceTheChangesAndSixtyFourBitAmounts) {
    engine::PoolScope pool;
    TestGameDatabase db;
    // One text serves three result records, each of which is checked for the members it reads.
    // Both large amounts lie above 4294967295, so a getter or field cut to 32 bits would fail.
    const char* json = R"({"equipment": {"id": 55, "articleId": 1001, "enhancementLevel": 4},
        "changes": {"removed": {"3": [302]}}, "money": 9000000000, "token": 9000000001, "gold": 12, "position": 2})";
    EquipmentUpgradeResultVO* upgrade = EquipmentUpgradeResultVO::createWithJsonValue(parse(json));
    EXPECT_EQ(upgrade->getMoney(), 9000000000LL);
    EXPECT_EQ(upgrade->getAddition(), nullptr) << "no additions in the reply";
    // The outer getEquipment gives the owned piece and the inner one its definition. The reply
    // holds only "articleId" 1001 for it, so the definition has to be looked up.
    ASSERT_NE(upgrade->getEquipment()->getEquipment(), nullptr);
    // The count is of the keys under "removed": the single key "3", whose list holds the id 302.
    EXPECT_EQ(upgrade->getChanges()->getRemoved()->count(), 1u);

    EquipmentEnhancementResultVO* enhancement = EquipmentEnhancementResultVO::createWithJsonValue(parse(json));
    EXPECT_EQ(enhancement->getEquipment()->getEnhancementLevel(), 4);
    EXPECT_EQ(enhancement->getMoney(), 9000000000LL);

    EquipmentEnchantResultVO* enchant = EquipmentEnchantResultVO::createWithJsonValue(parse(json));
    EXPECT_EQ(enchant->getToken(), 9000000001LL);
    EXPECT_EQ(enchant->getGold(), 12);
    EXPECT_EQ(enchant->getPosition(), 2);

    CompoundMatrix* row = CompoundMatrix::createWithJsonValue(parse(R"({"probability": 0.3, "spiritValue": 10,
        "directMaxSpirit": 8000000000})"));
    // 0.3 has no exact binary form, so the comparison allows for rounding in the last places
    // instead of asking for equality.
    EXPECT_FLOAT_EQ(row->getProbability(), 0.3f);
    EXPECT_EQ(row->getSpiritValue(), 10);
    EXPECT_EQ(row->getDirectMaxSpirit(), 8000000000LL);

    EquipmentEnhancementVO* level = JsonObject::createEmpty<EquipmentEnhancementVO>();
    // Here the material is a nested object and its type 5 is read from the JSON itself, not looked
    // up by an id as in the formulas.
    level->initWithJsonValue(parse(R"({"level": 2, "material": {"id": 501, "type": 5}, "nextHp": 20})"));
    ASSERT_NE(level->getMaterial(), nullptr);
    EXPECT_EQ(level->getMaterial()->getType(), 5);
    EXPECT_EQ(level->getNextHp(), 20);
}

TEST(RefillResults, KeepHitAndMagicPointsAsTexts) {
    engine::PoolScope pool;
    TestGameDatabase db;
    HpMpRefillResultVO* refill = HpMpRefillResultVO::createWithJsonValue(parse(R"({
        "pack": {"id": 3, "properties": {"301": {"id": 301, "articleId": 2001, "count": 2}}},
        "actorHpMp": [120, 80], "mercenaryHpMp": {"31": [60, 40], "32": "x"},
        "memberHpMP": {"7": {"0": [200, 90], "52": [70, 30], "53": 1}, "8": 5}, "hpEmpty": true})"));
    EXPECT_EQ(refill->getPack()->getProperties()->count(), 1u);
    EXPECT_EQ(texts(refill->getActorHpMp()), "120,80");
    // Of the two mercenaries sent, "32" holds a text instead of a pair of points and is left out.
    ASSERT_EQ(refill->getMercenaryHpMp()->count(), 1u);
    EXPECT_EQ(texts(refill->getMercenaryHpMp()->objectForKey("31")), "60,40");
    engine::Dictionary* members = refill->getMemberHpMP();
    ASSERT_EQ(members->count(), 1u) << "a member that is not an object is left out";
    auto* seven = dynamic_cast<engine::Dictionary*>(members->objectForKey("7"));
    ASSERT_NE(seven, nullptr);
    // The same rule holds one level down: member "7" is sent with three entries, and "53", which
    // is a bare number, is dropped, leaving "0" and "52".
    ASSERT_EQ(seven->count(), 2u);
    EXPECT_EQ(texts(seven->objectForKey("0")), "200,90");
    EXPECT_EQ(texts(seven->objectForKey("52")), "70,30");
    EXPECT_TRUE(refill->getHpEmpty());
    // "mpEmpty" is not in the reply, and an absent flag reads as false.
    EXPECT_FALSE(refill->getMpEmpty());

    HpMpRefillResultVO* odd = HpMpRefillResultVO::createWithJsonValue(parse(R"({"mercenaryHpMp": 3})"));
    // The two maps differ when there is nothing to read: "mercenaryHpMp" with a number in place of
    // an object gives null, while an absent "memberHpMP" gives an empty dictionary. Callers have
    // to allow for null in the first case.
    EXPECT_EQ(odd->getMercenaryHpMp(), nullptr);
    ASSERT_NE(odd->getMemberHpMP(), nullptr);
    EXPECT_EQ(odd->getMemberHpMP()->count(), 0u);
}

}  // namespace
