// The detail columns of items and skills, read back as the lines the player sees:
// catalogue and owned equipment (stars, enhancement, enchantments, the untradable
// note), talismans with and without a value, properties with and without a level
// requirement, locality or price, skills of every type and a figure's skill slot
// with its next level; the width they are laid out in, escaped markup, and records
// that give no column.

#include <gtest/gtest.h>

#include "DetailTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillVO.h"
#include "engine/base/Log.h"
#include "game/util/ArticleDetailNode.h"
#include "game/util/DetailUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/SkillDetailNode.h"

using detail_test::Lines;
using detail_test::linesOf;
using engine::AssertState;
using engine::LogSink;

namespace {

// Iron Sword (1001): a mace-bearer's and a mage's sword of grade 2, level 10.
const char* const kOwnedSword = R"({"id": 70, "articleId": 1001, "enhancementLevel": 3,
    "enchantAttributes": [{"grade": 2, "label": "Fire +5"}, {"grade": 4, "label": "Crit +2"}]})";

class DetailNodeTest : public detail_test::DetailFixture {
protected:
    // The player at that level with that much money.
    LeadingActorVO* actorAt(int level, long long money = 0) {
        return holdActor("{\"id\": 1, \"money\": " + std::to_string(money) + ", \"level\": {\"level\": " +
                         std::to_string(level) + "}}");
    }
    static std::string professionOf(int id) {
        return GameUtil::getEquipmentProfessionNameById(id) + "(" +
               GameUtil::getFiveElementNameByCode(GameUtil::getFiveElementCode(id)) + ")";
    }
};

TEST_F(DetailNodeTest, CatalogueEquipmentShowsItsValuesAndTheOwnedPieceItsStarsBonusesAndEnchantments) {
    ActorEquipmentVO* owned = record<ActorEquipmentVO>(kOwnedSword);
    ASSERT_NE(owned->getEquipment(), nullptr);
    const std::string title = "Iron Sword 10Lv@006eff";  // grade 2's colour
    const std::string span = "U_WEAPON_MEL@ffffff|" + professionOf(1) + "@ffd700";
    const Lines base = {"U_DETAIL_026@ddbe06", "Attack:15 - 30@ffffff", "Defence:4@ffffff", "HP:25@ffffff"};
    // The sale value is a 64-bit amount.
    const std::string price = "Sells for@ddbe06|  2500000000 @00ff00|[icon_money.png]";

    Lines catalogue = {title, span};
    catalogue.insert(catalogue.end(), base.begin(), base.end());
    catalogue.push_back(price);
    EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(owned->getEquipment(), 165)), catalogue);

    // Enhancement 3: one star of grade 2, and the record's bonuses.
    Lines piece = {title, "stars 1/10", span};
    piece.insert(piece.end(), base.begin(), base.end());
    piece.insert(piece.end(), {"U_DETAIL_027@ddbe06", "Attack: +14%@00ff00", "Defence: +10%@00ff00", "HP: +35%@00ff00",
                               "U_DETAIL_028@ddbe06", "Fire +5@006eff", "Crit +2@ff6100", price});
    EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(owned, 165)), piece);

    // Enhancement 0 and no enchantments: the stars, but neither block.
    ActorEquipmentVO* plain = record<ActorEquipmentVO>(R"({"id": 71, "articleId": 1001})");
    Lines unenhanced = {title, "stars 10/10", span};
    unenhanced.insert(unenhanced.end(), base.begin(), base.end());
    unenhanced.push_back(price);
    EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(plain, 165)), unenhanced);
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(DetailNodeTest, TheProfessionSpanAndTheUntradableNote) {
    // Leather Cap (1003) is for profession 2 and untradable; Copper Band (1303) is for
    // anybody, so its span has no right part.
    ArticleVO* cap = record<ActorEquipmentVO>(R"({"id": 72, "articleId": 1003})")->getEquipment();
    EXPECT_EQ(linesOf(ArticleDetailNode::createWithEquipmentData(cap, 165)),
              (Lines{"Leather Cap 5Lv@ffffff", "U_EQUIP_TK@ffffff|" + professionOf(2) + "@00c957",
                     "U_DETAIL_026@ddbe06", "Attack:0 - 0@ffffff", "Defence:6@ffffff", "HP:12@ffffff",
                     "Sells for@ddbe06|  150 @00ff00|[icon_money.png]", "U_DETAIL_008@ff0000"}));

    ArticleDetailNode* band = ArticleDetailNode::createWithEquipmentData(
        record<ActorEquipmentVO>(R"({"id": 73, "articleId": 1303})")->getEquipment(), 165);
    EXPECT_EQ(linesOf(band)[1], "U_EQUIP_ST@ffffff");
}

