#include "engine/sprite/AnimationCache.h"

#include "engine/base/Log.h"
#include "engine/sprite/Animation.h"

namespace engine {

AnimationCache* AnimationCache::instance_ = nullptr;

AnimationCache* AnimationCache::getInstance() {
    if (!instance_) instance_ = new AnimationCache();
    return instance_;
}

void AnimationCache::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) {
        warn("AnimationCache::addAnimation: no animation for \"%s\"", name.c_str());
        return;
    }
    animations_.set(name, animation);
}

void AnimationCache::removeAnimationByName(std::string_view name) { animations_.remove(name); }

}  // namespace engine
