#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/GameServiceVO.h"
#include "common/ce/CEController.h"
#include "common/ce/CEView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/network/HttpClient.h"
#include "game/util/GameData.h"
#include "libs/libhttp/MyHttpClient.h"
#include "services/BaseService.h"
#include "services/RequestParam.h"
#include "services/ServiceTesting.h"
#include "services/SimpleService.h"
#include "support/EngineFixture.h"
#include "support/FrameSteps.h"
#include "support/StandInServer.h"

using service_testing::kMaxFrames;
using testing_support::RefusingPort;
using testing_support::EngineFixture;
using testing_support::runFramesUntilReply;
using testing_support::StandInReply;
using testing_support::StandInServer;

namespace {

// A service of its own with the convertor every real service has: a reply text to
// a game-server envelope, none for text that is not a JSON object.
class EnvelopeService : public BaseService {
public:
    // Counts before it parses, so refused texts are counted too and a test can tell "tried and
    // unreadable" from "not tried". Returning null is what leads the service to the fault handler.
    // The object check matters for a text such as [1,2], which is valid JSON but no envelope.
    JsonObject* toEnvelope(const char* text) {
        ++conversions;
        Json::Value value;
        if (!JsonObject::JsonToValue(text, value) || !value.isObject()) return nullptr;
        return GameServiceVO::createWithJsonValue(value);
    }

    // Takes the listener registered last, so addCurrentListener comes before it. The body is
    // handed on as a C string and therefore ends at its first NUL.
    void post(const std::string& url, const std::string& body) {
        submitData(url, body.c_str(), this, DATA_CONVERT_FN(EnvelopeService::toEnvelope));
    }

    int conversions = 0;
};

// One handler call reduced to plain values. The status stays -1 unless the reply was an envelope,
// which tells a plain text from a converted reply.
struct Call {
    std::string handler;
    std::string text;    // the text object's text, or the envelope's name
    int status = -1;     // the envelope's status
    bool onGlThread = false;
};

// What a listener hears, in order.
struct Calls {
    std::vector<Call> calls;

    // Copies what it needs during the call, so the record does not depend on how long the reply
    // lives. A null reply fails both casts and is recorded with empty text and status -1.
    void record(const char* handler, engine::Object* reply) {
        Call call{handler, "", -1, engine::isGlThread()};
        if (auto* text = dynamic_cast<engine::String*>(reply)) call.text = text->str();
        if (auto* envelope = dynamic_cast<GameServiceVO*>(reply)) {
            call.text = envelope->getName();
            call.status = envelope->getStatus();
        }
        calls.push_back(call);
    }
};

class Listener : public engine::Object {
public:
    void onResult(engine::Object* reply) { heard.record("result", reply); }
    // A second result handler, so that a test can see which of two registrations a reply was
    // matched with.
    void onOtherResult(engine::Object* reply) { heard.record("other", reply); }
    void onFault(engine::Object* reply) { heard.record("fault", reply); }
    Calls heard;
};

// A controller as listener, for the rule that replies stop once it has unloaded. Its record is a
// member of its own, so it can still be read after unload() while the test holds a reference.
class ListeningController : public CEController {
public:
    CE_CONTROLLER_CREATE_FUNC(ListeningController, CEView)
    explicit ListeningController(CEView* view) : CEController(view) {}
    void onResult(engine::Object* reply) { heard.record("result", reply); }
    void onFault(engine::Object* reply) { heard.record("fault", reply); }
    Calls heard;
};

// Builds a game-server envelope: envelope("enter", 8001) gives
// {"name":"enter","status":8001,"resultData":{}}. The name goes in unescaped, so it must hold no
// quotes or backslashes.
std::string envelope(const std::string& name, int status = 0) {
    return R"({"name":")" + name + R"(","status":)" + std::to_string(status) + R"(,"resultData":{}})";
}

class BaseServiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Lines left by an earlier test would otherwise satisfy, or break, the checks on what was
        // logged.
        engine::LogSink::clear();
        service_ = new EnvelopeService();
        listener_ = new Listener();
    }

    // The listener and the services are released before the pool is drained, so that objects
    // autoreleased on the way are freed within the test that made them.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::safeRelease(listener_);
        engine::safeRelease(service_);
        SimpleService::destroyInstance();
        engine::PoolManager::getInstance().drainAll();
    }

    // A registration serves one request, so it is made anew before each post. Posting twice after
    // a single registration would leave the second request without a listener.
    void postFromListener(const std::string& url, const std::string& body) {
        service_->addCurrentListener(listener_, SERVICE_FN(Listener::onResult), SERVICE_FN(Listener::onFault));
        service_->post(url, body);
    }

    // Waits for the requests that had a registration. One posted without it is not parked, so this
    // would return true at once and prove nothing about it.
    bool untilAllDispatched() {
        return runFramesUntilReply([this] { return service_->getParkedCount() == 0; }, kMaxFrames);
    }

    StandInServer server_;
    EnvelopeService* service_ = nullptr;
    Listener* listener_ = nullptr;
};

