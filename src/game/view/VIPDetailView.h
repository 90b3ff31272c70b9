#pragma once
// The view of one VIP level's privileges: a half page (210 x 256) with the level's
// title and the privileges as scrolling text in a frame.

#include "game/view/control/DialogView.h"

namespace ce {
class CELabelTTFStroke;
class CETextScrollView;
}

class VIPDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(VIPDetailView)
    bool init() override;

    ce::CELabelTTFStroke* getTitleLabel() const { return title_; }
    ce::CETextScrollView* getTextScrollView() const { return text_; }

private:
    ce::CELabelTTFStroke* title_ = nullptr;  // children
    ce::CETextScrollView* text_ = nullptr;
};
