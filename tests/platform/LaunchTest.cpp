/*
 * Drives the application through native_entry and Application as the platform would: first
 * surface, frames, background and foreground, callbacks and shutdown. LaunchFixture starts without
 * a GL view, so that rendererInit does its work, and launch() adds the frame in which the first
 * scene starts. Tests prepare folders, settings or director flags before that call and then read
 * the outcome from the engine's singletons and the log. An exit request is only counted through a
 * hook, except in the death test, which removes it. The fixture releases the application after
 * each test, even where the test has already done so.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LaunchSupport.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "game/util/GameData.h"
#include "scenes/login/HelloViewScene.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using namespace engine;
using platform_launch::LaunchFixture;
using testing_support::findByClass;
using testing_support::permissions;

namespace {

using Launch = LaunchFixture;

// Follows the first surface in two stages: rendererInit sets up the director and loads the sheet,
// and the scene appears with the next frame.
TEST_F(Launch, SetsUpTheDirectorLoadsTheUiSheetAndRunsTheFirstScene) {
    Director* director = Director::getInstance();
    // Both flags are switched on beforehand, so that finding them off proves that the launch did
    // it.
    director->setDisplayStats(true);
    director->setDepthTest(true);

    rendererInit(960, 640);
    EXPECT_EQ(director->getOpenGLView(), GlView::getInstance());
    EXPECT_EQ(GlView::getInstance()->getFrameSize(), Size(960, 640));
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_EQ(director->getAnimationInterval(), 0.016666666666666666);
    EXPECT_FALSE(director->isDepthTest());
    EXPECT_EQ(director->getProjection(), Director::kProjection2D);
    // The frame of 960 by 640 is twice the design size of 480 by 320, hence the factor 2.
    EXPECT_EQ(director->getContentScaleFactor(), 2.0f);
    EXPECT_EQ(GlView::getInstance()->getDesignResolutionSize(), Size(480, 320));
    EXPECT_NE(SpriteFrameCache::getInstance()->spriteFrameByName("tile_add.png"), nullptr);
    ASSERT_NE(Application::getInstance(), nullptr);
    EXPECT_TRUE(Application::getInstance()->hasLaunched());

    // The first scene takes over in the next frame.
    EXPECT_EQ(runningScene(), nullptr);
    // Until a frame has run there is no running scene, so anything that needs one has to step
    // first, as launch() does.
    step();
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_NE(findByClass<HelloViewScene>(runningScene()), nullptr);
}

TEST_F(Launch, ASecondSurfaceChangesNothing) {
    launch(960, 640);
    Application* application = Application::getInstance();
    Scene* scene = runningScene();
    const std::vector<std::string> paths = Files::getInstance()->getSearchPaths();

    // Another size than the first one, so that a surface taken over by mistake would show in the
    // frame size.
    rendererInit(1280, 720);
    step();
    // The old frame size, the same application object and the same scene show that the second call
    // did not start anything over. Unchanged search paths show that no folder was added twice.
    EXPECT_EQ(GlView::getInstance()->getFrameSize(), Size(960, 640));
    EXPECT_EQ(GlView::getInstance()->getDesignResolutionSize(), Size(480, 320));
    EXPECT_EQ(Application::getInstance(), application);
    EXPECT_EQ(runningScene(), scene);
    EXPECT_EQ(Files::getInstance()->getSearchPaths(), paths);
    EXPECT_FALSE(LogSink::contains("second application"));
}

TEST_F(Launch, PackagedFilesAreFoundBeforeDownloadedOnes) {
    launch();
    const std::string download = writablePath() + "vadazu/";
    const std::vector<std::string> expected = {
        packaged("hd/"),  resourceRoot() + "/", packaged("hd1/"),       packaged("hd2/"),      packaged("hd3/"),
        packaged("hd4/"), packaged("hd_common/"), packaged("plistsrc/"), download,
    };
    // Order decides which file wins: the download folder comes last, so a download can add a file
    // but not replace a packaged one. Here shared.txt exists in both places and the packaged text
    // is read.
    EXPECT_EQ(Files::getInstance()->getSearchPaths(), expected);

    writeFile("vadazu/shared.txt", "downloaded\n");
    writeFile("vadazu/only-downloaded.txt", "new\n");
    EXPECT_EQ(Files::getInstance()->getStringFromFile("shared.txt"), "packaged\n");
    EXPECT_EQ(Files::getInstance()->fullPath("only-downloaded.txt"), download + "only-downloaded.txt");
}

TEST_F(Launch, MakesThePrivateDownloadFolderAndKeepsItAsTheDocumentPath) {
    launch();
    const std::string folder = writablePath() + "vadazu";
    EXPECT_EQ(GameData::getInstance()->getDocumentPath(), folder);
    EXPECT_TRUE(directoryExists(folder));
    // 0700 leaves the folder to its owner alone.
    EXPECT_EQ(permissions(folder), 0700u);
}

TEST_F(Launch, AnExistingDownloadFolderKeepsItsContentsAndBecomesPrivate) {
    const std::string file = writeFile("vadazu/game.db", "rows");
    // Sets the mode directly, because the mode a new folder gets depends on the process's umask.
    // 0750 lets the group read and enter but not write, so the folder is tightened where it stands
    // and keeps its contents.
    ASSERT_EQ(::chmod((writablePath() + "vadazu").c_str(), 0750), 0);
    launch();
    std::string contents;
    EXPECT_TRUE(readFile(file, contents));
    EXPECT_EQ(contents, "rows");
    EXPECT_EQ(permissions(writablePath() + "vadazu"), 0700u);
    EXPECT_TRUE(LogSink::contains("the download folder \"" + writablePath() + "vadazu\" was open to others"));
    EXPECT_EQ(Files::getInstance()->getSearchPaths().back(), writablePath() + "vadazu/");
}

// What lies in the download folder is read as the game's own (databases, sheets,
// maps): a link planted in its place, or a folder others may write into, is moved
// aside, not followed.
TEST_F(Launch, ADownloadFolderThatIsNotPrivateIsMovedAsideForANewOne) {
    const std::string planted = writeFile("elsewhere/game.db", "planted");
    const std::string folder = writablePath() + "vadazu";
    ASSERT_EQ(::symlink((writablePath() + "elsewhere").c_str(), folder.c_str()), 0);
    launch();
    struct stat info;
    // lstat looks at the entry itself; stat would follow a link and report the folder it points
    // to, which would hide a link still in place.
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(permissions(folder), 0700u);
    // The new folder starts empty: nothing from the link's target is taken over.
    EXPECT_FALSE(fileExists(folder + "/game.db"));
    EXPECT_TRUE(LogSink::contains("\"" + folder + "\" is not a private folder of this user; it is moved to \"" + folder +
                                  ".untrusted-1\""));
    ASSERT_EQ(::lstat((folder + ".untrusted-1").c_str(), &info), 0);
    // It is the link that was renamed, not its target, so the planted file can still be read at
    // its first place below.
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    std::string contents;
    EXPECT_TRUE(readFile(planted, contents));
    EXPECT_EQ(contents, "planted");
    EXPECT_EQ(Files::getInstance()->getSearchPaths().back(), folder + "/");
}

TEST_F(Launch, ShutdownDropsTheSharedAnimationsTheUiSheetAndThePublicSources) {
    launch();
    const std::vector<std::string> shared = {"a_task", "awp",     "cs",         "fbcs",       "jyfbcs",
                                             "jzcs",   "follow",  "follow4",    "v2gf",       "v3gf",
                                             "v4gf",   "touchGo", "Xrole1.png", "Xrole2.png", "Xrole3.png",
                                             "Xrole4.png", "Xrole5.png", "Xrole6.png"};
    AnimationCache* animations = AnimationCache::getInstance();
    // The array is fetched before the release and counted after it, so shutdown has to empty this
    // array and not swap in another.
    Array* sources = ZQPublicCtrl::getInstance()->getPublicSource();
    {
        // The pool ends with the block and lets go of the new objects, so from then on they live
        // only through the cache and the array.
        PoolScope pool;
        for (const std::string& name : shared) animations->addAnimation(Animation::create(), name);
        // This name is not in the list above. It shows that shutdown removes animations by name
        // and does not clear the whole cache.
        animations->addAnimation(Animation::create(), "Xrole7.png");
        sources->addObject(String::create("source"));
    }
    ASSERT_NE(TextureCache::getInstance()->textureFor("ui.pvr.ccz"), nullptr);

    native_entry::releaseApplication();
    EXPECT_EQ(Application::getInstance(), nullptr);
    for (const std::string& name : shared) EXPECT_EQ(animations->animationByName(name), nullptr) << name;
    EXPECT_NE(animations->animationByName("Xrole7.png"), nullptr);
    EXPECT_EQ(sources->count(), 0u);
    EXPECT_EQ(SpriteFrameCache::getInstance()->spriteFrameByName("tile_add.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance()->textureFor("ui.pvr.ccz"), nullptr);
    // Shutdown leaves this one alone, so the test takes out what it put in.
    animations->removeAnimationByName("Xrole7.png");
}

using SpriteSheets = LaunchFixture;

// The sheet's own frames, its loaded mark and its texture go in both rounds. The flag decides only
// about frames from elsewhere that nothing but the cache still holds.
TEST_F(SpriteSheets, RemovingASheetPurgesUnusedFramesOnlyWhenAsked) {
    Files::getInstance()->setSearchPaths({"hd"});
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (bool purge : {false, true}) {
        SCOPED_TRACE(purge);
        ZQUtils::addSpriteFramesByPlist("ui");
        ASSERT_NE(frames->spriteFrameByName("bg_rect_004.png"), nullptr);
        {
            // A frame of no sheet, on a texture of its own, which nothing but the
            // cache holds.
            PoolScope pool;
            Texture* texture = TextureCache::getInstance()->addUndecodedImage("loose.pvr.ccz", 8, 8);
            frames->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8)), "loose.png");
        }
        ZQUtils::removeSpriteFramesByPlist("ui", purge);
        EXPECT_EQ(frames->spriteFrameByName("bg_rect_004.png"), nullptr);
        EXPECT_FALSE(frames->isSheetLoaded("ui.plist"));
        EXPECT_EQ(TextureCache::getInstance()->textureFor("ui.pvr.ccz"), nullptr);
        // Without the purge the loose frame must stay, with it the frame must be gone, so its
        // presence is the opposite of the flag.
        EXPECT_EQ(frames->spriteFrameByName("loose.png") != nullptr, !purge);
        // The first round leaves the loose frame in the cache; clearing it gives the second round
        // the same start.
        frames->removeAllFrames();
    }
}

// ---- Background and foreground ---------------------------------------------------

// What the settings store holds for a sound switch.
enum class Stored { Never, Off, On };

// One row of the table: what is stored for the two switches, and which of the two sounds should be
// paused in the background.
struct SoundCase {
    const char* name;
    Stored music;
    Stored effects;
    bool musicPaused;
    bool effectsPaused;
};

// googletest finds this overload by the argument's type and prints the name; without it a failure
// would show the bytes of the struct.
void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

void store(const char* key, Stored value) {
    // Never writes nothing at all, so the reader's own default applies, which differs from a
    // stored false.
    if (value != Stored::Never) Settings::getInstance()->setBoolForKey(key, value == Stored::On);
}

// Joins the launch fixture with googletest's parameter interface, which TEST_P needs for
// GetParam().
class SoundAcrossBackground : public LaunchFixture, public testing::WithParamInterface<SoundCase> {};

// Goes to the background and back once for each row. Sounds are started directly on Audio, so they
// play even when their switch is off. The handlers then touch only sounds whose switch is on: with
// MusicOnly the rain effect runs on in the background.
TEST_P(SoundAcrossBackground, PausesAndResumesWhatTheSettingsHaveOn) {
    const SoundCase& c = GetParam();
    // Stored before the launch, so that the values are there whenever the application reads them.
    store("BackgroundMusic", c.music);
    store("SoundEffect", c.effects);
    launch();
    Audio* audio = Audio::getInstance();
    audio->playBackgroundMusic("sound/city.mp3", true);
    const unsigned rain = audio->playEffect("sound/rain.mp3", true);
    // Drops the entries made by starting the sounds, so that the journal compared at the end holds
    // only what the two handlers did.
    audio->clearJournal();

    // There is no network here, so this also asks for an exit. The fixture's hook records the
    // request, and the test can go on to the foreground.
    Application::getInstance()->enterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->isBackgroundMusicPaused(), c.musicPaused);
    EXPECT_EQ(audio->isEffectPaused(rain), c.effectsPaused);
    EXPECT_TRUE(LogSink::contains("APP-EnterBackground"));
    EXPECT_TRUE(LogSink::contains("applicationDidEnterBackground--------------(EnterBackground)"));

    Application::getInstance()->enterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->isEffectPaused(rain));
    EXPECT_TRUE(LogSink::contains("applicationWillEnterForeground--------------(EnterForeground)"));

    // Music comes before effects in both directions. BothOff expects an empty journal, MusicOnly
    // two entries and NeverStored all four.
    std::vector<std::string> journal;
    if (c.musicPaused) journal.push_back("pauseBackgroundMusic");
    if (c.effectsPaused) journal.push_back("pauseAllEffects");
    if (c.musicPaused) journal.push_back("resumeBackgroundMusic");
    if (c.effectsPaused) journal.push_back("resumeAllEffects");
    EXPECT_EQ(audio->getJournal(), journal);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SoundAcrossBackground,
    // A switch never stored counts as on.
    testing::Values(SoundCase{"NeverStored", Stored::Never, Stored::Never, true, true},
                    SoundCase{"BothOff", Stored::Off, Stored::Off, false, false},
                    SoundCase{"MusicOnly", Stored::On, Stored::Off, true, false},
                    SoundCase{"EffectsOnly", Stored::Off, Stored::On, false, true}),
    [](const testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

TEST_F(Launch, BackgroundWithoutNetworkAsksToEndTheProcess) {
    launch();
    Application::getInstance()->enterBackground();
    // No Java side answers the network type here, which reads as no network.
    EXPECT_TRUE(LogSink::contains("can't find getAPNType method!"));
    EXPECT_EQ(exitRequests_, 1);
    // The fixture starts the status at -1, so 0 must have come from the request itself.
    EXPECT_EQ(exitStatus_, 0);
}

using LaunchDeathTest = LaunchFixture;

TEST_F(LaunchDeathTest, BackgroundWithoutNetworkEndsTheProcessWithStatusZero) {
    launch();
    // The first scene's requests may be on the HTTP client's worker: a forked child
    // has no such thread, and what it held would count as leaked at the child's exit.
    // Their failures are answered as the client goes: what the answers leave to the
    // autorelease pool goes with a pool of its own, not with the child's exit.
    {
        engine::PoolScope answers;
        HttpClient::destroyInstance();
    }
    // With the fixture's hook in place the exit would only be counted and the child would not end.
    Application::setExitHook(nullptr);
    // The statement runs in the child process, so the application in this process does not enter
    // the background. The pattern is matched against what the child writes to standard error.
    EXPECT_EXIT(Application::getInstance()->enterBackground(), testing::ExitedWithCode(0),
                "can't find getAPNType method!");
}

// ---- The bridge class's natives ----------------------------------------------------

TEST_F(Launch, StoreSdkInitFinishedStartsTheFirstSceneAgainATenthOfASecondLater) {
    launch();
    Scene* first = runningScene();
    // Clears what the launch logged, so that the later checks see only the callback's lines.
    LogSink::clear();

    native_entry::sdkInitFinished();
    EXPECT_TRUE(LogSink::contains("nativeInitSDKFinished", "JNIMSG"));
    // The next frame takes the call over; the frames after it count the 0.1 s.
    stepFrames(7);  // 6 / 64 s counted
    // 6/64 s is 0.094 s, still short of the delay; the next frame makes it 7/64 s, or 0.109 s.
    EXPECT_FALSE(LogSink::contains("_initTPSDKFinished:0"));
    step();  // 7 / 64 s
    EXPECT_TRUE(LogSink::contains("_initTPSDKFinished:0"));
    // The new scene takes over one frame after the delayed call has run, as with the first scene.
    step();
    ASSERT_NE(runningScene(), first);
    EXPECT_NE(findByClass<HelloViewScene>(runningScene()), nullptr);
    // Once only.
    stepFrames(20);
    // Twenty more frames are about 0.31 s, three times the delay, so a repeating call would have
    // logged again by now.
    EXPECT_EQ(LogSink::count("_initTPSDKFinished:0"), 1u);
}

TEST_F(Launch, PaymentAndLoginCancelNativesLogAsTheBridgeDoes) {
    launch();
    LogSink::clear();
    native_entry::paymentFinished(0);
    native_entry::loginCancel();
    // Ten frames, about 0.16 s, give work delayed by a tenth of a second time to show up in the
    // log.
    stepFrames(10);
    EXPECT_EQ(LogSink::count("nativePaymentFinished", "JNIMSG"), 1u);
    // The empty text matches any line with this tag. As the payment call accounts for the single
    // line, the login cancel call logs nothing under it.
    EXPECT_EQ(LogSink::count("", "JNIMSG"), 1u);
}

TEST_F(Launch, NativesBeforeTheFirstSurfaceAreDropped) {
    // The fixture has already made a director, so it is removed to get the state before the first
    // surface.
    Director::destroyInstance();
    native_entry::sdkInitFinished();
    EXPECT_TRUE(LogSink::contains("nativeInitSDKFinished: no game loop before the first surface; ignored"));
    // The callback must not create a director on its way, since that would leave a game loop
    // object without a surface.
    EXPECT_EQ(Director::existingInstance(), nullptr);
}

}  // namespace
