#pragma once
// The main screen's heads-up display, a panel of its own size: in its smallest
// form the window-sized layer that its controller shows and hides, with the mail
// button of the remind row at (6, 46), which animates while mail is unread, and
// the group view (the task and team panel) at the left edge, open, and the main
// menu at the bottom right. Menus, the
// header, the other buttons and the panel's rows join it with the main screen; until
// then the header and mercenary buttons are places of their size, which the novice
// guide points at, the mercenary button hidden until the guide shows it.

#include "game/view/control/DialogView.h"

namespace ce {
class CEToggleBtnWithItem;
}
class MainMenu;
class MainUISmallBtn;

class MainUIView : public DialogView {
public:
    ENGINE_CREATE_FUNC(MainUIView)
    bool init() override;

    // A child; none when its frames are missing.
    virtual MainUISmallBtn* getMailSmallBtn() const { return mailSmallBtn_; }
    // The task and team panel (its list a MainUIGroup); a child.
    ce::CEToggleBtnWithItem* getGroupView() const { return groupView_; }
    // The places of the header button (top left) and the mercenary button; children.
    engine::Node* getHeaderBtn() const { return headerBtn_; }
    engine::Node* getMercenaryBtn() const { return mercenaryBtn_; }
    // The main menu at the bottom right; a child.
    MainMenu* getMainMenu() const { return mainMenu_; }
    // The mall button; none until it joins the display.
    engine::Node* getMallBtn() const { return nullptr; }

private:
    engine::Node* headerBtn_ = nullptr;
    engine::Node* mercenaryBtn_ = nullptr;
    MainMenu* mainMenu_ = nullptr;
    MainUISmallBtn* mailSmallBtn_ = nullptr;
    ce::CEToggleBtnWithItem* groupView_ = nullptr;
};
