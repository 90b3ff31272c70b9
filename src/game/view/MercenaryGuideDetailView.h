#pragma once
// The view of the mercenary handbook detail, a half page (210 x 256): the
// mercenary before and after the evolution side by side under their title, a
// hint, and on one frame the recipe's sacrifices (the mercenaries swallowed, the
// equipment, the material with its name and amount).

#include "game/view/control/DialogView.h"

namespace ce {
class CELabelTTFStroke;
}
class GridTile;
class GridTileItem;

class MercenaryGuideDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MercenaryGuideDetailView)
    bool init() override;

    virtual GridTileItem* getBeforeItem() const { return beforeItem_; }
    virtual GridTileItem* getAfterItem() const { return afterItem_; }
    virtual GridTile* getSwallowGT() const { return swallowGT_; }
    virtual GridTile* getTreasureGT() const { return treasureGT_; }
    virtual GridTile* getMaterialGT() const { return materialGT_; }
    virtual ce::CELabelTTFStroke* getMaterialNameTL() const { return materialNameTL_; }
    virtual ce::CELabelTTFStroke* getMaterialAmountTL() const { return materialAmountTL_; }

private:
    GridTileItem* beforeItem_ = nullptr;  // children
    GridTileItem* afterItem_ = nullptr;
    GridTile* swallowGT_ = nullptr;
    GridTile* treasureGT_ = nullptr;
    GridTile* materialGT_ = nullptr;
    ce::CELabelTTFStroke* materialNameTL_ = nullptr;
    ce::CELabelTTFStroke* materialAmountTL_ = nullptr;
};
