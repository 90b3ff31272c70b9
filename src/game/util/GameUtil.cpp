#include "game/util/GameUtil.h"

#include "engine/platform/Settings.h"
#include "game/util/GameData.h"

GameUtil* GameUtil::getInstance() {
    // Never freed: engine objects retain and release it (scheduler, observers), and
    // it must outlive them all.
    static GameUtil* instance = new GameUtil();
    return instance;
}

void GameUtil::initGame() {
    configInit();
}

void GameUtil::configInit() {
    engine::Settings* settings = engine::Settings::getInstance();
    GameData* data = GameData::getInstance();
    data->setBackgroundMusicFlag(settings->getBoolForKey("BackgroundMusic", true));
    data->setSoundEffectFlag(settings->getBoolForKey("SoundEffect", true));
}

void GameUtil::checkGameUpdate() {}
