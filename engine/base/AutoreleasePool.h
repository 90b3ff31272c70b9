#pragma once
// Autorelease pools. The bottom pool is drained by the director at the end of each
// frame step; `PoolScope` gives code between frames (tests, start-up) a pool of its
// own that is drained when the scope ends.

#include <thread>
#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
public:
    void add(Object* object) { objects_.push_back(object); }
    // Releases every object once per time it was added; objects autoreleased while
    // draining go into the next drain.
    void drain();
    size_t size() const { return objects_.size(); }
    bool contains(const Object* object) const;

private:
    std::vector<Object*> objects_;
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
