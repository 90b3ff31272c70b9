#include "game/util/GameData.h"

GameData* GameData::getInstance() {
    static GameData instance;
    return &instance;
}
