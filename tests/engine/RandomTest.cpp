// The one random source: the same seed gives the same picks, every pick stays
// inside its list, and an empty list picks nothing.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Random.h"

namespace {

using engine::Random;

// count must be above zero, or each pick fails its check.
std::vector<size_t> picks(size_t count, int n) {
    std::vector<size_t> out;
    for (int i = 0; i < n; ++i) {
        size_t index = 0;
        EXPECT_TRUE(Random::pickIndex(count, index));
        out.push_back(index);
    }
    return out;
}

TEST(RandomTest, TheSameSeedGivesTheSamePicksInsideTheList) {
    Random::seed(42);
    const std::vector<size_t> first = picks(7, 200);
    // Seeding again is essential: without it the next picks would continue the sequence instead of
    // repeating it.
    Random::seed(42);
    EXPECT_EQ(picks(7, 200), first);
    Random::seed(43);
    EXPECT_NE(picks(7, 200), first);

    const std::set<size_t> seen(first.begin(), first.end());
    // The seed is fixed, so whether 200 picks cover all 7 indices does not vary between runs.
    EXPECT_EQ(seen.size(), 7u) << "every index comes up";
    EXPECT_LT(*seen.rbegin(), 7u);
    for (size_t index : picks(1, 20)) EXPECT_EQ(index, 0u);
}

TEST(RandomTest, AnEmptyListPicksNothing) {
    size_t index = 5;
    EXPECT_FALSE(Random::pickIndex(0, index));
    // A failed pick must leave the caller's value untouched.
    EXPECT_EQ(index, 5u);
}

TEST(RandomTest, TheEngineShutdownGoesBackToTheDefaultSeed) {
    Random::seed(Random::kDefaultSeed);
    const uint32_t expected = Random::next();
    // Moves the state away from the default, so only the shutdown can bring the expected number
    // back.
    Random::seed(1);
    Random::next();
    engine::shutdownEngine();
    EXPECT_EQ(Random::next(), expected);
}

}  // namespace
