// Arbitrary bytes as a downloaded resource package, unpacked into a folder that
// already holds a file, a folder and a link that leads out of it. Whatever the
// archive says, nothing may land outside the folder, nothing may be written through
// the link, no link may be made, and a refused package must leave the folder as it
// was. Nothing may crash, leak or hit undefined behaviour.

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "scenes/login/PackageUnpacker.h"

namespace fs = std::filesystem;

namespace {

// Every path under `root` (links not followed) with what it is and holds.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> tree;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = fs::relative(it->path(), root).string();
        if (it->is_symlink()) {
            tree[name] = "link";
        } else if (it->is_directory()) {
            tree[name] = "folder";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            tree[name] = "file " + content.str();
        }
    }
    return tree;
}

void fail(const char* what, const std::string& path) {
    std::fprintf(stderr, "PackageUnzipFuzz: %s: %s\n", what, path.c_str());
    std::abort();
}

// The scratch folders, made once in memory: `outside` beside the destination,
// reached from inside it only through the planted link.
struct Scratch {
    Scratch() : root(folder.path()) { engine::LogSink::setEcho(false); }

    void reset() {
        std::error_code ignored;
        fs::remove_all(destination(), ignored);
        fs::remove_all(outside(), ignored);
        fs::create_directories(destination() / "data");
        fs::create_directories(outside());
        std::ofstream(destination() / "data" / "kept.txt") << "kept";
        fs::create_symlink(outside(), destination() / "out");
        engine::LogSink::clear();
    }

    fs::path destination() const { return root / "vadazu"; }
    fs::path outside() const { return root / "outside"; }
    fs::path zip() const { return root / "package.zip"; }

    fuzz_support::TemporaryFolder folder{"zelk-fuzz-unzip"};
    fs::path root;
};

// The folders without the package: what an input may have changed.
std::map<std::string, std::string> folders(std::map<std::string, std::string> tree) {
    tree.erase("package.zip");
    return tree;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    // Made again only after an input that changed them; until then the folders
    // stand as they were made, so that one walk after the unpacking tells what an
    // input changed.
    static bool changed = true;
    static std::map<std::string, std::string> made;
    if (changed) {
        scratch.reset();
        made = folders(snapshot(scratch.root));
    }
    {
        std::ofstream out(scratch.zip(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    UnpackOptions options;
    options.maxBytes = 1 << 20;
    const bool unpacked = unpackPackage(scratch.zip().string(), scratch.destination().string(), options);

    const std::map<std::string, std::string> after = folders(snapshot(scratch.root));
    changed = after != made;
    if (!unpacked && changed) fail("a refused package changed the folder", scratch.root.string());
    for (const auto& entry : after) {
        const std::string& name = entry.first;
        if (name == "vadazu" || name == "outside") continue;
        // The staging folder is made beside the destination; inside it, a name
        // holding ".unpack-" is only a file the package brought.
        if (name.rfind("vadazu.unpack-", 0) == 0) fail("the staging folder was left", name);
        // What is written through the planted link shows under "outside" too.
        if (name.rfind("vadazu/", 0) != 0) fail("a file landed outside the folder", name);
        if (entry.second == "link" && name != "vadazu/out") fail("the package made a link", name);
    }
    engine::LogSink::clear();
    return 0;
}
