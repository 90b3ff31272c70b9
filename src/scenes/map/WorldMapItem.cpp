/*
 * Allocates a town and hands it, with ZQinit's result, to engine::autoreleased.
 */
#include "scenes/map/WorldMapItem.h"

#include "engine/base/Create.h"

WorldMapItem* WorldMapItem::create(const std::string& frameName, int itemType) {
    WorldMapItem* town = new WorldMapItem();
    return engine::autoreleased(town, town->ZQinit(frameName, itemType));
}
