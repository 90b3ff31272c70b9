#include "scenes/map/WorldMap.h"

#include "Models/model/MapInfoVO.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

WorldMap* WorldMap::instance_ = nullptr;

WorldMap* WorldMap::instance() { return instance_; }

bool WorldMap::init() {
    if (!Layer::init()) return false;
    instance_ = this;
    return true;
}

WorldMap::~WorldMap() {
    if (instance_ == this) instance_ = nullptr;
}

void WorldMap::doCloseWorldMap(bool newLoadMap) {
    newLoadMap_ = newLoadMap;
    loading_ = false;
    // The closing zoom joins with the world map's towns; the scene removes it now,
    // and the map lives to the end of the frame.
    retain();
    autorelease();
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->onCloseWorldMap();
}

void WorldMap::ai_doOpengMapByLink(MapLinkVO* link) {
    MapInfoVO* target = link ? link->getTargetMapInfo() : nullptr;
    if (!target) return;
    // The figure's walk to the link's town joins with the towns; the change is
    // asked for as its arrival asks for it.
    isBattleClose_ = false;
    ZQPublicCtrl::getInstance()->doChangeMapByMapID(target->getBaseMapId(), link->getTargetX(), link->getTargetY(), true);
}
