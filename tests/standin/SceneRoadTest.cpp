// The real client's scenes against the stand-in servers, as a player meets them: the
// library launched as the host launches it, over the resources the build makes for
// a run, with the servers serving their packages; taps at the buttons' places
// through the GL view walk the road from the login scene into the game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/NPCVO.h"
#include "ces/CEButton/CEButton.h"
#include "engine/base/Array.h"
#include "engine/render/Renderer.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "platform/NativeEntry.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQLoadingScene.h"
#include "scenes/login/ZQSelectRoleLayer.h"
#include "scenes/login/ZQSelectServerLayer.h"
#include "scenes/login/ZQSeletcImageLayer.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapRoleSprite.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/MessageManager.h"
#include "services/GameService.h"
#include "services/ServiceTesting.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"

using standin_testing::ClientRoadFixture;
using standin_testing::isMapPosition;
using standin_testing::ScriptedPlayer;
using testing_support::findByClass;
using testing_support::worldCentre;

namespace {

namespace fs = std::filesystem;

const char* const kNewDevice = "02:00:00:00:00:41";

// Where the road stands, by the page the player sees.
enum class Page { kOther, kLogin, kRoleList, kServerList, kCreation, kLoading, kGame };

const char* pageName(Page page) {
    switch (page) {
        case Page::kLogin: return "login";
        case Page::kRoleList: return "role list";
        case Page::kServerList: return "server list";
        case Page::kCreation: return "creation page";
        case Page::kLoading: return "loading";
        case Page::kGame: return "game";
        default: return "other";
    }
}

class SceneRoadTest : public ClientRoadFixture {
protected:
    standin::ServerOptions serverOptions() const override {
        standin::ServerOptions options = standin_testing::testOptions();
        options.packagesDir = STANDIN_PACKAGE_DIR;
        return options;
    }
    bool startsScene() const override { return false; }

    void SetUp() override {
        ClientRoadFixture::SetUp();
        // The run's resource root: the configuration the fixture wrote, beside the
        // generated sheets, pictures and texts.
        const fs::path root = writablePath() + "config";
        for (const char* entry : {"hd", "sd", "hd_common"}) {
            fs::create_directory_symlink(fs::path(STANDIN_RESOURCE_ROOT) / entry, root / entry);
        }
        fs::create_symlink(fs::path(STANDIN_RESOURCE_ROOT) / "data" / "LANGUAGE_sc", root / "data" / "LANGUAGE_sc");
        // The launch acts only while the director has no GL view, as before the first surface.
        engine::Director::getInstance()->setOpenGLView(nullptr);
        engine::Application::setExitHook([](int) {});
        engine::Device::getInstance()->setNetworkType(1);
    }

    void TearDown() override {
        // A package worker still at it ends before the folders and the servers go.
        waitFor([] { return CheckUpdataView::runningWorkers() == 0; });
        native_entry::releaseApplication();
        engine::Application::setExitHook(nullptr);
        ClientRoadFixture::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static Page page() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return Page::kOther;
        if (findByClass<HelloViewScene>(scene)) return Page::kLogin;
        if (auto* roles = dynamic_cast<ZQCreateRoleScene*>(scene)) {
            if (roles->getRoleLayer()) return Page::kRoleList;
            if (roles->getServerLayer()) return Page::kServerList;
            if (roles->getImageLayer()) return Page::kCreation;
        }
        if (dynamic_cast<ZQLoadingScene*>(scene)) return Page::kLoading;
        if (findByClass<MultiLayerScene>(scene)) return Page::kGame;
        return Page::kOther;
    }

    // A button that has come to rest on its page.
    static bool standing(ce::CEButton* button) {
        return button && button->isVisible() && button->numberOfRunningActions() == 0;
    }
    void tapButton(ce::CEButton* button) { tap(worldCentre(button->getItem())); }

