#pragma once
// One player of the nearby players page: his head, name, level and profession.
// His record is retained.

#include "Models/model/ActorVO.h"
#include "engine/menu/SpriteMenuItem.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}

class NearbyActorViewItem : public engine::SpriteMenuItem {
public:
    ENGINE_CREATE_FUNC(NearbyActorViewItem)
    ~NearbyActorViewItem() override;
    bool init() override;

    virtual ActorVO* getActorItem() const { return actorItem_; }
    virtual void setActorItem(ActorVO* actor);

    virtual ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    virtual ce::CELabelTTFStroke* getLevelTL() const { return levelTL_; }
    virtual ce::CELabelTTFStroke* getProfeTL() const { return profeTL_; }
    virtual GridTileItem* getSpiritItem() const { return tile_; }

private:
    ActorVO* actorItem_ = nullptr;  // retained
    ce::CELabelTTFStroke* nameTL_ = nullptr;  // children
    ce::CELabelTTFStroke* levelTL_ = nullptr;
    ce::CELabelTTFStroke* profeTL_ = nullptr;
    GridTileItem* tile_ = nullptr;
};
