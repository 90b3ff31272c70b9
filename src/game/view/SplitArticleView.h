#pragma once
// The view of the split dialog: a modal panel of 260 x 150 that swallows touches
// below priority -210, with the quantity spinner in the middle and the cancel and
// OK buttons under it.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CENumSpinner;
}  // namespace ce

class SplitArticleView : public DialogViewL {
public:
    static constexpr int kTouchPriority = -210;

    ENGINE_CREATE_FUNC(SplitArticleView)
    bool init() override;

    ce::CENumSpinner* getNumSpinner() const { return numSpinner_; }
    ce::CEButton* getSureBtn() const { return sureBtn_; }
    ce::CEButton* getCancelBtn() const { return cancelBtn_; }

private:
    // Children.
    ce::CENumSpinner* numSpinner_ = nullptr;
    ce::CEButton* sureBtn_ = nullptr;
    ce::CEButton* cancelBtn_ = nullptr;
};
