// The game scene as the player meets it: the map change behind the 1.0 s curtain
// on the engine clock (read off the scene dump), the entry once per map, the
// change from the world map, what entering a map opens, the music's fade-in, the
// auto-fight countdown, the panels and overlays it hosts, and the requests it
// forgets when it goes.

#include <gtest/gtest.h>

#include <string>

#include "MapSceneFixture.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/NPCTaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "scenes/map/GameCityMap.h"
#include "scenes/map/WorldMap.h"
#include "session/ZQAI.h"
#include "session/ZQDialogView.h"
#include "session/ZQMaskView.h"

using engine::Point;
using map_testing::gameReply;
using map_testing::MapSceneFixture;
using map_testing::PostCounter;
using testing_support::StandInReply;

namespace {

class MultiLayerSceneTest : public MapSceneFixture {
protected:
    // Looked up on each call, so a test holds no controller pointer of its own while scenes come
    // and go.
    MainUIController* main() const { return ViewManager::getInstance()->getMainUIController(); }
};

TEST_F(MultiLayerSceneTest, AMapChangeRunsBehindTheCurtainOnTheEngineClock) {
    PostCounter entered("NFN_MAP_SCENE_ENTERED");
    MultiLayerScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(entered.posts, 1) << "the first appearance enters the map";
    EXPECT_EQ(curtainLine(), "");
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();

    // Cell 2,3 comes back below as the start cell of the new map. The last argument is false for a
    // change that does not come from the world map; the world map test passes true and gets no
    // fade.
    hub->doChangeMapByMapID("field", 2, 3, false);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gameRequests("enterMap").size(), 1u);
    EXPECT_EQ(gameRequests("enterMap")[0].field("baseMapId"), "field");
    // Accepted: the curtain comes, fully transparent, with a tip below it.
    const std::string coming = curtainLine();
    // The line is empty while the dump holds no curtain, as just before the change. The blanks
    // around z=9 below keep the search from matching a node at z=90.
    ASSERT_NE(coming, "");
    EXPECT_NE(coming.find(" z=9 "), std::string::npos);
    EXPECT_NE(coming.find("opacity=0 "), std::string::npos) << coming;
    EXPECT_EQ(dumpLines(" tag=333 z=9 ").size(), 1u);
    // The flag is also true during a plain change with no world map on screen, and it only drops
    // once the curtain has gone at the end of the test.
    EXPECT_TRUE(scene->getWorldMapOpen());
    // The hub names the new map as soon as the change is accepted, while the layer still shows the
    // old grid. The two agree again only after the description has arrived.
    EXPECT_EQ(hub->getCurrentMapID(), "field");
    EXPECT_EQ(hub->getLoadingType(), 1);

    stepSeconds(0.5f);
    // Half of 255 is 127.5. Searching for the prefix opacity=12 accepts 120 to 129, so a frame
    // more or less around the half second does not fail the check.
    EXPECT_NE(curtainLine().find("opacity=12"), std::string::npos) << "half way: " << curtainLine();
    EXPECT_EQ(scene->getGameLayer()->getGridColumns(), 10) << "the old map stands behind the curtain";
    stepSeconds(0.5f);
    // Closed: the old map is gone, the new map's package and description follow.
    EXPECT_EQ(curtainLine().find("opacity="), std::string::npos) << curtainLine();
    // Zero columns is the state between two maps: the old grid has been dropped and the new one,
    // eight columns wide, is built only from the description's reply.
    EXPECT_EQ(scene->getGameLayer()->getGridColumns(), 0);
    // Two waits are needed: the first until the request has been recorded, the second until its
    // reply has been taken. The second alone would say nothing about a request not yet sent.
    ASSERT_TRUE(waitFor([this] { return gameRequests("mapInfo").size() == 1; }));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(gameRequests("mapInfo")[0].field("mapId"), "field");
    EXPECT_EQ(gameRequests("mapInfo")[0].field("fresh"), "false");

    GameLayer* layer = scene->getGameLayer();
    EXPECT_EQ(layer->getGridColumns(), 8);
    EXPECT_EQ(layer->getStartCell(), Point(2, 3));
    EXPECT_EQ(layer->getBulidList()->count(), 2u) << "its exit and the player already there";
    EXPECT_EQ(entered.posts, 2);
    EXPECT_EQ(dumpLines(" tag=333 ").size(), 0u) << "the tip goes at once";
    // The curtain fades out over 1.0 s and then goes.
    stepSeconds(0.5f);
    EXPECT_NE(curtainLine().find("opacity=12"), std::string::npos) << curtainLine();
    EXPECT_TRUE(scene->getWorldMapOpen());
    // Slightly more than the remaining half second, so that rounding in the frame steps cannot
    // leave the curtain one frame short of its end.
    stepSeconds(0.52f);
    EXPECT_EQ(curtainLine(), "");
    EXPECT_FALSE(scene->getWorldMapOpen());
    EXPECT_EQ(entered.posts, 2) << "entered once per map";
}

