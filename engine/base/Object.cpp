#include "engine/base/Object.h"

#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"

namespace engine {

namespace {
std::atomic<unsigned long> nextObjectId{1};
}

Object::Object() : refCount_(1) {}

unsigned long Object::getObjectId() const {
    unsigned long id = objectId_.load(std::memory_order_relaxed);
    if (id != 0) return id;
    // Two threads asking at once agree on the first number given.
    const unsigned long given = nextObjectId.fetch_add(1, std::memory_order_relaxed);
    return objectId_.compare_exchange_strong(id, given, std::memory_order_relaxed) ? given : id;
}

Object::~Object() {
    // Observers are not retained; an object that dies still registered must not be
    // called afterwards.
    NotificationCenter::objectDying(this);
}

void Object::retain() {
    refCount_.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() {
    unsigned before = refCount_.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 0) {
        // Releasing below zero means some owner freed memory another still uses.
        androidLog(kLogFatal, "engine", "release of an object whose reference count is already 0");
        std::abort();
    }
    if (before == 1) delete this;
}

Object* Object::autorelease() {
    if (!isGlThread()) {
        androidLog(kLogError, "engine", "autorelease called off the GL thread; the reference is kept");
        return this;
    }
    PoolManager::getInstance().current().add(this);
    return this;
}

Object* Object::copyWithZone(Zone* zone) {
    (void)zone;
    warn("copy not implemented");
    return nullptr;
}

}  // namespace engine
