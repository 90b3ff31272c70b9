// The feature gates of the realm and the item rules: which owned items may be used,
// worn by the player or a mercenary, sold without asking, fed to a talisman, and
// whether the party needs the refill after a battle. Definitions come from the
// fixture's local game database.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Models/CEObject.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/util/ArticleUtil.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/FunctionUtil.h"

using engine::LogSink;

namespace {

using item_test::ItemFixture;

// A player of profession 2 at level 20 in realm 1, with full hit and magic points.
std::string player(int realm = 1, int level = 20, int profession = 2, const std::string& more = "") {
    // `more` is put in just before the closing brace, so it must begin with a comma. The level's
    // hp and mp are the full values the current ones are measured against.
    return "{\"id\": 7, \"hp\": 100, \"mp\": 40, \"level\": {\"level\": " + std::to_string(level) +
           ", \"hp\": 100, \"mp\": 40}, \"profession\": {\"id\": " + std::to_string(profession) +
           "}, \"realm\": {\"id\": " + std::to_string(realm) + "}" + more + "}";
}

// A mercenary whose monster has that grade, level and attack type, with full points.
std::string mercenary(int grade, int level, int attackType = 1, int hp = 50, int mp = 20) {
    // The hp and mp given are the current points, while the monster's 50 and 20 are the full ones.
    // The defaults make a mercenary that needs no refill; an mp of 19 makes one that does.
    return "{\"id\": 301, \"hp\": " + std::to_string(hp) + ", \"mp\": " + std::to_string(mp) +
           ", \"mercenary\": {\"monster\": {\"hp\": 50, \"mp\": 20, \"grade\": " + std::to_string(grade) +
           ", \"level\": " + std::to_string(level) + ", \"attackType\": " + std::to_string(attackType) + "}}}";
}

std::string owned(int articleId, const std::string& more = "") {
    // The record id comes from the article id: 1201 gives 5000 + 201 = 5201. Articles equal in
    // their last three digits share an id, as 1001 and 2001 do with 5001. `more` must begin with a
    // comma here too.
    return "{\"id\": " + std::to_string(5000 + articleId % 1000) + ", \"articleId\": " + std::to_string(articleId) +
           more + "}";
}

// The refusal's key as the texts show it ("" when allowed; the keys of these
// messages have no text of their own in the fixture, so they show as themselves).
std::string verdict(const CheckResult& result) { return result.first ? "" : result.second; }

class ItemRulesTest : public ItemFixture {};

TEST_F(ItemRulesTest, RealmGatesOpenAtTheirThresholds) {
    // Asks all seven gates afresh on each call and writes one digit for each, so a whole realm is
    // compared as one string.
    auto opened = [] {
        std::string flags;
        for (bool open : {FunctionUtil::fitnessOpenFlag(), FunctionUtil::fightGroupOpenFlag(),
                          FunctionUtil::activityOpenFlag().first, FunctionUtil::arenaOpenFlag().first,
                          FunctionUtil::fbzbyOpenFlag().first, FunctionUtil::remakeOpenFlag().first,
                          FunctionUtil::refineOpenFlag().first}) {
            flags += open ? '1' : '0';
        }
        return flags;
    };
    // Has to come before the first holdActor, while there is no player to read a realm from.
    EXPECT_EQ(opened(), "0000000") << "no leading actor";
    // Fitness, fight group, activity, arena, fbzby, remake, refine.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "0000000"}, {2, "1110000"}, {3, "1111000"}, {4, "1111100"}, {5, "1111110"}, {6, "1111111"}, {11, "1111111"},
    };
    // Each realm from 2 to 6 opens at least one more gate and closes none. Realm 11 shows that a
    // gate stays open above its threshold and does not ask for that very realm.
    for (const auto& [realm, expected] : cases) {
        holdActor(player(realm));
        EXPECT_EQ(opened(), expected) << "realm " << realm;
        EXPECT_EQ(FunctionUtil::arenaOpenFlag().second, "") << "a gate has no message";
    }

    // Two conditions are tested at their limits. In realm 6 a monster of level 7 is refused and
    // one of level 8 is let through; in realm 5 the same level 8 is refused again.
    holdActor(player(6));
    EXPECT_FALSE(FunctionUtil::mercenaryTransformFlag(record<ActorMercenaryVO>(mercenary(3, 7))).first);
    EXPECT_TRUE(FunctionUtil::mercenaryTransformFlag(record<ActorMercenaryVO>(mercenary(3, 8))).first);
    EXPECT_FALSE(FunctionUtil::mercenaryTransformFlag(nullptr).first);
    holdActor(player(5));
    EXPECT_FALSE(FunctionUtil::mercenaryTransformFlag(record<ActorMercenaryVO>(mercenary(3, 8))).first);
}

