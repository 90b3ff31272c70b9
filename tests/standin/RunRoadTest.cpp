// The run's road through the scenes, as the host takes it against the stand-in
// servers: the application launched on the resources the build makes for a run,
// the device of the world's guest, the login scene's start button tapped, and
// the loading scene ending on the town map of the game scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ces/CEButton/CEButton.h"
#include "ces/CEButtonTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/util/GameData.h"
#include "platform/ApplicationShell.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "services/ServiceTesting.h"
#include "support/FrameSteps.h"

namespace {

// Plays one start of the client from launch to the town map inside the test process. The fixture
// starts a local server, writes the configuration that server hands out and loads it into the
// shared game data; the test then launches the application and taps start. Progress comes from
// stepping frames until a condition holds, so each stage is a wait followed by checks on the
// singletons the scenes filled. Teardown takes the client side down before the server.
constexpr int kMaxFrames = 40000;

class RunRoadTest : public testing_support::EngineFixture {
protected:
    bool startsScene() const override { return false; }
    std::string resourceRoot() const override { return STANDIN_RESOURCE_ROOT; }

    void SetUp() override {
        EngineFixture::SetUp();
        standin::ServerOptions options = standin_testing::testOptions();
        options.packagesDir = STANDIN_PACKAGE_DIR;
        // The server has to exist before the next step, since it supplies the configuration's
        // text.
        server_.reset(new standin::StandinServer(options));
        // The run's configuration, found before the resources.
        writeFile("config/data/cfg.plist", server_->clientConfiguration());
        // With this folder as the search root, the file just written is found as data/cfg.plist;
        // the load at the end of this method depends on it.
        engine::Files::getInstance()->setSearchPaths({writablePath() + "config"});
        engine::Device* device = engine::Device::getInstance();
        device->setNetworkType(1);
        device->setMacAddress(standin_testing::kWorldGuestMac);
        GameData::getInstance()->loadConfiguration();
    }

    void TearDown() override {
        // Package workers run on past the test body, so they get frames to finish while the server
        // still stands. The result is not checked: a timeout here does not fail the test.
        testing_support::runFramesUntilReply([] { return CheckUpdataView::runningWorkers() == 0; }, kMaxFrames);
        MessageManager::destroyInstance();
        EXPECT_TRUE(service_testing::endLongPollClient());
        application_.reset();
        EngineFixture::TearDown();
        server_.reset();
    }

    // False means the condition still did not hold when the frame limit ran out.
    bool waitFor(const std::function<bool()>& done) { return testing_support::runFramesUntilReply(done, kMaxFrames); }

    std::unique_ptr<standin::StandinServer> server_;
    std::unique_ptr<ApplicationShell> application_;
};

TEST_F(RunRoadTest, TheWorldsGuestTapsStartAndEndsOnTheTownMap) {
    application_.reset(new ApplicationShell());
    application_->onLaunchFinished();
    HelloViewScene* login = nullptr;
    ASSERT_TRUE(waitFor([&login] {
        login = HelloViewScene::instance();
        // The instance is fetched anew on each check and tested for null first, as the scene and
        // its button appear some frames after launch. The last value fetched is the one tapped
        // below.
        return login && login->getStartButton() && login->getStartButton()->isVisible();
    })) << "the login scene's start-up road";
    tap(ces_test::worldCentre(login->getStartButton()->getItem()));

    ASSERT_TRUE(waitFor([] {
        MultiLayerScene* game = MultiLayerScene::instance();
        return game && game->getGameLayer()->getBulidList()->count() > 0 && !game->getWorldMapOpen();
    })) << "the game scene on its map";
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    EXPECT_EQ(hub->getCurrentMapID(), "chaoge");
    GameLayer* town = MultiLayerScene::instance()->getGameLayer();
    EXPECT_FALSE(town->isMapRefused());
    EXPECT_EQ(town->getGridColumns(), 30);
    EXPECT_EQ(town->getStartCell(), engine::Point(16, 24)) << "Cato's stored cell";
    ASSERT_NE(town->getBackground(), nullptr);
    EXPECT_EQ(town->getBackground()->getChildrenCount(), 4u) << "the pieces of the map's package";
    EXPECT_EQ(town->getMapLinkDictionary()->count(), 1u);
    EXPECT_EQ(town->getMapNpcArray()->count(), 2u);

    // No secret of the road reached the log.
    const std::string secrets[] = {standin_testing::kWorldGuestMac, GameData::getInstance()->getLoginToken(),
                                   GameService::getInstance()->getToken()};
    for (const std::string& secret : secrets) {
        // An empty string is found at position 0 of any line, so an unset token would make every
        // log line look like a leak.
        ASSERT_FALSE(secret.empty());
        for (const engine::LogLine& line : engine::LogSink::lines()) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.formatted();
        }
    }
}

}  // namespace
