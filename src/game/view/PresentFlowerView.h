#pragma once
// The view of giving flowers: a centred, modal 360 x 210 panel taking touches at
// -210, with the heading, the description, a frame holding the three offers (a
// check box each, with its cost line in gold beside it) and the cancel and present
// buttons. Each check box carries "<option id>:<cost in gold>" as its user object.

#include "game/view/control/DialogView.h"

class RTLabel;
namespace ce {
class CEButton;
class CECheckBox;
}  // namespace ce

class PresentFlowerView : public DialogViewL {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;

    ENGINE_CREATE_FUNC(PresentFlowerView)
    bool init() override;

    virtual ce::CECheckBox* getOption1() const { return options_[0]; }
    virtual ce::CECheckBox* getOption2() const { return options_[1]; }
    virtual ce::CECheckBox* getOption3() const { return options_[2]; }
    virtual RTLabel* getDesc1Label() const { return descLabels_[0]; }
    virtual RTLabel* getDesc2Label() const { return descLabels_[1]; }
    virtual RTLabel* getDesc3Label() const { return descLabels_[2]; }
    virtual ce::CEButton* getCancelButton() const { return cancelButton_; }
    virtual ce::CEButton* getPresentButton() const { return presentButton_; }

private:
    ce::CECheckBox* options_[3] = {};  // children
    RTLabel* descLabels_[3] = {};
    ce::CEButton* cancelButton_ = nullptr;
    ce::CEButton* presentButton_ = nullptr;
};
