#pragma once
// The main screen's heads-up display, a panel of its own size: in its smallest
// form the window-sized layer that its controller shows and hides, with the mail
// button of the remind row at (6, 46), which animates while mail is unread. Menus,
// header, team panel and the other buttons join it with the main screen.

#include "game/view/control/DialogView.h"

namespace ce {
class CEToggleBtnWithItem;
}
class MainUISmallBtn;

class MainUIView : public DialogView {
public:
    ENGINE_CREATE_FUNC(MainUIView)
    bool init() override;

    // A child; none when its frames are missing.
    virtual MainUISmallBtn* getMailSmallBtn() const { return mailSmallBtn_; }
    // The task and team panel; none until it joins the display.
    ce::CEToggleBtnWithItem* getGroupView() const { return groupView_; }
    // The header (the character's head), the mall and the mercenary buttons, at
    // which the guide points; none until they join the display.
    engine::Node* getHeaderBtn() const { return nullptr; }
    engine::Node* getMallBtn() const { return nullptr; }
    engine::Node* getMercenaryBtn() const { return nullptr; }

private:
    MainUISmallBtn* mailSmallBtn_ = nullptr;
    ce::CEToggleBtnWithItem* groupView_ = nullptr;
};
