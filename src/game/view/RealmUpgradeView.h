#pragma once
// The view of the realm upgrade notice: a centred, modal 360 x 210 panel taking
// touches at -210, with its title (14 pt at (180, 187)), a frame (336 x 140) with
// the realm's text (321 x 136, 10 pt white, a band of 5 above) and the sure button
// "BTN_006" closing it. The detail button "BTN_054" is made but not placed.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CETextScrollView;
}  // namespace ce

class RealmUpgradeView : public DialogViewL {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;

    ~RealmUpgradeView() override;
    ENGINE_CREATE_FUNC(RealmUpgradeView)
    bool init() override;

    virtual ce::CEButton* getSureBtn() const { return sureBtn_; }
    // Not on the dialog; its touch does nothing.
    virtual ce::CEButton* getCheckDetailBtn() const { return checkDetailBtn_; }
    virtual ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }
    virtual ce::CELabelTTFStroke* getRealmUpgradeTL() const { return realmUpgradeTL_; }

private:
    ce::CEButton* sureBtn_ = nullptr;  // children
    ce::CEButton* checkDetailBtn_ = nullptr;  // retained, not placed
    ce::CETextScrollView* textScrollView_ = nullptr;
    ce::CELabelTTFStroke* realmUpgradeTL_ = nullptr;
};
