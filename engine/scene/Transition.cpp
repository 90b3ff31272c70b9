#include "engine/scene/Transition.h"

#include "engine/base/Log.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* scene, const Rgb& color) {
    FadeTransition* fade = new FadeTransition();
    return autoreleased(fade, fade->initWithDuration(duration, scene, color));
}

bool FadeTransition::initWithDuration(float duration, Scene* scene, const Rgb& color) {
    if (!scene) {
        warn("FadeTransition: no scene to fade to");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = duration > 0 ? duration : 0;
    fadeColor_ = color;
    assignRetained(inScene_, scene);
    return true;
}

FadeTransition::~FadeTransition() {
    safeRelease(outScene_);
    safeRelease(inScene_);
}

void FadeTransition::begin(Scene* outgoing) {
    assignRetained(outScene_, outgoing);
    elapsed_ = 0;
    inScene_->onEnter();
    if (outScene_) outScene_->onExitTransitionDidStart();
}

bool FadeTransition::advance(float dt) {
    elapsed_ += dt;
    return elapsed_ >= duration_;
}

void FadeTransition::finish() {
    if (outScene_) {
        outScene_->onExit();
        outScene_->cleanup();
        safeRelease(outScene_);
    }
    inScene_->onEnterTransitionDidFinish();
}

void FadeTransition::visit() {
    // Into the colour with the old scene, out of it with the new one.
    Scene* shown = outScene_ && elapsed_ * 2 < duration_ ? outScene_ : inScene_;
    shown->visit();
}

}  // namespace engine
