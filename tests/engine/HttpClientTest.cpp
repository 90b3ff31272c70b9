/*
 * Tests the HTTP client by sending requests to a server object that belongs to the fixture and
 * stepping engine frames until a listener has recorded the replies. The usual path is a request
 * with the listener as its target, handed to the client singleton, answered by a reply registered
 * beforehand, and delivered back through a callback during a frame. The listener copies what it is
 * given into a list, and the tests assert on that list and on the requests the server saw. One
 * test goes around the client and drives libcurl directly, and another answers requests in
 * process. Client and director are process-wide, so tear-down destroys both, in a fixed order, to
 * keep settings and queued work from leaking into the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/network/CurlTransfer.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "support/FrameSteps.h"
#include "support/HostileReplies.h"
#include "support/StandInServer.h"

using namespace engine;
using testing_support::RefusingPort;
using testing_support::StandInReply;
using testing_support::StandInServer;

namespace {

// Generous bounds: a loopback reply takes a few frames, a time-out some hundreds.
const int kMaxFrames = 20000;

// Looked up afresh on each call and not cached, because tests destroy the director and its
// scheduler goes with it. A kept pointer would dangle after that.
Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}

// Counts the scheduler passes, so a test sees which frame something happened in.
class FrameCounter : public Object {
public:
    // The time step is ignored: one call is one frame, however long it claims to be.
    void update(float) override { ++frames; }
    int frames = 0;
};

// A copy of what a callback saw, so that tests can examine it after the response itself is gone.
// The client pointer is compared but not dereferenced, as the client may have been destroyed
// since.
struct Delivery {
    std::string tag;
    bool success;
    long code;
    std::string body;
    std::string error;
    std::vector<std::string> headers;
    HttpClient* client;
    bool onGlThread;
    // The counter's value at the moment of delivery. Two deliveries in one frame would carry the
    // same number, which is how the ordering test tells them apart.
    int frame;
};

// The reference-counted target of the requests. Its count shows whether a request still holds on
// to it: back at one, the creator's own reference is the last.
class Listener : public Object {
public:
    // What a listener had received when it went.
    struct Fate {
        int deaths = 0;
        size_t deliveries = 0;
    };

    // Both pointers are borrowed. The counter must outlive the listener's last callback, and a
    // given fate must outlive the listener, which writes to it while dying.
    explicit Listener(const FrameCounter* frames, Fate* fate = nullptr) : frames_(frames), fate_(fate) {}
    // Leaves the result outside the object, since a test cannot ask a dead listener anything. The
    // list is still intact here because members are destroyed after the destructor body.
    ~Listener() override {
        if (!fate_) return;
        ++fate_->deaths;
        fate_->deliveries = deliveries.size();
    }

    // Runs within the client's delivery, or within its destruction for requests not yet delivered.
    // The body is copied by range, so zero bytes in it survive.
    void onResponse(HttpClient* client, HttpResponse* response) {
        const std::vector<char>* data = response->getResponseData();
        deliveries.push_back(Delivery{response->getHttpRequest()->getTag(), response->isSuccess(),
                                      response->getResponseCode(), std::string(data->begin(), data->end()),
                                      response->getErrorBuffer(), response->getResponseHeaders(), client,
                                      isGlThread(), frames_->frames});
        // Must come after the recording: destroying the client fails the requests still waiting,
        // which re-enters this method before the outer call returns. Recorded first, the outer
        // delivery keeps its place ahead of the nested ones. The flag stays set, so a nested call
        // asks for the destruction again.
        if (destroyClientOnDelivery) HttpClient::destroyInstance();
    }

    std::vector<Delivery> deliveries;
    bool destroyClientOnDelivery = false;

private:
    const FrameCounter* frames_;
    Fate* fate_;
};

// Polls without stepping frames: for a condition on the server's side only.
bool waitFor(const std::function<bool()>& done) {
    // Sleeps at least 1 ms a round, so giving up takes 20 seconds or more. The condition is asked
    // once more after the loop, also when it has just held, so it must be repeatable and free of
    // side effects.
    for (int i = 0; i < kMaxFrames && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// The fixture holds one reference each to the counter and the listener. Tests that destroy the
// client or the director themselves still pass through the same tear-down, so its steps have to
// work when either is already gone.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Log messages outlast a test, so counting warnings is meaningful only from an emptied
        // sink.
        LogSink::clear();
        frames_ = new FrameCounter;
        scheduler()->scheduleUpdate(frames_, 0, false);
        listener_ = new Listener(frames_);
    }

    void TearDown() override {
        // Before the server goes: the client's kept-alive connection closes with it.
        HttpClient::destroyInstance();
        // If the test has already destroyed the director, this reaches a new scheduler that does
        // not know the counter, and the call has to tolerate that.
        scheduler()->unscheduleUpdate(frames_);
        // Released after the client, whose destruction may still call back into the listener, and
        // before the counter, which the listener reads through a plain pointer.
        safeRelease(listener_);
        safeRelease(frames_);
        Director::destroyInstance();
        PoolManager::getInstance().drainAll();
    }

    // A +1 request answered to the listener.
    HttpRequest* makeRequest(const std::string& url, const char* tag, HttpRequest::Type type = HttpRequest::kGet,
                             const std::string& body = std::string()) {
        // The caller owns the reference that comes with creation and passes it on through
        // sendAndRelease.
        HttpRequest* request = new HttpRequest();
        request->setUrl(url.c_str());
        request->setTag(tag);
        request->setRequestType(type);
        // The size goes along with the pointer, so a body may contain zero bytes.
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback(listener_, HTTP_FN(Listener::onResponse));
        return request;
    }

    // Hands the request to the client, which then holds the only reference.
    static void sendAndRelease(HttpRequest* request) {
        HttpClient::getInstance()->send(request);
        request->release();
    }

    void send(const std::string& url, const char* tag, HttpRequest::Type type = HttpRequest::kGet,
              const std::string& body = std::string()) {
        sendAndRelease(makeRequest(url, tag, type, body));
    }

    // The count is of all deliveries since the list was last cleared, not of new ones: after one
    // delivery, waiting for the next means asking for 2. It is a lower bound, so a test that must
    // rule out extra deliveries checks the size itself. False means the frames ran out.
    bool runUntilDelivered(size_t count) {
        return testing_support::runFramesUntilReply([&] { return listener_->deliveries.size() >= count; }, kMaxFrames);
    }

    // A member, so it is destroyed after TearDown has run and is still there while the client
    // shuts down.
    StandInServer server_;
    FrameCounter* frames_ = nullptr;
    Listener* listener_ = nullptr;
};

TEST_F(HttpClientTest, ReplyArrivesOnGlThreadWithItsTagBodyAndHeaders) {
    server_.reply("/hello", StandInReply::ok("hi there", "application/json"));
    send(server_.url("/hello"), "greeting");

    ASSERT_TRUE(runUntilDelivered(1));
    const Delivery& d = listener_->deliveries[0];
    EXPECT_EQ(d.tag, "greeting");
    EXPECT_TRUE(d.success);
    EXPECT_EQ(d.code, 200);
    EXPECT_EQ(d.body, "hi there");
    EXPECT_EQ(d.error, "");
    EXPECT_TRUE(d.onGlThread);
    EXPECT_EQ(d.client, HttpClient::getInstance());
    // Headers are kept as whole lines, name and value together and without the line ending, so the
    // match is on the full text.
    EXPECT_NE(std::find(d.headers.begin(), d.headers.end(), "Content-Type: application/json"), d.headers.end());
    // Asserted, not merely expected, because the next line indexes into the list.
    ASSERT_EQ(server_.requestCount(), 1u);
    EXPECT_EQ(server_.requests()[0].method, "GET");
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
}

TEST_F(HttpClientTest, PostBodyHeadersAndFormFieldsReachTheServer) {
    server_.reply("/session/jsoncontr", StandInReply::ok("other"));
    // The narrower rule wins for a body with cmd=login, and other bodies fall back to the reply
    // above. The two different answers thus prove that the form was understood by the server.
    server_.replyWhen("/session/jsoncontr", "cmd", "login", StandInReply::ok("logged in"));
    // Covers form decoding: "a+b" must read as "a b", and "x%26y" as "x&y" without the ampersand
    // splitting the field.
    const std::string form = "cmd=login&name=a+b&note=x%26y";
    // The length is given because the second byte is zero: without it the string would end after
    // one byte instead of five.
    const std::string binary("\x01\x00\xff\x00z", 5);

    HttpRequest* request = makeRequest(server_.url("/session/jsoncontr"), "form", HttpRequest::kPost, form);
    request->setHeaders({"X-Probe: 7"});
    sendAndRelease(request);
    send(server_.url("/session/jsoncontr"), "bytes", HttpRequest::kPost, binary);

    ASSERT_TRUE(runUntilDelivered(2));
    EXPECT_EQ(listener_->deliveries[0].body, "logged in");
    EXPECT_EQ(listener_->deliveries[1].body, "other");
    std::vector<testing_support::ReceivedRequest> received = server_.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    // The raw body has to arrive unchanged, while field() below gives the decoded values.
    EXPECT_EQ(received[0].body, form);
    EXPECT_EQ(received[0].field("cmd"), "login");
    EXPECT_EQ(received[0].field("name"), "a b");
    EXPECT_EQ(received[0].field("note"), "x&y");
    // Sent as "X-Probe" and looked up in lower case.
    EXPECT_EQ(received[0].header("x-probe"), "7");
    EXPECT_EQ(received[1].body, binary);
}

// One way for a request to fail, and what the listener must then be told.
struct FailureCase {
    const char* name;
    StandInReply reply;
    // Sends the request to a port that refuses connections. The reply is still registered with the
    // server but is not asked for.
    bool refusedPort;
    // The HTTP status, or -1 when the transfer failed before one arrived.
    long code;
    const char* body;
    const char* error;  // a part of libcurl's message; none when the error buffer stays empty
};

// Found by googletest through the argument's type, so it must stay in the same namespace as
// FailureCase. Failure messages then show the name instead of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, ArrivesAsFailureWithCodeAndErrorText) {
    const FailureCase& c = GetParam();
    RefusingPort refusing;
    server_.reply("/x", c.reply);
    // Keeps the held reply from costing the default 60 seconds. It applies to the other cases too,
    // which must therefore finish within a quarter of a second.
    HttpClient::getInstance()->setTotalTimeout(0.25f);
    send(c.refusedPort ? refusing.url("/x") : server_.url("/x"), c.name);

    ASSERT_TRUE(runUntilDelivered(1));
    const Delivery& d = listener_->deliveries[0];
    EXPECT_EQ(d.tag, c.name);
    EXPECT_FALSE(d.success);
    EXPECT_EQ(d.code, c.code);
    EXPECT_EQ(d.body, c.body);
    // An empty expected text is not the same as none: for "refused" the error must be non-empty,
    // but its wording is left open, since finding "" succeeds in any string.
    if (c.error) {
        EXPECT_FALSE(d.error.empty());
        EXPECT_NE(d.error.find(c.error), std::string::npos) << d.error;
    } else {
        EXPECT_EQ(d.error, "");
    }
}

// The names become part of the test names, where googletest accepts just letters, digits and
// underscores; hence "status404Empty" without a space or dash.
INSTANTIATE_TEST_SUITE_P(
    Failures, HttpFailureTest,
    ::testing::Values(
        // Another status than 200 keeps the status and the body, and names the status.
        FailureCase{"status500", StandInReply::withStatus(500, "oops"), false, 500, "oops", "HTTP status 500"},
        FailureCase{"status404Empty", StandInReply::withStatus(404), false, 404, "", "HTTP status 404"},
        // Transport failures: no status, libcurl's message.
        FailureCase{"refused", StandInReply::ok("unused"), true, -1, "", ""},
        FailureCase{"timeOut", StandInReply::ok("late").heldUntilReleased(), false, -1, "", "timed out"},
        FailureCase{"dropped", StandInReply::dropped(), false, -1, "", ""},
        // The status arrived, the body did not come whole.
        FailureCase{"truncated", StandInReply::truncated("{\"status\":"), false, 200, "{\"status\":", ""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, WhatAServerMayMakeTheClientDoIsBounded) {
    // Set once for the whole test: the same client serves all the replies below.
    HttpClient::getInstance()->setMaxResponseSize(testing_support::kHostileReplyLimit);
    for (const testing_support::HostileReply& c : testing_support::hostileReplies()) {
        SCOPED_TRACE(c.name);
        // Emptied so that waiting for one delivery means the one of this case.
        listener_->deliveries.clear();
        // The server's count runs on through the loop, so the requests of one case are the
        // difference. It exceeds one when the client follows redirects.
        const size_t before = server_.requestCount();
        server_.reply("/hostile", c.reply);
        send(server_.url("/hostile"), c.name);
        ASSERT_TRUE(runUntilDelivered(1));
        const Delivery& d = listener_->deliveries[0];
        EXPECT_FALSE(d.success);
        EXPECT_EQ(d.code, c.code);
        EXPECT_NE(d.error.find(c.errorPart), std::string::npos) << d.error;
        EXPECT_LE(server_.requestCount() - before, c.maxRequests);
        if (c.code == 200) {
            EXPECT_EQ(d.body, "");  // what came of a reply over the limit is not kept
        }
    }

    // Up to the limit a reply is whole, chunked or not; a POST follows no redirect.
    for (bool chunked : {true, false}) {
        listener_->deliveries.clear();
        // Exactly at the limit, to pin down that the limit itself is still allowed.
        server_.reply("/full", StandInReply::generated(testing_support::kHostileReplyLimit, chunked));
        send(server_.url("/full"), "full");
        ASSERT_TRUE(runUntilDelivered(1));
        EXPECT_TRUE(listener_->deliveries[0].success) << listener_->deliveries[0].error;
        EXPECT_EQ(listener_->deliveries[0].body, std::string(testing_support::kHostileReplyLimit, 'x'));
    }
    listener_->deliveries.clear();
    // Points at a path that would answer with success, so a followed redirect would show up as
    // status 200 and as "/full" being the last path asked for.
    server_.reply("/moved", StandInReply::redirect("/full"));
    send(server_.url("/moved"), "post", HttpRequest::kPost, "a=1");
    ASSERT_TRUE(runUntilDelivered(1));
    EXPECT_EQ(listener_->deliveries[0].code, 302);
    EXPECT_EQ(server_.requests().back().path, "/moved");
}

// What a download builds on: a reply body that streams to a destination of its
// own (a file) on any transfer, bounded by its own limit.
TEST_F(HttpClientTest, AReplyBodyStreamsToItsOwnDestinationWithinItsLimit) {
    // Counts bytes instead of storing them, which is enough to tell how much of a body was let
    // through.
    class Counted : public curl::ReplyBody {
    public:
        using ReplyBody::ReplyBody;
        size_t taken = 0;
        size_t expected = 0;

    private:
        // Receives the length announced by the server. For a chunked reply there is none, and the
        // value stays 0.
        void expect(size_t length) override { expected = length; }
        // Returning true accepts the piece and lets the transfer go on.
        bool take(const char*, size_t length) override {
            taken += length;
            return true;
        }
    };
    struct Case {
        const char* name;
        size_t size;
        bool chunked;
        bool whole;
    };
    // 1 << 20 is 1048576, the number that the error text below must name.
    const size_t limit = 1 << 20;
    const Case cases[] = {
        {"within the limit", 256 << 10, false, true},
        {"up to the limit, chunked", limit, true, true},
        {"past the limit, chunked", 2 * limit, true, false},
        {"past the limit, announced", 2 * limit, false, false},
    };
    // libcurl's global set-up belongs before the first easy handle, and this test creates no
    // HttpClient that could have seen to it.
    curl::initOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.reply("/package.zip", StandInReply::generated(c.size, c.chunked));
        CURL* easy = curl_easy_init();
        ASSERT_NE(easy, nullptr);
        Counted body(limit);
        const std::string url = server_.url("/package.zip");
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        ASSERT_EQ(curl::limitToWeb(easy, true), CURLE_OK);
        ASSERT_EQ(body.attach(easy), CURLE_OK);
        // Blocks this thread until the transfer ends, so no frames need stepping here.
        const CURLcode code = curl_easy_perform(easy);
        long status = 0;
        // Read before the clean-up, after which the handle is no longer valid.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(easy);
        // An empty text means success. A body cut off at its limit must be reported as such, and
        // with the same words whether the size was announced or discovered on the way.
        const std::string failure = curl::failureText(code, status, "", body);
        EXPECT_EQ(failure.empty(), c.whole) << failure;
        if (c.whole) {
            EXPECT_EQ(body.taken, c.size);
            EXPECT_EQ(body.expected, c.chunked ? 0 : c.size);
        } else {
            // Not an exact figure: how much arrives before the transfer is stopped depends on the
            // pieces it comes in, but none may pass the limit.
            EXPECT_LE(body.taken, limit);
            EXPECT_EQ(failure, "the reply is larger than the limit of 1048576 bytes");
        }
    }
}

TEST_F(HttpClientTest, SlowReplyNeverBlocksAFrame) {
    server_.reply("/slow", StandInReply::ok("at last").heldUntilReleased());
    send(server_.url("/slow"), "slow");
    // Waits until the request has reached the server and is being held there; otherwise the frames
    // counted below might run before the transfer is under way.
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return server_.unansweredCount() == 1; }, kMaxFrames));

    // The reply is held by the server: every frame still runs its scheduler pass.
    int before = frames_->frames;
    // False is the wanted result: all 100 frames ran and nothing was delivered.
    EXPECT_FALSE(testing_support::runFramesUntil([&] { return !listener_->deliveries.empty(); }, 100));
    EXPECT_EQ(frames_->frames - before, 100);

    server_.releaseHeld();
    ASSERT_TRUE(runUntilDelivered(1));
    EXPECT_EQ(listener_->deliveries[0].body, "at last");
    // The counter stood at before + 100 when the reply was released, so the delivery must carry a
    // higher number.
    EXPECT_GT(listener_->deliveries[0].frame, before + 100);
}

TEST_F(HttpClientTest, DeliversAtMostOnePerFrameInSendOrder) {
    // The first reply is the slowest: with one transfer at a time it still comes first.
    server_.reply("/r0", StandInReply::ok("0").after(std::chrono::milliseconds(50)));
    const int count = 5;
    for (int i = 1; i < count; ++i) server_.reply("/r" + std::to_string(i), StandInReply::ok(std::to_string(i)));
    // No frame is stepped between the sends, so the requests pile up in the client.
    for (int i = 0; i < count; ++i) send(server_.url("/r" + std::to_string(i)), ("t" + std::to_string(i)).c_str());

    // Without a frame stepped: once the last request has reached the server, the
    // responses before it are all waiting for delivery together.
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == count; }));
    // Finished transfers alone deliver nothing; that takes a frame.
    EXPECT_TRUE(listener_->deliveries.empty());

    ASSERT_TRUE(runUntilDelivered(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(listener_->deliveries[i].tag, "t" + std::to_string(i));
        if (i > 0) {
            // Strictly greater: equal numbers would mean two deliveries in the same frame.
            EXPECT_GT(listener_->deliveries[i].frame, listener_->deliveries[i - 1].frame);
        }
    }
}

TEST_F(HttpClientTest, TimerPausesWhileIdleAndSendResumesIt) {
    server_.reply("/x", StandInReply::ok("x"));
    HttpClient* client = HttpClient::getInstance();
    send(server_.url("/x"), "first");
    EXPECT_FALSE(scheduler()->isTargetPaused(client));
    ASSERT_TRUE(runUntilDelivered(1));
    // With nothing left to deliver the client's timer is paused, so an idle client costs no work
    // per frame.
    EXPECT_TRUE(scheduler()->isTargetPaused(client));

    // A request without a target is transferred and its response dropped.
    HttpRequest* untargeted = makeRequest(server_.url("/x"), "untargeted");
    // Replaces the listener that makeRequest has set.
    untargeted->setResponseCallback(nullptr, nullptr);
    sendAndRelease(untargeted);
    send(server_.url("/x"), "second");
    EXPECT_FALSE(scheduler()->isTargetPaused(client));
    // The second delivery belongs to the third request. The server count of 3 below shows that the
    // untargeted one was really transferred and not skipped.
    ASSERT_TRUE(runUntilDelivered(2));
    EXPECT_EQ(listener_->deliveries[1].tag, "second");
    EXPECT_EQ(server_.requestCount(), 3u);
    EXPECT_TRUE(scheduler()->isTargetPaused(client));
    EXPECT_EQ(client->getPendingCount(), 0u);
}

TEST_F(HttpClientTest, TargetIsRetainedUntilDelivery) {
    server_.reply("/x", StandInReply::ok("x"));
    // Declared before the listener that writes to it, and outside it, so it can be read after the
    // listener has died.
    Listener::Fate fate;
    Listener* owner = new Listener(frames_, &fate);
    HttpRequest* request = makeRequest(server_.url("/x"), "t");
    // Takes the place of the fixture's listener, so that the lifetime of this one hangs on the
    // request.
    request->setResponseCallback(owner, HTTP_FN(Listener::onResponse));
    sendAndRelease(request);
    owner->release();  // now only the request in flight holds it
    EXPECT_EQ(fate.deaths, 0);

    // Waits for the death and not for a delivery: if the request leaked its target, this would run
    // out of frames.
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return fate.deaths == 1; }, kMaxFrames));
    EXPECT_EQ(fate.deliveries, 1u);  // it went after its callback, with the response
}

TEST_F(HttpClientTest, DestroyWithTransferInFlightReturnsAndFailsEveryUndeliveredRequestOnce) {
    // Longer than any abort takes, so that the reply is still out when destroy returns.
    server_.reply("/slow", StandInReply::ok("late").after(std::chrono::seconds(20)));
    server_.reply("/queued", StandInReply::ok("never asked"));
    send(server_.url("/slow"), "slow");
    send(server_.url("/queued"), "queued");
    // From here on the first request is in flight and the second is still queued, as one transfer
    // runs at a time. Destruction has to deal with both states.
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return server_.unansweredCount() == 1; }, kMaxFrames));

    HttpClient::destroyInstance();
    EXPECT_EQ(server_.unansweredCount(), 1u);  // returned without waiting for the reply
    // Each request heard once, at once, that it failed; then both let the listener go.
    ASSERT_EQ(listener_->deliveries.size(), 2u);
    for (const Delivery& d : listener_->deliveries) {
        EXPECT_FALSE(d.success);
        EXPECT_EQ(d.code, -1);
        EXPECT_EQ(d.body, "");
        EXPECT_NE(d.error.find("the HTTP client was shut down"), std::string::npos) << d.error;
        EXPECT_TRUE(d.onGlThread);
    }
    EXPECT_EQ(listener_->deliveries[0].tag, "slow");
    EXPECT_EQ(listener_->deliveries[1].tag, "queued");
    // The one reference left is the fixture's own.
    EXPECT_EQ(listener_->getReferenceCount(), 1u);
    // The condition never holds, so exactly 20 frames run, giving a stray second delivery the
    // chance to show itself.
    testing_support::runFramesUntil([] { return false; }, 20);
    EXPECT_EQ(listener_->deliveries.size(), 2u);
    // The queued request did not reach the server at all.
    EXPECT_EQ(server_.requestCount(), 1u);
}

TEST_F(HttpClientTest, CallbackMayDestroyTheClient) {
    server_.reply("/x", StandInReply::ok("x"));
    listener_->destroyClientOnDelivery = true;
    send(server_.url("/x"), "first");
    send(server_.url("/x"), "second");
    // One delivery is enough to wait for: the callback of the first destroys the client, which
    // fails the second before the same frame is over.
    ASSERT_TRUE(runUntilDelivered(1));
    testing_support::runFramesUntil([] { return false; }, 20);
    // The second hears of the end of the client from within the first's callback.
    ASSERT_EQ(listener_->deliveries.size(), 2u);
    EXPECT_EQ(listener_->deliveries[0].tag, "first");
    EXPECT_TRUE(listener_->deliveries[0].success);
    EXPECT_EQ(listener_->deliveries[1].tag, "second");
    EXPECT_FALSE(listener_->deliveries[1].success);
    // Neither request may keep its hold on the listener, although the client went in the middle of
    // a delivery.
    EXPECT_EQ(listener_->getReferenceCount(), 1u);
}

TEST_F(HttpClientTest, KeepsDeliveringWhenTheDirectorIsMadeAnew) {
    server_.reply("/x", StandInReply::ok("x"));
    send(server_.url("/x"), "before");
    ASSERT_TRUE(runUntilDelivered(1));

    // The harness resets the director between cases; the client's timer follows
    // it to the new scheduler with the next send.
    scheduler()->unscheduleUpdate(frames_);
    Director::destroyInstance();
    // The counter does not move by itself to the new scheduler, so it is taken off the old one and
    // registered anew.
    scheduler()->scheduleUpdate(frames_, 0, false);
    send(server_.url("/x"), "after");
    ASSERT_TRUE(runUntilDelivered(2));
    EXPECT_EQ(listener_->deliveries[1].tag, "after");

    // And the client may go after the director that it was scheduled on.
    Director::destroyInstance();
    // The reverse of the order in TearDown, which afterwards runs both destructions again with
    // nothing left to destroy.
    HttpClient::destroyInstance();
    EXPECT_EQ(listener_->getReferenceCount(), 1u);
}

TEST_F(HttpClientTest, MisuseIsRefusedWithAWarning) {
    HttpClient* client = HttpClient::getInstance();
    // The defaults are pinned here so that the refused values below can be seen to leave them
    // untouched.
    EXPECT_FLOAT_EQ(client->getConnectTimeout(), 30);
    EXPECT_FLOAT_EQ(client->getTotalTimeout(), 60);
    client->setTotalTimeout(0);
    client->setConnectTimeout(-1);
    EXPECT_FLOAT_EQ(client->getConnectTimeout(), 30);
    EXPECT_FLOAT_EQ(client->getTotalTimeout(), 60);
    // 4u << 20 is 4194304 bytes.
    EXPECT_EQ(client->getMaxResponseSize(), 4u << 20);
    client->setMaxResponseSize(0);
    EXPECT_EQ(client->getMaxResponseSize(), 4u << 20);
    client->send(nullptr);
    EXPECT_EQ(client->getPendingCount(), 0u);
    // One warning for each of the three rejected settings. The null request is recognised by its
    // own wording below.
    EXPECT_EQ(LogSink::count("refused"), 3u);
    EXPECT_TRUE(LogSink::contains("without a request"));
}

TEST_F(HttpClientTest, ALocalServerAnswersWithoutATransferOneAFrameInSendOrder) {
    HttpClient* client = HttpClient::getInstance();
    // Small enough to test the limit by hand; it binds local replies as well as transferred ones.
    client->setMaxResponseSize(8);
    std::vector<std::string> asked;
    // Stands in for the network: the client asks this function for the reply. It captures the list
    // by reference, so it is removed again before the test returns.
    client->setLocalServer([&](const HttpRequest& request) {
        asked.push_back(std::string(request.getUrl()) + " " +
                        std::string(request.getRequestData(), request.getRequestDataSize()));
        const std::string url = request.getUrl();
        // A reply that sets nothing but a body counts as status 200, as the first two expectations
        // show.
        HttpClient::LocalReply reply;
        if (url == "local:/ok") reply.body = "fine";
        if (url == "local:/limit") reply.body = std::string(8, 'x');
        if (url == "local:/large") reply.body = std::string(9, 'x');
        if (url == "local:/gone") reply = {404, "gone"};
        // A status of -1 with no body tells the client that there was no answer.
        if (url == "local:/silent") reply.status = -1;
        return reply;
    });
    const char* const urls[] = {"local:/ok", "local:/limit", "local:/large", "local:/gone", "local:/silent"};
    for (const char* url : urls) send(url, url, HttpRequest::kPost, "cmd=x");
    // Asked at once, on this thread; nothing is delivered before the next frame.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0], "local:/ok cmd=x");
    EXPECT_TRUE(listener_->deliveries.empty());
    // Answered already, yet still pending, because pending lasts until delivery.
    EXPECT_EQ(client->getPendingCount(), 5u);

    // Matched to the addresses above by index, so both lists must keep the same order.
    struct Expected {
        bool success;
        long code;
        const char* body;
        const char* error;
    } const expected[] = {
        {true, 200, "fine", ""},
        {true, 200, "xxxxxxxx", ""},  // exactly the limit
        {false, 200, "", "the reply is larger than the limit of 8 bytes"},
        {false, 404, "gone", "the server answered with HTTP status 404"},
        {false, -1, "", "the local server gave no answer"},
    };
    for (size_t i = 0; i < 5; ++i) {
        // Exactly one frame a round. The size check after it fails both when a frame delivers
        // nothing and when it delivers two.
        Director::getInstance()->mainLoop(1.0f / 60);
        ASSERT_EQ(listener_->deliveries.size(), i + 1);
        const Delivery& d = listener_->deliveries[i];
        SCOPED_TRACE(d.tag);
        EXPECT_EQ(d.tag, urls[i]);
        EXPECT_EQ(d.success, expected[i].success);
        EXPECT_EQ(d.code, expected[i].code);
        EXPECT_EQ(d.body, expected[i].body);
        EXPECT_EQ(d.error, expected[i].error);
        EXPECT_TRUE(d.onGlThread);
    }
    EXPECT_EQ(client->getPendingCount(), 0u);
    // Shows that the local answers caused no traffic.
    EXPECT_EQ(server_.requestCount(), 0u);

    // Without it, requests travel again.
    client->setLocalServer(nullptr);
    server_.reply("/hello", StandInReply::ok("hi"));
    send(server_.url("/hello"), "travelled");
    // Five local deliveries are already in the list, so the travelled one is the sixth.
    ASSERT_TRUE(runUntilDelivered(6));
    EXPECT_EQ(listener_->deliveries[5].body, "hi");
    // Unchanged, so the removed function was not asked again.
    EXPECT_EQ(asked.size(), 5u);
}

}  // namespace
