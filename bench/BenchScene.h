#pragma once
// Shared by the screen benchmarks: the director on the 960x640 view the game
// runs in, a scene run on it with its first frame stepped, so that timing
// starts on a scene already entered, and frames without pictures for what
// nothing draws.

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace bench_support {

inline engine::Director* startDirector(float contentScale = 1) {
    engine::GlView* view = engine::GlView::getInstance();
    view->setFrameSize(960, 640);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->setContentScaleFactor(contentScale);
    return director;
}

inline engine::Scene* runScene(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    director->mainLoop(0);
    return scene;
}

// A frame of that size, without a texture, cached under `name`.
inline void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height)), name);
}

}  // namespace bench_support