TEST_F(DetailNodeTest, TalismansShowTheirDescriptionAndTheOwnedOneItsEnergy) {
    // Fire Talisman I (1201): value 0, neither sellable nor tradable.
    ActorEquipmentVO* fire = record<ActorEquipmentVO>(R"({"id": 74, "articleId": 1201, "energy": 40})");
    const Lines head = {"Fire Talisman I@00ff00", "U_EQUIP_TRUMP@ffffff", "U_DETAIL_029@ddbe06",
                        "Burns a little.@ffffff"};
    const Lines end = {"Sells for@ddbe06|  0 @00ff00|[icon_money.png]", "U_DETAIL_008@ff0000"};
    Lines catalogue = head;
    catalogue.insert(catalogue.end(), end.begin(), end.end());
    EXPECT_EQ(linesOf(ArticleDetailNode::createWithEquipmentData(fire->getEquipment(), 165)), catalogue);

    Lines owned = head;
    owned.push_back("U_DETAIL_002@ddbe06|  U_DETAIL_030@00ff00");
    owned.insert(owned.end(), end.begin(), end.end());
    EXPECT_EQ(linesOf(ArticleDetailNode::createWithEquipmentData(fire, 165)), owned);

    // A talisman with a value shows the energy out of it.
    auto* wind = record<EquipmentVO>(R"({"id": 9, "name": "Wind Talisman", "description": "Blows.",
        "articleType": 1, "position": 10, "value": 300, "returnValue": 30, "tradable": true})");
    ActorEquipmentVO* worn = record<ActorEquipmentVO>(R"({"id": 75, "energy": 120})");
    worn->setEquipment(wind);
    EXPECT_EQ(linesOf(ArticleDetailNode::createWithEquipmentData(worn, 165)),
              (Lines{"Wind Talisman@00ff00", "U_EQUIP_TRUMP@ffffff", "U_DETAIL_029@ddbe06", "Blows.@ffffff",
                     "U_DETAIL_002@ddbe06|  120/300@00ff00", "Sells for@ddbe06|  30 @00ff00|[icon_money.png]"}));
}

TEST_F(DetailNodeTest, APropertysRequirementIsGreenFromItsLevelOn) {
    // Elixir (605) needs level 30; sellable and tradable.
    struct Case {
        int level;
        const char* requirement;
    };
    ArticleVO* elixir = record<ActorPropertyVO>(R"({"id": 80, "articleId": 605, "count": 2})")->getArticle();
    for (const Case& c : {Case{29, "Level 30@ff0000"}, Case{30, "Level 30@00ff00"}, Case{31, "Level 30@00ff00"}}) {
        actorAt(c.level);
        EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(elixir, 165)),
                  (Lines{"Elixir@006eff", "U_ARTICLE+ADDITION_002@ffffff", "Needs level 30.@ffffff",
                         "U_DETAIL_006@ddbe06", c.requirement, "Sells for @ddbe06|10 @ffffff|[icon_money.png]"}))
            << "level " << c.level;
    }
    // Without a player the requirement counts as unmet.
    GameData::getInstance()->setInitialBean(nullptr);
    EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(elixir, 165))[4], "Level 30@ff0000");
}

TEST_F(DetailNodeTest, PropertyLinesAppearOnlyWithWhatTheyShow) {
    actorAt(10);
    const std::string property = R"("articleType": 2, "name": "Pebble", "description": "Round.", "singularity": 1)";
    struct Case {
        const char* what;
        std::string json;
        Lines tail;  // after name, type name and description
    };
    const Case cases[] = {
        {"no requirement, not sellable, tradable", R"({"tradable": true, )" + property + "}", {}},
        {"a locality, untradable",
         R"({"locality": "Old Mine", )" + property + "}",
         {"U_DETAIL_007@ddbe06", "Old Mine@ffffff", "U_DETAIL_008@ff0000"}},
        {"sellable and untradable",
         R"({"sellable": true, "returnValue": 7, )" + property + "}",
         {"Sells for @ddbe06|7 @ffffff|[icon_money.png]", "U_DETAIL_008@ff0000"}},
    };
    for (const Case& c : cases) {
        Lines expected = {"Pebble@ffffff", "U_ARTICLE+ADDITION_002@ffffff", "Round.@ffffff"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(record<PropertyVO>(c.json), 165)), expected)
            << c.what;
    }

    // An owned talisman food (type 15) shows its level and energy after its
    // description, a catalogue one does not.
    auto* food = record<PropertyVO>(R"({"type": 15, "tradable": true, )" + property + "}");
    ActorPropertyVO* stack = record<ActorPropertyVO>(R"({"id": 81, "level": 4, "energy": 77})");
    stack->setProperty(food);
    EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(stack, 165)),
              (Lines{"Pebble@ffffff", "U_ARTICLE+ADDITION_002@ffffff", "Round.@ffffff",
                     "U_DETAIL_003 @ddbe06|4Lv@ffffff", "U_DETAIL_004 @ddbe06|77 @ffffff"}));
    EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(food, 165)).size(), 3u);
}

