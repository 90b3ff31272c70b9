// Requests through the whole request road against plain libcurl, both to the same
// loopback stand-in server. The road: a listener registers, SimpleService parks the
// registration and sends through the engine's client, the director is stepped
// until the reply has come back on the GL thread, been matched by its tag and
// reached the result handler. Plain libcurl makes the same requests in a loop on
// one reused handle. "ratio_to_plain_curl" is how many times longer the road takes
// for the same requests: the cost of parking, queueing, hand-over and frame-paced
// dispatch.

#include <benchmark/benchmark.h>

#include <string>

#include "PlainCurl.h"
#include "RoadRatio.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "services/SimpleService.h"
#include "support/StandInServer.h"

namespace {

const int kRequests = 200;

void BM_RequestRoadAgainstPlainCurl(benchmark::State& state) {
    testing_support::StandInServer server;
    server.reply("/ping", testing_support::StandInReply::ok("ok"));
    const std::string url = server.url("/ping");
    bench_support::PlainCurl curl(url);

    auto* tally = new bench_support::RoadTally();
    bench_support::roadAgainstPlainCurl(state, curl, kRequests, "requests", [&] {
        bench_support::roadBatch(SimpleService::getInstance(), tally, kRequests,
                                 [&] { SimpleService::getInstance()->GET(url); });
    }, *tally);

    // The client goes first: its kept-alive connection closes before the server stops.
    engine::HttpClient::destroyInstance();
    SimpleService::destroyInstance();
    tally->release();
    engine::Director::destroyInstance();
    engine::PoolManager::getInstance().drainAll();
}
BENCHMARK(BM_RequestRoadAgainstPlainCurl)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
