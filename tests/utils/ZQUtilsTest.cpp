/*
 * Checks the helpers for sprite sheets, music, effects and the millisecond clock, together with
 * the hub that counts shared sheets and remembers the current map, music and looping effect. A
 * case sets the switches and the hub, calls a helper and reads the outcome from the frame and
 * texture caches, the log or the audio journal, which lists the audio calls in order. Hub,
 * settings and audio are process-wide, so SetUp puts them back to a known state before each case.
 * Journals are mostly compared whole, so an extra or misplaced call fails a case too.
 */
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "game/util/GameData.h"
#include "session/ZQPublicCtrl.h"
#include "support/EngineFixture.h"
#include "utils/ZQUtils.h"

using engine::Audio;
using engine::LogSink;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

using Journal = std::vector<std::string>;

// Null when no frame of that name is cached. The cases compare these pointers to tell a kept frame
// from one that was loaded again.
SpriteFrame* frame(const char* name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); }

class ZQUtilsTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/utils"; }

    void SetUp() override {
        EngineFixture::SetUp();
        // The hub and the session state live for the whole process.
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        // Also unloads sheets that an earlier case left counted.
        hub->clearPvrCount();
        hub->setCurrentMapID("");
        hub->setCurrentBGMusic("");
        hub->setEffectLoopID(0);
        setSound(true, true);
        // Last, so that lines logged by the resets above cannot satisfy a case's search.
        LogSink::clear();
    }

    // The switches as the player set them; what switching did to the music is
    // undone, so that each case starts silent with an empty journal.
    static void setSound(bool music, bool effects) {
        // Switching may change the hub's current music, so the name is kept here and put back at
        // the end.
        const std::string current = hub()->getCurrentBGMusic();
        GameData::getInstance()->setBackgroundMusicFlag(music);
        GameData::getInstance()->setSoundEffectFlag(effects);
        audio()->stopBackgroundMusic(true);
        // After the stop, because stopping writes a journal line of its own.
        audio()->clearJournal();
        hub()->setCurrentBGMusic(current);
    }
    static bool loaded(const char* frameName) { return frame(frameName) != nullptr; }
    // The full path as the journal shows it: "town1" becomes the resource root followed by
    // "/sound/town1.mp3".
    std::string sound(const std::string& name) const { return resourceRoot() + "/sound/" + name + ".mp3"; }
    static Audio* audio() { return Audio::getInstance(); }
    static ZQPublicCtrl* hub() { return ZQPublicCtrl::getInstance(); }
};

// ---- sheets

using Sheets = ZQUtilsTest;

TEST_F(Sheets, UnloadingTakesEveryFrameOnTheSheetsTextureAndTheTexture) {
    ZQUtils::addSpriteFramesByPlist("maps/m1");
    ZQUtils::addSpriteFramesByPlist("other");
    // A sheet name stands for two files: "maps/m1" is described by maps/m1.plist and drawn from
    // maps/m1.pvr.ccz.
    engine::Texture* texture = TextureCache::getInstance()->textureFor("maps/m1.pvr.ccz");
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(loaded("m1_ground.png") && loaded("m1_tree.png") && loaded("other.png"));
    // A frame made by hand on the same texture goes with the sheet's own.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 4, 4)),
                                                    "loose.png");
    engine::Sprite* user = engine::Sprite::createWithSpriteFrameName("m1_tree.png");
    ASSERT_NE(user, nullptr);
    // The sprite joins no scene, so this reference is what holds it while its sheet is unloaded.
    user->retain();

    ZQUtils::removeSpriteFramesByPlist("maps/m1", false);
    EXPECT_FALSE(loaded("m1_ground.png"));
    EXPECT_FALSE(loaded("m1_tree.png"));
    EXPECT_FALSE(loaded("loose.png"));
    EXPECT_EQ(TextureCache::getInstance()->textureFor("maps/m1.pvr.ccz"), nullptr);
    // The sheet must also be forgotten as loaded, so that adding it again at the end of this case
    // brings its frames back.
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSheetLoaded("maps/m1.plist"));
    // Without purging, the frames of other sheets stay, in use or not.
    EXPECT_TRUE(loaded("other.png"));
    EXPECT_TRUE(loaded("blank.png"));
    // A sprite keeps what it shows.
    EXPECT_EQ(user->getTexture(), texture);
    user->release();

    // Loading after an unload has to read the sheet afresh.
    ZQUtils::addSpriteFramesByPlist("maps/m1");
    EXPECT_TRUE(loaded("m1_ground.png"));
}

