// Every record test program runs with a writable folder of its own, so that the
// shared local database, when a test reaches it, looks for its file there (and
// finds none) rather than in the user's data folder. The folder is given to the
// engine again before every test: the harness shuts the engine down after each one.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"

namespace {

class RecordsFolder : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        char pattern[] = "/tmp/zelk-records-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) {
            std::fprintf(stderr, "cannot make a temporary folder\n");
            std::exit(1);
        }
        folder_ = made;
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        if (!folder_.empty()) engine::Files::getInstance()->setWritablePath(folder_ + "/");
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RecordsFolder);
    return true;
}();

}  // namespace
