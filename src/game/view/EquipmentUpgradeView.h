#pragma once
// The view of the equipment upgrade page: a half page (210 x 256) beside the
// worn-equipment page. The current piece at the upper left and the piece it becomes
// at the upper right, a blinking arrow between them, their names and three rows of
// values (attack, defence, life); under them the cost box with the material tile and
// the money tile, each with its name; the one-click and the upgrade buttons at the
// bottom.

#include "game/view/control/DialogView.h"

class GridTileItem;
class ItemLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Sprite;
}

class EquipmentUpgradeView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EquipmentUpgradeView)
    bool init() override;
    // The arrow blinks while the page is on screen.
    void onEnter() override;
    void onExit() override;

    GridTileItem* getEquipmentGTI() const { return equipmentGTI_; }
    GridTileItem* getAfterUpgradeEquipmentGTI() const { return afterUpgradeEquipmentGTI_; }
    ce::CELabelTTFStroke* getEquipmentNameTL() const { return equipmentNameTL_; }
    ce::CELabelTTFStroke* getAfterUpgradeEquipmentNameTL() const { return afterUpgradeEquipmentNameTL_; }
    engine::Sprite* getArrowImg() const { return arrowImg_; }
    ItemLabel* getAttackIL() const { return attackIL_; }
    ItemLabel* getDefenseIL() const { return defenseIL_; }
    ItemLabel* getLifeIL() const { return lifeIL_; }
    ItemLabel* getAfterUpgradedAttackIL() const { return afterUpgradedAttackIL_; }
    ItemLabel* getAfterUpgradedDefenseIL() const { return afterUpgradedDefenseIL_; }
    ItemLabel* getAfterUpgradedLifeIL() const { return afterUpgradedLifeIL_; }
    GridTileItem* getFirstMatGTI() const { return firstMatGTI_; }
    GridTileItem* getCostCurrencyGTI() const { return costCurrencyGTI_; }
    ce::CELabelTTFStroke* getFirstMatNameTL() const { return firstMatNameTL_; }
    ce::CELabelTTFStroke* getCurrencyNameTL() const { return currencyNameTL_; }
    ce::CEButton* getUpgradeBtn() const { return upgradeBtn_; }
    ce::CEButton* getOneClickUpgradeBtn() const { return oneClickUpgradeBtn_; }

private:
    // Children.
    GridTileItem* equipmentGTI_ = nullptr;
    GridTileItem* afterUpgradeEquipmentGTI_ = nullptr;
    ce::CELabelTTFStroke* equipmentNameTL_ = nullptr;
    ce::CELabelTTFStroke* afterUpgradeEquipmentNameTL_ = nullptr;
    engine::Sprite* arrowImg_ = nullptr;
    ItemLabel* attackIL_ = nullptr;
    ItemLabel* defenseIL_ = nullptr;
    ItemLabel* lifeIL_ = nullptr;
    ItemLabel* afterUpgradedAttackIL_ = nullptr;
    ItemLabel* afterUpgradedDefenseIL_ = nullptr;
    ItemLabel* afterUpgradedLifeIL_ = nullptr;
    GridTileItem* firstMatGTI_ = nullptr;
    GridTileItem* costCurrencyGTI_ = nullptr;
    ce::CELabelTTFStroke* firstMatNameTL_ = nullptr;
    ce::CELabelTTFStroke* currencyNameTL_ = nullptr;
    ce::CEButton* upgradeBtn_ = nullptr;
    ce::CEButton* oneClickUpgradeBtn_ = nullptr;
};
