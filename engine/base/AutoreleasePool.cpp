#include "engine/base/AutoreleasePool.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/base/Object.h"

namespace engine {

void AutoreleasePool::drain() {
    // Releasing may autorelease again (a destructor building a temporary); those
    // objects land in the fresh list and wait for the next drain.
    std::vector<Object*> objects;
    objects.swap(objects_);
    for (Object* object : objects) object->release();
}

bool AutoreleasePool::contains(const Object* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

PoolManager::PoolManager() {
    pools_.emplace_back();
}

PoolManager& PoolManager::getInstance() {
    static PoolManager manager;
    return manager;
}

AutoreleasePool& PoolManager::current() {
    return pools_.back();
}

void PoolManager::push() {
    pools_.emplace_back();
}

void PoolManager::pop() {
    if (pools_.size() <= 1) {
        pools_.front().drain();
        return;
    }
    AutoreleasePool pool = std::move(pools_.back());
    pools_.pop_back();
    pool.drain();
}

void PoolManager::drainAll() {
    for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) it->drain();
    // A second pass catches what the first released into lower pools.
    for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) it->drain();
}

namespace {
std::mutex glThreadMutex;
bool glThreadSet = false;
std::thread::id glThreadId;
}  // namespace

void setGlThread(std::thread::id id) {
    std::lock_guard<std::mutex> lock(glThreadMutex);
    glThreadId = id;
    glThreadSet = true;
}

bool isGlThread() {
    std::lock_guard<std::mutex> lock(glThreadMutex);
    if (!glThreadSet) {
        glThreadId = std::this_thread::get_id();
        glThreadSet = true;
    }
    return glThreadId == std::this_thread::get_id();
}

}  // namespace engine
