// What one director frame costs over a screen's worth of pictures: 500 sprites and
// 100 labels, every one with an action running (moves back and forth, turns), the
// scene visited each frame at 60 frames a second, headless.

#include <benchmark/benchmark.h>

#include "BusyScene.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

void BM_SceneFrame(benchmark::State& state) {
    bench_support::runBusyScene(Texture::createWithPixelSize(1024, 1024));
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(1.0f / 60);
    unsigned actions = 0;
    Node* scene = director->getRunningScene();
    for (unsigned i = 0; i < scene->getChildrenCount(); ++i) {
        actions += scene->getChildAtIndex(i)->numberOfRunningActions();
    }
    state.counters["sprites"] = bench_support::kBusySprites;
    state.counters["labels"] = bench_support::kBusyLabels;
    state.counters["actions"] = actions;
    shutdownEngine();
}

}  // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);
