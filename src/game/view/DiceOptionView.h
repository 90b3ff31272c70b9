#pragma once
// The view of the dice game's option list: a half page (210 x 256). The table of
// the five options (178 x 160, centred at (105, 156)) above the player's purse: the
// money, gold and token amounts on the left, brew and nectar on the right, each
// beside its icon. The controller is the table's data source and delegate.
//
//   icons "icon_money.png", "icon_gold.png", "icon_token.png" at (14, 60), (14, 38),
//   (14, 16); their amounts 66 x 16 at (32, ...); "icon_brew.png", "icon_nectar.png"
//   at (108, 60), (108, 38), their amounts at (125, ...); all by their left middle

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CETableView;
}

class DiceOptionView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(DiceOptionView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ItemLabel* getMoneyIL() const { return moneyIL_; }
    virtual ItemLabel* getGoldIL() const { return goldIL_; }
    virtual ItemLabel* getTokenIL() const { return tokenIL_; }
    virtual ItemLabel* getBrewIL() const { return brewIL_; }
    virtual ItemLabel* getNectarIL() const { return nectarIL_; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ItemLabel* moneyIL_ = nullptr;
    ItemLabel* goldIL_ = nullptr;
    ItemLabel* tokenIL_ = nullptr;
    ItemLabel* brewIL_ = nullptr;
    ItemLabel* nectarIL_ = nullptr;
};
