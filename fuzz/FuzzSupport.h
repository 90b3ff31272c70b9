#pragma once
// Shared by the fuzz targets that read files: one private temporary folder per
// process, in memory (/dev/shm) where the system has one so that no disk sets the
// rate, serving as the engine's resource root and writable folder; the input
// written into it under the name a reader expects (for the readers that take a
// file, not a buffer); and an engine log that keeps nothing from one input to the
// next (and writes nothing: bad input logs a lot).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace fuzz_support {

// A temporary folder of its own, in memory where the system has a memory file
// system, removed with its contents when the process ends.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const char* prefix = "zelk-fuzz") {
        for (const char* parent : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(parent) + "/" + prefix + "-XXXXXX";
            if (::mkdtemp(pattern.data())) {
                path_ = pattern + "/";
                return;
            }
        }
        std::abort();
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The folder, made and set on first use; ends with a separator.
inline const std::string& folder() {
    static const TemporaryFolder temporary;
    const std::string& path = temporary.path();
    engine::Files* files = engine::Files::getInstance();
    if (files->getResourceRoot() != path) {
        files->setResourceRoot(path);
        files->setWritablePath(path);
    }
    return path;
}

// Lets go of what the engine's log keeps of an input. Called at the input's end, so
// that all it allocated is freed by then: libFuzzer looks for leaks, slowly, after
// every input whose allocations and frees do not match.
inline void forgetLog() {
    engine::LogSink::clear();
    engine::AssertState::reset();
}

// Writes the input to `name` in the folder, after the log of the last input is
// let go; its full path.
inline std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
    engine::LogSink::setEcho(false);
    forgetLog();
    const std::string path = folder() + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzz_support
