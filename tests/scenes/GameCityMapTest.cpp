// The building panel as the player meets it on the game scene: the building's
// pictures by its type, its NPCs shown at once or listed in order, the function
// icons of an NPC's mask, taps on icons and on empty space, the close button,
// the exchanges in the text line against the stand-in server, and what the
// panel keeps and forgets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildingPanelFixture.h"
#include "Models/model/Country.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameData.h"
#include "scenes/map/CityNpcItem.h"
#include "scenes/map/GameCityMap.h"
#include "session/ZQDialogView.h"

using engine::Point;
using map_testing::BuildingPanelFixture;
using map_testing::gameReply;
using testing_support::StandInReply;

namespace {

constexpr const char* kInn = "bld_xiqi_kezhan";  // type 3

class GameCityMapTest : public BuildingPanelFixture {
protected:
    // Starts the scene only if none is running, so one test can open building after building in
    // the same scene. The pointer is the scene's own: after a close and a frame the scene returns
    // null, and a pointer kept from before must not be used again.
    GameCityMap* open(const std::string& building) {
        if (!MultiLayerScene::instance()) startScene();
        MultiLayerScene::instance()->doShowBuildingViewByID(building);
        stepFrames(2);
        return MultiLayerScene::instance()->ai_doGetCityMap();
    }
    // The function types of the icons shown, from the lowest up, with their places.
    static std::vector<std::pair<int, Point>> icons(GameCityMap* panel) {
        std::vector<std::pair<int, Point>> found;
        // Walks the panel's own array, whose order is from the lowest icon to the highest; the
        // expected type lists depend on that order. The cast is unchecked, so anything but a
        // button in this array would break it.
        for (engine::Object* icon : *panel->getFunctionButton()) {
            auto* button = static_cast<ce::CEButton*>(icon);
            found.emplace_back(button->getUserValue(), button->getPosition());
        }
        return found;
    }
    void tapIcon(GameCityMap* panel, int type) {
        engine::Node* icon = panel->mask_getFunItemSpriteById(type);
        // ASSERT_NE returns from the function it stands in, which works only in a void one. A
        // missing icon therefore ends this helper before the null node is used, but the calling
        // test runs on to its next line.
        ASSERT_NE(icon, nullptr) << "no icon of function " << type;
        tap(testing_support::worldCentre(icon));
    }
    static std::string text(GameCityMap* panel) { return panel->getTextLine()->getString(); }
    static bool shown(GameCityMap* panel, GameCityMap::AnswerItem item) {
        // An item's own flag says nothing about a hidden menu around it, so both are asked: an
        // answer counts as shown when the menu and the item are visible.
        return panel->getAnswerMenu()->isVisible() && panel->getAnswerItem(item)->isVisible();
    }
};

TEST_F(GameCityMapTest, TheBuildingTypeChoosesTheSheetAndTheBannerAndTheOldSheetGoes) {
    struct Case {
        const char* building;
        int type;
        const char* sheet;
        const char* banner;  // "" for none
    };
    // The order of the rows matters, as each building is compared with the sheet of the one
    // before. The sheets run 12, 12, 20, 1, 1, 3, so changes and repeats both occur. An id that is
    // not known falls back to type 1, and so does a known-looking id with "_2" behind it. Type 90
    // is the row with a sheet but no banner.
    const Case cases[] = {
        {"bld_xiqi_wuguandi", 13, "CityItem12", "city13.png"},
        {"bld_jmg_molihai", 90, "CityItem12", ""},
        {"bld_ctg_haiyan", 21, "CityItem20", "city21.png"},
        {"bld_nowhere_known", 1, "CityItem1", "city1.png"},
        {"bld_xiqi_zhuangbeidian_2", 1, "CityItem1", "city1.png"},  // compared whole
        {kInn, 3, "CityItem3", "city3.png"},
    };
    std::string previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        EXPECT_EQ(GameCityMap::doGetTypeByMapId(c.building), c.type);
        GameCityMap* panel = open(c.building);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(ZQPublicCtrl::getInstance()->getCurrentCitySrc(), c.sheet);
        EXPECT_EQ(dumpLines("frame=\"" + std::string(c.sheet) + ".jpg\"").size(), 1u) << dump();
        // Searches for the lower-case prefix, which finds the banners and leaves out the sheets,
        // whose names start with "CityItem". For type 90 the count has to be 0 although its sheet
        // is on show.
        EXPECT_EQ(dumpLines("frame=\"city").size(), *c.banner ? 1u : 0u);
        if (*c.banner) { EXPECT_EQ(dumpLines(std::string("frame=\"") + c.banner + "\"").size(), 1u); }
        // The first row has no predecessor, and two neighbours with the same sheet must not ask
        // for it to be gone. The check therefore runs three times: 12 is gone once 20 is up, 20
        // once 1 is up, and 1 once 3 is up.
        if (!previous.empty() && previous != c.sheet) {
            EXPECT_FALSE(hasFrame(previous + ".jpg")) << "the previous building's sheet is unloaded";
        }
        previous = c.sheet;
        tap(testing_support::worldCentre(panel->getCloseButton()));
        stepFrames(1);
        ASSERT_EQ(MultiLayerScene::instance()->ai_doGetCityMap(), nullptr);
        EXPECT_TRUE(hasFrame(previous + ".jpg")) << "the last sheet stays until another building needs another";
    }
}

