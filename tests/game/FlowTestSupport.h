#pragma once
// What the tests of the game flow, the push topics, the detail actions and the role
// option menu share: the screen fixture with the game server (under "/game") and the
// master server (under "/master") of one loopback stand-in server, the game's
// configuration pointing at it, the pictures the overlays and button rows are built
// from, a session token, and the helpers that read what reached the server and what
// the player sees.

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/menu/Menu.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "Models/model/InitialBean.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "libs/libhttp/MyHttpClient.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "support/FrameSteps.h"
#include "support/ScreenMessages.h"
#include "support/StandInServer.h"

namespace flow_test {

using testing_support::ReceivedRequest;
using testing_support::StandInReply;

constexpr const char* kGamePath = "/game/session/jsoncontr";
constexpr const char* kPollPath = "/game/session/jsonPoll";
constexpr int kMaxFrames = 20000;

// A game-server reply of `status` with `result`.
inline std::string gameReply(int status, const std::string& result = "null") {
    return R"({"name":"x","status":)" + std::to_string(status) + R"(,"resultData":)" + result + "}";
}

// A reply a screen must take as failed, and the failure message it then shows.
struct FailedReply {
    const char* what;
    StandInReply reply;
    const char* message;
};

class FlowFixture : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const char* frame : {"bg_rect_002_9scale.png", "hud_loading.png", "hud_suc.png", "hud_fail.png",
                                  "hud_info.png", "bg_rect_001_9scale.png"}) {
            testing_support::addFrame(frame, 30, 30);
        }
        for (const char* frame : {"button_001s_normal.png", "button_001_normal.png", "button_003_normal.png",
                                  "button_003_hl.png"}) {
            testing_support::addFrame(frame, 60, 24);
        }
        writeFile("data/cfg.plist", testing_support::loopbackConfiguration(server_, "1.4.0"));
        writeFile("data/LANGUAGE_sc", languageFile());
        engine::Files::getInstance()->addSearchPath(writablePath());
        GameData* data = GameData::getInstance();
        data->loadConfiguration();
        GameLocalize::getInstance()->init();
        data->setGameServerUrl(server_.url("/game"));
        server_.reply(kGamePath, StandInReply::ok(gameReply(0)));
        server_.reply(kPollPath, quietPoll());
    }

    // A poll reply the server holds until released, with no messages.
    static StandInReply quietPoll() { return StandInReply::ok(gameReply(0, "[]")).heldUntilReleased(); }

    void TearDown() override {
        MessageManager::destroyInstance();
        server_.releaseHeld();
        // The long poll's client, and its worker, go before the server and the engine.
        MyHttpClient::getInstance();
        MyHttpClient::destroyInstance();
        EXPECT_TRUE(testing_support::runFramesUntilReply([] { return MyHttpClient::getRunningWorkerCount() == 0; },
                                                         kMaxFrames));
        GameData::getInstance()->clearData();
        GameData::getInstance()->setGameServerUrl("");
        ScreenFixture::TearDown();
        GameService::destroyInstance();
    }

    // Texts that are patterns, or that a test finds on the screen.
    virtual std::string languageFile() const {
        return R"({"U_GAME_012": "need %s", "U_GAME_013": "offer %s",)"
               R"("U_ACTORARTICLEDETAILDELEGATEIMPL_003": "open for %d gold?",)"
               R"("U_ACTORARTICLEDETAILDELEGATEIMPL_008": "sell %s?",)"
               R"("U_ACTOROPTION_001": "hand %s over?", "U_ACTOROPTION_002": "admired %s %d",)"
               R"("U_ACTOROPTION_005": "%s of %s is %s", "U_ACTOROPTION_006": "%s out of %s",)"
               R"("U_ACTOROPTION_007": "%s into %s", "U_ACTOROPTION_008": "%s not into %s"})";
    }

    void replyGame(const std::string& cmd, StandInReply reply) { server_.replyWhen(kGamePath, "cmd", cmd, reply); }

    std::vector<ReceivedRequest> gameRequests(const std::string& cmd) const {
        std::vector<ReceivedRequest> found;
        for (const ReceivedRequest& request : server_.requests()) {
            if (request.path == kGamePath && request.field("cmd") == cmd) found.push_back(request);
        }
        return found;
    }

    // Steps until `count` requests of the command reached the server and every
    // reply of the game service was handled.
    bool untilGameRequests(const std::string& cmd, size_t count) {
        return testing_support::runFramesUntilReply(
            [&] { return gameRequests(cmd).size() >= count && GameService::getInstance()->getParkedCount() == 0; },
            kMaxFrames);
    }

    // The initial data of the player Ann (role 101 of server 1), then a session token.
    void openPlayersSession() {
        GameData::getInstance()->setInitialBean(
            record<InitialBean>(R"({"serverId": 1, "actor": {"id": 101, "name": "Ann", "user": {"id": 1}}})"));
        openSession();
    }
    // The screen stack and the screens go before the fixture ends.
    static void closeScreens() {
        TMView::getInstance()->dismiss();
        ViewManager::getInstance()->purgeControllers(false);
    }

    // Steps until every reply of the game service was handled.
    static bool untilAnswered() {
        return testing_support::runFramesUntilReply([] { return GameService::getInstance()->getParkedCount() == 0; },
                                                    kMaxFrames);
    }
    // Whether the loading message still covers the scene: a wait not ended.
    bool loadingShown() const { return runningScene()->getChildByTag(ce::kLoadingTag) != nullptr; }

    // A session token, as the initial call gives it.
    void openSession() {
        replyGame("initialCall", StandInReply::ok(gameReply(0, R"({"sessionId":"tok-1"})")));
        GameService::getInstance()->addCurrentListener(&sessionListener_, nullptr, nullptr);
        GameService::getInstance()->initialCallByActorId(7, "msid");
        ASSERT_TRUE(testing_support::runFramesUntilReply(
            [] { return GameService::getInstance()->getToken()[0] != '\0'; }, kMaxFrames));
    }

    // The result message on the running scene, and whether it shows `text`.
    engine::Node* resultMessage() const { return runningScene()->getChildByTag(ce::kResultMsgTag); }
    bool messageShows(const std::string& text) const {
        engine::Node* message = resultMessage();
        return message && testing_support::findByText(message, text);
    }

    ce::CEAlertPrompt* alert() const { return testing_support::findByClass<ce::CEAlertPrompt>(runningScene()); }
    bool alertShows(const std::string& text) const {
        ce::CEAlertPrompt* shown = alert();
        return shown && testing_support::findByText(shown, text);
    }
    // Taps the alert's button of that index (0 the first, 1 the second).
    void tapAlertButton(int index) {
        ce::CEAlertPrompt* shown = alert();
        ASSERT_NE(shown, nullptr) << "no alert";
        engine::Menu* menu = testing_support::findByClass<engine::Menu>(shown);
        ASSERT_NE(menu, nullptr);
        engine::Node* button = menu->getChildByTag(index);
        ASSERT_NE(button, nullptr) << "no button " << index;
        tap(testing_support::worldCentre(button));
    }

    testing_support::StandInServer server_;

private:
    // Hears the initial call; kept by the fixture, never released by the engine.
    struct SessionListener : engine::Object {
        ~SessionListener() override { BaseService::removeListenerEverywhere(this); }
    } sessionListener_;
};

}  // namespace flow_test
