#pragma once
// A town on the world map: its picture, placed by the world map's file, and the
// exit of the map record of "world" that leads to it (its MapNpcData). Towns
// register for touches at the world map's priority, after the map layer, so
// they see a touch first; like every map item they never claim it and only tell
// the layer which exit was touched.
// GL thread only.

#include <string>

#include "scenes/map/FDPixelSprite.h"

class WorldMapItem : public FDPixelSprite {
public:
    static constexpr int kTouchPriority = -230;

    // A town of that picture; `itemType` is FDPixelSprite::kTown for towns.
    static WorldMapItem* create(const std::string& frameName, int itemType);

    // The world-map cell of the town (its exit's source cell).
    virtual int getMapRolePtx() const { return mapRolePtx_; }
    virtual void setMapRolePtx(int column) { mapRolePtx_ = column; }
    virtual int getMapRolePty() const { return mapRolePty_; }
    virtual void setMapRolePty(int row) { mapRolePty_ = row; }
    // The serial code of the town's map.
    virtual const std::string& getStrSerialCode() const { return strSerialCode_; }
    virtual void setStrSerialCode(const std::string& code) { strSerialCode_ = code; }
    // The base map id the town stands for.
    virtual const std::string& getStrMapID() const { return strMapID_; }
    virtual void setStrMapID(const std::string& id) { strMapID_ = id; }

protected:
    int touchPriority() const override { return kTouchPriority; }

private:
    WorldMapItem() = default;

    int mapRolePtx_ = 0;
    int mapRolePty_ = 0;
    std::string strSerialCode_;
    std::string strMapID_;
};
