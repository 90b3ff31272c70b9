#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "libs/libhttp/MyHttpClient.h"
#include "support/EngineFixture.h"
#include "support/FrameSteps.h"
#include "support/HostileReplies.h"
#include "support/StandInServer.h"

using testing_support::EngineFixture;
using testing_support::RefusingPort;
using testing_support::runFramesUntilReply;
using testing_support::StandInReply;
using testing_support::StandInServer;

namespace {

// At least this many milliseconds of real time while waiting for the worker.
const int kMaxFrames = 20000;

struct Delivery {
    std::string url;
    bool success = false;
    long code = 0;
    std::string body;
    std::string error;
    unsigned long frame = 0;
    bool withoutClient = false;
    bool onGlThread = false;
};

class Receiver : public engine::Object {
public:
    void onResponse(engine::HttpClient* client, engine::HttpResponse* response) {
        Delivery delivery;
        delivery.url = response->getHttpRequest()->getUrl();
        delivery.success = response->isSuccess();
        delivery.code = response->getResponseCode();
        delivery.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
        delivery.error = response->getErrorBuffer();
        delivery.frame = engine::Director::getInstance()->getTotalFrames();
        delivery.withoutClient = client == nullptr;
        delivery.onGlThread = engine::isGlThread();
        deliveries.push_back(delivery);
    }
    std::vector<Delivery> deliveries;
};

class MyHttpClientTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        receiver_ = new Receiver();
    }

    void TearDown() override {
        if (!destroyed_) MyHttpClient::destroyInstance();
        // The detached worker of the last client must be gone before the engine, the
        // server and in the end the process are.
        EXPECT_TRUE(untilNoWorkerRuns());
        EngineFixture::TearDown();
        engine::safeRelease(receiver_);
    }

    MyHttpClient* client() const { return MyHttpClient::getInstance(); }

    void destroyClient() {
        MyHttpClient::destroyInstance();
        destroyed_ = true;
    }

    // Sends a request for `url`, a POST when `body` is given, without a callback
    // when `target` is none. With `kept`, the test keeps a reference to it there.
    void send(const std::string& url, const std::string* body = nullptr, engine::Object* target = nullptr,
              engine::HttpRequest** kept = nullptr) {
        engine::HttpRequest* request = new engine::HttpRequest();
        request->setUrl(url.c_str());
        if (body) {
            request->setRequestType(engine::HttpRequest::kPost);
            request->setRequestData(body->data(), body->size());
        }
        if (target) request->setResponseCallback(target, HTTP_FN(Receiver::onResponse));
        client()->send(request);
        if (kept) {
            *kept = request;
        } else {
            request->release();
        }
    }

    void sendGet(const std::string& path) { send(server_.url(path), nullptr, receiver_); }

    bool untilDelivered(size_t count) {
        return runFramesUntilReply([&] { return receiver_->deliveries.size() >= count; }, kMaxFrames);
    }

    bool untilNoWorkerRuns() {
        return runFramesUntilReply([] { return MyHttpClient::getRunningWorkerCount() == 0; }, kMaxFrames);
    }

    bool isTickPaused() const {
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        EXPECT_TRUE(scheduler->isScheduled(SCHEDULE_FN(MyHttpClient::dispatchResponseCallbacks), client()));
        return scheduler->isTargetPaused(client());
    }

    StandInServer server_;
    Receiver* receiver_ = nullptr;
    bool destroyed_ = false;
};

// ---- delivery

TEST_F(MyHttpClientTest, DeliversEachResponseInAFrameOfItsOwnInCompletionOrder) {
    server_.reply("/first", StandInReply::ok("one"));
    server_.reply("/second", StandInReply::ok("two"));
    // Sent back to back: the second waits for the first on the one worker.
    sendGet("/first");
    const std::string body("a=1&b=\0\xff", 8);
    send(server_.url("/second"), &body, receiver_);
    EXPECT_EQ(2u, client()->getPendingCount());
    ASSERT_TRUE(untilDelivered(2));

    const std::vector<Delivery>& deliveries = receiver_->deliveries;
    ASSERT_EQ(2u, deliveries.size());
    EXPECT_EQ(server_.url("/first"), deliveries[0].url);
    EXPECT_EQ("one", deliveries[0].body);
    EXPECT_EQ(server_.url("/second"), deliveries[1].url);
    EXPECT_EQ("two", deliveries[1].body);
    EXPECT_LT(deliveries[0].frame, deliveries[1].frame);
    for (const Delivery& delivery : deliveries) {
        EXPECT_TRUE(delivery.success);
        EXPECT_EQ(200, delivery.code);
        EXPECT_EQ("", delivery.error);
        EXPECT_TRUE(delivery.withoutClient);
        EXPECT_TRUE(delivery.onGlThread);
    }
    EXPECT_EQ(0u, client()->getPendingCount());

    const std::vector<testing_support::ReceivedRequest> requests = server_.requests();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("GET", requests[0].method);
    EXPECT_EQ("POST", requests[1].method);
    EXPECT_EQ(body, requests[1].body);  // every byte, the NUL too
}

