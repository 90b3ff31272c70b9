#pragma once
// Autorelease pools. The bottom pool is drained by the director at the end of each
// frame step; `PoolScope` gives code between frames (tests, start-up) a pool of its
// own that is drained when the scope ends.

#include <thread>
#include <utility>
#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
public:
    AutoreleasePool() = default;
    // A pool that fills the storage of an earlier one (kept empty, with its room).
    explicit AutoreleasePool(std::vector<Object*> storage) : objects_(std::move(storage)) { objects_.clear(); }

    void add(Object* object) { objects_.push_back(object); }
    // Releases every object once per time it was added; objects autoreleased while
    // draining go into the next drain. The pool keeps its room for the next fill.
    void drain();
    size_t size() const { return objects_.size(); }
    bool contains(const Object* object) const;
    // Hands the storage of a drained pool on, for a later pool to fill.
    std::vector<Object*> takeStorage() { return std::move(objects_); }

private:
    std::vector<Object*> objects_;
    // The list the last drain emptied, kept with its room for the next one.
    std::vector<Object*> spare_;
};

class PoolManager {
public:
    static PoolManager& getInstance();

    AutoreleasePool& current();
    AutoreleasePool& bottom() { return pools_.front(); }
    void push();
    void pop();
    size_t depth() const { return pools_.size(); }

    // Drains every pool; the harness calls it between tests.
    void drainAll();

private:
    PoolManager();
    std::vector<AutoreleasePool> pools_;
    // The storage of the last pool popped, so that a scope's pool does not grow
    // again from nothing.
    std::vector<Object*> spare_;
};

class PoolScope {
public:
    PoolScope() { PoolManager::getInstance().push(); }
    ~PoolScope() { PoolManager::getInstance().pop(); }
    PoolScope(const PoolScope&) = delete;
    PoolScope& operator=(const PoolScope&) = delete;
};

// The GL thread is the thread that created the director (or, before that, the
// thread that first asked). Objects are autoreleased only there.
void setGlThread(std::thread::id id);
bool isGlThread();

}  // namespace engine
