#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Calendar texts are checked against a fixed zone: UTC+8, where the game's
    // players live, written as a POSIX rule so that no time-zone data is needed.
    setenv("TZ", "CST-8", 1);
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
