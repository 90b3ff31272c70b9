/*
 * Checks the store behind Settings by setting values, flushing them and reading them back from a
 * second instance. Each test works in its own temporary folder, which the fixture sets as the
 * writable path of Files before the store is first used. Setters change values in memory and
 * flush() puts them into settings.xml, so only a read after restarted() shows what reached the
 * disk. Settings and Files are singletons shared by the whole test process, which is why the
 * fixture destroys them before and after each test.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

using namespace engine;
using platform_test::TempFolder;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance left over from another test would still hold its values and path, so both go
        // before a fresh Files gets the new folder.
        Settings::destroyInstance();
        Files::destroyInstance();
        Files::getInstance()->setWritablePath(temp_.path());
        // Log lines and the assert count are global too; the tests that expect none would
        // otherwise see those of a test run earlier.
        LogSink::clear();
        AssertState::reset();
    }
    void TearDown() override {
        Settings::destroyInstance();
        Files::destroyInstance();
    }

    static Settings* settings() { return Settings::getInstance(); }
    // A new process over the same folder.
    static Settings* restarted() {
        // Unflushed values go with the old instance, and a pointer obtained before this call must
        // not be used after it. Files stays, so the new store finds the same folder.
        Settings::destroyInstance();
        return Settings::getInstance();
    }
    std::string filePath() const { return temp_.path() + "settings.xml"; }

    TempFolder temp_;
};

}  // namespace

TEST_F(SettingsTest, MissingKeysGiveTheCallersDefault) {
    EXPECT_FALSE(settings()->getBoolForKey("BackgroundMusic"));
    EXPECT_TRUE(settings()->getBoolForKey("BackgroundMusic", true));
    EXPECT_EQ(settings()->getIntegerForKey("n"), 0);
    EXPECT_EQ(settings()->getIntegerForKey("n", -5), -5);
    EXPECT_EQ(settings()->getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(settings()->getDoubleForKey("d"), 0.0);
    EXPECT_EQ(settings()->getStringForKey("s"), "");
    EXPECT_EQ(settings()->getStringForKey("s", "fallback"), "fallback");
    EXPECT_FALSE(fileExists(filePath())) << "reading makes no file";
    EXPECT_FALSE(LogSink::contains("Settings")) << "a first start is not worth a line";
}

TEST_F(SettingsTest, ReadsSeeWritesAtOnceAndSurviveARestart) {
    settings()->setBoolForKey("BackgroundMusic", true);
    settings()->setBoolForKey("EffectMusic", false);
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    settings()->setIntegerForKey("count", -2147483647 - 1);
    // The comparisons after the restart are exact, so the file must carry enough digits to rebuild
    // the same bits: nine significant digits do for a float, seventeen for a double.
    settings()->setFloatForKey("volume", 0.3f);
    settings()->setDoubleForKey("lastCheckInDate-7", 1367402400.123456);
    // Markup characters have to be escaped on writing, and the outer blanks and the line break
    // must not be trimmed on reading.
    settings()->setStringForKey("name", "  <Zelk & \"Co\">\n  ");
    settings()->setStringForKey("empty", "");
    EXPECT_TRUE(settings()->getBoolForKey("BackgroundMusic"));
    EXPECT_EQ(settings()->getIntegerForKey("count"), -2147483647 - 1);

    ASSERT_TRUE(settings()->flush());
    EXPECT_EQ(platform_test::permissions(filePath()), 0600u);

    Settings* again = restarted();
    EXPECT_TRUE(again->getBoolForKey("BackgroundMusic"));
    // Asked with the default true, so the false can only come from the file.
    EXPECT_FALSE(again->getBoolForKey("EffectMusic", true));
    EXPECT_EQ(again->getIntegerForKey("count"), -2147483647 - 1);
    EXPECT_EQ(again->getFloatForKey("volume"), 0.3f);
    EXPECT_EQ(again->getDoubleForKey("lastCheckInDate-7"), 1367402400.123456);
    EXPECT_EQ(again->getStringForKey("name"), "  <Zelk & \"Co\">\n  ");
    EXPECT_EQ(again->getStringForKey("empty", "default"), "") << "an empty text is a value";
}

TEST_F(SettingsTest, UnflushedChangesAreLost) {
    settings()->setIntegerForKey("kept", 1);
    settings()->flush();
    settings()->setIntegerForKey("kept", 2);
    settings()->setIntegerForKey("lost", 3);
    Settings* again = restarted();
    EXPECT_EQ(again->getIntegerForKey("kept"), 1);
    EXPECT_EQ(again->getIntegerForKey("lost", -1), -1);
}

TEST_F(SettingsTest, ValuesAreTextReadAsTheAskedType) {
    struct Case {
        const char* stored;
        bool asBool;  // read with the default true
        int asInteger;  // read with the default -1
        double asDouble;  // read with the default -1
    } cases[] = {
        {"true", true, -1, -1},
        {"false", false, -1, -1},
        {"1", true, 1, 1},
        {"0", false, 0, 0},
        {"42", true, 42, 42},
        {"2.5", true, -1, 2.5},
        {"12abc", true, -1, -1},
        {"99999999999", true, -1, 99999999999.0},  // beyond int
        {"", true, -1, -1},
    };
    // With true as the default, only "false" and "0" prove that a bool was parsed. A number must
    // use up the whole text: "12abc" gives -1, not 12.
    for (const Case& c : cases) {
        settings()->setStringForKey("k", c.stored);
        EXPECT_EQ(settings()->getBoolForKey("k", true), c.asBool) << c.stored;
        EXPECT_EQ(settings()->getIntegerForKey("k", -1), c.asInteger) << c.stored;
        EXPECT_EQ(settings()->getDoubleForKey("k", -1), c.asDouble) << c.stored;
        EXPECT_EQ(settings()->getStringForKey("k"), c.stored);
    }
    settings()->setBoolForKey("k", true);
    EXPECT_EQ(settings()->getStringForKey("k"), "true");
}

TEST_F(SettingsTest, FileHasOneEntryPerKey) {
    settings()->setIntegerForKey("b", 2);
    settings()->setStringForKey("a", "x");
    ASSERT_TRUE(settings()->flush());
    std::string text;
    ASSERT_TRUE(readFile(filePath(), text));
    // The two entries are looked up separately, so their order in the file stays open.
    EXPECT_NE(text.find("<entry key=\"a\">x</entry>"), std::string::npos) << text;
    EXPECT_NE(text.find("<entry key=\"b\">2</entry>"), std::string::npos) << text;
    std::vector<std::string> names;
    ASSERT_TRUE(listDirectory(temp_.path(), names));
    EXPECT_EQ(names, (std::vector<std::string>{"settings.xml"})) << "no temporary file stays behind";
}

TEST_F(SettingsTest, DamagedFileGivesDefaultsAndALogLine) {
    const char* damaged[] = {
        "<settings><entry key=\"a\">1</entry>",             // cut short
        "not xml at all",
        "<other><entry key=\"a\">1</entry></other>",        // wrong root
        "<settings><entry>1</entry></settings>",            // entry without key
        "<settings><value key=\"a\">1</value></settings>",  // unknown element
        "",
    };
    for (const char* text : damaged) {
        // The file is replaced before the restart, so that the new instance meets the damaged
        // text.
        temp_.write("settings.xml", text);
        LogSink::clear();
        Settings* s = restarted();
        // Several of the texts contain a 1; getting 7 shows that nothing is salvaged from a file
        // that fails as a whole.
        EXPECT_EQ(s->getIntegerForKey("a", 7), 7) << text;
        EXPECT_TRUE(LogSink::contains("settings.xml")) << text;
        // The store stays usable and writes a sound file over the damaged one.
        s->setIntegerForKey("a", 3);
        ASSERT_TRUE(s->flush()) << text;
        EXPECT_EQ(restarted()->getIntegerForKey("a"), 3) << text;
    }
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(SettingsTest, FlushIntoAMissingFolderFailsAndKeepsTheValues) {
    // Set before the restart, so the new store has the missing folder as its path from the
    // beginning.
    Files::getInstance()->setWritablePath(temp_.path() + "gone");
    Settings* s = restarted();
    s->setStringForKey("k", "v");
    EXPECT_FALSE(s->flush());
    EXPECT_TRUE(LogSink::contains("gone/settings.xml"));
    EXPECT_EQ(s->getStringForKey("k"), "v");
    ASSERT_TRUE(createDirectory(temp_.path() + "gone", 0700));
    EXPECT_TRUE(s->flush()) << "still pending, written on the next try";
    EXPECT_EQ(restarted()->getStringForKey("k"), "v");
}
