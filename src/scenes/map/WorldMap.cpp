#include "scenes/map/WorldMap.h"

#include "scenes/map/MultiLayerScene.h"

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