TEST_F(MultiLayerSceneTest, ARefusedMapFileShowsItsFailureOnTheGameSceneOnceItRuns) {
    // Built while the loading scene still runs, the game scene shows the failure
    // when it appears, not on the scene that goes.
    writeFile("town.plist", "<plist><dict><key>maparray</key><string>no map</string></dict></plist>");
    // Building and running are kept apart here so that the scene still on screen can be checked in
    // between: the map file is refused during the build, yet no message may appear there.
    engine::Scene* game = MultiLayerScene::scene();
    EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
    runScene(game);
    EXPECT_TRUE(MultiLayerScene::instance()->getGameLayer()->isMapRefused());
    EXPECT_TRUE(messageShows("M_ZQPUBLICCTRL_001"));
}

// A second onChangeMapEnter without a reset must neither post the notification nor refresh the
// main view; after onResetChangeView the next call does both exactly once.
TEST_F(MultiLayerSceneTest, TheMapIsEnteredOnceUntilTheHubResetsTheEntry) {
    PostCounter entered("NFN_MAP_SCENE_ENTERED");
    MultiLayerScene* scene = startScene();
    // Taken after the start, so that refreshes made by the start itself do not count and the later
    // checks compare only differences.
    const unsigned refreshes = main()->getViewRefreshCount();
    scene->onChangeMapEnter();
    EXPECT_EQ(entered.posts, 1);
    EXPECT_EQ(main()->getViewRefreshCount(), refreshes);
    scene->onResetChangeView();
    scene->onChangeMapEnter();
    EXPECT_EQ(entered.posts, 2);
    EXPECT_EQ(main()->getViewRefreshCount(), refreshes + 1);
}

TEST_F(MultiLayerSceneTest, AChangeFromTheWorldMapLiftsTheCurtainAtOnceAndClosesTheWorldMap) {
    MultiLayerScene* scene = startScene();
    scene->onOpenWorldMap();
    EXPECT_TRUE(scene->getWorldMapOpen());
    EXPECT_TRUE(ZQAI::getAI()->getIsWorldMap_Open());
    // Time for the world map to open. OpeningTheWorldMapDuringAChangeDoesNothing steps the same
    // 0.7 s to prove that nothing has opened.
    stepSeconds(0.7f);
    ASSERT_NE(WorldMap::instance(), nullptr);
    EXPECT_EQ(scene->getChildByTag(MultiLayerScene::kWorldMapTag), WorldMap::instance());
    EXPECT_EQ(scene->getWorldMapCurtain(1)->getPosition(), Point(0, 0));

    // The cell is passed as -1,-1, which is not taken as a position: the layer ends up starting at
    // 3,4, as checked below.
    ZQPublicCtrl::getInstance()->doChangeMapByMapID("field", -1, -1, true);
    EXPECT_TRUE(WorldMap::instance()->isLoading()) << "the world map's dots, not the loading message";
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    ASSERT_TRUE(waitForReplies());
    stepSeconds(1.0f);
    // Counts by map id, adding one for each match, so a description asked for another map cannot
    // satisfy the wait.
    auto fieldRecords = [this] {
        size_t found = 0;
        for (const auto& request : gameRequests("mapInfo")) found += request.field("mapId") == "field";
        return found;
    };
    ASSERT_TRUE(waitFor([&] { return fieldRecords() == 1; }));
    ASSERT_TRUE(waitForReplies());
    // The margin of 0.1 s carries the clock past the end of the closing animation, after which the
    // instance has to be null.
    stepSeconds(WorldMap::kClosingSeconds + 0.1f);
    EXPECT_EQ(WorldMap::instance(), nullptr) << "closed once the new map's description arrived";
    EXPECT_EQ(curtainLine(), "") << "no fade after a change from the world map";
    EXPECT_FALSE(scene->getWorldMapOpen());
    EXPECT_EQ(scene->getGameLayer()->getStartCell(), Point(3, 4));
    EXPECT_FALSE(ZQAI::getAI()->getIsWorldMap_Open());
}

