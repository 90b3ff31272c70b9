#pragma once
// What the service tests share: how long a test waits for a reply, the ending of
// the long poll's client, and the game server stood in for on loopback with a
// listener that keeps the last envelope it was handed.

#include <gtest/gtest.h>

#include <functional>

#include "Models/model/GameServiceVO.h"
#include "engine/base/Object.h"
#include "game/util/GameData.h"
#include "libs/libhttp/MyHttpClient.h"
#include "services/BaseService.h"
#include "services/GameService.h"
#include "support/EngineFixture.h"
#include "support/FrameSteps.h"
#include "support/StandInServer.h"

namespace service_testing {

// Frames stepped at most while waiting for a reply: with runFramesUntilReply, at
// least that many milliseconds of real time.
constexpr int kMaxFrames = 20000;

// Destroys the long poll's client (made first if there is none) and steps frames
// until its detached worker has ended; false when it never did. It must be gone
// before the stand-in server and the engine are.
inline bool endLongPollClient() {
    MyHttpClient::getInstance();
    MyHttpClient::destroyInstance();
    return testing_support::runFramesUntilReply([] { return MyHttpClient::getRunningWorkerCount() == 0; },
                                                kMaxFrames);
}

// Counts the replies of the game server, keeping the last envelope.
class EnvelopeListener : public engine::Object {
public:
    ~EnvelopeListener() override { engine::safeRelease(envelope); }
    void onResult(engine::Object* reply) {
        ++results;
        engine::assignRetained(envelope, dynamic_cast<GameServiceVO*>(reply));
    }
    void onFault(engine::Object*) { ++faults; }

    int results = 0;
    int faults = 0;
    GameServiceVO* envelope = nullptr;
};

// The game server at the stand-in's address, and one listener for GameService.
class GameServerFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameData::getInstance()->setGameServerUrl(server.url());
        listener = new EnvelopeListener();
    }

    void TearDown() override {
        BaseService::removeListenerEverywhere(listener);
        engine::safeRelease(listener);
        GameData::getInstance()->clearData();
        GameService::destroyInstance();
        EngineFixture::TearDown();
    }

    GameService* service() const { return GameService::getInstance(); }

    // Registers the listener, lets `send` post one request and steps frames until
    // its reply has been handled.
    void exchange(const std::function<void()>& send) {
        const int before = listener->results + listener->faults;
        service()->addCurrentListener(listener, SERVICE_FN(EnvelopeListener::onResult),
                                      SERVICE_FN(EnvelopeListener::onFault));
        send();
        ASSERT_TRUE(testing_support::runFramesUntilReply(
            [this, before] { return listener->results + listener->faults > before; }, kMaxFrames))
            << "no reply was handled";
    }

    testing_support::StandInServer server;
    EnvelopeListener* listener = nullptr;
};

}  // namespace service_testing