TEST_F(Sheets, PurgingAlsoDropsTheFramesThatNothingShows) {
    ZQUtils::addSpriteFramesByPlist("maps/m1");
    ZQUtils::addSpriteFramesByPlist("other");
    engine::Sprite* user = engine::Sprite::createWithSpriteFrameName("other.png");
    ASSERT_NE(user, nullptr);
    // On the running scene the sprite keeps other.png in use. Nothing shows blank.png from the
    // same sheet, so the purge has to decide frame by frame and not sheet by sheet.
    runningScene()->addChild(user);

    ZQUtils::removeSpriteFramesByPlist("maps/m1", true);
    EXPECT_FALSE(loaded("m1_ground.png"));
    EXPECT_TRUE(loaded("other.png"));
    EXPECT_FALSE(loaded("blank.png"));
}

TEST_F(Sheets, OnlySheetsOnTheirOwnCompressedTextureAreUnloaded) {
    // A sheet on a PNG texture, and a name that was never loaded.
    ZQUtils::addSpriteFramesByPlist("plain");
    ZQUtils::addSpriteFramesByPlist("other");
    ASSERT_TRUE(loaded("plain_dot.png"));
    // Counted with both sheets loaded, so an equal count afterwards shows that neither call took a
    // frame, from these sheets or from another.
    const unsigned frames = SpriteFrameCache::getInstance()->count();
    ZQUtils::removeSpriteFramesByPlist("plain", false);
    ZQUtils::removeSpriteFramesByPlist("maps/m1", false);
    EXPECT_TRUE(loaded("plain_dot.png"));
    EXPECT_EQ(SpriteFrameCache::getInstance()->count(), frames);
}

TEST_F(Sheets, NamesThatLeaveTheResourceFoldersAreRefused) {
    // A climb at the start, in the middle and alone, and an absolute name, with backslashes
    // treated like slashes. Most of these would lead to a sheet that exists, so a missing file
    // cannot explain the refusal.
    for (const char* name : {"../utils/other", "/other", "maps/../other", "\\other", "maps\\..\\other", ".."}) {
        LogSink::clear();
        ZQUtils::addSpriteFramesByPlist(name);
        EXPECT_TRUE(LogSink::contains("refused the sheet name")) << name;
        // Nothing was loaded before the loop, so one frame is enough to show that a refused name
        // was read after all.
        EXPECT_EQ(SpriteFrameCache::getInstance()->count(), 0u) << name;
    }
    ZQUtils::addSpriteFramesByPlist("other");
    LogSink::clear();
    // Purging is asked for on purpose: nothing shows blank.png, so it would be gone if the refusal
    // stopped only the unloading and not the purge.
    ZQUtils::removeSpriteFramesByPlist("maps/../other", true);
    EXPECT_TRUE(LogSink::contains("refused the sheet name"));
    EXPECT_TRUE(loaded("blank.png"));
    // Dots inside a name are no way out.
    ZQUtils::addSpriteFramesByPlist("maps/..m1");
    // The search includes the quoted name because the refusal of "maps/../other" is still in the
    // log.
    EXPECT_FALSE(LogSink::contains("refused the sheet name \"maps/..m1\""));
}