TEST_F(BaseServiceTest, PostsTheFormBodyAsItStandsWithEveryValueEncoded) {
    server_.reply("/session/jsoncontr", StandInReply::ok(envelope("c")));
    // The parameters are added as token, cmd, actorId but appear in the body sorted by key. In the
    // values a blank becomes "+" and "&" becomes %26, so "t k&n" travels as t+k%26n. The bytes of
    // actorId are encoded one by one, which also carries the lone 0x80 that is not valid UTF-8.
    RequestParam params("token", "t k&n");
    params.addParam("cmd", "say");
    params.addParam("actorId", "\xC3\xA9\x80");
    postFromListener(server_.url("/session/jsoncontr"), params.toString("&"));
    ASSERT_TRUE(untilAllDispatched());

    const std::vector<testing_support::ReceivedRequest> requests = server_.requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("POST", requests[0].method);
    EXPECT_EQ("/session/jsoncontr", requests[0].path);
    EXPECT_EQ("actorId=%C3%A9%80&cmd=say&token=t+k%26n", requests[0].body);
    // Decoding on the server side gives back the original values, byte for byte.
    EXPECT_EQ("t k&n", requests[0].field("token"));
    EXPECT_EQ("\xC3\xA9\x80", requests[0].field("actorId"));
}

TEST_F(BaseServiceTest, HandsTheConvertedEnvelopeToTheResultHandlerOnTheGlThread) {
    server_.reply("/session/jsoncontr", StandInReply::ok(envelope("enter", 8001)));
    postFromListener(server_.url("/session/jsoncontr"), "cmd=enter");
    // The request is parked as soon as it is posted, before any frame has run.
    EXPECT_EQ(1u, service_->getParkedCount());
    ASSERT_TRUE(untilAllDispatched());

    ASSERT_EQ(1u, listener_->heard.calls.size());
    const Call& call = listener_->heard.calls[0];
    EXPECT_EQ("result", call.handler);
    EXPECT_EQ("enter", call.text);
    // A status other than 0 does not turn the reply into a fault.
    EXPECT_EQ(8001, call.status);  // statuses are the handler's to judge
    EXPECT_TRUE(call.onGlThread);
}

TEST_F(BaseServiceTest, TwoRequestsOfOneListenerReachTheirOwnHandlersInArrivalOrder) {
    server_.replyWhen("/session/jsoncontr", "cmd", "first", StandInReply::ok(envelope("first")));
    server_.replyWhen("/session/jsoncontr", "cmd", "second", StandInReply::ok(envelope("second")));
    // The second registration is made while the first request is still out. Each request keeps the
    // handlers that were current when it was posted, so "first" reaches onResult and "second"
    // reaches onOtherResult although the listener is the same object.
    service_->addCurrentListener(listener_, SERVICE_FN(Listener::onResult), SERVICE_FN(Listener::onFault));
    service_->post(server_.url("/session/jsoncontr"), "cmd=first");
    service_->addCurrentListener(listener_, SERVICE_FN(Listener::onOtherResult), SERVICE_FN(Listener::onFault));
    service_->post(server_.url("/session/jsoncontr"), "cmd=second");
    EXPECT_EQ(2u, service_->getParkedCount());
    ASSERT_TRUE(untilAllDispatched());

    ASSERT_EQ(2u, listener_->heard.calls.size());
    EXPECT_EQ("result", listener_->heard.calls[0].handler);
    EXPECT_EQ("first", listener_->heard.calls[0].text);
    EXPECT_EQ("other", listener_->heard.calls[1].handler);
    EXPECT_EQ("second", listener_->heard.calls[1].text);
}

