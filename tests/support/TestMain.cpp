#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "support/FreshStart.h"

namespace {

// Every test starts from what a process of its own would give it, also when one
// program runs them all (in any order), and whatever its fixture.
class FreshStartAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { testing_support::freshStart(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Calendar texts are checked against a fixed zone: UTC+8, where the game's
    // players live, written as a POSIX rule so that no time-zone data is needed.
    setenv("TZ", "CST-8", 1);
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartAfterEachTest());
    return RUN_ALL_TESTS();
}
