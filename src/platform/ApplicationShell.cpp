#include "platform/ApplicationShell.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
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

constexpr const char* kPackagedSearchPaths[] = {"hd1", "hd2", "hd3", "hd4", "hd_common", "plistsrc"};

constexpr const char* kDownloadFolder = "vadazu";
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
    director->setAnimationInterval(1.0 / 60);
    director->setDepthTest(false);
    director->setProjection(engine::Director::kProjection2D);

    ScreenResolutionStrategy::setScreenResolution();
    engine::Files* files = engine::Files::getInstance();
    for (const char* path : kPackagedSearchPaths) files->addSearchPath(path);
    createDownloadedDir();

    ZQUtils::addSpriteFramesByPlist(kSharedSheet);
    GameUtil::getInstance()->initGame();
    runFirstScene();
    return true;
}

void ApplicationShell::createDownloadedDir() {
    engine::Files* files = engine::Files::getInstance();
    const std::string path = files->getWritablePath() + kDownloadFolder;
    GameData::getInstance()->setDocumentPath(path);
    // Private to the user: downloaded packages and the local databases live here.
    // A failure is not reported; later file operations in it fail on their own.
    if (!engine::directoryExists(path)) engine::createDirectory(path, 0700);
    files->addSearchPath(path);
}

void ApplicationShell::runFirstScene() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* first = HelloViewScene::scene();
    if (director->getRunningScene()) {
        director->replaceScene(first);
    } else {
        director->runWithScene(first);
    }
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

    ZQPublicCtrl::getInstance()->doCheckOnline();
}
