// The world's maps as the client builds them: every description file of the world
// passes the client's check, and the town that a run enters stands on the game
// scene from its package and the servers' own records, drawn. With
// ZELK_SCREENSHOT_DIR set, the drawn town is also saved there as "town.png".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Models/model/InitialBean.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/JsonObject.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIGroup.h"
#include "platform/EngineUtil.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapDescriptionFile.h"
#include "scenes/map/MultiLayerScene.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/MapRoleSprite.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "session/ZQTipsView.h"
#include "support/FrameSteps.h"
#include "support/Frames.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "standin/StandinTesting.h"
#include "standin/TownStand.h"
#include "support/EngineFixture.h"
#include "support/PngFiles.h"

namespace fs = std::filesystem;

namespace {

TEST(WorldMapFiles, EveryMapOfTheWorldPassesTheClientsCheck) {
    engine::PoolScope pool;  // the files read are autoreleased
    int maps = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(std::string(STANDIN_WORLD_DIR) + "/maps")) {
        SCOPED_TRACE(entry.path().string());
        MapDescriptionFile file;
        std::string fault;
        EXPECT_TRUE(MapDescriptionFile::fromDictionary(engine::Files::getInstance()->readDictionary(entry.path().string()),
                                                       entry.path().filename().string(), file, fault))
            << fault;
        ++maps;
    }
    EXPECT_GE(maps, 2);
}

class TownMapTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return STANDIN_RESOURCE_ROOT; }

    void SetUp() override {
        EngineFixture::SetUp();
        // The run's screen: a 960 x 640 frame showing 480 x 320 points of HD pictures.
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        engine::Director::getInstance()->setContentScaleFactor(2);
        VisibleRect::reset();
        server_.reset(new standin::StandinServer(standin_testing::testOptions()));
        engine::Files::getInstance()->addSearchPath(std::string(STANDIN_PACKAGE_DIR) + "/map_chaoge");
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSheet("hd/ui.plist"));
    }
    void TearDown() override {
        runScene(engine::Scene::create());
        EngineFixture::TearDown();
        server_.reset();
    }

    // The world's guest enters the town on the servers, as a run does; the client
    // then stands in it as Cato, with Dora beside him. `serialCode` marks the map.
    void enterTown(const std::string& serialCode = std::string()) {
        standin_testing::ScriptedPlayer cato(*server_);
        ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
        const Json::Value entered = cato.command("enterMap", "baseMapId=chaoge");
        Json::Value map = cato.command("mapInfo", "mapId=chaoge&fresh=false");
        ASSERT_EQ(entered["status"].asInt(), 0);
        ASSERT_EQ(map["status"].asInt(), 0);
        if (!serialCode.empty()) map["resultData"]["serialCode"] = serialCode;

        standin_testing::standInTown(map["resultData"]);

        engine::Renderer::getInstance()->setDrawingEnabled(true);
        runScene(MultiLayerScene::scene());
        stepFrames(2);
    }

    std::unique_ptr<standin::StandinServer> server_;
};

TEST_F(TownMapTest, TheTownStandsOnTheGameSceneWithItsExitsNpcsAndPlayers) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    GameLayer* layer = MultiLayerScene::instance()->getGameLayer();
    ASSERT_FALSE(layer->isMapRefused());
    EXPECT_EQ(layer->getGridColumns(), 30);
    ASSERT_NE(layer->getBackground(), nullptr);
    EXPECT_EQ(layer->getBackground()->getChildrenCount(), 4u);
    // Its exit, its two NPCs, the herb to gather and the other player.
    EXPECT_EQ(layer->getBulidList()->count(), 5u);
    EXPECT_EQ(layer->getMapLinkDictionary()->count(), 1u);
    EXPECT_TRUE(layer->getLeadingRole()->isVisible());

    // The background covers the screen: no pixel of a row near its top, its
    // middle or its bottom stays black.
    const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
    for (const int y : {4, frame.height() / 2, frame.height() - 4}) {
        int black = 0;
        for (int x = 0; x < frame.width(); x += 8) {
            const engine::Rgba pixel = frame.pixel(x, y);
            black += pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
        }
        EXPECT_EQ(black, 0) << "row " << y;
    }
    testing_support::keepFrame("town.png");
}

