#pragma once
// The view of the mercenary detail, a half page (210 x 256): a vertical tab strip
// on the right edge (tags 0 equipment, 1 attributes, 2 skills, 3 description) over
// the background "bg_rect_001.png" (scaled to 0.8 of its height), one panel per tab
// of which one shows at a time, and the action buttons of the mercenary at the foot.
//
//   tab strip (w + 4, h - 36) anchor (1, 1), item space -4
//   background centred at (w / 2 - 10, h / 2 + 14)
//   equipment (12, h - 37) anchor (0, 1); attributes (14, h - 50) anchor (0, 1)
//   skills centred at (w / 2 - 10, h / 2 + 13); description 164 x 172 at
//   (14, h - 28) anchor (0, 1); buttons (w / 2, 48) anchor (0.5, 1)

#include "game/view/control/DialogView.h"

namespace engine {
class Array;
}
namespace ce {
class CETabBar;
class CETextScrollView;
}  // namespace ce
class DVButtons;
class MountedControl;
class OnFightSkillsControl;
class RIControl;

class MercenaryDetailView : public DialogViewM {
public:
    // The tabs, and the panel each shows.
    enum State : int { kEquipment = 0, kAttributes = 1, kSkills = 2, kDescription = 3 };

    ENGINE_CREATE_FUNC(MercenaryDetailView)
    bool init() override;

    // The panels; one whose frames are missing is none.
    virtual ce::CETabBar* getTabBar() const { return tabBar_; }
    virtual MountedControl* getMountedControl() const { return mountedControl_; }
    virtual RIControl* getRIControl() const { return riControl_; }
    virtual OnFightSkillsControl* getOnFightSkillsControl() const { return onFightSkillsControl_; }
    virtual ce::CETextScrollView* getFeatureTextView() const { return featureTextView_; }
    // The button row, none while there is none.
    virtual DVButtons* getButtons() const { return buttons_; }
    // Replaces the row: none for no items (DVButtons::replaceOnPage); the new row.
    DVButtons* setButtons(engine::Array* items);
    // Shows the panel of that tab alone (the equipment panel without a selected
    // slot); another value changes nothing.
    void switchState(int state);
    // Leaving the stage takes the row with it.
    void onExit() override;

private:
    ce::CETabBar* tabBar_ = nullptr;  // children
    MountedControl* mountedControl_ = nullptr;
    RIControl* riControl_ = nullptr;
    OnFightSkillsControl* onFightSkillsControl_ = nullptr;
    ce::CETextScrollView* featureTextView_ = nullptr;
    DVButtons* buttons_ = nullptr;  // a child while there is a row
};
