// The questions screens ask about the player's own figures: who they are, what they
// wear where, which slot a piece goes to, evolve kinds, skills, the star row of an
// enhanced piece, the gift bag, the fight-group state, and the mount shortcut, which
// asks the three mount checks and then the character screen.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Models/CEObject.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Skill.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "services/GameService.h"
#include "support/EngineFixture.h"

using engine::AssertState;

namespace {

using item_test::ItemFixture;
using testing_support::findByText;

// Worn pieces as a figure's JSON member, slot -> owned piece of that definition.
std::string mounted(const std::vector<std::pair<int, int>>& slots) {
    // Builds one member without outer braces, so callers wrap it in "{" and "}" or place it among
    // other members. The owned id is 7000 plus the slot: {{5, 1004}} gives "5": {"id": 7005,
    // "articleId": 1004}. An empty list still gives a valid empty object.
    std::string text = "\"mountedEquipments\": {";
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& [slot, articleId] = slots[i];
        // The comma goes in front of every entry but the first, so no trailing comma can spoil the
        // JSON.
        text += (i ? ", \"" : "\"") + std::to_string(slot) + "\": {\"id\": " + std::to_string(7000 + slot) +
                ", \"articleId\": " + std::to_string(articleId) + "}";
    }
    return text + "}";
}

// Adds two shorthands to the item fixture: one asks for a slot by definition id, the other reduces
// an array of pieces to owned ids that can be compared in one assertion.
class FigureQueriesTest : public ItemFixture {
protected:
    // Takes the id of an equipment definition, not of an owned piece; the definition is looked up
    // in GameDB before the slot is asked for.
    static int slotFor(int articleId, bool firstTaken, FigureVO* figure) {
        return GameUtil::getMountPositionByEquipment(GameDB::getInstance()->getEquipmentById(articleId), firstTaken,
                                                     figure);
    }
    // Keeps the array's order, so comparing the result with a vector checks the order of the
    // pieces as well as which ones came back.
    static std::vector<int> idsOf(const engine::Array* pieces) {
        std::vector<int> ids;
        for (ActorArticleVO* piece : engine::each<ActorArticleVO>(pieces)) ids.push_back(piece->getId());
        return ids;
    }
};

TEST_F(FigureQueriesTest, ATalismanGoesToTheFirstFreeOfTheFourTalismanSlots) {
    struct Case {
        std::vector<std::pair<int, int>> worn;
        bool firstTaken;
        int slot;
    };
    // With firstTaken false the answer is the first free slot: 11 and 12 worn gives 13, and four
    // worn falls back to 11. With firstTaken true it is the first occupied slot, so a lone piece
    // in 14 gives 14, and nothing worn again gives 11.
    const std::vector<Case> cases = {
        {{}, false, 11},
        {{{11, 1201}, {12, 1211}}, false, 13},
        {{{11, 1201}, {12, 1211}, {13, 1202}, {14, 1212}}, false, 11},  // all taken
        {{{14, 1212}}, true, 14},
        {{}, true, 11},  // none taken
    };
    for (const Case& c : cases) {
        LeadingActorVO* actor = holdActor("{" + mounted(c.worn) + "}");
        EXPECT_EQ(slotFor(1201, c.firstTaken, actor), c.slot) << c.worn.size() << " worn";
    }
    LeadingActorVO* actor = holdActor("{" + mounted({}) + "}");
    EXPECT_EQ(slotFor(1001, false, actor), 1) << "a weapon";
    EXPECT_EQ(slotFor(1301, false, actor), 6) << "an ornament";
    EXPECT_EQ(GameUtil::getMountPositionByEquipment(nullptr, false, actor), -1);
    // An empty definition with its position set by hand, which reaches the refusal without needing
    // such a piece in the database.
    EquipmentVO* odd = JsonObject::createEmpty<EquipmentVO>();
    odd->setPosition(8);
    EXPECT_EQ(GameUtil::getMountPositionByEquipment(odd, false, actor), -1) << "slots 7 to 9 take nothing";
}

