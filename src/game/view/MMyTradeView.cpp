/*
 * Builds the own-offers page: a count label at the bottom and a framed table above it. The label
 * starts empty and the table without rows, both to be filled through the getters. init() fails
 * without either, so after success neither getter returns null.
 */
#include "game/view/MMyTradeView.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"

using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const Point kListCentre(105, 130);
// About y 130 the frame reaches down to 25, which keeps it clear of the count that starts at 8.
// The table is 10 narrower and 4 lower, so the border shows.
const engine::Size kFrameSize(188, 210);
const engine::Size kTableSize(178, 206);
const engine::Rgb kCountColour{255, 215, 0};
constexpr float kCountSize = 9;

}  // namespace

bool MMyTradeView::init() {
    if (!DialogViewM::init()) return false;
    totalTL_ = control_parts::addLabel(this, "", kCountSize, kCountColour, Point(15, 8), control_parts::kBottomLeft);
    if (!totalTL_) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kListCentre, control_parts::kCentre);
    } else {
        engine::warn("MMyTradeView: no frame %s", kFrame);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    EngineUtil::addChildToParent(tableView_, this, kListCentre, control_parts::kCentre);
    return true;
}
