#pragma once
// The view of the single-choice dialog over a list of articles or mercenaries: a half
// page (210 x 256), in its smallest form. Its children join it with the screen; until
// then the controls that the novice guide points at are places of their size.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class SingleSelectView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(SingleSelectView)
    bool init() override;

    // The rows to choose from; empty until the screen fills it.
    ce::CETableView* getSelTableView() const { return selTableView_; }
    // The place of the confirm button.
    engine::Node* getSureBtn() const { return sureBtn_; }

private:
    ce::CETableView* selTableView_ = nullptr;  // a child
    engine::Node* sureBtn_ = nullptr;  // a child
};