    // Launches the client on a device of `mac` and walks the road as a player
    // does: the start button (or the remembered role's plate), then the page's
    // button that leads on, once the page stands (its list there, its buttons slid
    // in), until the game scene runs. The pages it passed, once each.
    std::vector<std::string> walkIn(const std::string& mac, bool byTheRolePlate = false) {
        byTheRolePlate_ = byTheRolePlate;
        engine::Device::getInstance()->setMacAddress(mac);
        rendererInit(960, 640);
        std::vector<std::string> passed;
        bool acted = false;
        for (int frame = 0; frame < service_testing::kMaxFrames; ++frame) {
            const Page now = director()->isInTransition() ? Page::kOther : page();
            if (now != Page::kOther && (passed.empty() || passed.back() != pageName(now))) {
                passed.push_back(pageName(now));
                acted = false;
            }
            if (now == Page::kGame) return passed;
            if (!acted) acted = actOn(now);
            testing_support::runFramesUntilReply([] { return false; }, 1);
        }
        ADD_FAILURE() << "the road ended at " << (passed.empty() ? "nothing" : passed.back());
        return passed;
    }

    // Taps what leads on from the page once it is ready; true when it tapped.
    bool actOn(Page now) {
        auto* roles = dynamic_cast<ZQCreateRoleScene*>(director()->getRunningScene());
        switch (now) {
            case Page::kLogin: {
                HelloViewScene* login = findByClass<HelloViewScene>(director()->getRunningScene());
                if (!login->mayStart() || !standing(login->getStartButton())) return false;
                if (byTheRolePlate_) {
                    tap(worldCentre(login->getRolePlate()));
                } else {
                    tapButton(login->getStartButton());
                }
                return true;
            }
            case Page::kRoleList: {
                ce::CEButton* join = roles->getRoleLayer()->getJoinButton();
                if (!standing(join)) return false;
                tapButton(join);
                return true;
            }
            case Page::kServerList: {
                ZQSelectServerLayer* servers = roles->getServerLayer();
                if (!servers->getServerList() || !standing(servers->getDefaultButton())) return false;
                chosenServer = roles->getSServerID();
                tapButton(servers->getDefaultButton());
                return true;
            }
            case Page::kCreation: {
                ZQSeletcImageLayer* creation = roles->getImageLayer();
                if (!standing(creation->getCreateButton())) return false;
                createdName = creation->getNameBox()->getText();
                tapButton(creation->getCreateButton());
                return true;
            }
            default:
                return false;
        }
    }

    // The role the client plays, as the servers hold it.
    standin::Role roleOnTheServers() {
        LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
        standin::Role found;
        if (!actor) return found;
        server->inspect([&](standin::State& state) {
            if (const standin::Role* role = state.role(actor->getId())) found = *role;
        });
        return found;
    }

    // What an earlier start of the world's guest left in the device's settings:
    // the guest account, and with `role` its role and server.
    static void rememberTheWorldsGuest(bool role) {
        const standin_testing::GuestLogin guest = standin_testing::guestFor(standin_testing::kWorldGuestMac);
        ZQPublicCtrl::getInstance()->doSaveLoginInfo(guest.name, guest.password, true);
        if (!role) return;
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setStringForKey("DefaultRoleType", "Cato");
        settings->setStringForKey("DefaultRoleServer", "Kunlun");
    }