TEST_F(DetailNodeTest, TheColumnIsLaidOutInItsWidth) {
    auto* property = record<PropertyVO>(R"({"articleType": 2, "name": "Pebble", "tradable": true,
        "description": "A long description that wraps over more than one line of the column."})");
    for (float width : {165.0f, 178.0f}) {
        ArticleDetailNode* node = DetailUtil::createArticleDetailNodeWithData(property, width);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->getDetailWidth(), width);
        // The paragraph: indented by 12, wrapped within the rest of the width.
        auto* paragraph =
            dynamic_cast<ce::CELabelTTFStroke*>(testing_support::findByText(node, property->getDescription()));
        ASSERT_NE(paragraph, nullptr);
        EXPECT_FLOAT_EQ(paragraph->convertToWorldSpace(engine::Point()).x, 12);
        EXPECT_FLOAT_EQ(paragraph->getDimensions().width, width - 12);
        EXPECT_GT(paragraph->getContentSize().height, 2 * 11) << "wrapped";
        EXPECT_LE(paragraph->getContentSize().width, width - 12);
    }
    // A span's right part ends at the width, its left part starts at 0.
    SkillDetailNode* skill =
        SkillDetailNode::createWithSkillVO(record<SkillVO>(R"({"name": "Strike", "type": 2})"), 178);
    engine::Node* kind = testing_support::findByText(skill, "U_DETAIL_020");
    ASSERT_NE(kind, nullptr);
    EXPECT_FLOAT_EQ(kind->convertToWorldSpace(engine::Point(kind->getContentSize().width, 0)).x, 178);
    EXPECT_FLOAT_EQ(testing_support::findByText(skill, "Strike")->convertToWorldSpace(engine::Point()).x, 0);
}

TEST_F(DetailNodeTest, SkillsShowConsumptionAndCooldownByType) {
    struct Case {
        int type;
        const char* kind;
        bool consumption;
        bool cooldown;
    };
    const Case cases[] = {{0, "U_DETAIL_021", false, true},
                          {1, "U_DETAIL_021", true, true},
                          {2, "U_DETAIL_020", false, true},
                          {3, "U_DETAIL_021", false, false}};
    for (const Case& c : cases) {
        const std::string json = R"({"name": "Strike", "level": 2, "description": "Hits.", "consume": "10 <mp> & more",
            "aiCooldown": 3, "type": )" + std::to_string(c.type) + "}";
        Lines expected = {"Strike@e67a9a|" + std::string(c.kind) + "@e67a9a", "U_DETAIL_032 2Lv@ffffff",
                          "Hits.@ffffff"};
        // The consumption text goes into the markup escaped, and shows as written.
        if (c.consumption) expected.push_back("U_DETAIL_034  @ddbe06|U_DETAIL_03310 <mp> & more@446afa");
        if (c.cooldown) expected.push_back("U_DETAIL_035  @ddbe06|3U_DETAIL_036@ffffff");
        EXPECT_EQ(linesOf(SkillDetailNode::createWithSkillData(record<SkillVO>(json), 165)), expected) << c.type;
        // A skill definition as figures carry it reads the same.
        EXPECT_EQ(linesOf(SkillDetailNode::createWithSkillData(record<Skill>(json), 165)), expected) << c.type;
    }
}

