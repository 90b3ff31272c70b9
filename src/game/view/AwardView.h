#pragma once
// The view of the award dialog: a centred, modal 360 x 210 panel taking touches at
// -210, with its title, a caption, a framed scroll view (260 x 137) that the
// controller fills with the award's lines and item grid, and the confirm button.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeScrollView;
}  // namespace ce

class AwardView : public DialogViewL {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;

    ENGINE_CREATE_FUNC(AwardView)
    bool init() override;

    virtual ce::CEButton* getSureBtn() const { return sureBtn_; }
    virtual ce::CENodeScrollView* getNodeScrollView() const { return nodeScrollView_; }
    // The title; the opening screen may give it its own text.
    virtual ce::CELabelTTFStroke* getAwardTL() const { return awardTL_; }

private:
    ce::CEButton* sureBtn_ = nullptr;  // children
    ce::CENodeScrollView* nodeScrollView_ = nullptr;
    ce::CELabelTTFStroke* awardTL_ = nullptr;
};