    int chosenServer = -1;
    std::string createdName;

private:
    bool byTheRolePlate_ = false;
};

TEST_F(SceneRoadTest, ANewDeviceLogsInAsAGuestCreatesARoleAndEntersTheTown) {
    const std::vector<std::string> passed = walkIn(kNewDevice);
    EXPECT_EQ((std::vector<std::string>{"login", "server list", "creation page", "loading", "game"}), passed);
    // The login read the server-status page before the versions.
    EXPECT_FALSE(engine::LogSink::contains("Get servers status fault"));

    // A role of the random name on the first server of the list, standing in the
    // town: the initial call opened its session, the map entry stood it there.
    EXPECT_EQ(1, chosenServer);
    ASSERT_FALSE(createdName.empty());
    const standin::Role role = roleOnTheServers();
    EXPECT_EQ(createdName, role.name);
    EXPECT_EQ(1, role.server);
    EXPECT_TRUE(role.onMap);
    EXPECT_EQ("chaoge", role.map);
    EXPECT_FALSE(std::string(GameService::getInstance()->getToken()).empty());
    // The map's description came back to the hub.
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    EXPECT_EQ("chaoge", hub->getCurrentMapID());
    ASSERT_NE(nullptr, hub->getMapInfo());
    EXPECT_EQ("Chaoge", hub->getMapInfo()->getName());
    // The next start offers the role and its server.
    engine::Settings* settings = engine::Settings::getInstance();
    EXPECT_EQ(createdName, settings->getStringForKey("DefaultRoleType"));
    EXPECT_EQ("Kunlun", settings->getStringForKey("DefaultRoleServer"));
}

TEST_F(SceneRoadTest, AKnownDevicesRoleIsEnteredStraightFromTheStart) {
    const std::vector<std::string> passed = walkIn(standin_testing::kWorldGuestMac);
    EXPECT_EQ((std::vector<std::string>{"login", "loading", "game"}), passed);
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ASSERT_NE(nullptr, actor);
    EXPECT_EQ(standin_testing::kWorldGuestRole, actor->getId());
    EXPECT_EQ("Cato", actor->getName());
    const standin::Role role = roleOnTheServers();
    EXPECT_TRUE(role.onMap);
    EXPECT_EQ("chaoge", role.map);
    ASSERT_NE(nullptr, ZQPublicCtrl::getInstance()->getMapInfo());
}

TEST_F(SceneRoadTest, AGuestRememberedFromAnEarlierStartLogsInByItsName) {
    rememberTheWorldsGuest(false);
    EXPECT_EQ((std::vector<std::string>{"login", "loading", "game"}), walkIn(standin_testing::kWorldGuestMac));
    EXPECT_EQ(standin_testing::kWorldGuestRole, GameData::getInstance()->getLeadingActor()->getId());
}

TEST_F(SceneRoadTest, TheRememberedRolesPlateLeadsThroughTheRoleList) {
    rememberTheWorldsGuest(true);
    EXPECT_EQ((std::vector<std::string>{"login", "role list", "loading", "game"}),
              walkIn(standin_testing::kWorldGuestMac, true));
    EXPECT_EQ(standin_testing::kWorldGuestRole, GameData::getInstance()->getLeadingActor()->getId());
    EXPECT_TRUE(roleOnTheServers().onMap);
}

TEST_F(SceneRoadTest, AfterEntryAnotherPlayersMovesReachTheClient) {
    ASSERT_EQ("game", walkIn(kNewDevice).back());
    // The hub follows the town's topic since the entry: Cato's entry and walk
    // reach its player list and the map, where his figure walks to the cell.
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    ASSERT_TRUE(MessageManager::getInstance()->isSubscribe("map.chaoge"));
    ScriptedPlayer cato(*server);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    ASSERT_EQ(0, cato.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_EQ(0, cato.command("mapPosition", "toMapId=chaoge&toX=17&toY=26&taskCheck=false")["status"].asInt());

    auto listedAt = [hub](int x, int y) {
        engine::Array* list = hub->getMapRoleList();
        for (unsigned i = 0; list && i < list->count(); ++i) {
            auto* listed = dynamic_cast<MapPositionVO*>(list->objectAtIndex(i));
            if (listed && listed->getActorId() == standin_testing::kWorldGuestRole) {
                return listed->getX() == x && listed->getY() == y;
            }
        }
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return listedAt(17, 26); }));
    GameLayer* layer = MultiLayerScene::instance()->getGameLayer();
    auto* figure = dynamic_cast<MapRoleSprite*>(layer->getChildByTag(standin_testing::kWorldGuestRole));
    ASSERT_NE(nullptr, figure) << "Cato stands on the map";
    ASSERT_TRUE(waitFor([&] { return figure->getMyPosition() == engine::Point(17, 26); }))
        << "Cato walks to the cell he was pushed to";
}

