#pragma once
// The game scene against the game server stood in for on loopback (commands under
// "/game/session/jsoncontr", told apart by their "cmd"), on top of the map layer's
// fixture: two maps, "town" and "field", the curtain's picture, three loading
// tips, texts for the countdown, and taps on cells where the camera stands.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "MapLayerFixture.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/event/NotificationCenter.h"
#include "support/PostCounter.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "support/FrameSteps.h"
#include "support/StandInServer.h"
#include "support/TestImages.h"

namespace map_testing {

using testing_support::StandInReply;

constexpr const char* kGamePath = "/game/session/jsoncontr";
// Frames stepped at most while waiting on the network.
constexpr int kMaxFrames = 20000;

// A game-server reply of `status` with `result`.
inline std::string gameReply(int status, const std::string& result = "null") {
    return R"({"status":)" + std::to_string(status) + R"(,"resultData":)" + result + "}";
}

using testing_support::PostCounter;

class MapSceneFixture : public MapLayerFixture {
protected:
    void SetUp() override {
        MapLayerFixture::SetUp();
        writeMap("town", MapSpec::ground(10, 12));
        writeMap("field", MapSpec::ground(8, 20).with("sptx", "3").with("spty", "4"));
        ASSERT_TRUE(testing_support::writePng(writablePath() + "load0.png", 480, 320));
        writeFile("data/tip.plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)"
                                    "<string>tip one</string><string>tip two</string><string>tip three</string>"
                                    "</array></plist>");
        writeFile("data/LANGUAGE_sc", R"({"M_MULTILAYERSCENE_005": "auto-fight %s"})");
        GameLocalize::getInstance()->init();
        GameData::getInstance()->setGameServerUrl(server_.url("/game"));
        setMapInfo(R"({"mapId":"town","baseMapId":"town","open":true})");
        replyGame("enterMap", StandInReply::ok(gameReply(0, R"([{"actorId":7,"x":2,"y":2,"actor":{"id":7}}])")));
        replyGame("mapInfo", StandInReply::ok(gameReply(0, R"({"mapId":"field","baseMapId":"field","open":true,)"
                                                           R"("links":[{"id":4,"sourceX":1,"sourceY":1}]})")));
        // The main screen's task panel loads whenever the screen enters.
        replyGame("myTasks", StandInReply::ok(gameReply(0, "[]")));
        replyGame("acceptableTasks", StandInReply::ok(gameReply(0, "[]")));
    }

    void TearDown() override {
        server_.releaseHeld();
        runScene(engine::Scene::create());
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        hub->setMapInfo(nullptr);
        hub->setLoadingType(0);
        hub->setIsWorldChange(false);
        hub->setIsFresh(false);
        hub->setIsChangeMusic(false);
        GameData::getInstance()->setGameServerUrl("");
        MapLayerFixture::TearDown();
        GameService::destroyInstance();
    }

    void replyGame(const std::string& cmd, StandInReply reply) { server_.replyWhen(kGamePath, "cmd", cmd, reply); }
    std::vector<testing_support::ReceivedRequest> gameRequests(const std::string& cmd) const {
        std::vector<testing_support::ReceivedRequest> found;
        for (const testing_support::ReceivedRequest& request : server_.requests()) {
            if (request.path == kGamePath && request.field("cmd") == cmd) found.push_back(request);
        }
        return found;
    }
    bool waitFor(const std::function<bool()>& done) { return testing_support::runFramesUntilReply(done, kMaxFrames); }
    // Steps frames until every request of the game service is answered.
    bool waitForReplies() {
        return waitFor([] { return GameService::getInstance()->getParkedCount() == 0; });
    }

    // Runs the game scene on the hub's current map at once, and waits while the
    // main screen's task panel loads under its loading message.
    MultiLayerScene* startScene() {
        runScene(MultiLayerScene::scene());
        waitForTheTaskPanel();
        return MultiLayerScene::instance();
    }
    bool waitForTheTaskPanel() { return testing_support::runWhileLoading(); }

    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / testing_support::kFrame + 0.5f)); }

    // The running game scene's map layer and leading actor.
    GameLayer* layer() const { return MultiLayerScene::instance()->getGameLayer(); }
    MapRoleSprite* hero() const { return layer()->getLeadingRole(); }
    // The design point of a cell's centre where the camera stands now.
    engine::Point onScreen(int column, int row) const {
        return layer()->convertToWorldSpace(layer()->getPixelPoint(column, row));
    }
    void tapCell(int column, int row) { tap(onScreen(column, row)); }
    bool walkEnds() {
        return waitFor([this] { return !hero()->isWalking(); });
    }

    // The lines of the scene dump that hold `needle` (" tag=110 ").
    std::vector<std::string> dumpLines(const std::string& needle) const {
        std::vector<std::string> found;
        std::istringstream lines(dump());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(needle) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    // The curtain's line of the dump; "" while none stands.
    std::string curtainLine() const {
        const std::vector<std::string> lines = dumpLines(" tag=110 ");
        return lines.empty() ? std::string() : lines.front();
    }

    bool messageShows(const std::string& key) const {
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        return message && testing_support::findByText(message, LOC_TEXT(key));
    }

    testing_support::StandInServer server_;
};

}  // namespace map_testing
