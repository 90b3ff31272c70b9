// Reading the whole "initialCall" reply into records (the envelope and the initial
// bean with the leading actor, its bags of a few hundred owned articles,
// mercenaries, skills, tasks and the configuration lists), against jsoncpp's own
// parse of the same text. The owned articles take their definitions from a local
// game database built from the test fixture, its cache warmed by one read before
// timing. BM_ReadInitialCall reports its time per reply and, as the counter
// "ratio_to_raw_parse", how many raw parses that time would buy; beside it,
// "cold_ratio_to_raw_parse" is the same for a read whose definition cache was
// emptied first, as the game's first read after login meets it.
// BM_ReadInitialCallPhases shows which phases of the warm read that time goes to.

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <chrono>
#include <iterator>
#include <string>

#include "../tests/Models/InitialCallReply.h"
#include "Models/JsonObject.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "ParseRatio.h"
#include "TempGameDB.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// The local database of the record tests.
void fillFromFixture(const std::string& path) { bench_support::fillFromFixture(path, "game.sql"); }

const std::string& reply() {
    static const std::string text = initial_call::replyText(initial_call::fixtureShape());
    return text;
}

// As the game service's convertor reads it, the pool drain that frees it included.
// `mark()` is called after each phase: the parse, the records, the value's
// teardown and the drain.
template <class Mark>
void readInitialCallInPhases(const std::string& text, Mark&& mark) {
    {
        engine::PoolScope pool;
        {
            Json::Value value;
            JsonObject::JsonToValue(text.c_str(), value);
            mark();
            GameServiceVO* envelope = GameServiceVO::createWithJsonValue(value);
            envelope->setResultData(InitialBean::createWithJsonValue(json::member(value, "resultData")));
            benchmark::DoNotOptimize(envelope);
            mark();
        }
        mark();
    }
    mark();
}

void readInitialCall(const std::string& text) {
    readInitialCallInPhases(text, [] {});
}

void BM_RawJsoncppParseInitialCall(benchmark::State& state) {
    const std::string& text = reply();
    bench_support::rawParseLoop(state, text);
}
BENCHMARK(BM_RawJsoncppParseInitialCall)->Unit(benchmark::kMillisecond);

// Each iteration times a raw parse, a read into records with the definitions
// cached (the benchmark's time), and a read after the cache was emptied.
void BM_ReadInitialCall(benchmark::State& state) {
    static bench_support::TempGameDB database(&fillFromFixture);
    GameDB& reader = database.reader();
    const std::string& text = reply();
    readInitialCall(text);  // warms the definition cache
    using Clock = std::chrono::steady_clock;
    auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double rawSeconds = 0, warmSeconds = 0, coldSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        bench_support::parseRaw(text);
        rawSeconds += secondsSince(start);

        start = Clock::now();
        readInitialCall(text);
        const double warm = secondsSince(start);
        warmSeconds += warm;
        state.SetIterationTime(warm);

        reader.clearCache();
        start = Clock::now();
        readInitialCall(text);  // and the cache is warm again
        coldSeconds += secondsSince(start);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["ratio_to_raw_parse"] = rawSeconds > 0 ? warmSeconds / rawSeconds : 0;
    state.counters["cold_ratio_to_raw_parse"] = rawSeconds > 0 ? coldSeconds / rawSeconds : 0;
    state.counters["reply_bytes"] = static_cast<double>(text.size());
    state.SetLabel("warm cache, and cold");
}
BENCHMARK(BM_ReadInitialCall)->UseManualTime()->Unit(benchmark::kMillisecond);

// Where the read's time goes: each iteration times a raw parse and the read's
// phases. Every counter is a time over the raw parses' whole time, so that the
// read's four phases add up to BM_ReadInitialCall's ratio; "raw_teardown" is the
// raw parse's own share spent freeing its value, to set beside the read's
// "value_teardown". The records and the drain are what the raw parse does not do.
void BM_ReadInitialCallPhases(benchmark::State& state) {
    static bench_support::TempGameDB database(&fillFromFixture);
    const std::string& text = reply();
    readInitialCall(text);
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    const char* const names[] = {"parse", "records", "value_teardown", "drain"};
    double raw = 0;
    double rawTeardown = 0;
    double phases[std::size(names)] = {};
    for (auto _ : state) {
        const Clock::time_point rawStart = Clock::now();
        Clock::time_point parsed;
        bench_support::parseRaw(text, [&parsed] { parsed = Clock::now(); });
        Clock::time_point last = Clock::now();
        raw += seconds(rawStart, last);
        rawTeardown += seconds(parsed, last);
        size_t phase = 0;
        readInitialCallInPhases(text, [&] {
            const Clock::time_point now = Clock::now();
            phases[phase++] += seconds(last, now);
            last = now;
        });
    }
    if (raw <= 0) return;
    for (size_t i = 0; i < std::size(names); ++i) state.counters[names[i]] = phases[i] / raw;
    state.counters["raw_teardown"] = rawTeardown / raw;
    state.SetLabel("shares of the raw parse");
}
BENCHMARK(BM_ReadInitialCallPhases)->Unit(benchmark::kMillisecond);

}  // namespace