// The display's controls are served before the NPCs of the map and the building
// panel; a touch beside them goes through the display to what lies beneath.
TEST_F(TownMapTest, TheDisplaysControlsComeBeforeTheNpcsAndTheBuildingPanelAndTheRestGoesThrough) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    MultiLayerScene* scene = MultiLayerScene::instance();
    ASSERT_NE(scene, nullptr);
    GameLayer* layer = scene->getGameLayer();
    ASSERT_NE(layer, nullptr);
    MapNpcSprite* npc = testing_support::findByClass<MapNpcSprite>(layer);
    ASSERT_NE(npc, nullptr);
    // The NPC's picture centred on a point of the screen.
    auto placeUnder = [npc](const engine::Point& at) {
        engine::Node* parent = npc->getParent();
        const engine::Point shift =
            parent->convertToNodeSpace(at) - parent->convertToNodeSpace(testing_support::worldCentre(npc));
        npc->setPosition(npc->getPosition() + shift);
    };
    MainMenu* menu = ViewManager::getInstance()->cachedMainUIController()->getView()->getMainMenu();
    const engine::Point centre = testing_support::worldCentre(menu->getCenterBtn());
    const engine::Point beside(240, 150);  // no control of the display there
    // The entry's requests (no game server is configured, so each fails) are
    // answered first: their loading message would take the taps.
    ASSERT_TRUE(testing_support::runFramesUntilReply(
        [] { return GameService::getInstance()->getParkedCount() == 0; }, 2000));
    ASSERT_TRUE(testing_support::runWhileLoading());

    placeUnder(centre);
    layer->setCurrentSelectNPC(nullptr);
    tap(centre);
    EXPECT_TRUE(menu->isOpened()) << "the centre button took the touch";
    EXPECT_EQ(layer->getCurrentSelectNPC(), nullptr) << "the NPC beneath never heard of it";

    placeUnder(beside);
    tap(beside);
    ASSERT_NE(layer->getCurrentSelectNPC(), nullptr) << "the touch went through the display";
    EXPECT_EQ(layer->getCurrentSelectNPC(), npc->getMapNpcData());

    // The building panel takes every touch that the display's controls leave.
    ZQAI::getAI()->ai_doStartByCode("");
    layer->setCurrentSelectNPC(nullptr);
    scene->doShowBuildingViewByID("bld_smith");
    step();
    ASSERT_NE(scene->ai_doGetCityMap(), nullptr);
    tap(centre);
    EXPECT_FALSE(menu->isOpened()) << "the centre button still comes first";
    placeUnder(beside);
    tap(beside);
    EXPECT_EQ(layer->getCurrentSelectNPC(), nullptr) << "the panel swallowed the touch";
}

TEST_F(TownMapTest, ThePlayersNamesStandJustOverTheirFiguresWhoseFeetAreOnTheirCells) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    GameLayer* layer = MultiLayerScene::instance()->getGameLayer();
    std::vector<MapRoleSprite*> roles{layer->getLeadingRole()};
    for (engine::Object* item : *layer->getBulidList()) {
        if (auto* role = dynamic_cast<MapRoleSprite*>(item)) roles.push_back(role);
    }
    ASSERT_EQ(roles.size(), 2u) << "Cato and Dora";
    for (MapRoleSprite* role : roles) {
        SCOPED_TRACE(role->getRoleName());
        const engine::Rect body = role->getBody()->boundingBox();
        const float feet = role->getContentSize().height / 2;  // the role's position, on its cell
        EXPECT_GT(feet, body.getMinY());
        EXPECT_LT(feet, body.getMidY());
        const float gap = role->getNameHolder()->boundingBox().getMinY() - body.getMaxY();
        EXPECT_GE(gap, 0) << "the name over the figure";
        EXPECT_LE(gap, 8) << "the name just over the figure";
    }
}

TEST_F(TownMapTest, CatoWalksUnderTheMarkerWhileATipRisesOverTheTown) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    // The requests of the entry show the loading message, which takes touches.
    ASSERT_TRUE(testing_support::runWhileLoading());
    GameLayer* layer = MultiLayerScene::instance()->getGameLayer();
    MapRoleSprite* cato = layer->getLeadingRole();
    // A tap a few cells down and to the right of him walks him there.
    tap(layer->convertToWorldSpace(layer->getPixelPoint(20, 34)));
    ASSERT_TRUE(cato->isWalking());
    stepFrames(20);
    EXPECT_TRUE(cato->isWalking());
    EXPECT_TRUE(layer->getClickMarker()->isVisible());
    // The camera keeps him on the screen.
    const engine::Point seen = cato->getParent()->convertToWorldSpace(cato->getPosition());
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, 480);
    EXPECT_GT(seen.y, 0);
    EXPECT_LT(seen.y, 320);

    // A level-up tip over the town, its picture rising.
    ZQPublicCtrl::getInstance()->doShowTipsViewByType(ZQTipsView::kLevelUp);
    auto* tips = dynamic_cast<ZQTipsView*>(runningScene()->getChildByTag(ZQPublicCtrl::kTipsViewBaseTag + 1));
    ASSERT_NE(tips, nullptr);
    tips->doShow("login_button1.png");
    stepFrames(30);
    testing_support::keepFrame("town-walk.png");
    ASSERT_EQ(tips->getChildrenCount(), 1u);
    EXPECT_GT(tips->getChildAtIndex(0)->getPositionY(), 160 + 68 - 1) << "risen above the centre";

    // The picture fades out and the view goes once it has risen.
    stepFrames(150);
    EXPECT_EQ(runningScene()->getChildByTag(ZQPublicCtrl::kTipsViewBaseTag + 1), nullptr);
    ASSERT_TRUE(testing_support::runFramesUntilReply([cato] { return !cato->isWalking(); }, 2000));
    EXPECT_EQ(layer->getStartCell(), engine::Point(20, 34));
    EXPECT_FALSE(layer->getClickMarker()->isVisible());
}

