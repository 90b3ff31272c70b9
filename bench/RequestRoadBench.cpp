// Requests through the whole request road against plain libcurl, both to the same
// loopback stand-in server. The road: a listener registers, SimpleService parks the
// registration and sends through the engine's client, the director is stepped
// until the reply has come back on the GL thread, been matched by its tag and
// reached the result handler. Plain libcurl makes the same requests in a loop on
// one reused handle. "ratio_to_plain_curl" is how many times longer the road takes
// for the same requests: the cost of parking, queueing, hand-over and frame-paced
// dispatch.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "PlainCurl.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "services/SimpleService.h"
#include "support/StandInServer.h"

namespace {

const int kRequests = 200;
const float kFrameDt = 1.0f / 64;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class Tally : public engine::Object {
public:
    void onResult(engine::Object*) { ++results; }
    void onFault(engine::Object*) { ++faults; }
    int results = 0;
    int faults = 0;
};

// One batch through the road: every request sent at once, then frames stepped
// until every reply has reached a handler.
void roadBatch(const std::string& url, Tally* tally) {
    SimpleService* service = SimpleService::getInstance();
    const int heard = tally->results + tally->faults;
    for (int i = 0; i < kRequests; ++i) {
        service->addCurrentListener(tally, SERVICE_FN(Tally::onResult), SERVICE_FN(Tally::onFault));
        service->GET(url);
    }
    engine::Director* director = engine::Director::getInstance();
    while (tally->results + tally->faults - heard < kRequests) director->mainLoop(kFrameDt);
}

void BM_RequestRoadAgainstPlainCurl(benchmark::State& state) {
    testing_support::StandInServer server;
    server.reply("/ping", testing_support::StandInReply::ok("ok"));
    const std::string url = server.url("/ping");
    bench_support::PlainCurl curl(url);

    Tally* tally = new Tally();
    double roadSeconds = 0;
    double curlSeconds = 0;
    int curlFailed = 0;
    for (auto _ : state) {
        const Clock::time_point curlStart = Clock::now();
        curlFailed += curl.batch(kRequests);
        curlSeconds += secondsSince(curlStart);

        const Clock::time_point roadStart = Clock::now();
        roadBatch(url, tally);
        const double seconds = secondsSince(roadStart);
        roadSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double requests = static_cast<double>(state.iterations()) * kRequests;
    state.SetItemsProcessed(static_cast<int64_t>(requests));
    state.counters["road_requests_per_s"] = roadSeconds > 0 ? requests / roadSeconds : 0;
    state.counters["curl_requests_per_s"] = curlSeconds > 0 ? requests / curlSeconds : 0;
    state.counters["ratio_to_plain_curl"] = curlSeconds > 0 ? roadSeconds / curlSeconds : 0;
    state.counters["failed"] = tally->faults + curlFailed;

    // The client goes first: its kept-alive connection closes before the server stops.
    engine::HttpClient::destroyInstance();
    SimpleService::destroyInstance();
    tally->release();
    engine::Director::destroyInstance();
    engine::PoolManager::getInstance().drainAll();
}
BENCHMARK(BM_RequestRoadAgainstPlainCurl)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