TEST_F(Sheets, FramesAreFoundByNameWithAFallbackAndThenTheBlankFrame) {
    ZQUtils::addSpriteFramesByPlist("other");
    SpriteFrame* other = frame("other.png");
    SpriteFrame* blank = frame("blank.png");
    ASSERT_TRUE(other && blank);
    // The blank frame stands in only when the fallback is empty. A fallback that is named but
    // missing, such as "gone.png", ends the search with null.
    struct Case {
        const char* name;
        const char* fallback;
        SpriteFrame* expected;
    } cases[] = {
        {"other.png", "blank.png", other},  {"missing.png", "other.png", other}, {"missing.png", "", blank},
        {"missing.png", "gone.png", nullptr}, {"", "", blank},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZQUtils::getDisplayFrameByString(c.name, c.fallback), c.expected) << c.name << " / " << c.fallback;
    }
    EXPECT_EQ(ZQUtils::getDisplayFrameByName("other.png"), other);
    EXPECT_EQ(ZQUtils::getDisplayFrameByName("missing.png"), nullptr);

    // With the blank frame gone too there is nothing left to fall back on, and the caller gets
    // null.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("blank.png");
    EXPECT_EQ(ZQUtils::getDisplayFrameByString("missing.png", ""), nullptr);
}

// ---- the hub's counts of shared sheets

using SheetCounts = ZQUtilsTest;

// Replaces a sheet's frame by one made here: a sheet read again would put its
// own back.
SpriteFrame* markFrame(const char* name) {
    // Made on the sheet's own texture, so that unloading the sheet takes the mark along with the
    // other frames. The sheet must be loaded already, since the texture is read from the cached
    // frame.
    SpriteFrame* mark = SpriteFrame::createWithTexture(frame(name)->getTexture(), engine::Rect(1, 1, 2, 2));
    SpriteFrameCache::getInstance()->addSpriteFrame(mark, name);
    return mark;
}

TEST_F(SheetCounts, TwoUsersShareOneLoadUntilTheLastGoes) {
    hub()->addPvrCount("follow");
    ASSERT_TRUE(loaded("follow_1.png"));
    SpriteFrame* mark = markFrame("follow_1.png");

    // The count goes 1, 2, 1, 0 in this case: only the first add loads and only the last remove
    // unloads.
    hub()->addPvrCount("follow");
    EXPECT_EQ(frame("follow_1.png"), mark) << "the second user loaded the sheet again";
    hub()->removePvrCount("follow");
    EXPECT_EQ(frame("follow_1.png"), mark);
    hub()->removePvrCount("follow");
    EXPECT_FALSE(loaded("follow_1.png"));
    EXPECT_EQ(TextureCache::getInstance()->textureFor("follow.pvr.ccz"), nullptr);
}

TEST_F(SheetCounts, RemovingMoreOftenThanAddingLeavesTheCountAtZero) {
    hub()->addPvrCount("follow");
    hub()->removePvrCount("follow");
    hub()->removePvrCount("follow");
    EXPECT_FALSE(loaded("follow_1.png"));
    // Two users from 0, not from -1: one goes and the sheet stays.
    hub()->addPvrCount("follow");
    // Had the extra remove left -1, these two adds would reach 1 and the next remove would unload
    // the sheet at 0. Counting from 0 they reach 2, and one user remains.
    hub()->addPvrCount("follow");
    hub()->removePvrCount("follow");
    EXPECT_TRUE(loaded("follow_1.png"));
}

TEST_F(SheetCounts, ANameNeverCountedIsLeftAlone) {
    // Loaded directly, so the hub has no count for it and must not take the sheet from whoever
    // loaded it.
    ZQUtils::addSpriteFramesByPlist("follow");
    hub()->removePvrCount("follow");
    EXPECT_TRUE(loaded("follow_1.png"));
}

