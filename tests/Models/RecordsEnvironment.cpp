// Every record test program runs with a writable folder of its own, so that the
// shared local database, when a test reaches it, looks for its file there (and
// finds none) rather than in the user's data folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"

namespace {

class RecordsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/zelk-records-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        folder_ = made;
        engine::Files::getInstance()->setWritablePath(folder_ + "/");
    }

    void TearDown() override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new RecordsEnvironment);

}  // namespace
