#pragma once
// The view of the instance list: a half page (210 x 256). Along the top the title
// "V_INSTANCE_001" at (12, 225), the fitness bar (orange, 98 long, "%d/%d") at
// (38, 225) and the buy button "BTN_046" at (140, 225), all from their left middle;
// below, a frame (188 x 200 at (105, 108)) round the table of points (178 x 192 at
// (105, 110)), whose data source and delegate are the list's controller.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CEProgress;
class CETableView;
}  // namespace ce

class InstanceView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(InstanceView)
    bool init() override;

    virtual ce::CEProgress* getFitnessBar() const { return fitnessBar_; }
    virtual ce::CEButton* getBuyFitnessButton() const { return buyFitnessButton_; }
    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CEProgress* fitnessBar_ = nullptr;  // children
    ce::CEButton* buyFitnessButton_ = nullptr;
    ce::CETableView* tableView_ = nullptr;
};
