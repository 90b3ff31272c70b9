#pragma once
// The view of the mail inbox: a whole panel (420 x 256) with the framed table of
// inbox lines (392 x 200, frame 402 x 204, both centred at (210, 138)) and, under
// it, the button that writes to the game master (left) and the one that writes a
// mail (right). The controller is the table's data source and delegate. Every touch
// on the panel is its own.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CETableView;
}  // namespace ce

class MailListView : public DialogViewL {
public:
    static constexpr float kRowWidth = 392;
    static constexpr float kRowHeight = 30;

    ENGINE_CREATE_FUNC(MailListView)
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CEButton* getWriteMailBtn() const { return writeMailBtn_; }
    virtual ce::CEButton* getContactGMBtn() const { return contactGMBtn_; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ce::CEButton* writeMailBtn_ = nullptr;
    ce::CEButton* contactGMBtn_ = nullptr;
};
