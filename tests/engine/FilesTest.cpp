/*
 * Checks how file names are resolved through the search paths, how files and property lists are
 * read and written, and how the folder helpers behave on a real file system. Each test works in a
 * temporary folder of its own, and the FilesTest fixture also starts with a new Files singleton,
 * because search paths and cached look-ups live in that instance. Property lists are parsed into
 * autoreleased containers, which the fixture's pool scope collects. The later tests put pipes,
 * links and folders with wide permissions in the way and check that they are refused, left alone
 * or moved aside.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/sprite/ImageSize.h"
#include "support/NamedPipe.h"

using namespace engine;
using platform_test::plist;
using platform_test::TempFolder;

namespace {

// Gives each test a resource root and a download folder, both empty, under one temporary folder.
// The two are apart so that a test can tell a packaged file from a downloaded one by its path.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance left by an earlier test would bring its search paths and cached hits along.
        Files::destroyInstance();
        LogSink::clear();
        AssertState::reset();
        root_ = temp_.path() + "res/";
        download_ = temp_.path() + "download/";
        ASSERT_TRUE(createDirectories(root_, 0700));
        ASSERT_TRUE(createDirectories(download_, 0700));
        files()->setResourceRoot(root_);
        // Only names the folder. Tests that write into it have to make it first, because writing a
        // file does not create folders.
        files()->setWritablePath(temp_.path() + "rw");
    }
    void TearDown() override { Files::destroyInstance(); }

    static Files* files() { return Files::getInstance(); }
    // Returns the full path of the new file. The text hardly matters where a test asks only which
    // file is found, hence the default.
    std::string resource(const std::string& relative, const std::string& text = "x") {
        return temp_.write("res/" + relative, text);
    }

    // The game's start: "hd" set, then packaged folders and the download folder added.
    void useGameSearchOrder() {
        // This call comes first because setSearchPaths replaces the whole list and would drop
        // paths that were added before it.
        files()->setSearchPaths({"hd"});
        files()->addSearchPath("hd1");
        files()->addSearchPath(download_);
    }

    TempFolder temp_;
    std::string root_;
    std::string download_;
    // Members are destroyed in reverse order, so the pool scope ends before the temporary folder
    // does.
    PoolScope pool_;
};

// Lists the keys in the order of iteration, which lets tests check that the order of the file is
// kept.
std::vector<std::string> keysOf(const Dictionary* dictionary) {
    std::vector<std::string> keys;
    for (const auto& entry : *dictionary) keys.push_back(entry.key);
    return keys;
}

std::string textAt(const Dictionary* dictionary, const std::string& key) {
    // The cast gives null both for no object and for one of another type. The marker text then
    // shows up in the failed comparison instead of a crash.
    const String* text = dynamic_cast<const String*>(dictionary->objectForKey(key));
    return text ? text->str() : "<not a String>";
}

}  // namespace

TEST_F(FilesTest, SearchOrderIsSetPathsThenRootThenAddedPaths) {
    useGameSearchOrder();
    resource("hd/both.png");
    resource("both.png");
    resource("root-and-hd1.png");
    resource("hd1/root-and-hd1.png");
    resource("hd1/only-hd1.png");
    temp_.write("download/only-downloaded.png", "x");
    temp_.write("download/root-and-download.png", "x");
    resource("root-and-download.png");

    // Relative paths are placed under the root and end with a separator, while the absolute
    // download folder stays as it is. The root stands between the set and the added paths although
    // nobody listed it.
    EXPECT_EQ(files()->getSearchPaths(),
              (std::vector<std::string>{root_ + "hd/", root_, root_ + "hd1/", download_}));
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"both.png", root_ + "hd/both.png"},                        // the set path beats the root
        {"root-and-hd1.png", root_ + "root-and-hd1.png"},           // the root comes before added paths
        {"only-hd1.png", root_ + "hd1/only-hd1.png"},
        {"only-downloaded.png", download_ + "only-downloaded.png"}, // absolute search path as it is
        {"root-and-download.png", root_ + "root-and-download.png"}, // packaged beats downloaded
        {"nowhere.png", "nowhere.png"},                             // found nowhere: unchanged
        {"/not/there.png", "/not/there.png"},                       // absolute name as it is
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files()->fullPath(c.name), c.expected) << c.name;
        // A name that is found nowhere comes back unchanged, so the result of fullPath alone does
        // not tell whether the file exists. An absolute name such as /not/there.png starts with a
        // slash and still has to be looked for on disk.
        EXPECT_EQ(files()->isFileExist(c.name), c.expected[0] == '/' && fileExists(c.expected)) << c.name;
    }
}

TEST_F(FilesTest, SetSearchPathsReplacesTheListAndDropsCachedHits) {
    useGameSearchOrder();
    resource("hd/a.png");
    resource("a.png");
    // This look-up also puts the hit into the cache. If setSearchPaths kept it, the next one would
    // still give the path under "hd".
    ASSERT_EQ(files()->fullPath("a.png"), root_ + "hd/a.png");

    files()->setSearchPaths({"sd"});
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{root_ + "sd/", root_}));
    // There is no "sd" folder, so the search goes on to the root.
    EXPECT_EQ(files()->fullPath("a.png"), root_ + "a.png");

    // Listing the root explicitly ("") puts it where it is listed, once.
    files()->setSearchPaths({"", "hd"});
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{root_, root_ + "hd/"}));
    EXPECT_EQ(files()->fullPath("a.png"), root_ + "a.png");
}

TEST_F(FilesTest, HitsAreCachedUntilPurgedAndMissesAreNot) {
    useGameSearchOrder();
    std::string packaged = resource("hd/a.png");
    resource("a.png");
    ASSERT_EQ(files()->fullPath("a.png"), packaged);
    // Deletes the file without telling Files. The next look-up still gives the old path, which
    // proves that it came from the cache; after the purge the search falls through to the root.
    ASSERT_EQ(::unlink(packaged.c_str()), 0);
    EXPECT_EQ(files()->fullPath("a.png"), packaged);
    files()->purgeLookupCache();
    EXPECT_EQ(files()->fullPath("a.png"), root_ + "a.png");

    // A file downloaded after a failed look-up is found at once.
    EXPECT_EQ(files()->fullPath("late.png"), "late.png");
    temp_.write("download/late.png", "x");
    EXPECT_EQ(files()->fullPath("late.png"), download_ + "late.png");
}

TEST_F(FilesTest, ChangingTheRootMovesRelativeSearchPaths) {
    files()->setSearchPaths({"hd"});
    files()->addSearchPath(download_);
    std::string other = temp_.path() + "other";
    temp_.write("other/hd/a.png", "x");
    // The new root is given without a separator at its end and gains one. Relative search paths
    // move along with it, whereas the absolute download folder stays.
    files()->setResourceRoot(other);
    EXPECT_EQ(files()->getResourceRoot(), other + "/");
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{other + "/hd/", other + "/", download_}));
    EXPECT_EQ(files()->fullPath("a.png"), other + "/hd/a.png");
}

TEST_F(FilesTest, FullPathBesideUsesTheFolderOfTheResolvedFile) {
    useGameSearchOrder();
    resource("hd/ui.plist");
    // No ui.png exists in these cases: the name is joined to the folder of the data file and is
    // not searched for.
    EXPECT_EQ(files()->fullPathBeside("ui.png", "ui.plist"), root_ + "hd/ui.png");
    EXPECT_EQ(files()->fullPathBeside("ui.png", download_ + "pack/sheet.plist"), download_ + "pack/ui.png");
    // An absolute name wins over the folder of the data file.
    EXPECT_EQ(files()->fullPathBeside("/abs/ui.png", "ui.plist"), "/abs/ui.png");
    // The data file is not found, so there is no folder to use and the name comes back alone.
    EXPECT_EQ(files()->fullPathBeside("ui.png", "nowhere"), "ui.png");
}

TEST_F(FilesTest, FileDataIsTheWholeFileOrNone) {
    useGameSearchOrder();
    // The length is given because the bytes contain a zero, at which the string constructor would
    // otherwise stop.
    const std::string bytes("ab\0cd", 5);
    resource("hd/data.bin", bytes);
    resource("empty.txt", "");

    // 99 is a value that no read here produces, so a size that is not written shows up.
    unsigned long size = 99;
    unsigned char* data = files()->getFileData("data.bin", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), bytes);
    // The extra byte is not part of the size. It ends plain text for callers that treat the data
    // as a C string; data with zeros inside still needs the size.
    EXPECT_EQ(data[size], 0) << "one zero byte past the end";
    // The buffer belongs to the caller and has to be freed as an array.
    delete[] data;

    data = files()->getFileData("empty.txt", "r", &size);
    // An empty file gives a buffer and a size of 0, a missing one gives null. Callers must test
    // the pointer, not the size, to tell the two apart.
    ASSERT_NE(data, nullptr) << "an empty file exists";
    EXPECT_EQ(size, 0u);
    delete[] data;

    LogSink::clear();
    size = 99;
    // The "hd" folder does exist, since data.bin was written into it above. Opening a folder can
    // succeed on some systems, so it needs a case of its own.
    for (const std::string& missing : {std::string("missing.bin"), root_ + "hd"}) {  // nothing there; a folder
        EXPECT_EQ(files()->getFileData(missing.c_str(), "rb", &size), nullptr) << missing;
        EXPECT_EQ(size, 0u);
        EXPECT_TRUE(LogSink::contains(missing)) << missing;
    }
    // A null name is refused, and the size pointer may be null as well.
    EXPECT_EQ(files()->getFileData(nullptr, "rb", nullptr), nullptr);

    std::string text = "stale";
    EXPECT_TRUE(files()->getContents("data.bin", text));
    EXPECT_EQ(text, bytes);
    EXPECT_FALSE(files()->getContents("missing.bin", text));
    // A failed read empties the string, so that old content is not taken for the file's.
    EXPECT_EQ(text, "");
    EXPECT_EQ(files()->getStringFromFile("data.bin"), bytes);
}

TEST_F(FilesTest, WritablePathEndsWithASeparator) {
    files()->setWritablePath(temp_.path() + "writable");
    EXPECT_EQ(files()->getWritablePath(), temp_.path() + "writable/");
    files()->setWritablePath(temp_.path() + "kept/");
    // An empty path is refused with a log line, and the path set before it stays in force.
    files()->setWritablePath("");
    EXPECT_EQ(files()->getWritablePath(), temp_.path() + "kept/");
    EXPECT_TRUE(LogSink::contains("empty writable path"));
}

TEST_F(FilesTest, DefaultWritablePathIsAPrivateFolderInTheUserDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid after setenv.
    std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (temp_.path() + "xdg").c_str(), 1);
    // SetUp gave the old instance an explicit path. A new one has to work out the default from the
    // variable set above.
    Files::destroyInstance();

    const std::string expected = temp_.path() + "xdg/zelk/";
    EXPECT_EQ(files()->getWritablePath(), expected);
    EXPECT_TRUE(directoryExists(expected));
    // The folder is made on demand, and only its owner may enter it.
    EXPECT_EQ(platform_test::permissions(expected), 0700u);

    // Tells a variable that was not set from one that was set to nothing; the first has to be
    // removed again, not emptied.
    if (saved) {
        ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(FilesTest, PlistKeepsFileOrderAndMakesEveryScalarAString) {
    // 007 and 1.50 would come back as 7 and 1.5 if they were parsed as numbers on the way. The
    // padded string checks that blanks at both ends survive and that entities are decoded, and
    // zeta before alpha shows whether keys get sorted.
    resource("map.plist", plist(R"(<dict>
  <key>zeta</key><string>  padded &lt;text&gt;  </string>
  <key>alpha</key><integer>007</integer>
  <key>mid</key><real>1.50</real>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>empty</key><string/>
  <key>when</key><date>2013-05-01T10:00:00Z</date>
  <key>nested</key>
  <dict>
    <key>b</key><integer>2</integer>
    <key>a</key><array><string>x</string><integer>-3</integer><dict/></array>
  </dict>
</dict>)"));

    Dictionary* d = files()->readDictionary("map.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(keysOf(d), (std::vector<std::string>{"zeta", "alpha", "mid", "yes", "no", "empty", "when", "nested"}));
    EXPECT_EQ(textAt(d, "zeta"), "  padded <text>  ");
    EXPECT_EQ(textAt(d, "alpha"), "007");
    EXPECT_EQ(textAt(d, "mid"), "1.50");
    // Booleans have no text of their own in the file, so they become "1" and "0".
    EXPECT_EQ(textAt(d, "yes"), "1");
    EXPECT_EQ(textAt(d, "no"), "0");
    EXPECT_EQ(textAt(d, "empty"), "");
    EXPECT_EQ(textAt(d, "when"), "2013-05-01T10:00:00Z");

    const Dictionary* nested = dynamic_cast<const Dictionary*>(d->objectForKey("nested"));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(keysOf(nested), (std::vector<std::string>{"b", "a"}));
    const Array* list = dynamic_cast<const Array*>(nested->objectForKey("a"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(static_cast<String*>(list->objectAtIndex(1))->str(), "-3");
    EXPECT_NE(dynamic_cast<Dictionary*>(list->objectAtIndex(2)), nullptr);
    // Counts from the reset in SetUp: a well-formed file trips no assertion.
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(FilesTest, ReadArrayTakesATopLevelArray) {
    resource("list.plist", plist("<array><string>a</string><true/><array/></array>"));
    Array* a = files()->readArray("list.plist");
    ASSERT_EQ(a->count(), 3u);
    EXPECT_EQ(static_cast<String*>(a->objectAtIndex(0))->str(), "a");
    EXPECT_EQ(static_cast<String*>(a->objectAtIndex(1))->str(), "1");
    // A top-level element of the wrong kind gives an empty dictionary, not null, so the call can
    // be chained.
    EXPECT_EQ(files()->readDictionary("list.plist")->count(), 0u);
}

TEST_F(FilesTest, MissingOrMalformedPlistGivesAnEmptyContainerAndALogLine) {
    // Damage anywhere loses the whole file. In deep-damage the key without a value sits in a
    // dictionary within an array within the top dictionary, and even so nothing of the outer
    // levels is returned.
    struct Case {
        const char* name;
        const char* text;  // none: no file at all
    } cases[] = {
        {"missing.plist", nullptr},
        {"not-xml.plist", "just text"},
        {"unclosed.plist", "<plist><dict><key>a</key><string>x</string></plist>"},
        {"key-without-value.plist", "<plist><dict><key>a</key></dict></plist>"},
        {"value-without-key.plist", "<plist><dict><string>x</string><string>y</string></dict></plist>"},
        {"unknown-element.plist", "<plist><dict><key>a</key><blob>x</blob></dict></plist>"},
        {"deep-damage.plist", "<plist><dict><key>a</key><array><dict><key>b</key></dict></array></dict></plist>"},
        {"empty-plist.plist", "<plist></plist>"},
    };
    for (const Case& c : cases) {
        if (c.text) resource(c.name, c.text);
        LogSink::clear();
        Dictionary* d = files()->readDictionary(c.name);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->count(), 0u) << c.name;
        // The caller gets no reference of its own, so it must retain the dictionary to keep it
        // beyond the pool and must not release it otherwise.
        EXPECT_TRUE(PoolManager::getInstance().current().contains(d)) << c.name << " is autoreleased";
        EXPECT_TRUE(LogSink::contains(c.name)) << c.name;
        EXPECT_EQ(files()->readArray(c.name)->count(), 0u) << c.name;
    }
    // Bad input is reported in the log and does not count as a failed assertion.
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(FilesTest, WrittenDictionaryReadsBackInOrderWithScalarsAsText) {
    Dictionary* d = Dictionary::create();
    // Markup characters have to be escaped on writing, and the quotes and the blanks at the end
    // must survive the round trip.
    d->setObject(String::create("<&> \"quoted\"  "), "text");
    d->setObject(Integer::create(-42), "integer");
    // Has to be written as 0.1. Widened to a double, the same value would print as 0.10000000149.
    d->setObject(Float::create(0.1f), "float");
    d->setObject(Double::create(2.5e-7), "double");
    d->setObject(Boolean::create(true), "on");
    d->setObject(Boolean::create(false), "off");
    d->setObject(String::create(""), "");
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("v"), "k");
    Array* list = Array::create();
    list->addObject(inner);
    list->addObject(Integer::create(7));
    // new gives a reference that the array does not take over, so it is released on the next line
    // and the array alone keeps the object.
    list->addObject(new Object());  // not a plist value: left out
    list->lastObject()->release();
    d->setObject(list, "list");

    const std::string path = temp_.path() + "rw/saved.plist";
    // The writer does not make the folder, so it has to exist.
    ASSERT_TRUE(createDirectory(temp_.path() + "rw", 0700));
    LogSink::clear();
    ASSERT_TRUE(files()->writeDictionary(d, path));
    EXPECT_TRUE(LogSink::contains("left out"));
    // Saved files can be read and written by their owner only.
    EXPECT_EQ(platform_test::permissions(path), 0600u);
    std::vector<std::string> names;
    ASSERT_TRUE(listDirectory(temp_.path() + "rw", names));
    EXPECT_EQ(names, (std::vector<std::string>{"saved.plist"})) << "no temporary file stays behind";

    Dictionary* back = files()->readDictionary(path);
    // The keys come back in the order in which they were set, not sorted.
    EXPECT_EQ(keysOf(back), (std::vector<std::string>{"text", "integer", "float", "double", "on", "off", "", "list"}));
    EXPECT_EQ(textAt(back, "text"), "<&> \"quoted\"  ");
    EXPECT_EQ(textAt(back, "integer"), "-42");
    EXPECT_EQ(textAt(back, "float"), "0.1");
    EXPECT_EQ(textAt(back, "double"), "2.5e-07");
    EXPECT_EQ(textAt(back, "on"), "1");
    EXPECT_EQ(textAt(back, "off"), "0");
    EXPECT_EQ(textAt(back, ""), "");
    const Array* listBack = dynamic_cast<const Array*>(back->objectForKey("list"));
    ASSERT_NE(listBack, nullptr);
    // Two of the three entries: the plain Object has no form in a property list and was dropped
    // with a log line, while the rest of the array was still written.
    ASSERT_EQ(listBack->count(), 2u);
    EXPECT_EQ(textAt(static_cast<Dictionary*>(listBack->objectAtIndex(0)), "k"), "v");
    EXPECT_EQ(static_cast<String*>(listBack->objectAtIndex(1))->str(), "7");
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsWithALogLine) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("new"), "k");
    LogSink::clear();
    EXPECT_FALSE(files()->writeDictionary(d, temp_.path() + "no-such-folder/x.plist"));
    // The log line names the path, so that a failed save can be traced.
    EXPECT_TRUE(LogSink::contains("no-such-folder/x.plist"));
    EXPECT_FALSE(files()->writeDictionary(nullptr, temp_.path() + "x.plist"));
}

TEST_F(FilesTest, DictionaryFromFileGoesThroughTheSearchPaths) {
    useGameSearchOrder();
    temp_.write("download/data/cfg.plist", plist("<dict><key>GAME_ID</key><integer>12</integer></dict>"));
    Dictionary* d = Dictionary::createWithContentsOfFile("data/cfg.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(textAt(d, "GAME_ID"), "12");
    // A null name gives an empty dictionary, not null.
    EXPECT_EQ(Dictionary::createWithContentsOfFile(nullptr)->count(), 0u);
}

TEST(FileSystem, FoldersAreMadeListedInOrderAndTested) {
    TempFolder temp;
    const std::string nested = temp.path() + "a/b/c";
    EXPECT_TRUE(createDirectories(nested, 0700));
    EXPECT_TRUE(directoryExists(nested));
    EXPECT_TRUE(createDirectory(nested, 0700)) << "an existing folder counts";
    // The folders made on the way to the last one get the same mode.
    EXPECT_EQ(platform_test::permissions(temp.path() + "a/b"), 0700u);

    temp.write("file", "x");
    // An existing folder counts as success, but an existing file of that name does not.
    EXPECT_FALSE(createDirectory(temp.path() + "file", 0700)) << "a file is in the way";
    EXPECT_FALSE(directoryExists(temp.path() + "file"));
    EXPECT_FALSE(fileExists(nested));

    temp.write("a/zz", "x");
    temp.write("a/B", "x");
    std::vector<std::string> names;
    ASSERT_TRUE(listDirectory(temp.path() + "a", names));
    // Sorted by byte value, where capitals come before small letters, so "B" precedes "b". Files
    // and folders are listed together, without the entries for the folder itself and its parent.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "b", "zz"}));
    EXPECT_FALSE(listDirectory(temp.path() + "none", names));
    // A failed listing also clears the names left from the previous call.
    EXPECT_TRUE(names.empty());
}

TEST(FileSystem, AtomicWriteReplacesTheFileWithTheGivenMode) {
    TempFolder temp;
    const std::string path = temp.write("f.txt", "old");
    ASSERT_TRUE(writeFileAtomically(path, "new", 0640));
    std::string text;
    ASSERT_TRUE(readFile(path, text));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(platform_test::permissions(path), 0640u);
    EXPECT_FALSE(writeFileAtomically(temp.path() + "missing/f.txt", "x", 0600));
    // The target is a folder here, which cannot be replaced by a file.
    EXPECT_FALSE(writeFileAtomically(temp.path(), "x", 0600));
    std::vector<std::string> names;
    ASSERT_TRUE(listDirectory(temp.path(), names));
    // Neither the successful write nor the two failed ones leave a temporary file behind.
    EXPECT_EQ(names, (std::vector<std::string>{"f.txt"}));
}

// A named pipe planted in a file's place (settings.xml, a picture) would block a
// reader that opens it for ever: every reader takes regular files only.
TEST_F(FilesTest, APipeInAFilesPlaceBlocksNoReader) {
    // The writable path of the fixture is "rw", so this is the very file that the settings store
    // opens by itself.
    const std::string pipe = temp_.path() + "rw/settings.xml";
    ASSERT_TRUE(createDirectories(temp_.path() + "rw", 0700));
    ASSERT_TRUE(testing_support::makeNamedPipe(pipe));
    struct Case {
        const char* reader;
        std::function<bool()> read;  // true when it read something
    };
    const Case cases[] = {
        {"readFile", [&] {
             std::string text;
             return readFile(pipe, text);
         }},
        {"getFileData", [&] {
             unsigned long size = 0;
             unsigned char* data = files()->getFileData(pipe.c_str(), "rb", &size);
             delete[] data;
             return data != nullptr;
         }},
        {"the settings store", [&] {
             // The store is made anew so that it has to read the pipe, and destroyed again so that
             // no later user gets the instance that failed to load.
             Settings::destroyInstance();
             const bool found = Settings::getInstance()->getBoolForKey("SoundEffect", false);
             Settings::destroyInstance();
             return found;
         }},
        {"the picture size", [&] {
             ImageSize size;
             return readImageSize(pipe, size);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        // Starts as true, so a reader that does not finish cannot pass for one that read nothing.
        bool read = true;
        EXPECT_TRUE(testing_support::returnsWithoutAWriter(pipe, [&] { read = c.read(); }));
        EXPECT_FALSE(read);
    }
    // The settings fall back to the caller's default, and the log is what tells an unreadable file
    // from an absent key.
    EXPECT_TRUE(LogSink::contains("Settings: cannot read"));
}

TEST_F(FilesTest, NamesFromADataFileStayInItsFolder) {
    const std::string sheet = resource("ui/sheet.plist");
    resource("ui/inside.png");
    resource("outside.png");
    // Both links lie inside "ui" but lead out of it: one to a file in the root, the other to the
    // folder above. Checking the name alone would accept them.
    ASSERT_EQ(::symlink((root_ + "outside.png").c_str(), (root_ + "ui/link.png").c_str()), 0);
    ASSERT_EQ(::symlink("..", (root_ + "ui/up").c_str()), 0);
    struct Case {
        std::string name;
        bool taken;
    };
    // Beside plain names the table covers "..", alone or further inside, absolute paths, the same
    // forms with backslashes, and links. In "a/../../outside.png" the first ".." only cancels "a"
    // and the second one leaves the folder. A name whose file is missing is still accepted, since
    // it points inside.
    const Case cases[] = {
        {"inside.png", true},
        {"sub/not-there.png", true},  // the caller's own open fails
        {"..", false},
        {"../outside.png", false},
        {"a/../../outside.png", false},
        {"a\\..\\..\\outside.png", false},
        {"/etc/passwd", false},
        {"\\share\\x.png", false},
        {"link.png", false},
        {"up/outside.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSink::clear();
        // Shows that a refusal leaves the output as it was, so callers have to look at the
        // returned value.
        std::string path = "untouched";
        EXPECT_EQ(files()->besideDataFile(c.name, "ui/sheet.plist", "sheet texture", path), c.taken);
        EXPECT_EQ(path, c.taken ? root_ + "ui/" + c.name : "untouched");
        EXPECT_EQ(LogSink::contains("the sheet texture \"" + c.name + "\" named by \"ui/sheet.plist\" is refused"),
                  !c.taken);
    }
    EXPECT_TRUE(liesUnder(sheet, root_));
    // Links are followed before the comparison: the path lies in "ui", the file it leads to does
    // not.
    EXPECT_FALSE(liesUnder(root_ + "ui/link.png", root_ + "ui"));
    // A missing file lies under no folder here, while besideDataFile accepts a missing name within
    // the folder.
    EXPECT_FALSE(liesUnder(root_ + "ui/none.png", root_ + "ui"));
}

// Plants something different at the path in each round and checks the outcome and the state of the
// folder afterwards. Whatever was there, the path must end up as a real folder with mode 0700.
TEST(FileSystem, APrivateFolderIsReusedOnlyWhenItIsOneAndAnythingElseIsMovedAside) {
    TempFolder temp;
    TempFolder elsewhere;
    const std::string target = elsewhere.write("kept.txt", "theirs");
    struct Case {
        const char* name;
        std::function<void(const std::string&)> plant;  // none: nothing there
        PrivateDirectory outcome;
        bool keepsContents;
    };
    // What decides is whether others could have changed the contents. A folder they could only
    // read keeps its files and just loses the extra permissions; one they could write into is
    // moved aside and replaced by an empty one. Links and files are no folders at all and are
    // moved aside as well.
    const Case cases[] = {
        {"nothing there", nullptr, PrivateDirectory::kMade, false},
        {"a private folder",
         [](const std::string& path) {
             ASSERT_TRUE(createDirectory(path, 0700));
             std::ofstream(path + "/game.db") << "rows";
         },
         PrivateDirectory::kKept, true},
        {"a folder others may read",
         [](const std::string& path) {
             ASSERT_TRUE(createDirectory(path, 0700));
             // Set with chmod because the mode given when a folder is made is reduced by the
             // process's umask, which chmod ignores.
             ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
             std::ofstream(path + "/game.db") << "rows";
         },
         PrivateDirectory::kTightened, true},
        {"a folder others may write into",
         [](const std::string& path) {
             ASSERT_TRUE(createDirectory(path, 0700));
             ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
             std::ofstream(path + "/game.db") << "planted";
         },
         PrivateDirectory::kReplaced, false},
        {"a link to a folder elsewhere",
         [&](const std::string& path) { ASSERT_EQ(::symlink(elsewhere.path().c_str(), path.c_str()), 0); },
         PrivateDirectory::kReplaced, false},
        {"a file", [](const std::string& path) { std::ofstream(path) << "x"; }, PrivateDirectory::kReplaced, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a path of its own, so that nothing left or moved aside by one round is
        // met by the next.
        const std::string path = temp.path() + "vadazu" + std::to_string(++n);
        if (c.plant) c.plant(path);
        std::string movedTo;
        EXPECT_EQ(ensurePrivateDirectory(path, &movedTo), c.outcome);
        struct stat info;
        // lstat looks at the entry itself. stat would follow a link and report the folder behind
        // it.
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask covers the permission bits together with the set-id and sticky bits, so none of
        // those may be left over either.
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        EXPECT_EQ(fileExists(path + "/game.db"), c.keepsContents);
        // A path is reported only when something was moved aside; in the other outcomes the string
        // stays empty.
        EXPECT_EQ(movedTo.empty(), c.outcome != PrivateDirectory::kReplaced);
        if (!movedTo.empty()) {
            // The number counts up from 1, and each path is used once, so 1 is expected in every
            // round.
            EXPECT_EQ(movedTo, path + ".untrusted-1");
            // lstat again, because in one case the thing moved is a link and the link itself has
            // to be there.
            EXPECT_EQ(::lstat(movedTo.c_str(), &info), 0) << "moved, not deleted";
        }
    }
    // What the link led to is untouched.
    std::string text;
    // Moving the link must not touch its target: the file keeps its text, and the folder keeps its
    // mode.
    EXPECT_TRUE(readFile(target, text));
    EXPECT_EQ(text, "theirs");
    EXPECT_EQ(platform_test::permissions(elsewhere.path()), 0700u);
}
