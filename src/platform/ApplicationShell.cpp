/*
 * Brings the engine up at launch, answers the background and foreground callbacks, and empties
 * shared caches at the end. The launch builds up in order: director, resolution, search paths,
 * download folder, shared sheet, random seed, game flow, first scene. The class holds no state of
 * its own; each step works on the engine's and the game's singletons, so the steps depend on each
 * other only through those. The two callbacks mirror each other and read the same sound flags,
 * each at the time it runs.
 */
#include "platform/ApplicationShell.h"

#include <cerrno>
#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/sprite/AnimationCache.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/PlatformUtil.h"
#include "platform/ScreenResolutionStrategy.h"
#include "scenes/login/HelloViewScene.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

namespace {

// Registered in this order, ahead of the download folder.
constexpr const char* kPackagedSearchPaths[] = {"hd1", "hd2", "hd3", "hd4", "hd_common", "plistsrc"};

// Joined to the writable path with nothing in between, so that path must bring its own trailing
// separator.
constexpr const char* kDownloadFolder = "vadazu";
// Shared by the launch, which loads the sheet, and the destructor, which removes it, so that both
// name the same one.
constexpr const char* kSharedSheet = "ui";

}  // namespace

ApplicationShell::~ApplicationShell() {
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    // Gone with the application, in this order.
    for (const char* name : HelloViewScene::kSharedAnimations) animations->removeAnimationByName(name);
    ZQPublicCtrl::getInstance()->getPublicSource()->removeAllObjects();
    ZQUtils::removeSpriteFramesByPlist(kSharedSheet, true);
}

bool ApplicationShell::onLaunchFinished() {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GlView::getInstance());
    director->setDisplayStats(false);
    // Seconds per frame, about 0.0167. The 1.0 matters: 1 / 60 in integers would be 0.
    director->setAnimationInterval(1.0 / 60);
    director->setDepthTest(false);
    director->setProjection(engine::Director::kProjection2D);

    ScreenResolutionStrategy::setScreenResolution();
    engine::Files* files = engine::Files::getInstance();
    for (const char* path : kPackagedSearchPaths) files->addSearchPath(path);
    // Has to follow the loop above, since it appends its folder to the end of the search list.
    createDownloadedDir();

    // Loaded before the game flow and the first scene start, so its frames are there for both.
    ZQUtils::addSpriteFramesByPlist(kSharedSheet);
    // The one seeding of the random picks in a run.
    engine::Random::seedFromClock();
    GameUtil::getInstance()->initGame();
    runFirstScene();
    return true;
}

void ApplicationShell::createDownloadedDir() {
    engine::Files* files = engine::Files::getInstance();
    const std::string path = files->getWritablePath() + kDownloadFolder;
    // Set before the folder is checked, so the document path is known even when the function
    // returns early below.
    GameData::getInstance()->setDocumentPath(path);
    // Downloaded packages and the local databases live here: only a private folder
    // of this user is reused, since what lies in it is read as the game's own.
    // Anything else is moved aside for a new folder.
    std::string movedTo;
    // Made and kept folders pass silently, tightened and replaced ones pass with a warning, and
    // only a failure leaves without adding the search path. movedTo is read in the replaced case
    // alone.
    switch (engine::ensurePrivateDirectory(path, &movedTo)) {
        case engine::PrivateDirectory::kMade:
        case engine::PrivateDirectory::kKept:
            break;
        case engine::PrivateDirectory::kTightened:
            engine::warn("ApplicationShell: the download folder \"%s\" was open to others; it is private now",
                         path.c_str());
            break;
        case engine::PrivateDirectory::kReplaced:
            engine::warn("ApplicationShell: \"%s\" is not a private folder of this user; it is moved to \"%s\" and "
                         "a new download folder is made",
                         path.c_str(), movedTo.c_str());
            break;
        case engine::PrivateDirectory::kFailed:
            // Not searched: later file operations in it fail on their own.
            engine::warn("ApplicationShell: no private download folder \"%s\": %s", path.c_str(),
                         std::strerror(errno));
            return;
    }
    files->addSearchPath(path);
}

void ApplicationShell::runFirstScene() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* first = HelloViewScene::scene();
    // At launch no scene runs yet and the director is started with this one; on a later call a
    // scene is running and has to be replaced instead.
    if (director->getRunningScene()) {
        director->replaceScene(first);
    } else {
        director->runWithScene(first);
    }
    // Runs on every call, so a replaced first scene starts the update check anew.
    GameUtil::getInstance()->checkGameUpdate();
}

void ApplicationShell::onEnterBackground() {
    engine::log("APP-EnterBackground");
    engine::log("applicationDidEnterBackground--------------(EnterBackground)");
    engine::Director::getInstance()->stopAnimation();

    GameData* data = GameData::getInstance();
    engine::Audio* audio = engine::Audio::getInstance();
    if (data->getBackgroundMusicFlag()) audio->pauseBackgroundMusic();
    if (data->getSoundEffectFlag()) audio->pauseAllEffects();

    // Kept as the last step: with status 0 the process ends here with exit code 0, and anything
    // placed after it would be skipped.
    if (PlatformUtil::networkStatus() == 0) engine::Application::exitProcess(0);
}

void ApplicationShell::onEnterForeground() {
    engine::log("APP-EnterForeground");
    engine::log("applicationWillEnterForeground--------------(EnterForeground)");
    engine::Director::getInstance()->startAnimation();

    GameData* data = GameData::getInstance();
    engine::Audio* audio = engine::Audio::getInstance();
    if (data->getBackgroundMusicFlag()) audio->resumeBackgroundMusic();
    if (data->getSoundEffectFlag()) audio->resumeAllEffects();

    // Comes once the animation and the sound are running again.
    ZQPublicCtrl::getInstance()->doCheckOnline();
}
