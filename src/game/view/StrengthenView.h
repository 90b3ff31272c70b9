#pragma once
// The view of the strengthen page: a half page (210 x 256) laid out for enhancing one
// owned piece with a spirit: ten stars and the step bar at the top, the piece's
// attack, defence and life now and after, the spirit tile, the success rate, the
// spirit value and the cost in token, the guarantee and enhance options and the
// continuous and single buttons. The novice guide points at the spirit tile and the
// single button.

#include "game/view/control/DialogView.h"

class GridTileItem;
class ItemLabel;
namespace ce {
class CEButton;
class CECheckBox;
class CEProgress;
class CEStarLevel;
}  // namespace ce

class StrengthenView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(StrengthenView)
    bool init() override;

    ce::CEStarLevel* getStarLevel() const { return starLevel_; }
    ce::CEProgress* getStrProgress() const { return strProgress_; }
    ItemLabel* getAttackIL() const { return attackIL_; }
    ItemLabel* getDefenseIL() const { return defenseIL_; }
    ItemLabel* getHpIL() const { return hpIL_; }
    ItemLabel* getPreAttackIL() const { return preAttackIL_; }
    ItemLabel* getPreDefenseIL() const { return preDefenseIL_; }
    ItemLabel* getPreHpIL() const { return preHpIL_; }
    GridTileItem* getSpiritItem() const { return spiritItem_; }
    ItemLabel* getSucessRateIL() const { return sucessRateIL_; }
    ItemLabel* getSpriteValueIL() const { return spriteValueIL_; }
    ItemLabel* getMoneyIL() const { return moneyIL_; }
    ce::CECheckBox* getGuaranteeOption() const { return guaranteeOption_; }
    ce::CECheckBox* getEnhanceOption() const { return enhanceOption_; }
    ce::CEButton* getContinuBtn() const { return continuBtn_; }
    ce::CEButton* getSingleBtn() const { return singleBtn_; }

private:
    // Children.
    ce::CEStarLevel* starLevel_ = nullptr;
    ce::CEProgress* strProgress_ = nullptr;
    ItemLabel* attackIL_ = nullptr;
    ItemLabel* defenseIL_ = nullptr;
    ItemLabel* hpIL_ = nullptr;
    ItemLabel* preAttackIL_ = nullptr;
    ItemLabel* preDefenseIL_ = nullptr;
    ItemLabel* preHpIL_ = nullptr;
    GridTileItem* spiritItem_ = nullptr;
    ItemLabel* sucessRateIL_ = nullptr;
    ItemLabel* spriteValueIL_ = nullptr;
    ItemLabel* moneyIL_ = nullptr;
    ce::CECheckBox* guaranteeOption_ = nullptr;
    ce::CECheckBox* enhanceOption_ = nullptr;
    ce::CEButton* continuBtn_ = nullptr;
    ce::CEButton* singleBtn_ = nullptr;
};
