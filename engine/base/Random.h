#pragma once
// The process's one source of random picks: loading tips, role names, encounter
// and gathering rolls, draws and dice all draw from it, so that a run seeded the
// same way picks the same way. The application seeds it once at start from the
// clock; the test harness seeds it with a fixed value before every test. Nothing
// else seeds it. GL thread only.

#include <cstddef>
#include <cstdint>

namespace engine {

class Random {
public:
    // The seed it has before anyone seeds it, and again after reset.
    static constexpr uint64_t kDefaultSeed = 20260105;

    static void seed(uint64_t value);
    // From the engine clock's wall time in microseconds.
    static void seedFromClock();
    // Back to kDefaultSeed (the engine's shutdown does this).
    static void reset() { seed(kDefaultSeed); }

    // The next 32 random bits.
    static uint32_t next();
    // A uniform index below `count` into `index`; false, leaving it alone, when
    // `count` is 0: a pick from an empty list picks nothing.
    static bool pickIndex(size_t count, size_t& index);

    Random() = delete;
};

}  // namespace engine