TEST_F(MyHttpClientTest, FailedTransfersReachTheTargetAsFailedResponses) {
    struct Case {
        const char* name;
        std::function<std::string(StandInServer&, const RefusingPort&)> url;
        long code;
        std::string body;
        const char* errorPart;
    };
    RefusingPort refusing;
    const std::vector<Case> cases = {
        {"status 500 keeps the status and the body",
         [](StandInServer& server, const RefusingPort&) {
             server.reply("/boom", StandInReply::withStatus(500, "broken"));
             return server.url("/boom");
         },
         500, "broken", "HTTP status 500"},
        {"a refused connection has no status",
         [](StandInServer&, const RefusingPort& port) { return port.url("/x"); }, -1, "", "connect"},
        {"a reply past the total time-out has no status",
         [](StandInServer& server, const RefusingPort&) {
             server.reply("/slow", StandInReply::ok("late").heldUntilReleased());
             return server.url("/slow");
         },
         -1, "", "timed out"},
    };
    client()->setTotalTimeout(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        receiver_->deliveries.clear();
        send(c.url(server_, refusing), nullptr, receiver_);
        ASSERT_TRUE(untilDelivered(1));
        const Delivery& delivery = receiver_->deliveries[0];
        EXPECT_FALSE(delivery.success);
        EXPECT_EQ(c.code, delivery.code);
        EXPECT_EQ(c.body, delivery.body);
        EXPECT_NE(std::string::npos, delivery.error.find(c.errorPart)) << delivery.error;
    }
    server_.releaseHeld();
}

TEST_F(MyHttpClientTest, WhatAServerMayMakeTheClientDoIsBounded) {
    EXPECT_EQ(4u << 20, client()->getMaxResponseSize());
    client()->setMaxResponseSize(0);
    EXPECT_EQ(4u << 20, client()->getMaxResponseSize());
    client()->setMaxResponseSize(testing_support::kHostileReplyLimit);
    for (const testing_support::HostileReply& c : testing_support::hostileReplies()) {
        SCOPED_TRACE(c.name);
        receiver_->deliveries.clear();
        const size_t before = server_.requestCount();
        server_.reply("/hostile", c.reply);
        sendGet("/hostile");
        ASSERT_TRUE(untilDelivered(1));
        const Delivery& delivery = receiver_->deliveries[0];
        EXPECT_FALSE(delivery.success);
        EXPECT_EQ(c.code, delivery.code);
        EXPECT_NE(std::string::npos, delivery.error.find(c.errorPart)) << delivery.error;
        EXPECT_LE(server_.requestCount() - before, c.maxRequests);
        if (c.code == 200) {
            EXPECT_EQ("", delivery.body);  // what came of a reply over the limit is not kept
        }
    }

    // The poll is a POST: it follows no redirect.
    receiver_->deliveries.clear();
    server_.reply("/session/jsonPoll", StandInReply::redirect("/hostile"));
    const std::string body = "token=t";
    send(server_.url("/session/jsonPoll"), &body, receiver_);
    ASSERT_TRUE(untilDelivered(1));
    EXPECT_EQ(302, receiver_->deliveries[0].code);
    EXPECT_EQ("/session/jsonPoll", server_.requests().back().path);
}

TEST_F(MyHttpClientTest, ARequestWithoutTargetIsTransferredAndDroppedWithoutACall) {
    server_.reply("/quiet", StandInReply::ok("unheard"));
    server_.reply("/loud", StandInReply::ok("heard"));
    send(server_.url("/quiet"));
    sendGet("/loud");
    ASSERT_TRUE(untilDelivered(1));
    stepFrames(3);

    ASSERT_EQ(1u, receiver_->deliveries.size());
    EXPECT_EQ("heard", receiver_->deliveries[0].body);
    EXPECT_EQ(2u, server_.requestCount());
    EXPECT_EQ(0u, client()->getPendingCount());
}

// ---- the tick and the time-outs

TEST_F(MyHttpClientTest, TheTickPausesWhenNothingIsPendingAndSendResumesIt) {
    EXPECT_TRUE(isTickPaused());  // from creation on
    server_.reply("/a", StandInReply::ok("a"));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        sendGet("/a");
        EXPECT_FALSE(isTickPaused());
        ASSERT_TRUE(untilDelivered(static_cast<size_t>(round)));
        EXPECT_TRUE(isTickPaused());
        stepFrames(2);
        EXPECT_TRUE(isTickPaused());
    }
}

TEST_F(MyHttpClientTest, TimeOutsStartAtThirtyAndSixtySecondsAndRefuseZero) {
    EXPECT_EQ(30u, client()->getConnectTimeout());
    EXPECT_EQ(60u, client()->getTotalTimeout());
    client()->setConnectTimeout(2);
    client()->setTotalTimeout(0);
    EXPECT_EQ(2u, client()->getConnectTimeout());
    EXPECT_EQ(60u, client()->getTotalTimeout());
    EXPECT_TRUE(engine::LogSink::contains("total time-out of 0 s"));
}

// ---- lifetime

