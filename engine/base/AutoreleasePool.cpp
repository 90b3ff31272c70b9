#include "engine/base/AutoreleasePool.h"

#include <algorithm>
#include <atomic>

#include "engine/base/Object.h"

namespace engine {

void AutoreleasePool::drain() {
    // Releasing may autorelease again (a destructor building a temporary); those
    // objects land in the fresh list and wait for the next drain. The fresh list
    // is the one the last drain emptied; when it stays empty, the list just
    // drained takes its place again. Either way no list grows from nothing, and
    // a popped pool hands on the room it filled.
    std::vector<Object*> objects;
    objects.swap(objects_);
    objects_.swap(spare_);
    // The objects lie wherever they were made and have long left the cache: each
    // is fetched a few releases ahead, so that its count is at hand when its turn
    // comes. A pool entry holds a reference, so the object is still there.
    constexpr size_t kAhead = 8;
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(objects[i + kAhead], 1);
        objects[i]->release();
    }
    objects.clear();
    if (objects_.empty()) objects_.swap(objects);
    spare_ = std::move(objects);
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
    pools_.emplace_back(std::move(spare_));
    spare_ = std::vector<Object*>();
}

void PoolManager::pop() {
    if (pools_.size() <= 1) {
        pools_.front().drain();
        return;
    }
    AutoreleasePool pool = std::move(pools_.back());
    pools_.pop_back();
    pool.drain();
    spare_ = pool.takeStorage();
}

void PoolManager::drainAll() {
    for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) it->drain();
    // A second pass catches what the first released into lower pools.
    for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) it->drain();
}

namespace {
// No thread until one is set or first asks. Every autorelease asks, so the test
// takes no lock.
std::atomic<std::thread::id> glThreadId{std::thread::id()};
}  // namespace

void setGlThread(std::thread::id id) {
    glThreadId.store(id, std::memory_order_release);
}

bool isGlThread() {
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id current = glThreadId.load(std::memory_order_acquire);
    // The first thread to ask becomes the GL thread; on a race, the other learns
    // which thread won.
    if (current == std::thread::id() && glThreadId.compare_exchange_strong(current, self)) return true;
    return current == self;
}

}  // namespace engine
