#pragma once
// The one clock behind every "current time" reading of the engine and the game.
// System mode follows the wall clock (the host); manual mode moves only when told
// to or when the director steps a frame (tests), so runs are repeatable.

#include <cstdint>
#include <sys/time.h>
#include <ctime>

namespace engine {

class Clock {
public:
    enum class Mode { System, Manual };

    static Clock& getInstance();
    // Back to system mode at the real time (the harness resets between tests).
    static void reset();

    Mode mode() const { return mode_; }
    void setMode(Mode mode);

    // Manual mode: sets the wall time; monotonic time keeps counting from where it was.
    void setNow(int64_t seconds, int64_t microseconds = 0);
    // Manual mode: moves both wall and monotonic time; no effect in system mode.
    void advance(double seconds);

    // Wall time.
    struct timeval now() const;
    int gettimeofday(struct timeval* tv) const;
    std::time_t time() const;
    int64_t nowMilliseconds() const;
    // Seconds since an arbitrary start; never goes back.
    double monotonic() const;

private:
    Clock();
    // Wall time in microseconds, in either mode.
    int64_t nowMicros() const;
    Mode mode_;
    int64_t manualMicros_;   // wall time in manual mode
    double manualMonotonic_;
};

}  // namespace engine