TEST_F(MultiLayerSceneTest, OpeningTheWorldMapDuringAChangeDoesNothing) {
    MultiLayerScene* scene = startScene();
    ZQPublicCtrl::getInstance()->doChangeMapByMapID("field", -1, -1, false);
    ASSERT_TRUE(waitForReplies());
    // Called after the change was accepted but before any time is stepped, so the curtain is still
    // closing. This is the moment at which a world map could get in the way of the map swap.
    scene->onOpenWorldMap();
    stepSeconds(0.7f);
    EXPECT_EQ(scene->getChildByTag(MultiLayerScene::kWorldMapTag), nullptr);
    // No running action means that the opening animation did not even begin, which the missing
    // child node alone would not show.
    EXPECT_EQ(scene->getWorldMapCurtain(0)->numberOfRunningActions(), 0u);
}

TEST_F(MultiLayerSceneTest, EnteringAMapShowsTheTopMenuOrTheEventHudAndTheNovicesStory) {
    // Each row gives the map description, the tracked task and what must stand after entering. The
    // event map wins over the first task: with DTS the HUD shows and the story stays away.
    struct Case {
        const char* name;
        const char* map;
        const char* task;  // the tracked task, "" for none
        bool topMenu;
        bool story;
        bool dtsHud;
    };
    const Case cases[] = {
        {"a town", R"({"mapId":"town"})", "", true, false, false},
        {"the timed event map", R"({"mapId":"town","serialCode":"DTS"})", "", false, false, true},
        {"the event map with the first task", R"({"mapId":"town","serialCode":"DTS"})",
         R"({"status":1,"task":{"id":100000}})", false, false, true},
        {"the first task taken", R"({"mapId":"town"})", R"({"status":2,"task":{"id":100000}})", true, true, false},
        {"the first task done", R"({"mapId":"town"})", R"({"status":3,"task":{"id":100000}})", true, false, false},
        {"another task", R"({"mapId":"town"})", R"({"status":1,"task":{"id":100001}})", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMapInfo(c.map);
        // The first character decides: an empty string clears the task instead of being parsed, so
        // no row inherits the task of the row before.
        main()->setMyTask(*c.task ? ActorTaskVO::createWithJsonValue(game_test::parsed(c.task)) : nullptr);
        // The counter keeps running across the rows, so each row compares with the value it had
        // before its own scene started.
        const unsigned guideCalls = ZQAI::getAI()->hookCalls("maskCall_BattleViewClose");
        MultiLayerScene* scene = startScene();
        EXPECT_EQ(main()->isTopMenuVisible(), c.topMenu);
        EXPECT_EQ(scene->getDTSExitButton()->isVisible(), c.dtsHud);
        ZQDialogView* dialog = scene->ai_doGetDialogView();
        // Asserted, not expected, so a row with the wrong dialog state stops before the details
        // below are read.
        ASSERT_EQ(dialog != nullptr, c.story);
        if (dialog) {
            EXPECT_EQ(dialog->getObjType(), 4);
            EXPECT_EQ(dialog->getZOrder(), 3);
        }
        // The guide is called once only where neither story nor event HUD shows: one more call for
        // the town, the finished first task and the other task, none for the two event rows and
        // the taken first task.
        EXPECT_EQ(ZQAI::getAI()->hookCalls("maskCall_BattleViewClose"), guideCalls + (c.story || c.dtsHud ? 0 : 1));
        // The mini chat and the screen messages stand on the engine scene.
        EXPECT_NE(runningScene()->getChildByTag(MultiLayerScene::kMiniChatTag), nullptr);
        EXPECT_NE(runningScene()->getChildByTag(MultiLayerScene::kScreenMsgTag), nullptr);
        EXPECT_EQ(scene->getChildByTag(MultiLayerScene::kMainUITag), main()->getView());
    }
    // The task sits in the shared main controller and would otherwise still be set for the next
    // test.
    main()->setMyTask(nullptr);
}

TEST_F(MultiLayerSceneTest, AnOfflineFightGroupEndsOnEveryMapButATown) {
    for (int type : {1, 5}) {
        SCOPED_TRACE(type);
        // Set again on each pass, because entering the map of type 1 clears the group. Type 5
        // stands for the town, where it is kept.
        GameData::getInstance()->setFightGroup(
            FightGroupVO::createWithJsonValue(game_test::parsed(R"({"id":3,"offline":true})")));
        setMapInfo(R"({"mapId":"town","type":)" + std::to_string(type) + "}");
        startScene();
        EXPECT_EQ(GameData::getInstance()->getFightGroup() != nullptr, type == 5);
    }
    // The pass with type 5 leaves the group in the shared game data, so it is removed by hand.
    GameData::getInstance()->setFightGroup(nullptr);
}

TEST_F(MultiLayerSceneTest, OtherMusicOfTheNewMapFadesInOverTwelveFrames) {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    // Both values are set before the scene is built, which then begins at volume 0 instead of full
    // volume.
    hub->setIsChangeMusic(true);
    hub->setChangeBGMusic("town");
    // Frame by frame from the start, not after the task panel's load.
    runScene(MultiLayerScene::scene());
    MultiLayerScene* scene = MultiLayerScene::instance();
    EXPECT_FLOAT_EQ(scene->getMusicVolume(), 0.0f);
    step();
    EXPECT_NEAR(scene->getMusicVolume(), 0.09f, 1e-6);
    // With 0.09 per frame, eleven frames give 0.99, still below full. The twelfth would give 1.08
    // and has to stop at exactly 1.0.
    stepFrames(10);
    EXPECT_LT(scene->getMusicVolume(), 1.0f);
    step();
    EXPECT_FLOAT_EQ(scene->getMusicVolume(), 1.0f);
    stepFrames(5);
    EXPECT_FLOAT_EQ(scene->getMusicVolume(), 1.0f) << "the fade has ended";
}

TEST_F(MultiLayerSceneTest, TheAutoFightCountdownTicksHidesDuringBattlesAndEnds) {
    MultiLayerScene* scene = startScene();
    ce::CELabelTTFStroke* label = scene->getFightTimeLabel();
    ZQAI* ai = ZQAI::getAI();
    scene->setIsFight(true);
    // The handler is called directly, so one call is one tick, whatever the engine clock says.
    // From 2 the first tick shows one second, the second reaches zero and the third ends the
    // fight.
    scene->setFightTime(2);

    scene->timerHandler();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "auto-fight 00:00:01");
    // A battle only hides the label. The count goes on underneath, which is why the text has
    // reached zero while nothing is visible.
    scene->getGameLayer()->setIsBattle(true);
    scene->timerHandler();
    EXPECT_FALSE(label->isVisible()) << "hidden during a battle";
    EXPECT_EQ(label->getString(), "auto-fight 00:00:00");
    scene->getGameLayer()->setIsBattle(false);
    // An auto-fight of auto-play ends with the time.
    ai->ai_doStartByCode("chat");
    // Auto-play must be running for its end to be seen. The code starts a chat step, and the step
    // type is then overwritten to make it an auto-fight.
    ai->StepType = ZQAI::kAutoFight;
    scene->timerHandler();
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(scene->getIsFight());
    EXPECT_FALSE(ai->getIsAIStart());

    // One second left shows a zero time for one tick; the next ends the fight.
    scene->setIsFight(true);
    scene->setFightTime(1);
    scene->timerHandler();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString(), "auto-fight 00:00:00");
    scene->timerHandler();
    EXPECT_FALSE(label->isVisible());
    // The tick that ends the fight leaves the time at zero and does not count below it.
    EXPECT_EQ(scene->getFightTime(), 0);
}

