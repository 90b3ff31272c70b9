#pragma once
// Shared by the platform tests: a fresh temporary folder per test, removed with
// everything in it at the end, and small text fixtures written into it.

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "support/EngineFixture.h"

namespace platform_test {

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/engine-platform-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder() {
        if (path_.empty()) return;
        ::nftw(path_.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
               FTW_DEPTH | FTW_PHYS);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends with a separator.
    const std::string& path() const { return path_; }

    // Writes `text` to `relative` under the folder, making its folders; the full path.
    std::string write(const std::string& relative, const std::string& text) const {
        const std::string full = path_ + relative;
        EXPECT_TRUE(engine::createDirectories(engine::directoryPart(full), 0700)) << full;
        std::ofstream(full, std::ios::binary) << text;
        return full;
    }

private:
    std::string path_;
};

inline std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

using testing_support::permissions;

}  // namespace platform_test
