#pragma once
// The view of the mercenary feature dialog: a half page (210 x 256) with the text
// view of a mercenary's description (164 x 162, 11 pt white, its top left corner at
// (16, 232)), empty at creation; the opener writes the text.

#include "game/view/control/DialogView.h"

namespace ce {
class CETextScrollView;
}

class MercenaryFeatureView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MercenaryFeatureView)
    bool init() override;

    virtual ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }

private:
    ce::CETextScrollView* textScrollView_ = nullptr;  // a child
};