TEST_F(GameCityMapTest, OneNpcShowsItsFunctionsAtOnceUnlessTheTypeListsEveryNpc) {
    // Both NPCs are in the town throughout, one in each building, so each panel has to pick out
    // its own by the building id at the front of the place text.
    setTownNpcs({map_testing::BuildingPanelFixture::npc(1, std::string(kInn) + ",2", 1),
                 map_testing::BuildingPanelFixture::npc(2, "bld_jmg_molihai,1", 1)});
    GameCityMap* inn = open(kInn);
    ASSERT_NE(inn, nullptr);
    EXPECT_EQ(inn->getPanelMode(), GameCityMap::kSingleNpc);
    ASSERT_NE(inn->getCurrentNpc(), nullptr);
    EXPECT_EQ(inn->getCurrentNpc()->getId(), 1);
    EXPECT_EQ(testing_support::findAllByClass<CityNpcItem>(inn).size(), 0u);
    EXPECT_EQ(icons(inn).size(), 1u);
    inn->menuCloseCallback(nullptr);

    GameCityMap* hall = open("bld_jmg_molihai");
    ASSERT_NE(hall, nullptr);
    // This hall is of type 90, which lists its NPCs even when there is just one. Nobody is chosen
    // yet, so there is no current NPC and no icon until a portrait is tapped.
    EXPECT_EQ(hall->getPanelMode(), GameCityMap::kNpcList);
    EXPECT_EQ(hall->getCurrentNpc(), nullptr);
    ASSERT_NE(hall->mask_getNpcSpriteById(2), nullptr);
    EXPECT_EQ(hall->mask_getNpcSpriteById(2)->getPosition(), Point(40, map_testing::kDesignHeight - 60));
    EXPECT_TRUE(icons(hall).empty());
    hall->menuCloseCallback(nullptr);

    // A building nobody stands in: its picture, no icons, no functions.
    GameCityMap* empty = open("bld_xiqi_minju");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPanelMode(), GameCityMap::kSingleNpc);
    EXPECT_EQ(empty->getCurrentNpc(), nullptr);
    EXPECT_TRUE(icons(empty).empty());
}

TEST_F(GameCityMapTest, TheListIsOrderedByTheNumberAfterTheFirstComma) {
    // The NPCs arrive in the order 1, 2, 3, the reverse of the expected one, so a list left
    // unsorted would fail. In ",3,9" the number 3 counts and the 9 is ignored.
    setTownNpcs({npc(1, std::string(kInn) + ",3,9", 1), npc(2, std::string(kInn) + ",1", 1), npc(3, kInn, 1),
                 npc(4, "bld_xiqi_minju,0", 1)});
    GameCityMap* panel = open(kInn);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPanelMode(), GameCityMap::kNpcList);
    EXPECT_EQ(panel->mask_getNpcSpriteById(4), nullptr) << "another building's NPC";
    const int expected[] = {3, 2, 1};  // no comma (0), 1, 3
    for (int i = 0; i < 3; ++i) {
        engine::Node* icon = panel->mask_getNpcSpriteById(expected[i]);
        ASSERT_NE(icon, nullptr);
        // Portraits stand 60 apart from x = 40: NPC 3 at 40, NPC 2 at 100 and NPC 1 at 160.
        EXPECT_EQ(icon->getPosition().x, 40 + 60 * i) << "NPC " << expected[i];
    }
    EXPECT_EQ(GameCityMap::npcOrderOf("a,x7,1"), 0) << "no number counts 0";
    EXPECT_EQ(GameCityMap::npcOrderOf("a,-2"), -2);
}

