#pragma once
// The market's search tab, 210 x 256: a search box with its button at the top (in
// the searched state a rich-text line with the name and the return button in their
// place), the offer table in its frame, and the player's money and gold below.
//
//   search box 120 x 18 and search label (13, 227) left middle; search and return
//   button (195, 227) right middle
//   frame 188 x 186, table 178 x 182, both centred at (105, 123)
//   money icon (13, 16), amount 66 x 15 (31, 16); gold icon (108, 16), amount (126, 16)

#include "engine/control/EditBox.h"
#include "game/view/control/DialogView.h"

class ItemLabel;
class RTLabel;
namespace ce {
class CEButton;
class CETableView;
}  // namespace ce

class MTradeView : public DialogViewM, public engine::EditBoxDelegate {
public:
    ENGINE_CREATE_FUNC(MTradeView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CEButton* getSearchBtn() const { return searchBtn_; }
    virtual ce::CEButton* getReturnBtn() const { return returnBtn_; }
    virtual RTLabel* getSearchRTL() const { return searchRTL_; }
    virtual engine::EditBox* getEditBox() const { return editBox_; }
    virtual ItemLabel* getMoneyIL() const { return moneyIL_; }
    virtual ItemLabel* getGoldIL() const { return goldIL_; }

    // Placing the box again makes it lay itself out afresh.
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox*) override {}

private:
    // Children.
    ce::CETableView* tableView_ = nullptr;
    ce::CEButton* searchBtn_ = nullptr;
    ce::CEButton* returnBtn_ = nullptr;
    RTLabel* searchRTL_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    ItemLabel* moneyIL_ = nullptr;
    ItemLabel* goldIL_ = nullptr;
};
