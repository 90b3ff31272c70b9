// What one director frame costs over a busy scene: 2,000 nodes in groups, every
// node with an action running, stepped at 60 frames a second.

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "engine/Engine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using namespace engine;

void buildScene(int groups, int perGroup) {
    bench_support::startDirector();
    Scene* scene = Scene::create();
    for (int g = 0; g < groups; ++g) {
        Node* group = Node::create();
        group->setPosition(static_cast<float>(g * 20 % 960), static_cast<float>(g * 13 % 640));
        group->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        scene->addChild(group, g % 5);
        // Starts at 1 because the group node is itself the first of its `perGroup` nodes: 50 per
        // group means one parent and 49 children.
        for (int i = 1; i < perGroup; ++i) {
            Node* child = Node::create();
            child->setContentSize(Size(16, 16));
            // Durations run from 0.51 s for the first child to 0.99 s for the 49th, so the moves
            // within a group don't all turn round on the same frame; the reverse brings each child
            // back, so repeating adds no drift.
            MoveBy* move = MoveBy::create(0.5f + 0.01f * i, Point(10, 0));
            child->runAction(RepeatForever::create(Sequence::create(move, move->reverse())));
            group->addChild(child, i % 3);
        }
    }
    bench_support::runScene(scene);
}

void BM_DirectorFrame(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    // Whole-number division: 40 groups give 50 nodes each, while a count that doesn't divide 2000
    // gives slightly fewer nodes in total.
    const int perGroup = 2000 / groups;
    buildScene(groups, perGroup);
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(1.0f / 60);
    state.counters["nodes"] = groups * perGroup;
    shutdownEngine();
}

}  // namespace

BENCHMARK(BM_DirectorFrame)->Arg(40)->Unit(benchmark::kMicrosecond);
