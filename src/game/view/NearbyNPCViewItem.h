#pragma once
// One place of the nearby places page: an exit, an NPC or a monster group of the
// current map, with its picture and name. Its record (by its type) is retained.

#include "Models/model/MapInfoVO.h"
#include "engine/menu/SpriteMenuItem.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}

class NearbyNPCViewItem : public engine::SpriteMenuItem {
public:
    enum ItemType { kExit = 1, kNpc = 2, kMonster = 3 };

    ENGINE_CREATE_FUNC(NearbyNPCViewItem)
    ~NearbyNPCViewItem() override;
    bool init() override;

    virtual int getItemType() const { return itemType_; }
    virtual void setItemType(int type) { itemType_ = type; }
    virtual MapMonsterVO* getMapMonster() const { return mapMonster_; }
    virtual void setMapMonster(MapMonsterVO* monster);
    virtual MapLinkVO* getMapLink() const { return mapLink_; }
    virtual void setMapLink(MapLinkVO* link);
    virtual MapNPCVO* getMapNpc() const { return mapNpc_; }
    virtual void setMapNpc(MapNPCVO* npc);

    virtual ce::CELabelTTFStroke* getNpcNameTL() const { return nameTL_; }
    virtual GridTileItem* getSpiritItem() const { return tile_; }

private:
    int itemType_ = 0;
    MapMonsterVO* mapMonster_ = nullptr;  // retained
    MapLinkVO* mapLink_ = nullptr;        // retained
    MapNPCVO* mapNpc_ = nullptr;          // retained
    ce::CELabelTTFStroke* nameTL_ = nullptr;  // children
    GridTileItem* tile_ = nullptr;
};
