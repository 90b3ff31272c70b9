// What one director frame costs over a screen's worth of pictures: 500 sprites and
// 100 labels, every one with an action running (moves back and forth, turns), the
// scene visited and drawn each frame at 60 frames a second.

#include <cstdio>

#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "engine/Engine.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TtfLabel.h"

namespace {

using namespace engine;

constexpr int kSprites = 500;
constexpr int kLabels = 100;

// Back and forth for ever; the lengths differ so that the actions end apart.
Action* patrol(int index) {
    MoveBy* move = MoveBy::create(0.4f + 0.01f * (index % 40), Point(24, 6));
    return RepeatForever::create(Sequence::create(move, move->reverse()));
}

Point spot(int index) { return Point(static_cast<float>(index * 37 % 960), static_cast<float>(index * 23 % 640)); }

void buildScene() {
    bench_support::startDirector(2);
    Scene* scene = Scene::create();
    Texture* sheet = Texture::createWithPixelSize(1024, 1024);
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(sheet, Rect(static_cast<float>(i % 16 * 32), 0, 32, 48));
        sprite->setPosition(spot(i));
        sprite->runAction(patrol(i));
        if (i % 5 == 0) sprite->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        scene->addChild(sprite, i % 7);
    }
    char text[32];
    for (int i = 0; i < kLabels; ++i) {
        std::snprintf(text, sizeof text, "Fighter %d", i);
        TtfLabel* label = TtfLabel::create(text, "Arial", 12);
        label->setPosition(spot(i * 7 + 3));
        label->runAction(patrol(i));
        scene->addChild(label, 10);
    }
    bench_support::runScene(scene);
}

void BM_SceneFrame(benchmark::State& state) {
    buildScene();
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(1.0f / 60);
    unsigned actions = 0;
    Node* scene = director->getRunningScene();
    for (unsigned i = 0; i < scene->getChildrenCount(); ++i) {
        actions += scene->getChildAtIndex(i)->numberOfRunningActions();
    }
    state.counters["sprites"] = kSprites;
    state.counters["labels"] = kLabels;
    state.counters["actions"] = actions;
    shutdownEngine();
}

}  // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);