TEST_F(MultiLayerSceneTest, ThePanelTheDialogAndTheOverlaysStandOnceEach) {
    setPlayers(R"([{"actorId":7,"x":2,"y":2,"actor":{"id":7,"image":"hero"}}])");
    MultiLayerScene* scene = startScene();
    ZQAI* ai = ZQAI::getAI();
    // The other player's sprite is found by its actor id as tag. It serves below to show that a
    // dialog hides other players and brings them back.
    auto* other = dynamic_cast<MapRoleSprite*>(scene->getGameLayer()->getChildByTag(7));
    ASSERT_NE(other, nullptr);

    EXPECT_FALSE(scene->ai_doGetBuilding(nullptr, 1));
    // Auto-play's talk to a building's NPC ends when no panel stands.
    ai->ai_doStartByCode("chat");
    ai->StepType = ZQAI::kNpcTalk;
    scene->ai_doShowCityNpcDialog(nullptr);
    EXPECT_FALSE(ai->getIsAIStart());
    scene->doShowBuildingViewByID("bld_smith");
    // While a panel stands, a second request is dropped: the id stays bld_smith and only one panel
    // is found.
    scene->doShowBuildingViewByID("bld_inn");
    ASSERT_NE(scene->ai_doGetCityMap(), nullptr);
    EXPECT_EQ(scene->ai_doGetCityMap()->getBuildingID(), "bld_smith");
    EXPECT_EQ(scene->ai_doGetCityMap()->getZOrder(), 2);
    EXPECT_EQ(testing_support::findAllByClass<GameCityMap>(scene).size(), 1u);
    EXPECT_TRUE(scene->ai_doGetBuilding(nullptr, 1));

    // The number is a bit in the set of hide reasons. Removing the dialog has to clear this bit,
    // which is tested with a mask so that other reasons do not matter.
    main()->setViewVisible(8, false);
    scene->doShowDialogsView(nullptr, nullptr, 1);
    // Ignored like the second panel, so the type stays 1 and does not become 5.
    scene->doShowDialogsView(nullptr, nullptr, 5);
    ASSERT_NE(scene->ai_doGetDialogView(), nullptr);
    EXPECT_EQ(scene->ai_doGetDialogView()->getObjType(), 1);
    EXPECT_FALSE(other->isVisible());
    // Auto-play's talk goes on to its next step when the dialog ends.
    ai->ai_doStartByCode("chat|chat");
    // The first of the two chat steps is turned into an NPC talk. Reading kChat after the dialog
    // ends therefore proves that auto-play moved on to the second step.
    ai->StepType = ZQAI::kNpcTalk;
    scene->doRemoveDialogsView();
    EXPECT_EQ(scene->ai_doGetDialogView(), nullptr);
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(main()->getHideReasons() & 8u, 0u);
    EXPECT_EQ(ai->ai_CurrentStepType(), ZQAI::kChat);
    ai->StepType = ZQAI::kNpcTalk;
    scene->doShowDialogsView(nullptr, nullptr, 1);
    scene->doRemoveDialogsViewByFunction();
    EXPECT_EQ(scene->ai_doGetDialogView(), nullptr);
    EXPECT_EQ(ai->ai_CurrentStepType(), ZQAI::kNpcTalk) << "a function of the dialog goes on elsewhere";
    // Ends auto-play, which would otherwise still stand at the talk step during the mask checks
    // and after the test.
    ai->ai_Exit();

    scene->mask_doShowMaskView();
    scene->mask_doShowMaskView();
    // Searched from the running scene, since the mask may stand outside the game scene's own
    // children. Two calls must leave one mask.
    EXPECT_EQ(testing_support::findAllByClass<ZQMaskView>(runningScene()).size(), 1u);
    ZQMaskView* mask = ViewManager::getInstance()->cachedMaskView();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->getIsMaskOpen());
    EXPECT_EQ(mask->getZOrder(), 1000);
    EXPECT_EQ(mask->getTag(), MultiLayerScene::kMaskTag);

    // The dig button only shows and hides until the dig joins.
    scene->doShowDigTreasuer(true);
    EXPECT_TRUE(scene->getDigCountLabel()->isVisible());
    scene->doShowDigTreasuer(false);
    EXPECT_FALSE(scene->getDigCountLabel()->isVisible());
}