TEST_F(DetailNodeTest, AFiguresSkillSlotShowsWhatTheNextLevelNeeds) {
    const std::string current = R"({"name": "Strike", "level": 2, "type": 3})";
    const std::string next = R"({"name": "Strike", "level": 3, "type": 3, "minActorLevel": 12, "studyCost": 500})";
    const Lines currentHead = {"Strike@e67a9a|U_DETAIL_021@e67a9a", "U_DETAIL_032 2Lv@ffffff"};
    struct Case {
        int level;
        long long money;
        const char* levelLine;
        const char* costLine;
    };
    // Exactly the level and the cost suffice.
    for (const Case& c : {Case{12, 500, "U_DETAIL_031 12Lv@00ff00", "500 @00ff00|[icon_money.png]"},
                          Case{11, 499, "U_DETAIL_031 12Lv@ff0000", "500 @ff0000|[icon_money.png]"}}) {
        actorAt(c.level, c.money);
        ActorSkillVO* slot =
            record<ActorSkillVO>(R"({"id": 5, "skill": )" + current + R"(, "nextSkill": )" + next + "}");
        Lines expected = currentHead;
        expected.insert(expected.end(), {"U_DETAIL_037@ddbe06", c.levelLine, c.costLine});
        EXPECT_EQ(linesOf(SkillDetailNode::createWithSkillData(slot, 165)), expected) << c.level;
    }

    // Not learned yet: the first level is shown, and what it needs.
    actorAt(12, 500);
    EXPECT_EQ(linesOf(SkillDetailNode::createWithSkillData(
                  record<ActorSkillVO>(R"({"id": 5, "nextSkill": )" + next + "}"), 165)),
              (Lines{"Strike@e67a9a|U_DETAIL_021@e67a9a", "U_DETAIL_032 3Lv@ffffff", "U_DETAIL_038@ddbe06",
                     "U_DETAIL_031 12Lv@00ff00", "500 @00ff00|[icon_money.png]"}));
    // At the top level one line says so.
    Lines top = currentHead;
    top.push_back("U_DETAIL_030@ddbe06");
    EXPECT_EQ(linesOf(SkillDetailNode::createWithSkillData(
                  record<ActorSkillVO>(R"({"id": 5, "skill": )" + current + "}"), 165)),
              top);
}

TEST_F(DetailNodeTest, RecordsThatGiveNoColumn) {
    LogSink::clear();
    AssertState::reset();
    // Items: none, a record of another kind, and an owned piece or stack without its
    // definition (an unknown article id).
    EXPECT_EQ(DetailUtil::createArticleDetailNodeWithData(nullptr, 165), nullptr);
    EXPECT_EQ(DetailUtil::createArticleDetailNodeWithData(record<SkillVO>(R"({"name": "Strike"})"), 165), nullptr);
    EXPECT_EQ(AssertState::count(), 2);
    EXPECT_EQ(
        DetailUtil::createArticleDetailNodeWithData(record<ActorEquipmentVO>(R"({"id": 1, "articleId": 9999})"), 165),
        nullptr);
    EXPECT_TRUE(LogSink::contains("no equipment definition to describe", "ArticleDetailNode"));
    EXPECT_EQ(
        DetailUtil::createArticleDetailNodeWithData(record<ActorPropertyVO>(R"({"id": 1, "articleId": 9999})"), 165),
        nullptr);
    EXPECT_EQ(ArticleDetailNode::createWithPropertyData(record<ActorEquipmentVO>(kOwnedSword)->getEquipment(), 165),
              nullptr);
    EXPECT_EQ(AssertState::count(), 4);

    // Skills: none, another record, a slot without either level.
    EXPECT_EQ(SkillDetailNode::createWithSkillData(nullptr, 165), nullptr);
    EXPECT_EQ(SkillDetailNode::createWithSkillData(record<ActorEquipmentVO>(kOwnedSword), 165), nullptr);
    EXPECT_TRUE(LogSink::contains("not a skill record", "SkillDetailNode"));
    EXPECT_EQ(SkillDetailNode::createWithSkillData(record<ActorSkillVO>(R"({"id": 6})"), 165), nullptr);
    EXPECT_TRUE(LogSink::contains("a skill slot 6 without a level", "SkillDetailNode"));
    EXPECT_EQ(SkillDetailNode::createWithSkill(nullptr, 165), nullptr);
    EXPECT_EQ(AssertState::count(), 5);
}

TEST_F(DetailNodeTest, ARequirementPatternThatDoesNotFitShowsUnformatted) {
    useTexts(R"({"U_DETAIL_005": "Level %s"})");
    LogSink::clear();
    actorAt(40);
    auto* elixir = record<ActorPropertyVO>(R"({"id": 80, "articleId": 605})")->getArticle();
    EXPECT_EQ(linesOf(DetailUtil::createArticleDetailNodeWithData(elixir, 165))[4], "Level %s@00ff00");
    EXPECT_TRUE(LogSink::contains("U_DETAIL_005"));
}

}  // namespace