TEST_F(SheetCounts, ClearingUnloadsTheSheetsInUseAndForgetsEveryCount) {
    hub()->addPvrCount("follow");
    hub()->addPvrCount("follow");
    hub()->addPvrCount("maps/m1");
    hub()->removePvrCount("maps/m1");
    // Loaded again by someone who does not count: its count is 0, so clearing
    // leaves it.
    ZQUtils::addSpriteFramesByPlist("maps/m1");

    // "follow" stands at 2 here and is unloaded in one go, without waiting for two removes.
    hub()->clearPvrCount();
    EXPECT_FALSE(loaded("follow_1.png"));
    EXPECT_TRUE(loaded("m1_ground.png"));

    // Starts again from 0: with the old count of 2 kept, this add would not load the sheet and the
    // single remove below would not unload it.
    hub()->addPvrCount("follow");
    EXPECT_TRUE(loaded("follow_1.png"));
    hub()->removePvrCount("follow");
    EXPECT_FALSE(loaded("follow_1.png"));
}

// ---- music

struct PlayCase {
    const char* what;
    bool musicOn;
    const char* name;
    bool plays;
};

void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.what; }

class BackgroundMusic : public ZQUtilsTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(BackgroundMusic, PlaysOnlyWithMusicOnAndItsFileThere) {
    const PlayCase& c = GetParam();
    setSound(c.musicOn, true);
    // This name and the volume below differ from what a successful play sets, so a refused play
    // can be seen to leave both as they were.
    hub()->setCurrentBGMusic("before");
    audio()->setBackgroundMusicVolume(1.0f);
    ZQUtils::doPlayBackgroundMusic(c.name, false, 0.4f);
    if (c.plays) {
        EXPECT_EQ(hub()->getCurrentBGMusic(), c.name);
        // No " loop" at the end, since the helper was called with looping off.
        EXPECT_EQ(audio()->getJournal(), Journal{"playBackgroundMusic " + sound(c.name)});
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.4f);
    } else {
        EXPECT_EQ(hub()->getCurrentBGMusic(), "before");
        EXPECT_TRUE(audio()->getJournal().empty());
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    }
}

// The last name leads back to the file that the first case plays, so it is the name that gets
// refused and not a missing file.
INSTANTIATE_TEST_SUITE_P(Settings, BackgroundMusic,
                         testing::Values(PlayCase{"music on", true, "town1", true},
                                         PlayCase{"music off", false, "town1", false},
                                         PlayCase{"no such file", true, "nosuchmusic", false},
                                         PlayCase{"a name leaving the folder", true, "../sound/town1", false}));

struct ReplayCase {
    const char* what;
    // Whether vadazu/GameConfig.plist exists. Without it the map's own music is not looked up and
    // "city" plays instead.
    bool unpacked;
    const char* mapId;
    bool musicOn;
    bool alreadyPlaying;
    const char* expected;  // the music that plays afterwards; "" for none started
    // Whether a stop is journalled before anything starts. It can be true with no music following,
    // when the map names music that cannot be played.
    bool stopsFirst;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.what; }

class Replay : public ZQUtilsTest, public testing::WithParamInterface<ReplayCase> {};

TEST_P(Replay, RestartsTheCurrentMapsMusic) {
    const ReplayCase& c = GetParam();
    setSound(c.musicOn, true);
    if (c.unpacked) writeFile("vadazu/GameConfig.plist", "<plist/>");
    hub()->setCurrentMapID(c.mapId);
    // Started on the audio directly, so the hub's current music stays empty; the case expects it
    // to be empty still.
    if (c.alreadyPlaying) audio()->playBackgroundMusic("sound/other.mp3", true);
    // Drops the line written by the music just started, leaving only what the replay does.
    audio()->clearJournal();

    ZQUtils::doRePlayBackgroundMusic();
    Journal expected;
    // The old music is stopped and released before the new one starts; the comparison below holds
    // the replay to this order.
    if (c.stopsFirst) expected.push_back("stopBackgroundMusic release");
    if (*c.expected) expected.push_back("playBackgroundMusic " + sound(c.expected) + " loop");
    EXPECT_EQ(audio()->getJournal(), expected);
    EXPECT_EQ(hub()->getCurrentBGMusic(), c.expected);
    if (*c.expected) {
        EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    }
}

