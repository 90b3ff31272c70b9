#include "engine/Engine.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/event/NotificationCenter.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"

namespace engine {

void shutdownEngine() {
    HttpClient::destroyInstance();
    Director::destroyInstance();
    // What the scene released into the pools goes now, while the caches still exist.
    PoolManager::getInstance().drainAll();
    NotificationCenter::destroyInstance();
    Audio::destroyInstance();
    Settings::destroyInstance();
    Files::destroyInstance();
    GlView::destroyInstance();
    PoolManager::getInstance().drainAll();
    Clock::reset();
}

}  // namespace engine