TEST_F(MultiLayerSceneTest, TheLayersForgetTheirRequestsWhenTheyGo) {
    MultiLayerScene* scene = startScene();
    // The reply is held back, which keeps the requests open while the scene that asked for them is
    // replaced.
    replyGame("npcDialogs", StandInReply::ok(gameReply(0, "[]")).heldUntilReleased());
    GameService* service = GameService::getInstance();
    service->addCurrentListener(scene, SERVICE_FN(MultiLayerScene::doSetDTSPlayerCount),
                                SERVICE_FN(MultiLayerScene::doSetDTSPlayerCount));
    service->npcDialogs(1);
    // The listener is set anew before the second request, so the first request belongs to the
    // scene and the second to its game layer. Both owners have to be forgotten.
    service->addCurrentListener(scene->getGameLayer(), SERVICE_FN(GameLayer::doUpdataMapPlayerOrNPC),
                                SERVICE_FN(GameLayer::doUpdataMapPlayerOrNPC));
    service->npcDialogs(2);
    // At least one request must have reached the server first, or the scene would go with nothing
    // outstanding and the test would prove nothing.
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() >= 1; }));
    // The scene goes with both layers while their replies are out; the replies
    // then reach nobody (a call would land in freed layers).
    runScene(engine::Scene::create());
    EXPECT_EQ(MultiLayerScene::instance(), nullptr);
    // Replaces the held reply with an ordinary one, so that a request arriving after the release
    // is answered as well and the final wait can end.
    replyGame("npcDialogs", StandInReply::ok(gameReply(0, "[]")));
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
}

}  // namespace
