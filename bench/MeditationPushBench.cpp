// What the seat pushes of a busy bracket cost on a shown 50-seat meditation ground
// (MeditationGround.h) on the running scene: 20 pushed records handed to the
// ground's push handler as the message channel hands them, each one taking a
// listed seat from its occupant. The player holds no seat.
//   BM_MeditationPushes: the 20 pushes together, as a busy frame gets them
//     (DrawnChanges.h: "budget_ratio" undrawn, "drawn_budget_ratio" what they add
//     to the 960 x 640 frame drawn after them, "frame_drawn_ratio" that frame
//     without them).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BenchScene.h"
#include "DrawnChanges.h"
#include "MeditationGround.h"
#include "Models/JsonValue.h"
#include "Models/model/InitialBean.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "game/view/MeditationView.h"

namespace {

constexpr int kPushes = 20;
using bench_support::parsed;

// The pushes of round `round`: new players on the listed seats 0 to 19.
std::vector<JsonValue*> roundOfPushes(int round) {
    std::vector<JsonValue*> pushes;
    for (int seat = 0; seat < kPushes; ++seat) {
        JsonValue* push = JsonValue::create(parsed(bench_support::meditationRecord(1000 * round + seat, seat)));
        push->retain();
        pushes.push_back(push);
    }
    return pushes;
}

void releaseAll(std::vector<JsonValue*>& pushes) {
    for (JsonValue* push : pushes) push->release();
    pushes.clear();
}

void BM_MeditationPushes(benchmark::State& state) {
    const bool echo = engine::LogSink::echo();
    engine::LogSink::setEcho(false);
    bench_support::startDirector();
    engine::Scene* scene = bench_support::runScene(engine::Scene::create());
    bench_support::addGroundFrames();
    GameData* data = GameData::getInstance();
    data->setInitialBean(InitialBean::createWithJsonValue(
        parsed(R"({"actor":{"id":1,"name":"Nezha","level":{"level":30}},)" + bench_support::meditationPlaces() + "}")));
    engine::Node* holder = engine::Node::create();
    holder->retain();
    scene->addChild(holder);
    MeditationController* ground = bench_support::showGround(holder, false);
    if (!ground) {
        for (const engine::LogLine& line : engine::LogSink::lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
        state.SkipWithError("the ground's page could not be made");
        return;
    }

    int round = 0;
    {
        bench_support::DrawnChanges frames;
        for (auto _ : state) {
            engine::PoolScope pool;
            engine::LogSink::clear();
            std::vector<JsonValue*> undrawn = roundOfPushes(++round);
            std::vector<JsonValue*> drawn = roundOfPushes(++round);
            frames.undrawn([&] {
                for (JsonValue* push : undrawn) ground->onMeditationMessageCall(push);
            });
            frames.drawn([&] {
                for (JsonValue* push : drawn) ground->onMeditationMessageCall(push);
            });
            releaseAll(undrawn);
            releaseAll(drawn);
        }
        frames.report(state);
    }
    state.counters["seats"] = ground->getView()->seatCount();

    ground->onViewExit(nullptr);
    ground->getView()->removeFromParent();
    holder->removeFromParent();
    holder->release();
    data->setInitialBean(nullptr);
    engine::shutdownEngine();
    engine::LogSink::clear();
    engine::LogSink::setEcho(echo);
}

BENCHMARK(BM_MeditationPushes);

}  // namespace
