// Unpacking downloaded packages, with archives made by minizip's writer: a good
// package lands whole and private, every refused one leaves the folder as it was.

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "scenes/login/PackageUnpacker.h"
#include "support/EngineFixture.h"
#include "support/TestZip.h"

namespace fs = std::filesystem;
using testing_support::permissions;
using testing_support::ZipEntry;

namespace {

// Builds archives in memory, writes each one beside a prepared folder, unpacks it there and
// compares what is on disk with what should be. SetUp makes a fresh root holding the destination
// with two earlier files; unpack() turns entries into bytes and hands them to unpackBytes(), which
// does the writing and the call. The accepting test reads contents and modes back, while the
// refusing test compares snapshots of the whole root taken before and after each case. Log lines
// tell the reasons apart, so the log is cleared before a refusal is tried. A file that can not be
// opened reads as empty text.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every path under `root` (links not followed) with what it is and holds.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        // Asked first, because is_directory() follows a link and would report one to a folder as a
        // folder.
        if (it->is_symlink()) {
            tree[relative.string()] = "link to " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            tree[relative.string()] = "folder";
        } else {
            tree[relative.string()] = "file " + readText(it->path());
        }
    }
    return tree;
}

class PackageUnpackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, since mkdtemp puts the name it picks over the X's in place.
        char pattern[] = "/tmp/zelk-unpack-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        destination_ = root_ / "vadazu";
        fs::create_directories(destination_ / "data");
        // One file for a package to replace and, below, one the good package does not name. Both
        // streams are temporaries, closed and flushed at the end of their statements.
        std::ofstream(destination_ / "data" / "GameConfig.plist") << "earlier";
        std::ofstream(destination_ / "kept.txt") << "kept";
        engine::LogSink::clear();
    }
    // The destination lies under the root, so one call removes both; remove_all deletes a link
    // itself and leaves its target alone.
    void TearDown() override { fs::remove_all(root_); }

    bool unpack(const std::vector<ZipEntry>& entries, const UnpackOptions& options = {}) {
        return unpackBytes(testing_support::makeZip(entries), options);
    }
    bool unpackBytes(const std::string& bytes, const UnpackOptions& options = {}) {
        // The archive stands beside the destination, not in it, so it stays out of a snapshot of
        // the destination. Each call overwrites the one before.
        const fs::path zip = root_ / "package.zip";
        // The temporary stream closes at the semicolon, so the whole archive is on disk before it
        // is opened for unpacking.
        std::ofstream(zip, std::ios::binary) << bytes;
        return unpackPackage(zip.string(), destination_.string(), options);
    }

    fs::path root_;
    fs::path destination_;
};

TEST_F(PackageUnpackerTest, PackageLandsWholeOverTheEarlierFilesAndPrivateToTheUser) {
    // Under 022 plain creation would give 0755 folders and 0644 files, so the 0700 and 0600
    // expected below can not come from the mask. The result is kept in a variable so that the mask
    // is put back before ASSERT_TRUE can leave the test.
    const mode_t before = ::umask(022);
    // "maps/" has an entry of its own, while "sheets" and "sheets/deep" are only implied by a
    // file's name and must be made on the way.
    const bool unpacked = unpack({ZipEntry::folder("maps/"), ZipEntry::file("maps/xiqi.plist", "map"),
                                  ZipEntry::file("data/GameConfig.plist", "new config"),
                                  ZipEntry::file("sheets/deep/ui.plist", std::string(20000, 'u'))});
    EXPECT_EQ(::umask(before), 022) << "the umask is left as it was";
    ASSERT_TRUE(unpacked);

    EXPECT_EQ(readText(destination_ / "data" / "GameConfig.plist"), "new config");
    EXPECT_EQ(readText(destination_ / "maps" / "xiqi.plist"), "map");
    EXPECT_EQ(readText(destination_ / "sheets" / "deep" / "ui.plist"), std::string(20000, 'u'));
    EXPECT_EQ(readText(destination_ / "kept.txt"), "kept") << "what the package does not hold stays";
    // "data" is left out: SetUp made it, so its mode is not the unpacker's choice.
    for (const char* folder : {"maps", "sheets", "sheets/deep"}) {
        EXPECT_EQ(permissions((destination_ / folder).string()), 0700u) << folder;
    }
    for (const char* file : {"maps/xiqi.plist", "data/GameConfig.plist", "sheets/deep/ui.plist"}) {
        EXPECT_EQ(permissions((destination_ / file).string()), 0600u) << file;
    }
    // Nothing of the staging is left beside the files.
    const std::map<std::string, std::string> tree = snapshot(destination_);
    for (const auto& entry : tree) EXPECT_EQ(entry.first.find(".unpack"), std::string::npos) << entry.first;
    EXPECT_TRUE(engine::LogSink::contains("start uncompressing"));
    EXPECT_TRUE(engine::LogSink::contains("end uncompressing"));
}

