/*
 * Builds the VIP page's fixed layout with its texts empty, leaving the contents to be filled
 * through the getters. init() places the level caption and value, the progress bar, the next-level
 * text and the framed table. The pictures for the bar and frame are optional, but a missing label
 * or table makes init() fail.
 */
#include "game/view/VIPView.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {

const engine::Rgb kProgressColour{40, 210, 60};
const engine::Rgb kNextLevelColour{255, 215, 0};
constexpr float kProgressLength = 180;
const engine::Point kListCentre(105, 100);
const engine::Size kFrameSize(188, 180);
const engine::Size kTableSize(178, 176);

}  // namespace

bool VIPView::init() {
    if (!DialogViewM::init()) return false;
    addLabel(this, LOC_TEXT("V_VIP_001"), 11, kCaption, engine::Point(16, 224), kBottomLeft);
    vipLevel_ = addLabel(this, "", 11, kWhite, engine::Point(85, 224), kBottomLeft);
    // Without its pictures the page still lists the levels.
    vipProgress_ = ce::createProgressWithColor(kProgressColour);
    if (vipProgress_) {
        // The bar is 180 long and centred at x 105, so it spans 15 to 195. The 50 percent is a
        // starting value until a caller sets another.
        vipProgress_->setTotalLength(kProgressLength);
        vipProgress_->setProgressWithPercent(50);
        vipProgress_->ignoreAnchorPointForPosition(false);
        EngineUtil::addChildToParent(vipProgress_, this, engine::Point(105, 217), kCentre);
    }
    nextVipInfo_ = addLabel(this, "", 9, kNextLevelColour, engine::Point(16, 192), kBottomLeft);
    // The frame is added before the table that shares its centre, so it lies behind the rows. It
    // is 10 wider and 4 higher than the table, leaving a margin of 5 at the sides and 2 above and
    // below.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kListCentre, kCentre);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!vipLevel_ || !nextVipInfo_ || !tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kListCentre, kCentre);
    return true;
}
