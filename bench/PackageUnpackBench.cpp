// Unpacking a 50 MB resource package (50 files of 1 MiB of text-like bytes in a few
// folders, deflated) with every check of the download road: names and kinds checked
// first, bytes counted against the limit while copying, the entries staged and then
// moved into place. Each iteration also unpacks the same archive with a plain
// minizip loop that checks nothing and writes straight into place, through a buffer
// of the unpacker's size and the same unbuffered writes, and the counter
// "ratio_to_plain_minizip" says how many of those the checked unpacking costs.

#include <benchmark/benchmark.h>
#include <unzip.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "scenes/login/PackageUnpacker.h"
#include "support/TestZip.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 50;
constexpr size_t kFileBytes = 1 << 20;

// Words from a fixed pseudo-random sequence: deflate finds about as much to do as
// in the game's plists and scripts.
std::string textLike(size_t bytes, unsigned seed) {
    static const char* const kWords[] = {"<key>", "</key>", "<string>", "</string>", "frame", "offset",
                                         "rotated", "{0,0}", "sourceSize", "xiqi", "chaoge", "npc"};
    std::string text;
    text.reserve(bytes + 16);
    unsigned state = seed;
    while (text.size() < bytes) {
        state = state * 1103515245u + 12345u;
        text += kWords[(state >> 16) % (sizeof kWords / sizeof *kWords)];
        text += static_cast<char>('0' + (state >> 8) % 10);
        text += ' ';
    }
    text.resize(bytes);
    return text;
}

struct Package {
    Package() {
        char pattern[] = "/tmp/zelk-bench-unpack-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        root = pattern;
        std::vector<testing_support::ZipEntry> entries;
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = "pack" + std::to_string(i % 5) + "/file" + std::to_string(i) + ".plist";
            entries.push_back(testing_support::ZipEntry::file(name, textLike(kFileBytes, static_cast<unsigned>(i))));
        }
        zip = (root / "package.zip").string();
        if (!testing_support::writeZip(zip, entries)) std::abort();
        engine::LogSink::setEcho(false);
    }
    ~Package() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
    std::string zip;
};

const Package& package() {
    static const Package made;
    return made;
}

// The baseline: every entry copied into place through one buffer of the size the
// unpacker copies in, written with write(2) as the unpacker writes.
bool plainUnzip(const std::string& zipPath, const fs::path& destination) {
    unzFile archive = unzOpen64(zipPath.c_str());
    if (!archive) return false;
    bool ok = true;
    char buffer[kUnpackCopyBufferSize];
    char name[512];
    for (int status = unzGoToFirstFile(archive); ok && status == UNZ_OK; status = unzGoToNextFile(archive)) {
        unz_file_info64 info;
        ok = unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK &&
             unzOpenCurrentFile(archive) == UNZ_OK;
        if (!ok) break;
        const fs::path target = destination / name;
        fs::create_directories(target.parent_path());
        const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ok = out >= 0;
        int read = 0;
        while (ok && (read = unzReadCurrentFile(archive, buffer, sizeof buffer)) > 0) {
            ok = ::write(out, buffer, static_cast<size_t>(read)) == read;
        }
        ok = ok && read == 0;
        if (out >= 0) ok = ::close(out) == 0 && ok;
        unzCloseCurrentFile(archive);
    }
    unzClose(archive);
    return ok;
}

double secondsOf(const std::function<bool()>& run, benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    if (!run()) state.SkipWithError("unpacking failed");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_UnpackPackage(benchmark::State& state) {
    const Package& made = package();
    const fs::path checked = made.root / "checked";
    const fs::path plain = made.root / "plain";
    double checkedSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        fs::remove_all(checked);
        fs::remove_all(plain);
        const double seconds = secondsOf([&] { return unpackPackage(made.zip, checked.string()); }, state);
        checkedSeconds += seconds;
        plainSeconds += secondsOf([&] { return plainUnzip(made.zip, plain); }, state);
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileBytes));
    state.counters["ratio_to_plain_minizip"] = plainSeconds > 0 ? checkedSeconds / plainSeconds : 0;
}
BENCHMARK(BM_UnpackPackage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
