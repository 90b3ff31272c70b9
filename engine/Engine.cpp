#include "engine/Engine.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/event/NotificationCenter.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Audio.h"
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

void shutdownEngine() {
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
    Settings::destroyInstance();
    Files::destroyInstance();
    GlView::destroyInstance();
    PoolManager::getInstance().drainAll();
    Clock::reset();
}

}  // namespace engine