// A map without any music leaves the audio untouched, while one whose music is missing or refused
// has already caused the stop. With music off, or with something playing, the replay does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Replay,
    testing::Values(ReplayCase{"before the packages are unpacked", false, "1001", true, false, "city", true},
                    ReplayCase{"with no current map", true, "", true, false, "city", true},
                    ReplayCase{"the map's own music", true, "1001", true, false, "town1", true},
                    ReplayCase{"a map without music", true, "9999", true, false, "", false},
                    ReplayCase{"music whose file is missing", true, "1002", true, false, "", true},
                    ReplayCase{"music named outside the folder", true, "1003", true, false, "", true},
                    ReplayCase{"while music plays", true, "1001", true, true, "", false},
                    ReplayCase{"with music off", false, "", false, false, "", false}));

TEST_F(ZQUtilsTest, MusicNamedOutsideTheSoundFolderIsRefusedWithALogLine) {
    // Without this file the replay would choose "city" and not get as far as the name of map 1003.
    writeFile("vadazu/GameConfig.plist", "<plist/>");
    hub()->setCurrentMapID("1003");
    ZQUtils::doRePlayBackgroundMusic();
    EXPECT_TRUE(LogSink::contains("refused the sound name \"../../escape\""));
}

TEST_F(ZQUtilsTest, BattleMusicReplacesTheMusicOrStopsItWhenMusicIsOff) {
    audio()->playBackgroundMusic("sound/city.mp3", true);
    hub()->setCurrentBGMusic("city");
    audio()->clearJournal();
    ZQUtils::doPlayBattleMusic("battle1");
    EXPECT_EQ(audio()->getJournal(),
              (Journal{"stopBackgroundMusic release", "playBackgroundMusic " + sound("battle1") + " loop"}));
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.3f);
    // Battle music is not recorded as the current music, so the hub still names the map's.
    EXPECT_EQ(hub()->getCurrentBGMusic(), "city");

    audio()->clearJournal();
    // The file is checked before the stop: a missing one leaves the playing music alone.
    ZQUtils::doPlayBattleMusic("nosuchmusic");
    EXPECT_TRUE(audio()->getJournal().empty());

    // Music switched off while something still plays (switching stops the music
    // itself; here it was started again behind the switch's back).
    setSound(false, true);
    audio()->playBackgroundMusic("sound/battle1.mp3", true);
    audio()->clearJournal();
    ZQUtils::doPlayBattleMusic("battle1");
    // With music off the stop is a plain one, without the release that goes with a replacement.
    EXPECT_EQ(audio()->getJournal(), Journal{"stopBackgroundMusic"});
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->clearJournal();
    // Nothing plays any more, so no second stop is sent.
    ZQUtils::doPlayBattleMusic("battle1");
    EXPECT_TRUE(audio()->getJournal().empty());
}

TEST_F(ZQUtilsTest, StoppingReleasesPausingPausesAndTheVolumeIsSet) {
    audio()->playBackgroundMusic("sound/city.mp3", true);
    ZQUtils::doPauseBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    ZQUtils::doSetBackgroundMusicValue(0.25f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.25f);
    // Releases the music even though false is passed, and leaves no path behind.
    ZQUtils::doStopBackgroundMusic(false);
    EXPECT_EQ(audio()->getJournal().back(), "stopBackgroundMusic release");
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "");
}

// ---- effects