TEST_F(BaseServiceTest, ReachesTheFaultHandlerWhenNoEnvelopeArrives) {
    struct Case {
        const char* name;
        StandInReply reply;
        bool converted;        // whether the reply body reached the convertor
        bool errorFromClient;  // the client's error text, else the service's own
        const char* textPart;  // a part of the text the fault handler is given
    };
    // An envelope, then a NUL and whatever: as a C text it would be the envelope.
    const std::string nulThenMore = envelope("x") + std::string(1, '\0') + "<script>more</script>";
    // The cases fail at three places. A bad status or a dropped connection stops at the client,
    // and the convertor is not called even if the body is a good envelope, as with status 500. An
    // unreadable body reaches the convertor, which returns null. A body with a NUL inside is
    // turned down by the service before conversion, so its count stays 0 while the error text is
    // the service's own.
    const Case cases[] = {
        {"status 500", StandInReply::withStatus(500, envelope("x")), false, true, "HTTP status 500"},
        {"status 404", StandInReply::withStatus(404), false, true, "HTTP status 404"},
        {"dropped connection", StandInReply::dropped(), false, true, ""},
        {"empty body", StandInReply::ok(""), true, false, "no readable envelope"},
        {"not JSON", StandInReply::ok("<html>busy</html>"), true, false, "no readable envelope"},
        {"a JSON array", StandInReply::ok("[1,2]"), true, false, "no readable envelope"},
        {"an envelope, a NUL and more", StandInReply::ok(nulThenMore), false, false, "no readable envelope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record, the conversion count and, at the end of the loop, the log are reset, so that
        // each case is judged by its own traces.
        listener_->heard.calls.clear();
        service_->conversions = 0;
        server_.reply("/session/jsoncontr", c.reply);
        postFromListener(server_.url("/session/jsoncontr"), "cmd=x");
        ASSERT_TRUE(untilAllDispatched());

        ASSERT_EQ(1u, listener_->heard.calls.size());
        EXPECT_EQ("fault", listener_->heard.calls[0].handler);
        EXPECT_FALSE(listener_->heard.calls[0].text.empty());
        EXPECT_NE(std::string::npos, listener_->heard.calls[0].text.find(c.textPart)) << listener_->heard.calls[0].text;
        EXPECT_EQ(c.converted ? 1 : 0, service_->conversions);
        // The "response failed!" line belongs to the client's failures. A transfer that succeeded
        // with an unreadable body must not log it.
        EXPECT_EQ(c.errorFromClient, engine::LogSink::contains("response failed!"));
        engine::LogSink::clear();
    }
}

// A client that goes while a request is out still answers it: its listener hears
// a fault, and nothing stays parked.
TEST_F(BaseServiceTest, AClientDestroyedWithARequestOutReachesItsFaultHandler) {
    GameData::getInstance()->setGameServerUrl(server_.url());
    struct Case {
        const char* name;
        const char* path;
        std::function<void()> destroyClient;
    };
    // The path decides which client carries the request, so each case destroys the client behind
    // its own path.
    const Case cases[] = {
        {"the engine's client", "/session/jsoncontr", [] { engine::HttpClient::destroyInstance(); }},
        {"the long poll's client", "/session/jsonPoll", [] { MyHttpClient::destroyInstance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener_->heard.calls.clear();
        // The reply is held back so that the request is certain to be unanswered when its client
        // is destroyed.
        server_.reply(c.path, StandInReply::ok(envelope("late")).heldUntilReleased());
        // Held requests add up over the loop, as they are released after it. The first case
        // therefore waits for one more than it found, and so does the second, which starts with
        // the first still held.
        const size_t held = server_.unansweredCount();
        postFromListener(server_.url(c.path), "token=t");
        // Waits until the server has the request. Destroying the client earlier could catch it
        // before it was sent, which is a different situation.
        ASSERT_TRUE(runFramesUntilReply([&] { return server_.unansweredCount() == held + 1; }, kMaxFrames));
        EXPECT_EQ(1u, service_->getParkedCount());

        c.destroyClient();
        // No frame is stepped between destroying the client and these checks: the fault is
        // delivered within the destruction itself.
        EXPECT_EQ(0u, service_->getParkedCount());
        ASSERT_EQ(1u, listener_->heard.calls.size());
        EXPECT_EQ("fault", listener_->heard.calls[0].handler);
        EXPECT_NE(std::string::npos, listener_->heard.calls[0].text.find("shut down"));
    }
    EXPECT_TRUE(service_testing::endLongPollClient());
    // The late replies are let go after their clients are gone. Three more frames show that none
    // of them reaches the listener, which still holds the one fault of the last case.
    server_.releaseHeld();
    stepFrames(3);
    EXPECT_EQ(1u, listener_->heard.calls.size());
}

TEST_F(BaseServiceTest, HandsARefusedConnectionsErrorTextToTheFaultHandler) {
    // A port that refuses connections, so no HTTP status exists and the text must come from the
    // client's own error.
    RefusingPort refusing;
    postFromListener(refusing.url("/session/jsoncontr"), "cmd=x");
    ASSERT_TRUE(untilAllDispatched());

    ASSERT_EQ(1u, listener_->heard.calls.size());
    EXPECT_EQ("fault", listener_->heard.calls[0].handler);
    EXPECT_FALSE(listener_->heard.calls[0].text.empty());
    // The handler is given the same text that the log shows after "error buffer: ", so what a
    // player's report says can be found in the log.
    EXPECT_TRUE(engine::LogSink::contains("error buffer: " + listener_->heard.calls[0].text));
    EXPECT_EQ(0, service_->conversions);
}

TEST_F(BaseServiceTest, ConvertsButCallsNobodyForAListenerWithoutHandlers) {
    server_.reply("/session/jsoncontr", StandInReply::ok(envelope("clear")));
    // Null handlers still count as a registration: the request is parked, its reply converted, and
    // then nobody is called. This differs from posting with no registration, where the reply is
    // not even converted.
    service_->addCurrentListener(listener_, nullptr, nullptr);
    service_->post(server_.url("/session/jsoncontr"), "cmd=clear");
    ASSERT_TRUE(untilAllDispatched());
    EXPECT_EQ(1, service_->conversions);
    EXPECT_TRUE(listener_->heard.calls.empty());
}

TEST_F(BaseServiceTest, SendsButDropsTheReplyOfARequestWithoutRegistration) {
    server_.reply("/session/jsoncontr", StandInReply::ok(envelope("lost")));
    service_->post(server_.url("/session/jsoncontr"), "cmd=lost");
    // Nothing is parked, so the parked count can't tell when the exchange is over. The test waits
    // for the server to receive the request and then steps a few more frames, in which a reply
    // would have had time to come in.
    EXPECT_EQ(0u, service_->getParkedCount());
    EXPECT_TRUE(engine::LogSink::contains("no listener registered"));
    ASSERT_TRUE(runFramesUntilReply([this] { return server_.requestCount() == 1; }, kMaxFrames));
    stepFrames(4);
    EXPECT_EQ(0, service_->conversions);
}

TEST_F(BaseServiceTest, WithholdsRepliesFromAControllerThatUnloaded) {
    server_.replyWhen("/session/jsoncontr", "cmd", "mine", StandInReply::ok(envelope("mine")));
    server_.replyWhen("/session/jsoncontr", "cmd", "yours", StandInReply::ok(envelope("yours")));
    ListeningController* controller = ListeningController::create(CEView::create());
    // The test reads the controller's record after unload(), so it holds a reference of its own
    // until the end.
    controller->retain();
    service_->addCurrentListener(controller, SERVICE_FN(ListeningController::onResult),
                                 SERVICE_FN(ListeningController::onFault));
    service_->post(server_.url("/session/jsoncontr"), "cmd=mine");
    postFromListener(server_.url("/session/jsoncontr"), "cmd=yours");
    // A registration not yet taken by a request is forgotten as well.
    SimpleService::getInstance()->addCurrentListener(controller, SERVICE_FN(ListeningController::onResult),
                                                     nullptr);

    // No frame has run since the posts, so neither reply has been dispatched yet. Unloading must
    // drop the parked request in one service and the waiting registration in the other, without
    // touching the other listener's request.
    controller->unload();
    // This request would take the controller's registration if it were still waiting, and the
    // reply would then show up in the controller's record.
    SimpleService::getInstance()->GET(server_.url("/status"));
    ASSERT_TRUE(untilAllDispatched());
    ASSERT_TRUE(runFramesUntilReply([] { return SimpleService::getInstance()->getParkedCount() == 0; },
                                    kMaxFrames));

    // Both services have finished by now, so an empty record means the replies were withheld and
    // not merely late.
    EXPECT_TRUE(controller->heard.calls.empty());
    ASSERT_EQ(1u, listener_->heard.calls.size());
    EXPECT_EQ("yours", listener_->heard.calls[0].text);
    controller->release();
}

TEST_F(BaseServiceTest, LogsAFailedTransferWithoutItsBody) {
    server_.reply("/session/jsoncontr", StandInReply::withStatus(500));
    // The body carries a token and a password, so the log may name the status and the address but
    // must replace the body by a placeholder. Neither value is part of the URL, which is logged in
    // full.
    postFromListener(server_.url("/session/jsoncontr"), "cmd=login&token=SECRET-TOKEN&pwd=hunter2");
    ASSERT_TRUE(untilAllDispatched());

    EXPECT_TRUE(engine::LogSink::contains("response failed![HttpStatusCode:500]"));
    EXPECT_TRUE(engine::LogSink::contains("url:  " + server_.url("/session/jsoncontr")));
    EXPECT_TRUE(engine::LogSink::contains("data: <redacted>"));
    EXPECT_FALSE(engine::LogSink::contains("SECRET-TOKEN"));
    EXPECT_FALSE(engine::LogSink::contains("hunter2"));
}

TEST_F(BaseServiceTest, SimpleServiceHandsTheBodyOverUnconverted) {
    struct Case {
        const char* body;
    };
    // The first body would make a valid JSON object, yet it has to arrive as the text it is.
    const Case cases[] = {{R"({"name":"not converted"})"}, {""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        listener_->heard.calls.clear();
        server_.reply("/status.txt", StandInReply::ok(c.body));
        SimpleService* simple = SimpleService::getInstance();
        simple->addCurrentListener(listener_, SERVICE_FN(Listener::onResult), SERVICE_FN(Listener::onFault));
        simple->GET(server_.url("/status.txt"));
        ASSERT_TRUE(runFramesUntilReply([simple] { return simple->getParkedCount() == 0; }, kMaxFrames));

        ASSERT_EQ(1u, listener_->heard.calls.size());
        EXPECT_EQ("result", listener_->heard.calls[0].handler);
        EXPECT_EQ(c.body, listener_->heard.calls[0].text);
        // The status is still at its default, which shows that the listener was given a text
        // object and no envelope.
        EXPECT_EQ(-1, listener_->heard.calls[0].status);
        EXPECT_EQ("GET", server_.requests().back().method);
    }
}

}  // namespace
