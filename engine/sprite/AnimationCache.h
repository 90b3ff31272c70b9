#pragma once
// Animations by name, shared by the map and battle code.

#include <string>
#include <string_view>

#include "engine/sprite/NamedCache.h"

namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Retains the animation under `name`, replacing what was there.
    void addAnimation(Animation* animation, const std::string& name);
    // None when absent.
    Animation* animationByName(std::string_view name) const { return animations_.find(name); }
    void removeAnimationByName(std::string_view name);
    unsigned count() const { return animations_.size(); }

private:
    AnimationCache() = default;

    static AnimationCache* instance_;
    NamedCache<Animation> animations_;
};

}  // namespace engine
