#pragma once
// The enhance page (210 x 256): the worn piece with its stars, its attack, defence
// and life bonuses now and at the next level (green, with an arrow between the
// columns while a next level exists), the cost box of the material and the money,
// the step bar of the current level, and the enhance and one-click buttons. The
// controller fills it; every child is hidden while no piece is set.
//
//   piece tile centred (105, 218), stars centred (105, 190), arrow (114, 156) at 0.8
//   bonus boxes 66 x 15 by their left middle at x 34 (now) and 128 (next), y 174,
//   156, 138 beside the captions at x 9
//   "V_EQUIPMENTCOMPOUND_001" (14, 120) over the cost box 188 x 62 centred (105, 80);
//   in the box, the material tile at its middle - 40 and the money tile at + 40
//   (y 38), their names under them (y 11)
//   "V_EQUIPMENTCOMPOUND_003" (14, 38) before the step bar (38, 38), 158 long
//   one-click "BTN_107" (62, 17), enhance "BTN_108" (150, 17)

#include "game/view/control/DialogView.h"

class GridTileItem;
class ItemLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CEProgress;
class CEStarLevel;
}  // namespace ce
namespace engine {
class Sprite;
}

class EquipmentCompoundView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EquipmentCompoundView)
    bool init() override;

    virtual engine::Sprite* getArrowImg() const { return arrowImg_; }
    virtual GridTileItem* getEquipmentGTI() const { return equipmentGTI_; }
    // None without its pictures.
    virtual ce::CEStarLevel* getStarLevel() const { return starLevel_; }
    virtual ItemLabel* getAttackIL() const { return attackIL_; }
    virtual ItemLabel* getDefenseIL() const { return defenseIL_; }
    virtual ItemLabel* getLifeIL() const { return lifeIL_; }
    virtual ItemLabel* getAfterEnhanceAttackIL() const { return afterAttackIL_; }
    virtual ItemLabel* getAfterEnhanceDefenseIL() const { return afterDefenseIL_; }
    virtual ItemLabel* getAfterEnhanceLifeIL() const { return afterLifeIL_; }
    virtual GridTileItem* getFirstMatGTI() const { return firstMatGTI_; }
    virtual GridTileItem* getCostCurrencyGTI() const { return costCurrencyGTI_; }
    virtual ce::CELabelTTFStroke* getFirstMatNameTL() const { return firstMatNameTL_; }
    virtual ce::CELabelTTFStroke* getCurrencyNameTL() const { return currencyNameTL_; }
    // None without its pictures.
    virtual ce::CEProgress* getProgressBar() const { return progressBar_; }
    virtual ce::CEButton* getEnhanceBtn() const { return enhanceBtn_; }
    virtual ce::CEButton* getOneClickEnhanceBtn() const { return oneClickEnhanceBtn_; }

private:
    // Children, each kept by the view's child list.
    engine::Sprite* arrowImg_ = nullptr;
    GridTileItem* equipmentGTI_ = nullptr;
    ce::CEStarLevel* starLevel_ = nullptr;
    ItemLabel* attackIL_ = nullptr;
    ItemLabel* defenseIL_ = nullptr;
    ItemLabel* lifeIL_ = nullptr;
    ItemLabel* afterAttackIL_ = nullptr;
    ItemLabel* afterDefenseIL_ = nullptr;
    ItemLabel* afterLifeIL_ = nullptr;
    GridTileItem* firstMatGTI_ = nullptr;
    GridTileItem* costCurrencyGTI_ = nullptr;
    ce::CELabelTTFStroke* firstMatNameTL_ = nullptr;
    ce::CELabelTTFStroke* currencyNameTL_ = nullptr;
    ce::CEProgress* progressBar_ = nullptr;
    ce::CEButton* enhanceBtn_ = nullptr;
    ce::CEButton* oneClickEnhanceBtn_ = nullptr;
};