TEST_F(ItemRulesTest, APropertyIsUsableUnfrozenAndFromItsLevel) {
    // Level 20 lies below the 30 that article 605 needs, so the frozen 605 breaks both rules at
    // once and shows which one is reported.
    holdActor(player(1, 20));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {owned(2001), ""},
        {owned(2001, ", \"frozen\": 1"), "U_FUNCTIONOPTION_001"},
        {owned(605), "U_FUNCTIONOPTION_002"},                         // needs level 30
        {owned(605, ", \"frozen\": 1"), "U_FUNCTIONOPTION_001"},      // frozen comes first
    };
    for (const auto& [item, expected] : cases) {
        EXPECT_EQ(verdict(FunctionUtil::checkPropertyUseable(record<ActorPropertyVO>(item))), expected) << item;
    }
    // Level 30 itself is enough; the needed level is a lower bound that counts as reached.
    holdActor(player(1, 30));
    EXPECT_EQ(verdict(FunctionUtil::checkPropertyUseable(record<ActorPropertyVO>(owned(605)))), "");

    // The log is cleared so that the line looked for can only come from the next call.
    LogSink::clear();
    // Compared as a whole result and not through verdict(): a refusal with an empty message would
    // look there like a permission.
    EXPECT_EQ(FunctionUtil::checkPropertyUseable(nullptr), CheckResult(false, ""));
    EXPECT_TRUE(LogSink::contains("checkPropertyUseable: no item"));
}