TEST_F(FigureQueriesTest, WhatAFigureWearsAtAPosition) {
    // Slot 14 is listed before 12 on purpose, so the ordered result below is not just the input
    // order. Slot 8 is filled as well, so the empty answer for position 8 comes from the position
    // and not from a lack of pieces.
    LeadingActorVO* actor =
        holdActor("{" + mounted({{1, 1001}, {5, 1004}, {14, 1212}, {12, 1211}, {8, 1003}}) + "}");
    EXPECT_EQ(idsOf(GameUtil::getMountedEquipmnetsByPosition(1, actor)), std::vector<int>{7001});
    // Position 10 is asked for the talismans as a group, and it gathers what is worn in slots 11
    // to 14. The empty slots 11 and 13 leave no gaps in the result.
    EXPECT_EQ(idsOf(GameUtil::getMountedEquipmnetsByPosition(10, actor)), (std::vector<int>{7012, 7014}))
        << "slots 11 to 14 in order";
    EXPECT_TRUE(idsOf(GameUtil::getMountedEquipmnetsByPosition(2, actor)).empty());
    EXPECT_TRUE(idsOf(GameUtil::getMountedEquipmnetsByPosition(8, actor)).empty()) << "7, 8, 9 are no positions";
    EXPECT_TRUE(idsOf(GameUtil::getMountedEquipmnetsByPosition(1, nullptr)).empty());
}

TEST_F(FigureQueriesTest, TheOwnFiguresAndWhoWearsAPiece) {
    // Owned ids come from the slot alone, so the three figures must use different slots here. That
    // makes 7001 the actor's, 7005 the first mercenary's and 7006 the second's, and each id has
    // one wearer.
    LeadingActorVO* actor = holdActor(R"({"id": 7, )" + mounted({{1, 1001}}) +
                                      R"(, "mercenaries": [{"id": 301, )" + mounted({{5, 1004}}) +
                                      R"(}, {"id": 302, )" + mounted({{6, 1301}}) + "}]}");
    EXPECT_TRUE(GameUtil::isMyself(actor));
    EXPECT_FALSE(GameUtil::isMyself(record<LeadingActorVO>(R"({"id": 8})")));
    // The id matches the player's, but the figure is a monster, so an equal id alone is not
    // enough.
    EXPECT_FALSE(GameUtil::isMyself(record<MonsterVO>(R"({"id": 7})")));
    // 302 is the second mercenary in the list, so the search has to go past the first.
    EXPECT_TRUE(GameUtil::isMyMercenary(302));
    EXPECT_FALSE(GameUtil::isMyMercenary(303));

    EXPECT_EQ(GameUtil::getActorEquipmentMaster(7001), actor);
    FigureVO* wearer = GameUtil::getActorEquipmentMaster(7006);
    ASSERT_NE(wearer, nullptr);
    EXPECT_EQ(wearer->getId(), 302);
    EXPECT_EQ(GameUtil::getActorEquipmentMaster(7999), nullptr);
}

TEST_F(FigureQueriesTest, EvolveKindsFollowTheGradeAndTheUpNeidan) {
    struct Case {
        int grade, up, kind;
    };
    // Columns are grade, upNeidan and expected kind. An upNeidan of 1 or 2 gives kind 1 at grades
    // 1 and 3 but 0 at grade 4. At -1 the grade decides: 4 gives 2, 5 gives 3 and 6 gives 0.
    const std::vector<Case> cases = {
        {3, 2, 1}, {1, 1, 1}, {4, 2, 0}, {3, 0, 0}, {4, -1, 2}, {5, -1, 3}, {6, -1, 0},
    };
    for (const Case& c : cases) {
        // The two inputs sit at different depths: upNeidan on the mercenary definition, grade on
        // the monster inside it.
        auto* mercenary = record<ActorMercenaryVO>("{\"mercenary\": {\"upNeidan\": " + std::to_string(c.up) +
                                                   ", \"monster\": {\"grade\": " + std::to_string(c.grade) + "}}}");
        EXPECT_EQ(GameUtil::getMercenaryEvolveType(mercenary), c.kind) << "grade " << c.grade << ", up " << c.up;
    }
}

