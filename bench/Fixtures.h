#pragma once
// Where the benchmarks find the tests' fixtures: the folder the build names
// (BENCH_FIXTURE_DIR, the source tree's tests/fixtures), so that a benchmark run
// from any folder reads the same files. A fixture that is not there ends the run
// with its path: a benchmark over a missing file would time nothing.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_support {

inline std::filesystem::path fixtureDir() { return std::filesystem::path(BENCH_FIXTURE_DIR); }

// The fixture at `relative` (to tests/fixtures); the run ends when it is missing.
inline std::filesystem::path fixturePath(const std::string& relative) {
    const std::filesystem::path path = fixtureDir() / relative;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::fprintf(stderr, "benchmark fixture missing: %s\n", path.string().c_str());
        std::exit(EXIT_FAILURE);
    }
    return path;
}

}  // namespace bench_support
