/*
 * Gives wall time and monotonic time from one shared instance, read either from the host's clocks
 * or from stored manual values. The wall-time readings all go through nowMicros, so the mode is
 * tested only there and in monotonic. setMode, setNow and advance change what those readings give,
 * and reset restores the starting state.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {

namespace {

int64_t systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double systemMonotonic() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock() : mode_(Mode::System), manualMicros_(0), manualMonotonic_(0) {}

Clock& Clock::getInstance() {
    static Clock clock;
    return clock;
}

void Clock::reset() {
    Clock& c = getInstance();
    c.mode_ = Mode::System;
    c.manualMicros_ = 0;
    c.manualMonotonic_ = 0;
}

void Clock::setMode(Mode mode) {
    // Asking for manual mode again must not restart a manual clock that is already running.
    if (mode == mode_) return;
    if (mode == Mode::Manual) {
        // Manual time starts at the present wall time and then stands still.
        manualMicros_ = systemMicros();
        manualMonotonic_ = 0;
    }
    mode_ = mode;
}

void Clock::setNow(int64_t seconds, int64_t microseconds) {
    mode_ = Mode::Manual;
    manualMicros_ = seconds * 1000000 + microseconds;
}

void Clock::advance(double seconds) {
    if (mode_ != Mode::Manual || seconds <= 0) return;
    // Adding 0.5 rounds to the nearest microsecond: 1/60 s is 16666.67, stored as 16667, where a
    // bare cast would give 16666.
    manualMicros_ += static_cast<int64_t>(seconds * 1e6 + 0.5);
    manualMonotonic_ += seconds;
}

int64_t Clock::nowMicros() const {
    return mode_ == Mode::Manual ? manualMicros_ : systemMicros();
}

struct timeval Clock::now() const {
    const int64_t micros = nowMicros();
    struct timeval tv;
    tv.tv_sec = static_cast<time_t>(micros / 1000000);
    tv.tv_usec = static_cast<suseconds_t>(micros % 1000000);
    return tv;
}

int Clock::gettimeofday(struct timeval* tv) const {
    if (!tv) return -1;
    *tv = now();
    return 0;
}

std::time_t Clock::time() const {
    return now().tv_sec;
}

int64_t Clock::nowMilliseconds() const {
    return nowMicros() / 1000;
}

double Clock::monotonic() const {
    return mode_ == Mode::Manual ? manualMonotonic_ : systemMonotonic();
}

}  // namespace engine
