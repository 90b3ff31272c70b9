// Pushed messages per second through the long-poll channel against a loopback
// server that answers every poll at once with a batch of messages for one topic:
// the poll goes out through the long-poll client, its reply comes back on the
// frame loop (stepped without pause), is read into Message records, filtered and
// handed to the subscriber, and the next poll follows. Each iteration also runs
// the same number of polls with plain libcurl on one reused handle, parsing each
// reply with jsoncpp and counting the messages of the topic, and reports
// "ratio_to_plain_curl": how much longer the channel takes for the same messages.
// BM_LongPollChannelPaced runs the same polls with the frames stepped at 60 a
// second of wall time, as the game steps them, and reports the replies delivered
// a second and the latency of one poll. The channel's log lines are kept out of
// standard error while it runs.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <json/reader.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "LoopbackServer.h"
#include "PacedFrames.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/util/GameData.h"
#include "libs/libhttp/MyHttpClient.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "services/MessageService.h"

namespace {

const int kMessagesPerPoll = 50;
const int kPollsPerIteration = 40;
const float kFrameDt = 1.0f / 64;
const char* const kTopic = "bench.channel";

std::string pollReply() {
    std::string messages;
    for (int i = 0; i < kMessagesPerPoll; ++i) {
        if (i) messages += ',';
        messages += R"({"id":)" + std::to_string(i) + R"(,"topic":{"ATopic":["bench","channel"],"stTopic":")" +
                    kTopic + R"("},"body":{"sfx":"","message":"a bulletin of some length","messageType":3}})";
    }
    return R"({"name":"jsonPoll","status":0,"type":0,"resultData":[)" + messages + "]}";
}

// The game server's three answers the channel needs.
class PushServer : public bench_support::LoopbackServer {
public:
    PushServer()
        : LoopbackServer([](httplib::Server& server) {
              server.Post("/session/jsonPoll", [reply = pollReply()](const httplib::Request&,
                                                                     httplib::Response& response) {
                  response.set_content(reply, "text/plain");
              });
              server.Post("/session/jsoncontr", [](const httplib::Request& request, httplib::Response& response) {
                  const bool initial = request.get_param_value("cmd") == "initialCall";
                  response.set_content(initial
                                           ? R"({"name":"initialCall","status":0,"resultData":{"sessionId":"s1"}})"
                                           : R"({"name":"addTopic","status":0,"resultData":true})",
                                       "text/plain");
              });
          }) {}
};

class Subscriber : public engine::Object {
public:
    void onMessage(engine::Object* body) {
        benchmark::DoNotOptimize(body);
        ++received;
    }
    long received = 0;
};

void stepUntil(const std::function<bool()>& done) {
    engine::Director* director = engine::Director::getInstance();
    while (!done()) director->mainLoop(kFrameDt);
}

void openSession() {
    engine::Object* listener = new engine::Object();
    GameService::getInstance()->addCurrentListener(listener, nullptr, nullptr);
    GameService::getInstance()->initialCallByActorId(1, "bench");
    stepUntil([] { return GameService::getInstance()->getToken()[0] != '\0'; });
    listener->release();
}

size_t collect(char* data, size_t size, size_t count, void* sink) {
    static_cast<std::string*>(sink)->append(data, size * count);
    return size * count;
}

// One plain poll: the transfer, the parse and the count of the topic's messages.
long plainPoll(CURL* easy, std::string& buffer) {
    buffer.clear();
    if (curl_easy_perform(easy) != CURLE_OK) return 0;
    Json::Value reply;
    Json::Reader reader;
    if (!reader.parse(buffer, reply, true)) return 0;
    long count = 0;
    for (const Json::Value& message : reply["resultData"]) {
        if (message["topic"]["stTopic"].asString() == kTopic) ++count;
    }
    return count;
}

