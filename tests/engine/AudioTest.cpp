/*
 * Drives the Audio singleton and checks what it remembers: the state of the music and the looping
 * effects, the clamped volumes, and a journal of the requests made as lines of text. The fixture
 * destroys the instance before and after a test, so volumes, journal and effect numbers begin
 * afresh. Tests change the state through play, pause, resume and stop and read it back through
 * getters; two of them end by comparing the whole journal. That comparison is exact, so another
 * play or stop call in those tests needs its line there too.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // An instance left over from earlier would bring its journal, volumes and next effect id
    // along. The log is emptied because a later check searches it for a warning.
    void SetUp() override {
        Audio::destroyInstance();
        LogSink::clear();
    }
    void TearDown() override { Audio::destroyInstance(); }
    static Audio* audio() { return Audio::getInstance(); }
};

}  // namespace

TEST_F(AudioTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();  // nothing playing: stays stopped
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->playBackgroundMusic("bgm/town.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying()) << "paused is not playing";
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "bgm/town.mp3") << "kept loaded";
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying()) << "a stopped music does not resume";

    audio()->playBackgroundMusic("bgm/battle.mp3");
    audio()->pauseBackgroundMusic();
    // Releasing from the paused state has to clear the paused flag and the path, whereas the plain
    // stop above keeps the path.
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPaused());
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "");

    // The journal holds requests, not their results: the pause and resume made before any music
    // played have lines too. The second piece was started without the loop argument, so its line
    // has no loop suffix.
    EXPECT_EQ(audio()->getJournal(),
              (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic",
                                        "playBackgroundMusic bgm/town.mp3 loop", "pauseBackgroundMusic",
                                        "resumeBackgroundMusic", "stopBackgroundMusic", "resumeBackgroundMusic",
                                        "playBackgroundMusic bgm/battle.mp3", "pauseBackgroundMusic",
                                        "stopBackgroundMusic release"}));
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    // Infinity is cut to 1 like other values above the range. NaN compares false with everything,
    // so a plain pair of comparisons could let it through; it must come out as 0.
    struct Case {
        float given;
        float kept;
    } cases[] = {
        {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.09f, 1.0f}, {-0.2f, 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f}, {std::nanf(""), 0.0f},
    };
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio()->getEffectsVolume(), 1.0f);
    for (const Case& c : cases) {
        audio()->setBackgroundMusicVolume(c.given);
        audio()->setEffectsVolume(c.given);
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_EQ(audio()->getEffectsVolume(), c.kept) << c.given;
    }
    // The map's fade-in: +0.09 per frame from silence ends at exactly 1.
    audio()->setBackgroundMusicVolume(0.0f);
    // Eleven steps reach about 0.99, the twelfth would give 1.08 and is cut to 1, and the other
    // eight are cut there again. Exact equality therefore holds despite the rounding in the sums.
    for (int frame = 0; frame < 20; ++frame) {
        audio()->setBackgroundMusicVolume(audio()->getBackgroundMusicVolume() + 0.09f);
    }
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_TRUE(audio()->getJournal().empty()) << "volumes are state, not calls";
}

TEST_F(AudioTest, EffectIdsCountFromOneAndOneShotsFinishAtOnce) {
    unsigned hit = audio()->playEffect("sfx/hit.mp3");
    unsigned rain = audio()->playEffect("sfx/rain.mp3", true);
    unsigned wind = audio()->playEffect("sfx/wind.mp3", true);
    EXPECT_EQ(hit, 1u);
    EXPECT_EQ(rain, 2u);
    EXPECT_EQ(wind, 3u);
    // A one-shot uses up an id but is inactive as soon as playEffect returns, so the count below
    // covers the two loops alone.
    EXPECT_FALSE(audio()->isEffectActive(hit));
    EXPECT_TRUE(audio()->isEffectActive(rain));
    EXPECT_EQ(audio()->getActiveEffectCount(), 2u);

    audio()->pauseEffect(rain);
    EXPECT_TRUE(audio()->isEffectPaused(rain));
    EXPECT_FALSE(audio()->isEffectPaused(wind));
    // Rain is now paused twice, by id and with the rest. Pauses do not nest: a single resumeEffect
    // sets it going again.
    audio()->pauseAllEffects();
    EXPECT_TRUE(audio()->isEffectPaused(wind));
    audio()->resumeEffect(rain);
    EXPECT_FALSE(audio()->isEffectPaused(rain));
    audio()->resumeAllEffects();
    EXPECT_FALSE(audio()->isEffectPaused(wind));

    audio()->stopEffect(rain);
    audio()->stopEffect(99);  // unknown: nothing
    EXPECT_FALSE(audio()->isEffectActive(rain));
    EXPECT_TRUE(audio()->isEffectActive(wind));
    audio()->stopAllEffects();
    EXPECT_EQ(audio()->getActiveEffectCount(), 0u);
    // Stopping the effects does not reset the counter, so an old id cannot come to mean a newer
    // effect.
    EXPECT_EQ(audio()->playEffect("sfx/hit.mp3"), 4u) << "ids are never reused";

    // Ids start at 1, which leaves 0 free to mean failure. The refused call has no line in the
    // journal below, while stopping the unknown id 99 has one.
    EXPECT_EQ(audio()->playEffect(""), 0u);
    EXPECT_TRUE(LogSink::contains("an effect needs a path"));
    EXPECT_EQ(audio()->getJournal(),
              (std::vector<std::string>{"playEffect sfx/hit.mp3", "playEffect sfx/rain.mp3 loop",
                                        "playEffect sfx/wind.mp3 loop", "pauseEffect 2", "pauseAllEffects",
                                        "resumeEffect 2", "resumeAllEffects", "stopEffect 2", "stopEffect 99",
                                        "stopAllEffects", "playEffect sfx/hit.mp3"}));
}

TEST_F(AudioTest, JournalKeepsTheLatestLines) {
    // The ids serve as serial numbers. With a limit of L the calls run from 0 to L + 1, two more
    // than fit, so 0 and 1 drop out and the oldest line left is number 2.
    for (size_t i = 0; i < Audio::kJournalLimit + 2; ++i) audio()->stopEffect(static_cast<unsigned>(i));
    std::vector<std::string> journal = audio()->getJournal();
    // Fatal on failure, because front and back of an empty vector are undefined.
    ASSERT_EQ(journal.size(), Audio::kJournalLimit);
    EXPECT_EQ(journal.front(), "stopEffect 2");
    EXPECT_EQ(journal.back(), "stopEffect " + std::to_string(Audio::kJournalLimit + 1));
    audio()->clearJournal();
    EXPECT_TRUE(audio()->getJournal().empty());
}
