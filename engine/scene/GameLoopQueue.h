#pragma once
// Work handed to the game loop from any thread: the JNI natives that the Java side
// calls on its own threads, workers that have plain data for the GL thread.
//
// The queue lives as long as the process (made on first use, never destroyed), so
// a thread that posts never reaches for an object that the GL thread may be
// destroying at that moment, as a director is. The director opens the queue when
// it is made and closes it when it is destroyed; while it is closed (before the
// first director, between two) a post is refused and its work dropped. Work runs
// on the GL thread at the next frame step, in posting order, exactly once; work
// that a closing drops is destroyed on the GL thread without running.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class GameLoopQueue {
public:
    static GameLoopQueue& get();

    // Any thread. False, with `work` dropped here, while no director runs the loop.
    bool post(std::function<void()> work);

    // GL thread, by the director: made, it opens the queue; destroyed, it closes
    // it and drops what was not run.
    void open();
    void close();
    // GL thread, by the frame step: runs what was posted before the call; what the
    // work posts waits for the next step.
    void runQueued();

private:
    GameLoopQueue() = default;

    std::mutex mutex_;
    bool open_ = false;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;  // GL thread only
};

}  // namespace engine