// The channel open on the loopback server, with the subscriber on its topic; the
// channel's log lines kept out of standard error meanwhile.
class OpenChannel {
public:
    OpenChannel() : echo_(engine::LogSink::echo()) {
        engine::LogSink::setEcho(false);
        GameData::getInstance()->setGameServerUrl(server.url());
        openSession();
        subscriber = new Subscriber();
        MessageManager::getInstance()->subscribe(kTopic, subscriber, MESSAGE_FN(Subscriber::onMessage));
    }
    ~OpenChannel() {
        // The channel's clients go before the server: their connections close first.
        MessageManager::destroyInstance();
        MyHttpClient::destroyInstance();
        while (MyHttpClient::getRunningWorkerCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::HttpClient::destroyInstance();
        MessageService::destroyInstance();
        GameService::destroyInstance();
        subscriber->release();
        engine::Director::destroyInstance();
        engine::LogSink::clear();
        engine::LogSink::setEcho(echo_);
    }
    OpenChannel(const OpenChannel&) = delete;
    OpenChannel& operator=(const OpenChannel&) = delete;

    PushServer server;
    Subscriber* subscriber = nullptr;

private:
    bool echo_;
};

void BM_LongPollChannelMessages(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    OpenChannel channel;
    Subscriber* subscriber = channel.subscriber;

    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* easy = curl_easy_init();
    const std::string pollUrl = channel.server.url("/session/jsonPoll");
    const std::string body =
        "token=s1&topics=" +
        MyUtilities::UrlEncode(R"([{"ATopic":["bench","channel"],"stTopic":")" + std::string(kTopic) + R"("}])");
    std::string buffer;
    curl_easy_setopt(easy, CURLOPT_URL, pollUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &buffer);

    const long perIteration = static_cast<long>(kMessagesPerPoll) * kPollsPerIteration;
    double channelSeconds = 0;
    double plainSeconds = 0;
    long plainMissing = 0;
    for (auto _ : state) {
        const long target = subscriber->received + perIteration;
        const Clock::time_point channelStart = Clock::now();
        stepUntil([&] { return subscriber->received >= target; });
        const double seconds = secondsSince(channelStart);
        channelSeconds += seconds;
        state.SetIterationTime(seconds);

        const Clock::time_point plainStart = Clock::now();
        long counted = 0;
        for (int i = 0; i < kPollsPerIteration; ++i) counted += plainPoll(easy, buffer);
        plainSeconds += secondsSince(plainStart);
        plainMissing += perIteration - counted;

        engine::LogSink::clear();  // the sink keeps every line
    }
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.counters["messages/poll"] = kMessagesPerPoll;
    state.counters["ratio_to_plain_curl"] = plainSeconds > 0 ? channelSeconds / plainSeconds : 0;
    state.counters["plain_missing"] = static_cast<double>(plainMissing);
    curl_easy_cleanup(easy);
}
BENCHMARK(BM_LongPollChannelMessages)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same polls with the frames stepped at 60 a second of wall time. A poll goes
// out when the last reply has been handed over, so a poll's latency, from its
// sending to its messages reaching the subscriber, is the time per poll.
void BM_LongPollChannelPaced(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    OpenChannel channel;
    Subscriber* subscriber = channel.subscriber;
    bench_support::PacedFrames frames;
    const long perIteration = static_cast<long>(kMessagesPerPoll) * kPollsPerIteration;
    double seconds = 0;
    for (auto _ : state) {
        const long target = subscriber->received + perIteration;
        const Clock::time_point start = Clock::now();
        frames.until([&] { return subscriber->received >= target; });
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        engine::LogSink::clear();
    }
    const double polls = static_cast<double>(state.iterations()) * kPollsPerIteration;
    state.SetItemsProcessed(state.iterations() * perIteration);
    state.counters["replies_per_second"] = seconds > 0 ? polls / seconds : 0;
    state.counters["latency_ms"] = polls > 0 ? 1000 * seconds / polls : 0;
    state.counters["messages/poll"] = kMessagesPerPoll;
}
// A paced frame takes 1/60 s: a pass of 40 polls takes a second or more.
BENCHMARK(BM_LongPollChannelPaced)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
