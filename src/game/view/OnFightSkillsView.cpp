/*
 * Stacks the title, the skills panel and the role bar on the page's vertical midline. init() stops
 * at the first piece that can't be made, so after a true result both getters return a child of the
 * page, until the setter puts another pointer in the panel's field.
 */
#include "game/view/OnFightSkillsView.h"

#include "game/view/control/ControlParts.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RoleBar.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {
constexpr float kTitleSize = 11;
constexpr float kTitleMiddle = 232;
constexpr float kPanelRaise = 10;
constexpr float kRoleBarBottom = 2;
const Point kBottomMiddle(0.5f, 0);
}  // namespace

bool OnFightSkillsView::init() {
    if (!DialogViewM::init()) return false;
    const float middle = kWidth / 2;
    if (!addLabel(this, LOC_TEXT("V_ONFIGHTSKILL_001"), kTitleSize, kCaption, Point(middle, kTitleMiddle), kCentre)) {
        return false;
    }
    onFightSkillsControl_ = OnFightSkillsControl::createWithType(1);
    if (!onFightSkillsControl_) return false;
    // On a page 256 high this is y 138: half the height, 128, plus the raise of 10.
    EngineUtil::addChildToParent(onFightSkillsControl_, this, Point(middle, kHeight / 2 + kPanelRaise), kCentre);
    roleBar_ = RoleBar::create();
    if (!roleBar_) return false;
    EngineUtil::addChildToParent(roleBar_, this, Point(middle, kRoleBarBottom), kBottomMiddle);
    return true;
}
