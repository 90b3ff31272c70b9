#pragma once
// Shared by the benchmarks' paced variants: the director's frames stepped at 60 a
// second of wall time, as the game's GL thread (and the desktop host) steps them.
// Each frame waits for its turn; one that comes late runs at once, and the frames
// after it keep their pace from there rather than catching up.

#include <chrono>
#include <thread>

#include "engine/scene/Director.h"

namespace bench_support {

class PacedFrames {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFramesPerSecond = 60;

    PacedFrames() : next_(Clock::now()) {}

    // Waits for the frame's turn and steps it; gives the seconds the step took,
    // the wait left out.
    double step() {
        std::this_thread::sleep_until(next_);
        const Clock::time_point start = Clock::now();
        engine::Director::getInstance()->mainLoop(1.0f / kFramesPerSecond);
        const Clock::time_point now = Clock::now();
        next_ += tick();
        if (next_ < now) next_ = now;
        return std::chrono::duration<double>(now - start).count();
    }

    // The next frame waits a whole tick from now, as the first after a pause does.
    void restart() { next_ = Clock::now() + tick(); }

    // Steps frames until `done()` holds.
    template <class Done>
    void until(Done done) {
        while (!done()) step();
    }

private:
    static Clock::duration tick() {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
    }

    Clock::time_point next_;
};

}  // namespace bench_support