TEST_F(ItemRulesTest, TheMountChecksAnswerForTheirOwnKindOfPiece) {
    // One row of the table: a wearer, a piece and the answers of the three checks, where "" means
    // no objection.
    struct Case {
        const char* name;
        std::string wearer;  // a player's JSON starts with "P", a mercenary's with "M"
        int articleId;
        const char* ordinary;  // checkMountEquipment1
        const char* levels;    // checkMountEquipment2
        const char* trump;     // checkMountTrump
    };
    const std::string mine = "P" + player(1, 20, 2);
    const std::string mage = "P" + player(1, 20, 3);
    // Realm 0 lies just below the realm 1 of realmOne; the two differ in nothing else, so the
    // realm alone decides between their rows.
    const std::string lowRealm = "P" + player(0, 20, 1);
    const std::string realmOne = "P" + player(1, 20, 1);
    const std::string lowPlayer = "P" + player(1, 5, 2);
    const std::string grade4 = "M" + mercenary(4, 12, 1);
    const std::string grade5 = "M" + mercenary(5, 12, 1);
    const std::string young = "M" + mercenary(5, 3, 1);
    const std::string veteran = "M" + mercenary(5, 60, 1);
    // Every piece goes through all three checks, and a row expects at most one refusal. A check
    // has to let pass what is for another one to judge, so a caller needs all three for a full
    // answer.
    const std::vector<Case> cases = {
        {"a piece for professions 1 and 3 on profession 2", mine, 1001, "U_FUNCTIONOPTION_007", "", ""},
        {"a mage's staff on a mage", mage, 1302, "", "", ""},
        {"a piece for everybody", mine, 1004, "", "", ""},
        {"realm-bound, realm reached", realmOne, 1002, "", "", ""},
        {"realm-bound, realm not reached", lowRealm, 1002, "", "U_FUNCTIONOPTION_010", ""},
        {"level before realm", mine, 1101, "", "U_FUNCTIONOPTION_009", ""},
        {"an ornament on grade 4", grade4, 1301, "U_FUNCTIONOPTION_004", "", ""},
        {"an ornament on grade 5", grade5, 1301, "", "", ""},
        {"realm-bound on a mercenary of any level", veteran, 1002, "U_FUNCTIONOPTION_005", "", ""},
        {"the attack type is the mercenary's profession", grade5, 1001, "", "", ""},
        {"a mercenary's level is its monster's", young, 1001, "", "U_FUNCTIONOPTION_009", ""},
        {"a talisman on a mercenary", grade5, 1201, "", "", "U_FUNCTIONOPTION_003"},
        {"a talisman below its level", lowPlayer, 1201, "", "", "U_FUNCTIONOPTION_009"},
        {"a talisman on the player", mine, 1201, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FigureVO* figure = nullptr;
        // The first letter chooses how the rest is read, and substr(1) cuts it off before the JSON
        // is parsed.
        if (c.wearer[0] == 'P') {
            figure = holdActor(c.wearer.substr(1));
        } else {
            // A mercenary's row still holds an ordinary player, so the player of an earlier row
            // cannot influence the answer.
            holdActor(player());
            figure = record<ActorMercenaryVO>(c.wearer.substr(1));
        }
        auto* piece = record<ActorEquipmentVO>(owned(c.articleId));
        // Fatal, because the rules are read from the definition; an article id unknown to the
        // database would make the three answers below say nothing about them.
        ASSERT_NE(piece->getEquipment(), nullptr);
        EXPECT_EQ(verdict(FunctionUtil::checkMountEquipment1(piece, figure)), c.ordinary);
        EXPECT_EQ(verdict(FunctionUtil::checkMountEquipment2(piece, figure)), c.levels);
        EXPECT_EQ(verdict(FunctionUtil::checkMountTrump(piece, figure)), c.trump);
    }
}

TEST_F(ItemRulesTest, ASecondTalismanOfAKindIsRefused) {
    // Fire II worn in slot 12; the moon family is another kind.
    LeadingActorVO* actor = holdActor(player(1, 20, 2, ", \"mountedEquipments\": {\"12\": " + owned(1202) + "}"));
    // The table above accepts 1201 on a player of the same level, realm and profession, so this
    // refusal comes from the 1202 already worn. The same family is enough for it; the article ids
    // differ.
    auto* fire = record<ActorEquipmentVO>(owned(1201));
    auto* moon = record<ActorEquipmentVO>(owned(1211));
    EXPECT_EQ(verdict(FunctionUtil::checkMountTrump(fire, actor)), "U_FUNCTIONOPTION_008");
    EXPECT_EQ(verdict(FunctionUtil::checkMountTrump(moon, actor)), "");
}

TEST_F(ItemRulesTest, TheRefillIsNeededWhileAnybodyOfThePartyLacksPoints) {
    EXPECT_FALSE(FunctionUtil::checkAutoRefill()) << "no leading actor";
    const std::string full = mercenary(4, 12);
    // 19 of 20 magic points, the smallest lack there is.
    const std::string lacksMp = mercenary(4, 12, 1, 50, 19);
    // Joins the mercenaries into a JSON array behind a player with full points. An empty list
    // gives "[]", a party of the player alone.
    auto party = [&](const std::string& actorMore, const std::vector<std::string>& mercenaries) {
        std::string list;
        for (const std::string& m : mercenaries) list += (list.empty() ? "" : ", ") + m;
        return holdActor(player(1, 20, 2, actorMore + ", \"mercenaries\": [" + list + "]"));
    };
    party("", {full, full});
    EXPECT_FALSE(FunctionUtil::checkAutoRefill());
    party("", {});
    EXPECT_FALSE(FunctionUtil::checkAutoRefill());
    party("", {full, lacksMp});
    EXPECT_TRUE(FunctionUtil::checkAutoRefill()) << "one mercenary misses one magic point";
    // This player has no list of mercenaries at all, so the answer can only come from the 99 of
    // 100 hit points.
    holdActor("{\"hp\": 99, \"mp\": 40, \"level\": {\"level\": 20, \"hp\": 100, \"mp\": 40}}");
    EXPECT_TRUE(FunctionUtil::checkAutoRefill()) << "the player misses one hit point";

    // The walk ends, false, at an entry that is no figure.
    LeadingActorVO* actor = party("", {full});
    // The list becomes a full mercenary, a null entry and one lacking a point. The walk stops at
    // the second entry and never reaches the third, which would have made the answer true.
    actor->getMercenaries()->addObject(CENull::create());
    actor->getMercenaries()->addObject(record<ActorMercenaryVO>(lacksMp));
    EXPECT_FALSE(FunctionUtil::checkAutoRefill());
}

TEST_F(ItemRulesTest, SellingTalismansStrengthenedPiecesAndRareMaterialsAsksFirst) {
    // Article 1004 on its own is the measure: the rows built on it add one change each, and that
    // change alone turns the answer. Talisman 1201 is of level 1 too, so it is its kind that asks,
    // not its level.
    const std::vector<std::pair<std::string, bool>> cases = {
        {owned(1004), false},                                                      // a plain level-1 piece
        {owned(1003), true},                                                       // a definition of level 5
        {owned(1004, ", \"enhancementLevel\": 1"), true},                          // enhanced
        {owned(1004, ", \"enchantAttributes\": [{\"label\": \"+1\"}]"), true},     // enchanted
        {owned(1004, ", \"inlayAttributes\": [{\"label\": \"gem\"}]"), true},      // inlaid
        {owned(1201), true},                                                       // a talisman of level 1
        {owned(601), true}, {owned(602), true}, {owned(603), true},                // types 13, 6, 12
        {owned(501), false}, {owned(2001), false},                                 // types 5 and 1
    };
    for (const auto& [item, confirm] : cases) {
        // The kind of record follows from the article id: one starting with 1, such as 1004 or
        // 1201, is read as equipment, and 601, 501 or 2001 as a property. A new row must keep to
        // this numbering.
        auto* article = item.find("articleId\": 1") != std::string::npos
                            ? static_cast<ActorArticleVO*>(record<ActorEquipmentVO>(item))
                            : static_cast<ActorArticleVO*>(record<ActorPropertyVO>(item));
        EXPECT_EQ(ArticleUtil::checkSellConfirm(article), confirm) << item;
    }
    // With no article, or none that has a definition, there is nothing to judge, and the sale is
    // not held up by a question.
    EXPECT_FALSE(ArticleUtil::checkSellConfirm(nullptr));
    EXPECT_FALSE(ArticleUtil::checkSellConfirm(record<ActorEquipmentVO>(owned(9999)))) << "no definition";
}

TEST_F(ItemRulesTest, TalismansTakeInTheTalismansOfTheBagThenTheFoodOfThePropertyBag) {
    // The equipment bag mixes the talismans 1201 and 1211 with the ordinary piece 1001, and the
    // property bag holds 601 beside 602. Each bag thus has something to take and something to
    // leave.
    const std::string packs =
        ", \"packs\": {"
        "\"101\": {\"id\": 101, \"type\": 1, \"equipments\": {"
        "  \"5201\": {\"id\": 5201, \"articleId\": 1201}, \"5202\": {\"id\": 5202, \"articleId\": 1001},"
        "  \"5211\": {\"id\": 5211, \"articleId\": 1211}}},"
        "\"103\": {\"id\": 103, \"type\": 3, \"properties\": {"
        "  \"5601\": {\"id\": 5601, \"articleId\": 601, \"count\": 3}, \"5602\": {\"id\": 5602, \"articleId\": 602}}}}";
    holdActor(player(1, 20, 2, packs));
    // owned(1201) gets the id 5201, the same as the first talisman in the bag, so the list below
    // contains the very id that is being fed.
    auto* fed = record<ActorEquipmentVO>(owned(1201));
    // Keeps the order of the list, so the comparison also checks that the talismans come before
    // the properties.
    auto ids = [](const engine::Array* items) {
        std::vector<int> found;
        for (ActorArticleVO* item : engine::each<ActorArticleVO>(items)) found.push_back(item->getId());
        return found;
    };
    // 5202 is left out as an ordinary piece and 5602 because article 602 is no food.
    EXPECT_EQ(ids(EquipmentUtil::getInjectableArticle(fed)), (std::vector<int>{5201, 5211, 5601}))
        << "the talisman being fed is not taken out";

    // A player without any bag gives an empty list.
    holdActor(player(1, 20, 2, ", \"packs\": {}"));
    EXPECT_TRUE(ids(EquipmentUtil::getInjectableArticle(fed)).empty());
}

TEST_F(ItemRulesTest, SlotsMakeOrnamentsAndTalismansAndNoPieceIsAFingerRing) {
    auto* pendant = record<ActorEquipmentVO>(owned(1301))->getEquipment();
    auto* talisman = record<ActorEquipmentVO>(owned(1201))->getEquipment();
    EXPECT_TRUE(EquipmentUtil::isOrnamentType(pendant));
    EXPECT_FALSE(EquipmentUtil::isTrumpType(pendant));
    EXPECT_TRUE(EquipmentUtil::isTrumpType(talisman));
    // A null definition is answered with false and needs no check by the caller.
    EXPECT_FALSE(EquipmentUtil::isOrnamentType(nullptr));
    // The ids take in ordinary pieces, the talisman 1201 and the ornament 1301, and even the
    // ornament does not count as a ring.
    for (int id : {1001, 1003, 1101, 1201, 1301, 1303}) {
        EXPECT_FALSE(EquipmentUtil::isFingerRing(record<ActorEquipmentVO>(owned(id))->getEquipment())) << id;
    }
}

}  // namespace
