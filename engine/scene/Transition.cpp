/*
 * Fades from one scene to another through a colour; the fade is itself a scene whose visit stands
 * in for both. begin enters the new scene, advance only counts time, and finish lets the old scene
 * go. visit derives both the scene to draw and the strength of the colour from elapsed_.
 */
#include "engine/scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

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
    // A zero or negative duration is stored as 0, which also makes visit draw no colour.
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
    // Drawn: the colour covers the picture fully at the half-way point.
    Renderer* renderer = Renderer::current();
    // Without an outgoing scene there is nothing to fade from; the duration test also keeps zero
    // out of the division below.
    if (!renderer || !outScene_ || duration_ <= 0) return;
    const float t = std::min(elapsed_ / duration_, 1.0f);
    // Rises from 0 to 1 and falls back: with a duration of 2 and 0.5 elapsed, t is 0.25, cover 0.5
    // and alpha 128.
    const float cover = 1 - std::abs(2 * t - 1);
    const uint8_t alpha = static_cast<uint8_t>(std::lround(cover * 255));
    Director* director = Director::getInstance();
    const Rect visible(director->getVisibleOrigin(), director->getVisibleSize());
    renderer->fillRect(visible, Rgba(fadeColor_.r, fadeColor_.g, fadeColor_.b, alpha),
                       BlendFunc{gl_blend::SRC_ALPHA, gl_blend::ONE_MINUS_SRC_ALPHA});
}

}  // namespace engine
