#pragma once
// The right page (210 x 256) of the check-in screen: the title over a framed text
// that names the reward of the day touched on the calendar.

#include "game/view/control/DialogView.h"

namespace ce {
class CETextScrollView;
}

class CheckInDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(CheckInDetailView)
    bool init() override;

    virtual ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }

private:
    ce::CETextScrollView* textScrollView_ = nullptr;  // a child
};
