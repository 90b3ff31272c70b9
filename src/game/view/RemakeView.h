#pragma once
// The view of the equipment remake dialog: a half page (210 x 256). Two headings,
// a framed table (180 x 96), the money cost and the gold-and-token cost with their
// icons, the line of today's remakes and the remake button.

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CEButton;
class CETableView;
}  // namespace ce
namespace engine {
class TtfLabel;
}

class RemakeView : public DialogViewM {
public:
    static constexpr float kRowWidth = 180;
    static constexpr float kRowHeight = 20;

    ENGINE_CREATE_FUNC(RemakeView)
    bool init() override;

    ce::CETableView* getTableView() const { return tableView_; }
    ItemLabel* getMoneyIL() const { return moneyIL_; }
    ItemLabel* getGTIL() const { return gtIL_; }
    engine::TtfLabel* getRemakeTimesTL() const { return remakeTimesTL_; }
    ce::CEButton* getRemakeBtn() const { return remakeBtn_; }

private:
    // Children.
    ce::CETableView* tableView_ = nullptr;
    ItemLabel* moneyIL_ = nullptr;
    ItemLabel* gtIL_ = nullptr;
    engine::TtfLabel* remakeTimesTL_ = nullptr;
    ce::CEButton* remakeBtn_ = nullptr;
};
