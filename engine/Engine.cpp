#include "engine/Engine.h"

#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/event/NotificationCenter.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"
#include "engine/text/TextMetrics.h"

namespace engine {

namespace {

std::vector<std::function<void()>>& shutdownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void addShutdownHook(std::function<void()> hook) {
    if (hook) shutdownHooks().push_back(std::move(hook));
}

void shutdownEngine() {
    // Newest first; a hook may register another, so take them one at a time.
    std::vector<std::function<void()>>& hooks = shutdownHooks();
    while (!hooks.empty()) {
        std::function<void()> hook = std::move(hooks.back());
        hooks.pop_back();
        hook();
    }
    // What the hooks released into the pools goes while the director still exists.
    PoolManager::getInstance().drainAll();
    HttpClient::destroyInstance();
    Director::destroyInstance();
    // What the scene released into the pools goes now, while the caches still exist.
    PoolManager::getInstance().drainAll();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    ShaderCache::destroyInstance();
    TextMetrics::destroyInstance();
    Renderer::destroyInstance();
    gl::Recorder::destroyInstance();
    NotificationCenter::destroyInstance();
    Audio::destroyInstance();
    Device::destroyInstance();
    Settings::destroyInstance();
    Files::destroyInstance();
    GlView::destroyInstance();
    PoolManager::getInstance().drainAll();
    Clock::reset();
    Random::reset();
}

}  // namespace engine
