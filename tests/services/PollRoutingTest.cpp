#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"
#include "engine/network/HttpClient.h"
#include "game/util/GameData.h"
#include "libs/libhttp/MyHttpClient.h"
#include "services/ServiceTesting.h"
#include "services/SimpleService.h"
#include "support/EngineFixture.h"
#include "support/FrameSteps.h"
#include "support/StandInServer.h"

using service_testing::kMaxFrames;
using testing_support::EngineFixture;
using testing_support::runFramesUntilReply;
using testing_support::StandInReply;
using testing_support::StandInServer;

namespace {

class Listener : public engine::Object {
public:
    void onResult(engine::Object* reply) { heard.push_back(static_cast<engine::String*>(reply)->str()); }
    void onFault(engine::Object* reply) { heard.push_back("fault"); }
    std::vector<std::string> heard;
};

// The game server lives under a path of the stand-in server, so that the poll path
// on another base is served by the same server.
class PollRoutingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        savedGameServerUrl_ = GameData::getInstance()->getGameServerUrl();
        GameData::getInstance()->setGameServerUrl(gameServer());
        MyHttpClient::getInstance();
        listener_ = new Listener();
    }

    void TearDown() override {
        EXPECT_TRUE(service_testing::endLongPollClient());
        EngineFixture::TearDown();
        SimpleService::destroyInstance();
        engine::safeRelease(listener_);
        engine::PoolManager::getInstance().drainAll();
        GameData::getInstance()->setGameServerUrl(savedGameServerUrl_);
    }

    std::string gameServer() const { return server_.url("/zone1"); }

    void get(const std::string& url) {
        SimpleService* service = SimpleService::getInstance();
        service->addCurrentListener(listener_, SERVICE_FN(Listener::onResult), SERVICE_FN(Listener::onFault));
        service->GET(url);
    }

    bool untilHeard(size_t count) {
        return runFramesUntilReply([&] { return listener_->heard.size() >= count; }, kMaxFrames);
    }

    StandInServer server_;
    Listener* listener_ = nullptr;
    std::string savedGameServerUrl_;
};

TEST_F(PollRoutingTest, OnlyTheExactPollAddressGoesToTheLongPollClient) {
    struct Case {
        const char* name;
        std::string url;
        bool longPoll;
    };
    const std::vector<Case> cases = {
        {"the poll address", gameServer() + "/session/jsonPoll", true},
        {"with a query part", gameServer() + "/session/jsonPoll?token=t", false},
        {"with a trailing slash", gameServer() + "/session/jsonPoll/", false},
        {"in other letter case", gameServer() + "/session/jsonpoll", false},
        {"on another base", server_.url("/zone2/session/jsonPoll"), false},
        {"on a part of the base", server_.url("/session/jsonPoll"), false},
        {"another path of the game server", gameServer() + "/session/jsoncontr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener_->heard.clear();
        get(c.url);
        EXPECT_EQ(c.longPoll ? 1u : 0u, MyHttpClient::getInstance()->getPendingCount());
        EXPECT_EQ(c.longPoll ? 0u : 1u, engine::HttpClient::getInstance()->getPendingCount());
        ASSERT_TRUE(untilHeard(1));
    }
    EXPECT_EQ(cases.size(), server_.requestCount());
}

TEST_F(PollRoutingTest, AHeldPollDoesNotHoldBackAnOrdinaryRequest) {
    server_.reply("/zone1/session/jsonPoll", StandInReply::ok("pushed").heldUntilReleased());
    server_.reply("/zone1/session/jsoncontr", StandInReply::ok("answered"));
    get(gameServer() + "/session/jsonPoll");
    ASSERT_TRUE(runFramesUntilReply([this] { return server_.unansweredCount() == 1; }, kMaxFrames));

    get(gameServer() + "/session/jsoncontr");
    ASSERT_TRUE(untilHeard(1));
    EXPECT_EQ(std::vector<std::string>{"answered"}, listener_->heard);
    EXPECT_EQ(1u, server_.unansweredCount());

    server_.releaseHeld();
    ASSERT_TRUE(untilHeard(2));
    EXPECT_EQ("pushed", listener_->heard[1]);
    EXPECT_EQ(0u, SimpleService::getInstance()->getParkedCount());
}

}  // namespace
