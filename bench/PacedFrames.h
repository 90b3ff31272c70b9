#pragma once
// Shared by the network benchmarks' paced variants: the director's frames stepped
// at 60 a second of wall time, as the game's GL thread steps them. Each frame
// waits for its turn; one that comes late runs at once, and the frames after it
// keep their pace from there rather than catching up.

#include <chrono>
#include <thread>

#include "engine/scene/Director.h"

namespace bench_support {

class PacedFrames {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFramesPerSecond = 60;

    PacedFrames() : next_(Clock::now()) {}

    void step() {
        std::this_thread::sleep_until(next_);
        engine::Director::getInstance()->mainLoop(1.0f / kFramesPerSecond);
        next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
        const Clock::time_point now = Clock::now();
        if (next_ < now) next_ = now;
    }

    // Steps frames until `done()` holds.
    template <class Done>
    void until(Done done) {
        while (!done()) step();
    }

private:
    Clock::time_point next_;
};

}  // namespace bench_support
