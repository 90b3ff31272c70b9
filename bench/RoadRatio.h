#pragma once
// Shared by the request-road benchmarks: batches of requests sent through a
// service of the client's road and waited for by stepping the director, timed
// against the same requests made with plain libcurl, with the counters
// "road_<unit>_per_s", "curl_<unit>_per_s", "ratio_to_plain_curl" (how many times
// longer the road takes) and "failed".

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "PlainCurl.h"
#include "engine/scene/Director.h"
#include "services/BaseService.h"

namespace bench_support {

// Counts the replies that reached a listener's handlers; `accepts` (none: every
// result) tells a result that counts as a failure.
class RoadTally : public engine::Object {
public:
    explicit RoadTally(std::function<bool(engine::Object*)> accepts = nullptr) : accepts_(std::move(accepts)) {}
    void onResult(engine::Object* reply) { ++(accepts_ && !accepts_(reply) ? faults : results); }
    void onFault(engine::Object*) { ++faults; }
    int heard() const { return results + faults; }

    int results = 0;
    int faults = 0;

private:
    std::function<bool(engine::Object*)> accepts_;
};

// Sends `count` requests at once, each after registering `tally` with `service`,
// then steps frames until every reply has reached a handler.
inline void roadBatch(BaseService* service, RoadTally* tally, int count, const std::function<void()>& send) {
    const int before = tally->heard();
    for (int i = 0; i < count; ++i) {
        service->addCurrentListener(tally, SERVICE_FN(RoadTally::onResult), SERVICE_FN(RoadTally::onFault));
        send();
    }
    engine::Director* director = engine::Director::getInstance();
    while (tally->heard() - before < count) director->mainLoop(1.0f / 64);
}

// Each iteration makes `count` plain requests, then runs `batch` (the same number
// through the road); the benchmark's manual time is the road's.
inline void roadAgainstPlainCurl(benchmark::State& state, PlainCurl& curl, int count, const std::string& unit,
                                 const std::function<void()>& batch, const RoadTally& tally) {
    using Clock = std::chrono::steady_clock;
    const auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double roadSeconds = 0;
    double curlSeconds = 0;
    int curlFailed = 0;
    const int faultsBefore = tally.faults;
    for (auto _ : state) {
        const Clock::time_point curlStart = Clock::now();
        curlFailed += curl.batch(count);
        curlSeconds += secondsSince(curlStart);

        const Clock::time_point roadStart = Clock::now();
        batch();
        const double seconds = secondsSince(roadStart);
        roadSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double requests = static_cast<double>(state.iterations()) * count;
    state.SetItemsProcessed(static_cast<int64_t>(requests));
    state.counters["road_" + unit + "_per_s"] = roadSeconds > 0 ? requests / roadSeconds : 0;
    state.counters["curl_" + unit + "_per_s"] = curlSeconds > 0 ? requests / curlSeconds : 0;
    state.counters["ratio_to_plain_curl"] = curlSeconds > 0 ? roadSeconds / curlSeconds : 0;
    state.counters["failed"] = tally.faults - faultsBefore + curlFailed;
}

}  // namespace bench_support
