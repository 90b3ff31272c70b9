// Reading the whole "initialCall" reply into records (the envelope and the initial
// bean with the leading actor, its bags of a few hundred owned articles,
// mercenaries, skills, tasks and the configuration lists), against jsoncpp's own
// parse of the same text. The owned articles take their definitions from a local
// game database built from the test fixture, its cache warmed by one read before
// timing. BM_ReadInitialCall reports its time per reply and, as the counter
// "ratio_to_raw_parse", how many raw parses that time would buy.

#include <benchmark/benchmark.h>
#include <json/reader.h>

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
void readInitialCall(const std::string& text) {
    engine::PoolScope pool;
    Json::Value value;
    JsonObject::JsonToValue(text.c_str(), value);
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(value);
    envelope->setResultData(InitialBean::createWithJsonValue(json::member(value, "resultData")));
    benchmark::DoNotOptimize(envelope);
}

void BM_RawJsoncppParseInitialCall(benchmark::State& state) {
    const std::string& text = reply();
    bench_support::rawParseLoop(state, text);
}
BENCHMARK(BM_RawJsoncppParseInitialCall)->Unit(benchmark::kMillisecond);

// Each iteration times a raw parse and a read into records; the records' time is
// the benchmark's time.
void BM_ReadInitialCall(benchmark::State& state) {
    static bench_support::TempGameDB database(&fillFromFixture);
    const std::string& text = reply();
    readInitialCall(text);  // warms the definition cache
    bench_support::ratioToRawParseLoop(state, text, readInitialCall);
    state.counters["reply_bytes"] = static_cast<double>(text.size());
    state.SetLabel("warm cache");
}
BENCHMARK(BM_ReadInitialCall)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