TEST_F(PackageUnpackerTest, RefusedPackagesLeaveTheFolderAsItWas) {
    fs::create_directories(root_ / "elsewhere");
    // The link leads to a real folder, so writing through it would work and leave a file in
    // "elsewhere", which the snapshot of the root would show.
    fs::create_symlink(root_ / "elsewhere", destination_ / "linked");
    std::string damaged = testing_support::makeZip({ZipEntry::file("data/a.txt", std::string(4000, 'a'))});
    // A zip local header takes 30 bytes and this name 10, so without an extra field the data
    // starts at 40 and byte 45 lies inside it. XOR with a nonzero value is certain to change the
    // byte.
    damaged[45] = static_cast<char>(damaged[45] ^ 0x5A);
    // Set from the start, so the unpacking is cancelled before it begins. The options keep only
    // its address, so it has to outlive the loop.
    std::atomic<bool> cancelled{true};

    // Put ahead of the bad entry in many cases: if it were moved into place before the refusal,
    // "earlier" would have become "new config" and the snapshots would differ.
    const ZipEntry good = ZipEntry::file("data/GameConfig.plist", "new config");
    struct Case {
        const char* name;
        std::string bytes;
        UnpackOptions options;
        const char* logLine;
    };
    UnpackOptions small;
    // The case using this holds 10 + 1200 = 1210 bytes unpacked, over the limit.
    small.maxBytes = 1000;
    UnpackOptions stopped;
    stopped.cancelled = &cancelled;
    const Case cases[] = {
        {"a name that climbs out", testing_support::makeZip({good, ZipEntry::file("../escaped.txt", "x")}), {},
         "outside"},
        {"a name that climbs out midway", testing_support::makeZip({good, ZipEntry::file("data/../../x", "x")}),
         {}, "outside"},
        {"a backslash climb", testing_support::makeZip({good, ZipEntry::file("data\\..\\..\\x", "x")}), {},
         "outside"},
        {"an absolute name", testing_support::makeZip({good, ZipEntry::file("/tmp/zelk-absolute", "x")}), {},
         "outside"},
        {"a backslash-rooted name", testing_support::makeZip({good, ZipEntry::file("\\x", "x")}), {}, "outside"},
        {"a link", testing_support::makeZip({good, ZipEntry::link("data/up", "../../elsewhere")}), {}, "a link"},
        {"more bytes than the limit", testing_support::makeZip({good, ZipEntry::file("big", std::string(1200, 'b'))}),
         small, "more than 1000 bytes"},
        {"a path through a link", testing_support::makeZip({good, ZipEntry::file("linked/x.txt", "x")}), {},
         "taken by something else"},
        {"a file where a folder stands",
         testing_support::makeZip({ZipEntry::file("new.txt", "n"), ZipEntry::file("data", "x")}), {},
         "taken by something else"},
        {"a path through a file", testing_support::makeZip({good, ZipEntry::file("kept.txt/x", "x")}), {},
         "taken by something else"},
        {"damaged data", damaged, {}, "can not read zip file"},
        {"no archive", "this is not a zip file", {}, "can not open downloaded zip file"},
        {"a cut archive", testing_support::makeZip({good}).substr(0, 40), {}, "can not open downloaded zip file"},
        {"cancelled", testing_support::makeZip({good, ZipEntry::file("b", std::string(9000, 'b'))}), stopped,
         "cancelled"},
        // Two names of one file: the second finds nothing left to move, after the
        // others (an earlier file replaced, a new folder made) have moved.
        {"a move that fails midway",
         testing_support::makeZip({good, ZipEntry::file("fresh/deep/new.txt", "n"), ZipEntry::file("kept.txt", "k"),
                                   ZipEntry::file("fresh/./deep/new.txt", "m")}),
         {}, "can not move fresh/./deep/new.txt into place"},
    };
    // Taken of the root, not just the destination, so that a file such as "../escaped.txt" would
    // show up. It serves every case, so something left by one case fails the later ones too.
    const std::map<std::string, std::string> before = snapshot(root_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogSink::clear();
        EXPECT_FALSE(unpackBytes(c.bytes, c.options));
        // The reason is checked as well as the refusal, so a package turned down for some other
        // cause does not pass.
        EXPECT_TRUE(engine::LogSink::contains(c.logLine));
        std::map<std::string, std::string> after = snapshot(root_);
        // The test itself wrote this archive after the first snapshot was taken.
        after.erase("package.zip");
        std::map<std::string, std::string> expected = before;
        EXPECT_EQ(after, expected);
        // This path lies outside the root, where the snapshots can not see it.
        EXPECT_FALSE(fs::exists("/tmp/zelk-absolute"));
    }
}

}  // namespace
