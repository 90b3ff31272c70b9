#pragma once
// The pictures of map figures for the map benchmarks, put into the frame and
// animation caches by hand (the figures' sheets are not among the files): the
// walk animation of "Xrolehero.png" (45 frames), the flags and halo, and the
// follower pictures of "wolf".

#include <string>

#include "engine/base/Geometry.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace bench_support {

inline void addMapFigurePictures() {
    using namespace engine;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    Animation* walk = Animation::create();
    for (int i = 0; i < 45; ++i) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 40, 70));
        frames->addSpriteFrame(frame, "hero_" + std::to_string(i) + ".png");
        walk->addFrame(frame);
    }
    frames->addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 40, 70)), "Xrolehero.png");
    AnimationCache::getInstance()->addAnimation(walk, "Xrolehero.png");
    for (const char* name : {"v2-480-0.png", "teamld.png", "yy.png", "fightsta1.png", "follow_0.png"}) {
        frames->addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 16, 16)), name);
    }
    Animation* halo = Animation::create();
    for (int i = 0; i < 8; ++i) halo->addFrame(frames->spriteFrameByName("follow_0.png"));
    halo->setDelayPerUnit(0.1f);
    AnimationCache::getInstance()->addAnimation(halo, "follow4");
    for (int row = 1; row <= 5; ++row) {
        for (int column = 0; column <= 4; ++column) {
            frames->addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 48, 60)),
                                   "wolf_r" + std::to_string(row) + "_c" + std::to_string(column) + ".png");
        }
    }
}

}  // namespace bench_support