TEST_F(TownMapTest, TheEventMapShowsItsHudInTheTopRightCorner) {
    ASSERT_NO_FATAL_FAILURE(enterTown("DTS"));
    MultiLayerScene* scene = MultiLayerScene::instance();
    ASSERT_TRUE(scene->getDTSExitButton()->isVisible());
    const engine::Rect title = scene->getDTSTitle()->boundingBox();
    EXPECT_LE(title.getMaxX(), 480);
    EXPECT_LE(title.getMaxY(), 320);
    for (int row = 0; row < 3; ++row) {
        const engine::Rect caption = scene->getDTSCaption(row)->boundingBox();
        EXPECT_LT(caption.getMaxX(), scene->getDTSValue(row)->getPositionX()) << "row " << row << " overlaps its value";
    }
    testing_support::keepFrame("event-map.png");
}

}  // namespace

namespace {

TEST_F(TownMapTest, TheDisplayStandsOverTheTownEveryPartOnTheScreenAndApart) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    ASSERT_TRUE(testing_support::runWhileLoading());
    GameData* data = GameData::getInstance();
    Json::Value actor;
    JsonObject::JsonToValue(R"({"id":103,"name":"Cato","money":123456,"gold":88,"token":7,"exp":40,
                               "level":{"level":12,"exp":100},"realm":{"id":3},"novice":0})",
                            actor);
    data->getInitialBean()->setActor(LeadingActorVO::createWithJsonValue(actor));
    data->getInitialBean()->setOnlineRewardRemainTime(3661000);
    data->getInitialBean()->setUnreadEmails(1);
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    ASSERT_NE(main, nullptr);
    Json::Value invitation;
    JsonObject::JsonToValue(R"({"inviterId":104,"inviterName":"Dora","targetId":104,"type":2})", invitation);
    main->doAddInvitationMessage(InvitationMessage::createWithJsonValue(invitation));
    main->refreshView();
    main->timerHandler();
    MainUIView* view = main->getView();
    tap(testing_support::worldCentre(view->getMainMenu()->getCenterBtn()));
    stepFrames(40);
    testing_support::keepFrame("town-hud.png");

    EXPECT_EQ(view->getMoneyLabel()->getString(), MyUtilities::toCNString2(123456));
    EXPECT_EQ(view->getPlayerLevelTL()->getString(), "12");
    const engine::Rect screen(0, 0, 480, 320);
    std::vector<std::pair<const char*, engine::Node*>> parts = {
        {"top row", view->getTopBtnsLayouter()}, {"header", view->getHeaderBtn()->getParent()},
        {"panel", view->getGroupView()},         {"remind row", view->getRemindLayouter()},
        {"centre button", view->getMainMenu()->getCenterBtn()},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.first);
        const engine::Rect box = EngineUtil::getNodeWorldRect(part.second);
        EXPECT_GE(box.getMinX(), -0.5f);
        EXPECT_LE(box.getMaxX(), 480.5f);
        EXPECT_GE(box.getMinY(), -0.5f);
        EXPECT_LE(box.getMaxY(), 320.5f);
    }
    const engine::Rect header = EngineUtil::getNodeWorldRect(view->getHeaderBtn()->getParent());
    const engine::Rect top = EngineUtil::getNodeWorldRect(view->getTopBtnsLayouter());
    EXPECT_LE(header.getMaxX(), top.getMinX()) << "the header left of the top row";
    const engine::Rect panel = EngineUtil::getNodeWorldRect(view->getGroupView()->getListNode());
    EXPECT_LE(panel.getMaxY(), header.getMinY() + 1) << "the panel under the header";
    // The opened menu's row stays on the screen, left of its centre button.
    for (int type : view->getMainMenu()->getHorTypes()) {
        MainUIBtn* button = view->getMainMenu()->getMainUIBtnByTag(type);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_GE(EngineUtil::getNodeWorldRect(button).getMinX(), 0) << type;
    }
}

}  // namespace
