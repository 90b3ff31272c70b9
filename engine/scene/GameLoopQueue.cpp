#include "engine/scene/GameLoopQueue.h"

#include <utility>

namespace engine {

GameLoopQueue& GameLoopQueue::get() {
    // Never destroyed: a thread may still post while the process exits.
    static GameLoopQueue* const queue = new GameLoopQueue();
    return *queue;
}

bool GameLoopQueue::post(std::function<void()> work) {
    if (!work) return true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (open_) {
            queued_.push_back(std::move(work));
            return true;
        }
    }
    return false;  // `work` goes here, outside the lock
}

void GameLoopQueue::open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
}

void GameLoopQueue::close() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = false;
        dropped.swap(queued_);
    }
    // Destroyed here, outside the lock: what they hold may post again.
}

void GameLoopQueue::runQueued() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queued_.empty()) return;
        running_.swap(queued_);
    }
    for (auto& work : running_) work();
    running_.clear();
}

}  // namespace engine
