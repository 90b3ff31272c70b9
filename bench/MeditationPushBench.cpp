// What the seat pushes of a busy bracket cost on a shown 50-seat meditation ground
// (MeditationGround.h): 20 pushed records handed to the ground's push handler as
// the message channel hands them, each one taking a listed seat from its occupant,
// so that each rebuilds the seat grid. The player holds no seat.
//   BM_MeditationPushes: the 20 pushes: "budget_ratio" over the 16.7 ms a frame has.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchScene.h"
#include "MeditationGround.h"
#include "Models/JsonValue.h"
#include "Models/model/InitialBean.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "game/view/MeditationView.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr int kPushes = 20;
using WallClock = std::chrono::steady_clock;
using bench_support::parsed;

void BM_MeditationPushes(benchmark::State& state) {
    const bool echo = engine::LogSink::echo();
    engine::LogSink::setEcho(false);
    bench_support::startDirector();
    bench_support::runScene(engine::Scene::create());
    bench_support::addGroundFrames();
    GameData* data = GameData::getInstance();
    data->setInitialBean(InitialBean::createWithJsonValue(
        parsed(R"({"actor":{"id":1,"name":"Nezha","level":{"level":30}},)" + bench_support::meditationPlaces() + "}")));
    engine::Node* holder = engine::Node::create();
    holder->retain();
    MeditationController* ground = bench_support::showGround(holder, false);
    if (!ground) {
        for (const engine::LogLine& line : engine::LogSink::lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
        state.SkipWithError("the ground's page could not be made");
        return;
    }

    // Each round's pushes seat new players on the listed seats 0 to 19.
    std::vector<JsonValue*> pushes;
    int round = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::LogSink::clear();
        for (JsonValue* push : pushes) push->release();
        pushes.clear();
        ++round;
        for (int seat = 0; seat < kPushes; ++seat) {
            JsonValue* push = JsonValue::create(parsed(bench_support::meditationRecord(1000 * round + seat, seat)));
            push->retain();
            pushes.push_back(push);
        }
        state.ResumeTiming();
        engine::PoolScope pool;
        const WallClock::time_point start = WallClock::now();
        for (JsonValue* push : pushes) ground->onMeditationMessageCall(push);
        seconds += std::chrono::duration<double>(WallClock::now() - start).count();
    }
    state.counters["seats"] = ground->getView()->seatCount();
    state.counters["budget_ratio"] = state.iterations() ? seconds / state.iterations() / kFrameBudgetSeconds : 0;

    for (JsonValue* push : pushes) push->release();
    ground->onViewExit(nullptr);
    ground->getView()->removeFromParent();
    holder->release();
    data->setInitialBean(nullptr);
    engine::shutdownEngine();
    engine::LogSink::clear();
    engine::LogSink::setEcho(echo);
}

BENCHMARK(BM_MeditationPushes);

}  // namespace
