#pragma once
// The main screen's heads-up display, a panel of its own size: in its smallest
// form the window-sized layer that its controller shows and hides. Menus, header,
// team panel and buttons join it with the main screen.

#include "game/view/control/DialogView.h"

namespace ce {
class CEToggleBtnWithItem;
}

class MainUIView : public DialogView {
public:
    ENGINE_CREATE_FUNC(MainUIView)

    // The task and team panel; none until it joins the display.
    ce::CEToggleBtnWithItem* getGroupView() const { return groupView_; }

private:
    ce::CEToggleBtnWithItem* groupView_ = nullptr;
};