TEST_F(FigureQueriesTest, SkillsAreLookedForUpToTheFirstEntryThatIsNoSkill) {
    // The leading actor's skills are an object whose entries each wrap a skill, while a
    // mercenary's are a plain array on its monster. checkRoleHasSkill has to read both shapes.
    LeadingActorVO* actor = holdActor(R"({"skills": {"11": {"skill": {"code": "FIRE", "level": 3}}}})");
    EXPECT_TRUE(GameUtil::checkRoleHasSkill(actor, "FIRE", 3));
    EXPECT_FALSE(GameUtil::checkRoleHasSkill(actor, "FIRE", 4));
    auto* mercenary = record<ActorMercenaryVO>(
        R"({"mercenary": {"monster": {"skills": [{"code": "BITE", "level": 2}, {"code": "HOWL", "level": 1}]}}})");
    EXPECT_TRUE(GameUtil::checkRoleHasSkill(mercenary, "HOWL", 1));
    MonsterVO* monster = mercenary->getMercenary()->getMonster();
    // Stops the test on a null result, since the next line dereferences it.
    ASSERT_NE(GameUtil::getMonsterSkillByCode(monster, "BITE"), nullptr);
    EXPECT_EQ(GameUtil::getMonsterSkillByCode(monster, "BITE")->getLevel(), 2);
    EXPECT_FALSE(GameUtil::checkRoleHasSkill(monster, "BITE", 1)) << "a bare monster is neither kind";

    // The null entry goes in at index 1, between BITE and HOWL, and pushes HOWL to index 2. HOWL
    // is still in the list, but the lookup ends at the null entry, so both the monster query and
    // the mercenary check now miss it.
    monster->getSkills()->insertObject(CENull::create(), 1);
    EXPECT_EQ(GameUtil::getMonsterSkillByCode(monster, "HOWL"), nullptr);
    EXPECT_FALSE(GameUtil::checkRoleHasSkill(mercenary, "HOWL", 1));
}

TEST_F(FigureQueriesTest, MountingAsksTheChecksThenTheCharacterScreen) {
    // Level, profession, realm, grade and attack type are filled in so that the sword passes the
    // checks for both figures and the talisman for the actor.
    LeadingActorVO* actor = holdActor(
        R"({"id": 7, "level": {"level": 20}, "profession": {"id": 1}, "realm": {"id": 1},
            "mercenaries": [{"id": 301, "mercenary": {"monster": {"grade": 5, "level": 20, "attackType": 1}}}]})");
    auto* mercenary = static_cast<ActorMercenaryVO*>(actor->getMercenaries()->objectAtIndex(0));
    auto* sword = record<ActorEquipmentVO>(R"({"id": 5001, "articleId": 1001})");
    auto* talisman = record<ActorEquipmentVO>(R"({"id": 5201, "articleId": 1201})");

    GameUtil::checkAndMountEquipment(sword, actor);
    GameUtil::checkAndMountEquipment(sword, mercenary);
    GameUtil::checkAndMountEquipment(talisman, actor);
    // Each goes to the character screen, which sends its mount request.
    EXPECT_NE(ViewManager::getInstance()->cachedRoleInfoController(), nullptr);
    GameService* service = GameService::getInstance();
    // One parked request for each accepted call: sword on the actor, sword on the mercenary,
    // talisman on the actor.
    EXPECT_EQ(service->getParkedCount(), 3u);

    // A refusal is shown and nothing is asked.
    GameUtil::checkAndMountEquipment(talisman, mercenary);
    EXPECT_NE(findByText(nullptr, "U_FUNCTIONOPTION_003"), nullptr);
    // A missing figure or piece is tolerated, and the count below stays at 3 after these calls and
    // the refusal.
    GameUtil::checkAndMountEquipment(sword, nullptr);
    GameUtil::checkAndMountEquipment(nullptr, actor);
    EXPECT_EQ(service->getParkedCount(), 3u);
}

