/*
 * Builds the fixed parts of the screen and leaves the accordion without sections and the table
 * without a data source; both are reached through the getters afterwards. A missing accordion,
 * table or points label makes init fail, while a missing bar or frame picture leaves a gap and
 * nothing more.
 */
#include "game/view/AchievementView.h"

#include <string>
#include <vector>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETabScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {

constexpr float kHeaderSize = 11;
constexpr float kHeaderY = 230;
const engine::Rgb kBarColour{40, 210, 60};
const engine::Size kAccordionSize(100, 206);
const engine::Size kSectionButtonSize(100, 32);
const engine::Point kAccordionCentre(60, 115);
// Frame and table share a centre, so the frame shows 5 points beside the table on the left and
// right and 2 above and below.
const engine::Size kFrameSize(296, 208);
const engine::Size kTableSize(286, 204);
const engine::Point kTableCentre(265, 115);

}  // namespace

bool AchievementView::init() {
    if (!DialogViewL::init()) return false;
    addLabel(this, LOC_TEXT("V_ACHIEVEMENT_001"), kHeaderSize, kCaption, engine::Point(14, kHeaderY), kLeftMiddle);
    pointTL_ = addLabel(this, "", kHeaderSize, kWhite, engine::Point(63, kHeaderY), kLeftMiddle);
    addLabel(this, LOC_TEXT("V_ACHIEVEMENT_002"), kHeaderSize, kCaption, engine::Point(125, kHeaderY), kLeftMiddle);
    if (!pointTL_) return false;
    // Without its bar pictures the share shows nowhere; the screen stands all the same.
    bar_ = ce::createProgressWithColor(kBarColour);
    if (bar_) {
        bar_->setTotalLength(kProgressLength);
        EngineUtil::addChildToParent(bar_, this, engine::Point(163, kHeaderY), kLeftMiddle);
    }

    // The title list is empty at this point, so no section exists until titles are supplied later.
    tabScrollView_ = ce::CETabScrollView::createWithTitles(kAccordionSize, kSectionButtonSize, "item_bg_005_normal.png",
                                                           "item_bg_005_hl.png", "", "", std::vector<std::string>());
    if (!tabScrollView_) return false;
    // With the anchor in force, the centre anchor puts the middle of the accordion on the given
    // point: it spans x 10 to 110 and y 12 to 218.
    tabScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tabScrollView_, this, kAccordionCentre, kCentre);

    // Added before the table, so that the table's rows are drawn over it.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kTableCentre, kCentre);
    }
    tableView_ = ce::CETableView::create(kTableSize);
    if (!tableView_) return false;
    tableView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(tableView_, this, kTableCentre, kCentre);
    return true;
}
