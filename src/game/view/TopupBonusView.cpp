/*
 * Puts a frame and an empty table around one shared centre. The frame may be missing, but without
 * the table init fails.
 */
#include "game/view/TopupBonusView.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using namespace control_parts;

namespace {

const engine::Point kListCentre(210, 124);

}  // namespace

bool TopupBonusView::init() {
    if (!DialogViewL::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        // Larger than the 392 x 220 table by 5 at each side and 2 above and below, so the border
        // stays visible around the rows.
        frame->setPreferredSize(engine::Size(402, 224));
        EngineUtil::addChildToParent(frame, this, kListCentre, kCentre);
    }
    tableView_ = ce::CETableView::create(engine::Size(392, 220));
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kListCentre, kCentre);
    return true;
}
