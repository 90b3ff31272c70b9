/*
 * Sets up the ranking page with its variable texts left empty: the third header and the player's
 * own line are created blank, to be filled through their getters. The first two headers are fixed
 * and not kept, so a failure to make them goes unnoticed, as does a missing frame.
 */
#include "game/view/RankView.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {
constexpr float kHeaderSize = 11;
constexpr float kInfoSize = 9;
const engine::Rgb kInfoColour{255, 215, 0};
const Point kTableCentre(105, 123);
}  // namespace

bool RankView::init() {
    if (!DialogViewM::init()) return false;
    addLabel(this, LOC_TEXT("V_RANK_001"), kHeaderSize, kCaption, Point(17, 225), kBottomLeft);
    addLabel(this, LOC_TEXT("V_RANK_002"), kHeaderSize, kCaption, Point(57, 225), kBottomLeft);
    lastTL_ = addLabel(this, "", kHeaderSize, kCaption, Point(146, 225), kBottomLeft);
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setPreferredSize(engine::Size(188, 200));
        EngineUtil::addChildToParent(frame, this, kTableCentre, kCentre);
    }
    // The height of 196 shows just under nine rows of 22 and leaves 2 of the frame free above and
    // below.
    tableView_ = ce::CETableView::create(engine::Size(kRowWidth, 196));
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kTableCentre, kCentre);
    infoTL_ = addLabel(this, "", kInfoSize, kInfoColour, Point(18, 8), kBottomLeft);
    // Both labels are checked only here, after everything else has been placed.
    return lastTL_ && infoTL_;
}