TEST_F(SceneRoadTest, APlayerAlreadyInTheTownSeesTheClientEnter) {
    ScriptedPlayer cato(*server);
    std::future<Json::Value> seen;
    ASSERT_NO_FATAL_FAILURE(watchTheTownFromASecondDevice(cato, seen));
    ASSERT_EQ("game", walkIn(kNewDevice).back());
    const Json::Value message = seen.get();
    const int role = GameData::getInstance()->getLeadingActor()->getId();
    ASSERT_TRUE(isMapPosition(message, role, 1)) << message.toStyledString();
    EXPECT_EQ(createdName, message["body"]["actor"]["name"].asString());
    // And the client was told who stood there before it.
    engine::Array* others = ZQPublicCtrl::getInstance()->getMapRoleList();
    ASSERT_NE(nullptr, others);
    ASSERT_EQ(2u, others->count());
    EXPECT_EQ(standin_testing::kWorldGuestRole, dynamic_cast<MapPositionVO*>(others->objectAtIndex(0))->getActorId());
    EXPECT_EQ(standin_testing::kWorldBystanderRole,
              dynamic_cast<MapPositionVO*>(others->objectAtIndex(1))->getActorId());
}

// A task row's path, as the HUD starts it on the town map: the route asked of the
// game server (none: the role stands in the town), then the walk to the task's
// NPC, the leading actor going there on the engine clock; then a route to the
// fields, walked to the town's exit, over which the map changes, and the step
// after it. With ZELK_SCREENSHOT_DIR set the walk is saved as "autoplay.png".
TEST_F(SceneRoadTest, ATasksPathWalksTheLeadingActorToItsNpcAndOverTheTownsExit) {
    ASSERT_EQ("game", walkIn(standin_testing::kWorldGuestMac).back());
    ZQAI* ai = ZQAI::getAI();
    GameLayer* town = MultiLayerScene::instance()->getGameLayer();
    ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));

    LeadingActorUtil::gotoNearestCityNpc("chaoge", 201, 0);
    ASSERT_TRUE(waitFor([ai] { return ai->ai_CurrentStepType() == ZQAI::kNpcTalk; }));
    ASSERT_NE(ai->getAiToMapNpc(), nullptr);
    EXPECT_EQ(ai->getAiToMapNpc()->getNpc()->getId(), 201);
    ASSERT_TRUE(waitFor([town] { return town->getLeadingRole()->isWalking(); }));
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    testing_support::runFramesUntilReply([] { return false; }, 40);
    testing_support::keepFrame("autoplay.png");
    engine::Renderer::getInstance()->setDrawingEnabled(false);
    ASSERT_TRUE(waitFor([town] { return !town->getLeadingRole()->isWalking(); }));
    const engine::Point stood = town->getStartCell();
    EXPECT_LE(std::abs(stood.x - 14) + std::abs(stood.y - 18), 4) << "next to Elder Wen on (14, 18)";
    // The NPC's own check on arrival opens his dialog; closed, the path is done.
    ASSERT_TRUE(waitFor([] { return MultiLayerScene::instance()->ai_doGetDialogView() != nullptr; }));
    ai->aiCallBack_DialogEnd();
    EXPECT_FALSE(ai->getIsAIStart());

    ai->ai_doStartByCode("map:field01|position:5,20");
    ASSERT_TRUE(waitFor([ai] { return ai->getAutoMapLink() != nullptr; }));
    EXPECT_EQ(ai->ai_CurrentStepType(), ZQAI::kRoute);
    EXPECT_EQ(ai->getAutoMapLink()->getSourceX(), 27);
    ASSERT_TRUE(waitFor([town] { return town->getStartCell() == engine::Point(27, 25); }));
    ASSERT_TRUE(waitFor([town] { return !town->getLeadingRole()->isWalking(); }));
    // The exit's own check on arrival changes the map.
    ASSERT_TRUE(waitFor([ai] { return ai->ai_CurrentStepType() == ZQAI::kPosition; }))
        << "on the fields the route is done: the next step";
    EXPECT_EQ("field01", roleOnTheServers().map);
    ASSERT_TRUE(waitFor([ai] { return !ai->getIsAIStart(); }));
    EXPECT_EQ(MultiLayerScene::instance()->getGameLayer()->getStartCell(), engine::Point(5, 20));
}

}  // namespace