TEST_F(GameCityMapTest, TheMaskIsReadBitByBitWithBitOneForTalk) {
    struct Case {
        int mask;
        std::vector<int> types;  // from the lowest icon up
    };
    // Bit n gives the icon of type n, except that bits 0 and 1 both stand for talk, type 0, and
    // share one icon. Higher types come first and so stand lowest: 0b101 gives type 2 and above it
    // talk.
    const Case cases[] = {
        {0b10, {0}},           // bit 1 alone: the talk icon
        {0b101, {2, 0}},       // bits 0 and 2: type 2 lowest
        {0b11, {0}},           // bits 0 and 1: one talk icon
        {(1 << 15) | (1 << 3), {15, 3}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        setTownNpcs({npc(1, kInn, c.mask)});
        GameCityMap* panel = open(kInn);
        ASSERT_NE(panel, nullptr);
        const auto shown = icons(panel);
        ASSERT_EQ(shown.size(), c.types.size());
        for (size_t n = 0; n < shown.size(); ++n) {
            EXPECT_EQ(shown[n].first, c.types[n]);
            // Icons are stacked upwards in steps of 34 from a base of 85, so the first stands at y
            // = 119 and the second at y = 153. The next line checks that the lookup by type and
            // the array give the same object.
            EXPECT_EQ(shown[n].second, Point(20, 85 + 34 * (n + 1)));
            EXPECT_EQ(panel->mask_getFunItemSpriteById(c.types[n]), panel->getFunctionButton()->objectAtIndex(n));
        }
        panel->menuCloseCallback(nullptr);
        stepFrames(1);
    }
    // A mask with the top bit set is no negative number: every bit counts once.
    EXPECT_EQ(GameCityMap::functionTypesOf(static_cast<int>(0x80000004u)), (std::vector<int>{31, 2}));
    // All 32 bits are set, and bits 0 and 1 merge into one talk icon, which leaves 31 types.
    EXPECT_EQ(GameCityMap::functionTypesOf(-1).size(), 31u);
}

TEST_F(GameCityMapTest, InAListATapOnEmptySpaceTakesTheIconsAwayButNotForOneNpc) {
    setTownNpcs({npc(1, std::string(kInn) + ",1", 0b101), npc(2, std::string(kInn) + ",2", 1 << 14)});
    GameCityMap* panel = open(kInn);
    ASSERT_NE(panel, nullptr);
    ZQAI* ai = ZQAI::getAI();
    // The hook counters keep running, so the count before the taps is kept and the later check
    // compares the difference.
    const unsigned selections = ai->hookCalls("maskCall_SelectNpcByBLD");

    auto* first = static_cast<CityNpcItem*>(panel->mask_getNpcSpriteById(1));
    auto* second = static_cast<CityNpcItem*>(panel->mask_getNpcSpriteById(2));
    tap(testing_support::worldCentre(first));
    EXPECT_EQ(panel->getCurrentNpc()->getId(), 1);
    EXPECT_EQ(icons(panel).size(), 2u);
    EXPECT_TRUE(first->getSelectionFrame()->isVisible());
    EXPECT_FALSE(panel->isIconTouched()) << "cleared when the touch ended";
    EXPECT_EQ(ai->hookCalls("maskCall_SelectNpcByBLD"), selections + 1);

    tap(testing_support::worldCentre(second));
    EXPECT_EQ(panel->getCurrentNpc()->getId(), 2);
    ASSERT_EQ(icons(panel).size(), 1u);
    EXPECT_EQ(icons(panel)[0].first, 14);
    EXPECT_FALSE(first->getSelectionFrame()->isVisible());
    EXPECT_TRUE(second->getSelectionFrame()->isVisible());

    tapIcon(panel, 14);
    EXPECT_EQ(text(panel), "Take the task?");
    // This point lies away from the icons at x = 20 and from the portraits near the top. The tap
    // undoes the choice as a whole, with icons, text, answers and selection frame, but leaves the
    // panel open.
    tap(Point(300, 200));
    EXPECT_TRUE(icons(panel).empty());
    EXPECT_EQ(text(panel), "");
    EXPECT_FALSE(panel->getAnswerMenu()->isVisible());
    EXPECT_FALSE(second->getSelectionFrame()->isVisible());
    panel->menuCloseCallback(nullptr);
    stepFrames(1);

    setTownNpcs({npc(1, kInn, 0b101)});
    GameCityMap* single = open(kInn);
    tap(Point(300, 200));
    // A panel for one NPC has no portraits, so there would be nothing to tap to bring the icons
    // back.
    EXPECT_EQ(icons(single).size(), 2u) << "one NPC keeps its icons";
}

TEST_F(GameCityMapTest, AutoPlaysBuildingStepHoldsTheCloseButtonAndTheIcons) {
    setTownNpcs({npc(1, std::string(kInn) + ",1", 1), npc(2, std::string(kInn) + ",2", 1)});
    GameCityMap* panel = open(kInn);
    ASSERT_NE(panel, nullptr);
    ZQAI* ai = ZQAI::getAI();
    EXPECT_TRUE(ai->getIsCityNpc());
    stepSeconds(0.4f);
    EXPECT_EQ(ai->hookCalls("aiCallBack_BldMapLink"), 1u) << "0.3 s after the panel came";

    // The hold needs auto-play running and its step set to the building. Either tap that follows
    // is swallowed: no NPC is chosen, the panel stays, and the close hook is not called.
    ai->setIsAIStart(true);
    ai->StepType = ZQAI::kBuilding;
    tap(testing_support::worldCentre(panel->mask_getNpcSpriteById(1)));
    EXPECT_EQ(panel->getCurrentNpc(), nullptr) << "the player's choice waits for auto-play";
    // Worked out once while the panel stands, and used for the refused tap here and for the
    // accepted one at the end.
    const Point close = testing_support::worldCentre(panel->getCloseButton());
    tap(close);
    EXPECT_EQ(MultiLayerScene::instance()->ai_doGetCityMap(), panel);
    EXPECT_EQ(ai->hookCalls("maskCall_CloseCityBLD"), 0u);

    // Auto-play's own choice goes through, and so does its talk.
    panel->ai_doShowFunctionIF(panel->mask_getNpcSpriteById(2) ? static_cast<CityNpcItem*>(
                                                                     panel->mask_getNpcSpriteById(2))->getCityMapNpc()
                                                               : nullptr,
                               14);
    EXPECT_EQ(panel->getCurrentNpc()->getId(), 2);
    EXPECT_TRUE(shown(panel, GameCityMap::kAcceptRepeatTask));
    EXPECT_EQ(ai->hookCalls("aiCallBack_NPCActionEnd"), 1u);

    // Auto-play is still on; changing the step alone releases the close button.
    ai->StepType = 2;
    tap(close);
    stepFrames(1);
    EXPECT_EQ(MultiLayerScene::instance()->ai_doGetCityMap(), nullptr);
    EXPECT_EQ(ai->hookCalls("maskCall_CloseCityBLD"), 1u);
    EXPECT_FALSE(ai->getIsCityNpc());
}

TEST_F(GameCityMapTest, JoiningTheCountryAsksRefusesOrSendsByLevelAndCountry) {
    struct Case {
        const char* who;
        std::string actor;  // members of the leading actor
        const char* question;
        bool asked;
    };
    // The member texts begin with a comma because they are put behind other members of the actor.
    // A missing country and country 0 both count as none. Level 9 is still asked the question, and
    // the refusal comes only after the answer.
    const Case cases[] = {
        {"no country", R"(,"level":{"level":12})", "Join Xiqi?", true},
        {"country 0", R"(,"level":{"level":12},"country":{"id":0,"name":"none"})", "Join Xiqi?", true},
        {"the same", R"(,"level":{"level":12},"country":{"id":2,"name":"Xiqi"})", "You serve us already.", false},
        {"another", R"(,"level":{"level":12},"country":{"id":3,"name":"Chaoge"})", "You serve another land.", false},
        {"too young", R"(,"level":{"level":9})", "Join Xiqi?", true},
    };
    setTownNpcs({npc(1, kInn, 1 << 15, R"(,"country":{"id":2,"name":"Xiqi"})")});
    replyGame("naturalize", StandInReply::ok(gameReply(0, R"({"id":2,"name":"Xiqi"})")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        setLeadingActor(c.actor);
        GameCityMap* panel = open(kInn);
        ASSERT_NE(panel, nullptr);
        tapIcon(panel, GameCityMap::kJoinCountryFunction);
        EXPECT_EQ(text(panel), c.question);
        EXPECT_EQ(shown(panel, GameCityMap::kJoinCountry), c.asked);
        EXPECT_TRUE(shown(panel, GameCityMap::kLeave));
        if (c.asked) {
            // Requests of earlier rows stay in the list, so the count is taken before the tap. One
            // reply set before the loop serves both rows that send a request.
            const size_t sent = gameRequests("naturalize").size();
            tap(testing_support::worldCentre(panel->getAnswerItem(GameCityMap::kJoinCountry)));
            ASSERT_TRUE(waitForReplies());
            // Compared as a string, since comparing two character pointers would compare
            // addresses. At level 9 the join item goes away, but the menu stays up so that the
            // player can still leave.
            if (std::string(c.who) == "too young") {
                EXPECT_EQ(gameRequests("naturalize").size(), sent) << "no request below level 10";
                EXPECT_EQ(text(panel), "Come back at level 10.");
                EXPECT_FALSE(panel->getAnswerItem(GameCityMap::kJoinCountry)->isVisible());
            } else {
                ASSERT_EQ(gameRequests("naturalize").size(), sent + 1);
                EXPECT_EQ(gameRequests("naturalize").back().field("countryId"), "2");
                EXPECT_EQ(text(panel), "Welcome to Xiqi.");
                ASSERT_NE(GameData::getInstance()->getLeadingActor()->getCountry(), nullptr);
                EXPECT_EQ(GameData::getInstance()->getLeadingActor()->getCountry()->getId(), 2);
            }
            EXPECT_TRUE(panel->getAnswerMenu()->isVisible());
        }
        // The leave item goes back to the NPC's greeting.
        tap(testing_support::worldCentre(panel->getAnswerItem(GameCityMap::kLeave)));
        EXPECT_EQ(text(panel), "Be welcome.");
        EXPECT_FALSE(panel->getAnswerMenu()->isVisible());
        panel->menuCloseCallback(nullptr);
        stepFrames(1);
    }
}

TEST_F(GameCityMapTest, ARefusedJoinOffersItAgainAndATransportFaultOnlyBringsTheMenuBack) {
    setLeadingActor(R"(,"level":{"level":12})");
    setTownNpcs({npc(1, kInn, 1 << 15, R"(,"country":{"id":2,"name":"Xiqi"})")});
    // The exchange itself succeeds, but the reply carries code 3 instead of 0, which the panel
    // takes as a refusal: it says so, offers the join again and leaves the actor without a
    // country.
    replyGame("naturalize", StandInReply::ok(gameReply(3)));
    GameCityMap* panel = open(kInn);
    ASSERT_NE(panel, nullptr);
    tapIcon(panel, GameCityMap::kJoinCountryFunction);
    tap(testing_support::worldCentre(panel->getAnswerItem(GameCityMap::kJoinCountry)));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(text(panel), "It did not work.");
    EXPECT_TRUE(shown(panel, GameCityMap::kJoinCountry));
    EXPECT_EQ(GameData::getInstance()->getLeadingActor()->getCountry(), nullptr);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);

    // Now the exchange fails before there is a game reply to read. The text would look the same
    // after a second refusal, so what counts is that the menu is back and the loading message
    // gone.
    replyGame("naturalize", StandInReply::withStatus(500));
    tap(testing_support::worldCentre(panel->getAnswerItem(GameCityMap::kJoinCountry)));
    ASSERT_TRUE(waitForReplies());
    EXPECT_TRUE(panel->getAnswerMenu()->isVisible());
    EXPECT_EQ(text(panel), "It did not work.") << "the text line stays as it was";
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
}

TEST_F(GameCityMapTest, TalkOpensTheDialogWithItsLinesOrGreetsWithout) {
    setTownNpcs({npc(1, kInn, 1)});
    GameCityMap* panel = open(kInn);
    ASSERT_NE(panel, nullptr);
    ZQAI* ai = ZQAI::getAI();

    const unsigned faults = ai->hookCalls("aiCallBack_ShowCityNpcDialogFault");
    // Held, so that the wait can be seen however fast the reply comes.
    replyGame("npcDialogs", StandInReply::ok(gameReply(0, "[]")).heldUntilReleased());
    tapIcon(panel, GameCityMap::kTalk);
    // The loading message can be checked only between the arrival of the request and the release
    // of the reply, so the test waits for the request and not for the replies.
    ASSERT_TRUE(waitFor([this] { return gameRequests("npcDialogs").size() == 1; }));
    EXPECT_NE(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gameRequests("npcDialogs").size(), 1u);
    // The request names the NPC itself, 101, and not the town entry that places it, whose id is 1
    // and is what getCurrentNpc()->getId() returns.
    EXPECT_EQ(gameRequests("npcDialogs")[0].field("npcId"), "101");
    EXPECT_EQ(text(panel), "Be welcome.");
    EXPECT_EQ(MultiLayerScene::instance()->ai_doGetDialogView(), nullptr);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    EXPECT_EQ(ai->hookCalls("aiCallBack_ShowCityNpcDialogFault"), faults) << "fetched, only empty";

    replyGame("npcDialogs", StandInReply::withStatus(500));
    tapIcon(panel, GameCityMap::kTalk);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(ai->hookCalls("aiCallBack_ShowCityNpcDialogFault"), faults + 1);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);

    replyGame("npcDialogs", StandInReply::ok(gameReply(0, R"([{"id":5,"topic":"The old road"}])")));
    tapIcon(panel, GameCityMap::kTalk);
    ASSERT_TRUE(waitForReplies());
    ZQDialogView* dialog = MultiLayerScene::instance()->ai_doGetDialogView();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getObjType(), 1);
    EXPECT_EQ(MultiLayerScene::instance()->ai_doGetCityMap(), panel) << "the panel stays under the dialog";
}

