#include "game/view/MercenaryDrawView.h"

#include "game/view/MercenaryDrawParts.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RIControl.h"
#include "platform/EngineUtil.h"

namespace {

using control_parts::kBottomLeft;
using engine::Point;

// The skill slots of the full form.
constexpr int kSkillsType = 1;

}  // namespace

bool MercenaryDrawView::init() {
    if (!DialogViewL::init()) return false;
    const mercenary_draw_parts::ResultParts parts =
        mercenary_draw_parts::addResultParts(this, "", control_parts::kWhite, "BTN_104");
    drawNameTL_ = parts.drawName;
    continueDrawBtn_ = parts.continueButton;
    returnBtn_ = parts.returnButton;
    gtItem_ = control_parts::addTile(this, Point(28, 178), kBottomLeft);
    nameLabel_ = control_parts::addLabel(this, "", 11, control_parts::kWhite, Point(72, 196), kBottomLeft);
    proLabel_ = control_parts::addLabel(this, "", 11, control_parts::kWhite, Point(72, 180), kBottomLeft);
    riControl_ = RIControl::create();
    if (riControl_) EngineUtil::addChildToParent(riControl_, this, Point(28, 38), kBottomLeft);
    onFightSkillsControl_ = OnFightSkillsControl::createWithType(kSkillsType);
    if (onFightSkillsControl_) {
        EngineUtil::addChildToParent(onFightSkillsControl_, this, Point(390, 45), control_parts::kBottomRight);
    }
    // The attribute panel and the skill slots stand without their pictures' sheet
    // only as far as they can; the page shows the rest.
    return parts.complete() && gtItem_ && nameLabel_ && proLabel_;
}
