#pragma once
// A row of the fight-group screen, 178 x 42 on "item_bg_005_normal.png" /
// "item_bg_005_hl.png", every part placed by its bottom-left corner: the leader's
// mark "icon_leader.png" (4, 8), the portrait (33, 3), the name 11 white (74, 24),
// the level (74, 8) and the profession (104, 8) 9 in (200, 250, 250).

#include "ces/CEScrollView/CETableViewCell.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}

class FightGroupViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(FightGroupViewCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getNameTL() const { return name_; }
    virtual ce::CELabelTTFStroke* getLevelTL() const { return level_; }
    virtual ce::CELabelTTFStroke* getProfeTL() const { return profession_; }
    virtual engine::Sprite* getLeaderSymbol() const { return leaderSymbol_; }
    virtual GridTileItem* getSpiritItem() const { return spiritItem_; }

private:
    ce::CELabelTTFStroke* name_ = nullptr;  // children
    ce::CELabelTTFStroke* level_ = nullptr;
    ce::CELabelTTFStroke* profession_ = nullptr;
    engine::Sprite* leaderSymbol_ = nullptr;
    GridTileItem* spiritItem_ = nullptr;
};
