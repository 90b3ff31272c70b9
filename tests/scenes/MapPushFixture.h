#pragma once
// The game scene with the push channel open, on top of the game scene's fixture:
// a game session (its token from the initial call), the hub following its four
// topics, and pushes that arrive as in play: the stand-in server answers the held
// long poll with the messages, the message manager hands them to the hub, one
// per frame.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MapSceneFixture.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "services/MessageService.h"
#include "services/ServiceTesting.h"
#include "session/ZQPublicCtrl.h"

namespace map_testing {

constexpr const char* kPollPath = "/game/session/jsonPoll";

class MapPushFixture : public MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        replyGame("initialCall", StandInReply::ok(gameReply(0, R"({"sessionId":"gs-push"})")));
        replyGame("addTopic", StandInReply::ok(gameReply(0, "true")));
        replyGame("removeTopic", StandInReply::ok(gameReply(0, "true")));
        server_.reply(kPollPath, quietPoll());
        session_ = new engine::Object();
        GameService* service = GameService::getInstance();
        service->addCurrentListener(session_, nullptr, nullptr);
        service->initialCallByActorId(kOwnActorId, "msid");
        ASSERT_TRUE(waitFor([service] { return service->getToken()[0] != '\0'; }));
    }

    void TearDown() override {
        // No poll waits at the server while the channel closes.
        server_.reply(kPollPath, StandInReply::ok(gameReply(0, "[]")));
        server_.releaseHeld();
        MessageManager::destroyInstance();
        EXPECT_TRUE(service_testing::endLongPollClient());
        BaseService::removeListenerEverywhere(session_);
        MessageService::destroyInstance();
        MapSceneFixture::TearDown();
        engine::safeRelease(session_);
    }

    // The hub follows the current map's topics and the player's own, and the first
    // poll waits at the server.
    void follow() {
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        hub->doAddMessageSubscribe();
        hub->doAddNoticeAndFightSubscribe();
        hub->doAddTipsNotification();
        ASSERT_TRUE(waitFor([this] { return pollsHeld() >= 1; }));
    }

    // Pushes messages of (topic, body) in one poll reply and steps frames until each
    // has been handed over and the next poll waits at the server.
    void push(const std::vector<std::pair<std::string, std::string>>& messages) {
        std::string list;
        for (const auto& message : messages) {
            list += (list.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(++messageId_) +
                    R"(,"topic":{"stTopic":")" + message.first + R"("},"body":)" + message.second + "}";
        }
        // The waiting poll goes back quiet; the next one takes the messages, and
        // the one after waits again.
        const size_t before = polls();
        server_.reply(kPollPath, StandInReply::ok(gameReply(0, "[" + list + "]")).heldUntilReleased());
        server_.releaseHeld();
        ASSERT_TRUE(waitFor([&] { return polls() >= before + 1 && pollsHeld() == 1; }));
        server_.reply(kPollPath, quietPoll());
        server_.releaseHeld();
        ASSERT_TRUE(waitFor([&] { return polls() >= before + 2 && pollsHeld() == 1; }));
        // The messages are handed over one a frame.
        stepFrames(static_cast<int>(messages.size()) + 2);
    }
    void push(const std::string& topic, const std::string& body) { push({{topic, body}}); }

    static StandInReply quietPoll() { return StandInReply::ok(gameReply(0, "[]")).heldUntilReleased(); }
    size_t polls() const {
        size_t count = 0;
        for (const auto& request : server_.requests()) count += request.path == kPollPath;
        return count;
    }
    // The polls waiting at the server; the topic commands in flight do not count.
    size_t pollsHeld() const { return server_.unansweredCount(kPollPath); }

    engine::Object* session_ = nullptr;
    int messageId_ = 0;
};

}  // namespace map_testing
