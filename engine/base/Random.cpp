/*
 * Feeds every pick from one 64-bit Mersenne Twister, so each seed or draw moves the state that all
 * later draws see.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Clock.h"

namespace engine {

namespace {

// Built on first use, so a draw before any seeding starts from kDefaultSeed.
std::mt19937_64& generator() {
    static std::mt19937_64 engine(Random::kDefaultSeed);
    return engine;
}

}  // namespace

void Random::seed(uint64_t value) { generator().seed(value); }

void Random::seedFromClock() {
    const struct timeval now = Clock::getInstance().now();
    seed(static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_usec));
}

uint32_t Random::next() { return static_cast<uint32_t>(generator()() >> 32); }

bool Random::pickIndex(size_t count, size_t& index) {
    if (count == 0) return false;
    // Rejection keeps every index equally likely whatever the count.
    const uint64_t range = count;
    // With count 10, UINT64_MAX % 10 is 5, so the top six values are redrawn and the rest split
    // evenly over the remainders.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t value;
    do {
        value = generator()();
    } while (value >= limit);
    index = static_cast<size_t>(value % range);
    return true;
}

}  // namespace engine
