/*
 * Puts a framed table and one button on a half page. The frame is decoration and may be missing;
 * the table and button are both required, and init fails without them. Rows and button behaviour
 * come from outside.
 */
#include "game/view/FightGroupView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using engine::Point;
using engine::Size;

namespace {
// Shared by frame and table so that they stay concentric: 188 x 210 around 178 x 206 leaves a
// border of 5 at the sides and 2 above and below.
const Point kTableCentre{105, 135};
}  // namespace

bool FightGroupView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(Size(188, 210));
        EngineUtil::addChildToParent(frame, this, kTableCentre, kCentre);
    }
    tableView_ = ce::CETableView::create(Size(178, 206));
    dismissBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_074"));
    if (!tableView_ || !dismissBtn_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kTableCentre, kCentre);
    EngineUtil::addChildToParent(dismissBtn_, this, Point(105, 17), kCentre);
    return true;
}