TEST_F(FigureQueriesTest, TheStarRowOfAnEnhancedPieceFollowsItsRecordsStepGradeAndStars) {
    // The frames must be in the cache before any row is built, because both the rows and the
    // expectations find them by name.
    for (const char* frame : {"icon_star_001.png", "icon_star_002.png", "icon_star_003.png", "icon_star_004.png",
                              "icon_star_001_none.png"}) {
        testing_support::addFrame(frame, 12, 12);
    }
    // Expectations compare the cached frame objects themselves, so the row must hold the very
    // frame registered under that name.
    auto frame = [](const char* name) { return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name); };
    struct Case {
        int level;
        const char* star;
        unsigned amount;
        const char* background;
    };
    // Level 3 shows one star of the second picture over a background of the first, the grade
    // below. Level 4 has a full ten, so the row moves on: no stars of the fourth picture over a
    // background of the third.
    const std::vector<Case> cases = {
        {0, "icon_star_001.png", 10, "icon_star_001.png"},       // step 0: ten of its grade
        {2, "icon_star_001.png", 2, "icon_star_001_none.png"},   // grade 1 has no lower picture
        {3, "icon_star_002.png", 1, "icon_star_001.png"},
        {4, "icon_star_004.png", 0, "icon_star_003.png"},        // ten stars: the next grade begins
    };
    for (const Case& c : cases) {
        // A new row for each level, so nothing set by the previous case can make this one pass.
        ce::CEStarLevel* stars = ce::CEStarLevel::createWithFrameName("icon_star_001.png", "icon_star_001.png", 10);
        ASSERT_NE(stars, nullptr);
        auto* piece = record<ActorEquipmentVO>("{\"articleId\": 1004, \"enhancementLevel\": " +
                                               std::to_string(c.level) + "}");
        GameUtil::setStarLevelWithAE(stars, piece);
        EXPECT_EQ(stars->getStarFrame(), frame(c.star)) << c.level;
        EXPECT_EQ(stars->getCurAmount(), c.amount) << c.level;
        EXPECT_EQ(stars->getBgFrame(), frame(c.background)) << c.level;
    }
    // None of the four levels may have raised an assert, which also means the count of 1 further
    // down belongs to level 9 alone.
    EXPECT_EQ(AssertState::count(), 0);

    // Starts from a second-grade star and an amount of 4, values that would show any change, to
    // prove that a level without a record leaves the row as it was.
    ce::CEStarLevel* stars = ce::CEStarLevel::createWithFrameName("icon_star_002.png", "icon_star_001.png", 10);
    stars->setCurAmount(4);
    GameUtil::setStarLevelWithAE(stars, record<ActorEquipmentVO>(R"({"articleId": 1004, "enhancementLevel": 9})"));
    EXPECT_EQ(AssertState::count(), 1) << "no record for the level";
    EXPECT_EQ(stars->getCurAmount(), 4u);
    EXPECT_EQ(stars->getStarFrame(), frame("icon_star_002.png"));
}

TEST_F(FigureQueriesTest, TheGiftBagAndTheFightGroupState) {
    // The pack holds two pieces, and the later one, 5604, is expected, so taking the first entry
    // would fail.
    holdActor(R"({"id": 7, "packs": {"103": {"id": 103, "type": 3, "properties": {
        "5601": {"id": 5601, "articleId": 601}, "5604": {"id": 5604, "articleId": 604}}}}})");
    ASSERT_NE(GameUtil::getCurrentGiftBag(), nullptr);
    EXPECT_EQ(GameUtil::getCurrentGiftBag()->getId(), 5604);

    GameData* data = GameData::getInstance();
    EXPECT_EQ(GameUtil::isStartBattle(), GameUtil::kNoGroup);
    EXPECT_FALSE(GameUtil::isFightGroup());
    // The leader's id equals the player's id 7, which makes the player the leader; with leader 9
    // below he is a plain member.
    data->setFightGroup(record<FightGroupVO>(R"({"id": 1, "leader": {"id": 7}})"));
    EXPECT_EQ(GameUtil::isStartBattle(), GameUtil::kGroupLeader);
    EXPECT_TRUE(GameUtil::isFightGroup());
    data->setFightGroup(record<FightGroupVO>(R"({"id": 2, "leader": {"id": 9}})"));
    EXPECT_EQ(GameUtil::isStartBattle(), GameUtil::kGroupMember);
    // GameData is reached through a shared instance, so the group is cleared rather than left set
    // after the test.
    data->setFightGroup(nullptr);
}

TEST_F(FigureQueriesTest, AMercenarysGrownEquipmentBlocksConsumingIt) {
    struct Case {
        const char* name;
        std::string mercenary;
        bool blocked;
    };
    // Rows three and four start from the same plain piece 1004 and add one trait each, enhancement
    // or an enchant attribute. The last row uses 1003, whose own level is enough to block. Any one
    // of the three traits suffices.
    const std::vector<Case> cases = {
        {"nothing worn", "{}", false},
        {"a plain level-1 piece", "{" + mounted({{5, 1004}}) + "}", false},
        {"an enhanced piece", R"({"mountedEquipments": {"5": {"articleId": 1004, "enhancementLevel": 1}}})", true},
        {"an enchanted piece",
         R"({"mountedEquipments": {"5": {"articleId": 1004, "enchantAttributes": [{"label": "+1"}]}}})", true},
        {"a piece above level 1", "{" + mounted({{2, 1003}}) + "}", true},
    };
    for (const Case& c : cases) {
        // The answer is a pair: the verdict and the text key to show, which is empty when nothing
        // blocks.
        const auto [blocked, message] =
            GameUtil::checkActorMercenaryEquipment(record<ActorMercenaryVO>(c.mercenary));
        EXPECT_EQ(blocked, c.blocked) << c.name;
        EXPECT_EQ(message, c.blocked ? "VC_EVOLVE_025" : "") << c.name;
    }
}

}  // namespace
