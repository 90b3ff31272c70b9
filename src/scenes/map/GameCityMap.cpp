#include "scenes/map/GameCityMap.h"

#include "engine/base/Create.h"

GameCityMap* GameCityMap::ZQcreate(const std::string& buildingId) {
    GameCityMap* panel = new GameCityMap();
    return engine::autoreleased(panel, panel->ZQinit(buildingId));
}

bool GameCityMap::ZQinit(const std::string& buildingId) {
    if (!Layer::init()) return false;
    buildingId_ = buildingId;
    return true;
}