TEST_F(GameCityMapTest, TheChosenNpcOutlivesTheMapDescriptionAndAClosedPanelHearsNoReply) {
    // The mask gives talk and function 5. The description "3" does not match the actor's
    // profession 2, so the profession check turns the player away.
    setTownNpcs({npc(1, kInn, 1 | (1 << 5), R"(,"description":"3")")});
    setLeadingActor(R"(,"profession":{"id":2})");
    GameCityMap* panel = open(kInn);
    ASSERT_NE(panel, nullptr);
    // The hub's description is replaced (a map push, a refresh): the panel still
    // acts for the NPC it shows.
    setTownNpcs({});
    tapIcon(panel, GameCityMap::kProfessionCheck);
    EXPECT_EQ(text(panel), "Only my own disciples.");
    replyGame("npcDialogs", StandInReply::ok(gameReply(0, "[]")).heldUntilReleased());
    tapIcon(panel, GameCityMap::kTalk);
    ASSERT_TRUE(waitFor([this] { return gameRequests("npcDialogs").size() == 1; }));
    EXPECT_EQ(gameRequests("npcDialogs")[0].field("npcId"), "101");

    // Closed while the talk is under way: the reply calls nobody, the loading
    // message goes with the panel.
    panel->menuCloseCallback(nullptr);
    stepFrames(1);
    // The loading message hangs on the running scene and not on the panel, so it would stay up if
    // closing the panel did not remove it.
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(MultiLayerScene::instance()->ai_doGetDialogView(), nullptr);
}

}  // namespace