TEST_F(MyHttpClientTest, DestructionFailsEveryUndeliveredRequestOnceAndTheHeldPollLetsGoOfItsTarget) {
    server_.reply("/session/jsonPoll", StandInReply::ok("{}").heldUntilReleased());
    server_.reply("/queued", StandInReply::ok("never"));
    engine::HttpRequest* poll = nullptr;
    const std::string body = "token=t";
    send(server_.url("/session/jsonPoll"), &body, receiver_, &poll);
    sendGet("/queued");
    ASSERT_TRUE(runFramesUntilReply([this] { return server_.unansweredCount() == 1; }, kMaxFrames));
    EXPECT_EQ(3u, receiver_->getReferenceCount());  // the test's and one per request

    destroyClient();
    // Each request heard once, at once, on this thread, that it failed: the poll in
    // transfer first, then the queued one. Both let go of the target; the worker
    // keeps the poll itself until its transfer has ended.
    const std::vector<Delivery>& deliveries = receiver_->deliveries;
    ASSERT_EQ(2u, deliveries.size());
    EXPECT_EQ(server_.url("/session/jsonPoll"), deliveries[0].url);
    EXPECT_EQ(server_.url("/queued"), deliveries[1].url);
    for (const Delivery& delivery : deliveries) {
        EXPECT_FALSE(delivery.success);
        EXPECT_EQ(-1, delivery.code);
        EXPECT_NE(std::string::npos, delivery.error.find("the HTTP client was shut down")) << delivery.error;
        EXPECT_TRUE(delivery.onGlThread);
    }
    EXPECT_EQ(1u, receiver_->getReferenceCount());
    EXPECT_EQ(nullptr, poll->getTarget());

    // The held transfer is cut short: the worker ends while the server still holds.
    ASSERT_TRUE(untilNoWorkerRuns());
    EXPECT_EQ(1u, server_.unansweredCount());
    server_.releaseHeld();
    stepFrames(5);
    EXPECT_EQ(2u, deliveries.size());
    EXPECT_EQ(1u, server_.requestCount());  // the queued request was never sent

    // A new client works, and has let go of what the old worker left.
    destroyed_ = false;
    server_.reply("/again", StandInReply::ok("again"));
    sendGet("/again");
    EXPECT_EQ(1u, poll->getReferenceCount());
    poll->release();
    ASSERT_TRUE(untilDelivered(3));
    EXPECT_EQ("again", deliveries[2].body);
}

TEST_F(MyHttpClientTest, ACallbackThatDestroysTheClientEndsDeliveryThere) {
    class Destroyer : public Receiver {
    public:
        void onResponseDestroy(engine::HttpClient* client, engine::HttpResponse* response) {
            onResponse(client, response);
            MyHttpClient::destroyInstance();
        }
    };
    server_.reply("/a", StandInReply::ok("a"));
    Destroyer* destroyer = new Destroyer();
    for (int i = 0; i < 2; ++i) {
        engine::HttpRequest* request = new engine::HttpRequest();
        request->setUrl(server_.url("/a").c_str());
        request->setResponseCallback(destroyer, HTTP_FN(Destroyer::onResponseDestroy));
        client()->send(request);
        request->release();
    }
    destroyed_ = true;
    ASSERT_TRUE(runFramesUntilReply([destroyer] { return !destroyer->deliveries.empty(); }, kMaxFrames));
    ASSERT_TRUE(untilNoWorkerRuns());
    stepFrames(3);
    // The second heard of the end of the client from within the first's callback.
    ASSERT_EQ(2u, destroyer->deliveries.size());
    EXPECT_TRUE(destroyer->deliveries[0].success);
    EXPECT_FALSE(destroyer->deliveries[1].success);
    EXPECT_EQ(1u, destroyer->getReferenceCount());
    destroyer->release();
}

TEST_F(MyHttpClientTest, DestroyWithoutAClientIsAReportedMisuseAndANewClientFollows) {
    sendGet("/none");  // the worker runs
    EXPECT_EQ(1u, MyHttpClient::getRunningWorkerCount());
    destroyClient();
    ASSERT_TRUE(untilNoWorkerRuns());
    EXPECT_EQ(0, engine::AssertState::count());

    MyHttpClient::destroyInstance();
    ASSERT_EQ(1, engine::AssertState::count());
    EXPECT_NE(std::string::npos, engine::AssertState::messages()[0].find("destroyInstance"));

    // A null request only starts the worker.
    destroyed_ = false;
    client()->send(nullptr);
    EXPECT_EQ(1u, MyHttpClient::getRunningWorkerCount());
    EXPECT_EQ(0u, client()->getPendingCount());
    EXPECT_TRUE(isTickPaused());
}

TEST_F(MyHttpClientTest, FollowsTheSchedulerOfADirectorMadeAnew) {
    server_.reply("/a", StandInReply::ok("a"));
    client();
    // What the harness does between tests while the client stays.
    engine::Director::destroyInstance();
    sendGet("/a");
    ASSERT_TRUE(untilDelivered(1));
    EXPECT_TRUE(receiver_->deliveries[0].success);
}

}  // namespace
