/*
 * Lays a frame and, over it, the event table around one shared point; the frame may be missing,
 * the table may not.
 */
#include "game/view/OnlineEventView.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

namespace {

// A position in the panel, unlike control_parts::kCentre, the anchor, which is therefore written
// with its namespace below.
const engine::Point kCentre(210, 125);

}  // namespace

bool OnlineEventView::init() {
    if (!DialogViewL::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(402, 226));
        EngineUtil::addChildToParent(frame, this, kCentre, control_parts::kCentre);
    }
    tableView_ = ce::CETableView::create(engine::Size(392, 222));
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kCentre, control_parts::kCentre);
    return true;
}
