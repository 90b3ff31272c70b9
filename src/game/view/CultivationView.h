#pragma once
// The view of the cultivation list: a half page (210 x 256). At the top a band with
// the party's cooldown line and the button that ends it for gold (disabled until a
// running cooldown enables it); the four attribute rows of the selected figure in
// the middle (178 x 150, rows 168 x 36); the role bar of the party at the bottom.

#include "game/view/control/DialogView.h"

class RoleBar;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CETableView;
}  // namespace ce

class CultivationView : public DialogViewM {
public:
    static constexpr float kRowWidth = 168;
    static constexpr float kRowHeight = 36;

    ENGINE_CREATE_FUNC(CultivationView)
    bool init() override;

    ce::CELabelTTFStroke* getRemainLabel() const { return remainLabel_; }
    ce::CEButton* getCDButton() const { return cdButton_; }
    ce::CETableView* getTableView() const { return tableView_; }
    RoleBar* getRoleBar() const { return roleBar_; }

private:
    // Children.
    ce::CELabelTTFStroke* remainLabel_ = nullptr;
    ce::CEButton* cdButton_ = nullptr;
    ce::CETableView* tableView_ = nullptr;
    RoleBar* roleBar_ = nullptr;
};