TEST_F(ZQUtilsTest, EffectsPlayOnlyWithANameTheirFileAndEffectsOn) {
    struct Case {
        const char* what;
        bool effectsOn;
        const char* name;
        bool plays;
    } cases[] = {
        {"effects on", true, "info", true},
        {"effects off", false, "info", false},
        {"an empty name", true, "", false},
        {"no such file", true, "nosuchsound", false},
    };
    for (const Case& c : cases) {
        setSound(true, c.effectsOn);
        // A volume that playing would change: a started effect raises it to 1, and one that does
        // not start must leave 0.2.
        audio()->setEffectsVolume(0.2f);
        audio()->clearJournal();
        ZQUtils::doPlayEffectMusic(c.name);
        const Journal expected = c.plays ? Journal{"playEffect " + sound(c.name)} : Journal{};
        EXPECT_EQ(audio()->getJournal(), expected) << c.what;
        EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), c.plays ? 1.0f : 0.2f) << c.what;
    }
}

TEST_F(ZQUtilsTest, TheLoopingEffectIsKeptByTheHubUntilStopped) {
    // Another effect goes first, so the hub has to keep the id of the loop and not simply that of
    // the first sound played.
    ZQUtils::doPlayEffectMusic("info");
    ZQUtils::doPlayEffectMusicLoop("dig");
    const int id = hub()->getEffectLoopID();
    // 0 is the value SetUp stores for no loop.
    ASSERT_NE(id, 0);
    EXPECT_TRUE(audio()->isEffectActive(static_cast<unsigned>(id)));
    EXPECT_EQ(audio()->getJournal().back(), "playEffect " + sound("dig") + " loop");

    // Effects off: no new loop, and the kept id stays.
    setSound(true, false);
    ZQUtils::doPlayEffectMusicLoop("dig");
    // The id has to survive the refused call, because the stop below needs it to end the loop that
    // is still running.
    EXPECT_EQ(hub()->getEffectLoopID(), id);

    // Works with effects switched off as well; otherwise a loop started earlier could not be
    // ended.
    ZQUtils::doStopEffectMusicLoop();
    EXPECT_EQ(audio()->getJournal().back(), "stopEffect " + std::to_string(id));
    EXPECT_FALSE(audio()->isEffectActive(static_cast<unsigned>(id)));

    setSound(true, true);
    ZQUtils::doPlayEffectMusicLoop("dig");
    // Stops all effects at once instead of going by the kept id.
    ZQUtils::doEndPlayEffect();
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);
    EXPECT_EQ(audio()->getJournal().back(), "stopAllEffects");
}

// ---- the millisecond clock

TEST_F(ZQUtilsTest, TheMillisecondClockDiffersByTheTimePassedAlsoAcrossItsWrap) {
    struct Case {
        const char* what;
        int64_t seconds, microseconds;
    } cases[] = {
        {"an ordinary time", 1767605400, 123456},
        {"across 2^32 milliseconds", 4294967, 0},    // 4,294,967,000 ms, 296 ms before the wrap
        {"across 2^31 milliseconds", 2147483, 0},    // 648 ms before the sign flips
        {"microseconds carried over", 100, 999999},
    };
    engine::Clock& clock = engine::Clock::getInstance();
    for (const Case& c : cases) {
        clock.setNow(c.seconds, c.microseconds);
        const int32_t before = ZQUtils::getCCTime();
        clock.advance(1.5);
        const int32_t after = ZQUtils::getCCTime();
        // Subtracted as unsigned, where wrapping is defined; a signed subtraction could overflow.
        // Across 2^32 the clock reads -296 and then 1204, which still gives 1500.
        const int32_t difference = static_cast<int32_t>(static_cast<uint32_t>(after) - static_cast<uint32_t>(before));
        EXPECT_NEAR(difference, 1500, 1) << c.what;
    }
    // The cases above compare two readings only; this one fixes the value itself.
    clock.setNow(4294967, 500000);
    EXPECT_EQ(ZQUtils::getCCTime(), 204) << "4,294,967,500 ms wraps to 204";
}

}  // namespace
