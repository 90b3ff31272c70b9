#pragma once
// Shared by the frame benchmarks: a screen's worth of pictures, 500 sprites and 100
// labels, every one with an action running (moves back and forth, turns), on the
// 960 x 640 view at content scale 2, run and entered.

#include <cstdio>

#include "BenchScene.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TtfLabel.h"

namespace bench_support {

constexpr int kBusySprites = 500;
constexpr int kBusyLabels = 100;

// Back and forth for ever; the lengths differ so that the actions end apart.
inline engine::Action* patrol(int index) {
    engine::MoveBy* move = engine::MoveBy::create(0.4f + 0.01f * (index % 40), engine::Point(24, 6));
    return engine::RepeatForever::create(engine::Sequence::create(move, move->reverse()));
}

inline engine::Point busySpot(int index) {
    return engine::Point(static_cast<float>(index * 37 % 960), static_cast<float>(index * 23 % 640));
}

// The sprites show 32 × 48 point frames of `sheet` (at least 1024 × 96 pixels).
inline engine::Scene* runBusyScene(engine::Texture* sheet) {
    using namespace engine;
    startDirector(2);
    Scene* scene = Scene::create();
    for (int i = 0; i < kBusySprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(sheet, Rect(static_cast<float>(i % 16 * 32), 0, 32, 48));
        sprite->setPosition(busySpot(i));
        sprite->runAction(patrol(i));
        if (i % 5 == 0) sprite->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        scene->addChild(sprite, i % 7);
    }
    char text[32];
    for (int i = 0; i < kBusyLabels; ++i) {
        std::snprintf(text, sizeof text, "Fighter %d", i);
        TtfLabel* label = TtfLabel::create(text, "Arial", 12);
        label->setPosition(busySpot(i * 7 + 3));
        label->runAction(patrol(i));
        scene->addChild(label, 10);
    }
    return runScene(scene);
}

}  // namespace bench_support
