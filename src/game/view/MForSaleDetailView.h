#pragma once
// The view of putting one article on the market, 210 x 256: the article's detail in
// its frame, the numeric price box, the currency choice (a selected gold check box
// with its icon; the money check box and icon share its place, hidden), a note and
// the sale button.
//
//   frame 180 x 150, detail 170 x 146 (top padding 5), both centred at (105, 163)
//   price caption (12, 73), price box 135 x 19 (62, 74), check boxes (62, 52),
//   icons (84, 51), all left middle; note (105, 34), sale button (105, 16), centred

#include "engine/control/EditBox.h"
#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CECheckBox;
class CENodeScrollView;
}  // namespace ce

class MForSaleDetailView : public DialogViewM, public engine::EditBoxDelegate {
public:
    ENGINE_CREATE_FUNC(MForSaleDetailView)
    bool init() override;

    virtual ce::CENodeScrollView* getNodeScrollView() const { return nodeScrollView_; }
    virtual ce::CEButton* getSaleBtn() const { return saleBtn_; }
    virtual engine::EditBox* getEditBox() const { return editBox_; }
    virtual ce::CECheckBox* getMoneyCheckBox() const { return moneyCheckBox_; }
    virtual ce::CECheckBox* getGoldCheckBox() const { return goldCheckBox_; }

    // Placing the box again makes it lay itself out afresh.
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox*) override {}

private:
    // Children.
    ce::CENodeScrollView* nodeScrollView_ = nullptr;
    ce::CEButton* saleBtn_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    ce::CECheckBox* moneyCheckBox_ = nullptr;
    ce::CECheckBox* goldCheckBox_ = nullptr;
};
