/*
 * Builds the page that holds the table and, separately, the cell that serves as one of its rows.
 * The page only creates and places the table; the cell only creates its tile and empty labels,
 * which are filled through the getters. Both need their parts to succeed, except for the page's
 * frame, whose absence is logged.
 */
#include "game/view/StandbySkillsView.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;
using engine::Point;

namespace {
const char* const kFrame = "bg_rect_001_9scale.png";
// This has to stay above kTableSize, which is computed from it when the file's constants are
// initialised in order: 188 - 10 by 202 - 4 gives 178 x 198, as wide as a row.
const engine::Size kFrameSize(188, 202);
// The table fills the frame but for its border.
const engine::Size kTableSize(kFrameSize.width - 10, kFrameSize.height - 4);
constexpr float kTitleSize = 11;
constexpr float kTitleMiddle = 232;
constexpr float kTableMiddle = 112;

const char* const kRowNormal = "item_bg_005_normal.png";
const char* const kRowTouched = "item_bg_005_hl.png";
constexpr float kRowTextSize = 10;
constexpr float kIconLeft = 8;
constexpr float kTextLeft = 48;
constexpr float kFirstLine = 29;
constexpr float kSecondLine = 11;
constexpr float kInfoRightMargin = 10;
}  // namespace

bool StandbySkillsView::init() {
    if (!DialogViewM::init()) return false;
    // Here kWidth is the page's width; in the cell's init the same name means the row's 178.
    const float middle = kWidth / 2;
    if (!addLabel(this, LOC_TEXT("V_STANDBYSKILL_001"), kTitleSize, kCaption, Point(middle, kTitleMiddle), kCentre)) {
        return false;
    }
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setPreferredSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, Point(middle, kTableMiddle), kCentre);
    } else {
        engine::warn("StandbySkillsView: no frame %s", kFrame);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, Point(middle, kTableMiddle), kCentre);
    return true;
}

bool StandbySkillsViewCell::init() {
    if (!initWithFrameName(kRowNormal, kRowTouched, engine::Size(kWidth, kHeight))) return false;
    iconItem_ = addTile(this, Point(kIconLeft, kHeight / 2), kLeftMiddle);
    nameTL_ = addLabel(this, "", kRowTextSize, kWhite, Point(kTextLeft, kFirstLine), kLeftMiddle);
    levelTL_ = addLabel(this, "", kRowTextSize, kWhite, Point(kTextLeft, kSecondLine), kLeftMiddle);
    // Anchored by its right end at x 178 - 10 = 168, so a longer text grows left, towards the
    // name.
    infoTL_ = addLabel(this, "", kRowTextSize, kSecondary, Point(kWidth - kInfoRightMargin, kFirstLine), kRightMiddle);
    // The tile has to be tested before the call below uses it.
    if (!iconItem_ || !nameTL_ || !levelTL_ || !infoTL_) return false;
    iconItem_->setMarkIsTwinkle(true);
    return true;
}
