/*
 * Assembles the mercenary list page from the shared control parts and leaves the table, summary
 * line and button to be filled through the getters.
 */
#include "game/view/MyMercenaryView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Size kFrameSize(188, 208);
const engine::Size kTableSize(184, 204);
// The height of the table's centre: the 208 high frame reaches from 31 to 239.
constexpr float kTableMiddle = 135;

}  // namespace

bool MyMercenaryView::init() {
    if (!DialogViewM::init()) return false;
    tableView_ = control_parts::addFramedTable(this, kFrameSize, kTableSize, kTableMiddle, "MyMercenaryView");
    totalInfoRTL_ = control_parts::addRichLabel(this, engine::Point(14, 14), control_parts::kLeftMiddle);
    upGradeVIPBtn_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_106"));
    if (upGradeVIPBtn_) {
        EngineUtil::addChildToParent(upGradeVIPBtn_, this, engine::Point(198, 16), control_parts::kRightMiddle);
    } else {
        engine::warn("MyMercenaryView: no VIP button");
    }
    // The button is not asked for here, so a page that was built can still return null from
    // getUpGradeVIPBtn.
    return tableView_ && totalInfoRTL_;
}
