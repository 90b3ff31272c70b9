/*
 * Builds a row with an empty rich text and a draw button; the prize grid is supplied later through
 * setArticleGT and may be replaced whenever the row is reused.
 */
#include "game/view/TopupBonusViewCell.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using namespace control_parts;

namespace {

const engine::Size kCellSize(392, 70);
constexpr float kButtonMoveDistance = 10;

}  // namespace

bool TopupBonusViewCell::init() {
    if (!initWithFrameName("item_bg_006_normal.png", "", kCellSize)) return false;
    info_ = addRichLabel(this, engine::Point(5, 48), kBottomLeft);
    drawBtn_ = ce::createOptimizeDisableAndBadgeShortBtnWithString(LOC_TEXT("BTN_020"));
    if (!info_ || !drawBtn_) return false;
    // The button lies inside a scrolling table, so its touch handling is set up for that here.
    drawBtn_->setEnableJudgeTouchInScrollView(true);
    drawBtn_->setEnableMoveDistance(kButtonMoveDistance);
    EngineUtil::addChildToParent(drawBtn_, this, engine::Point(378, 26), kRightMiddle);
    return true;
}

void TopupBonusViewCell::setArticleGT(GridTile* grid) {
    // Setting the same grid again must stop here: taking it off the row could drop its last
    // reference before it is added back.
    if (grid == articleGrid_) return;
    if (articleGrid_) articleGrid_->removeFromParent();
    articleGrid_ = grid;
    if (!grid) return;
    grid->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(grid, this, engine::Point(12, 26), kLeftMiddle);
}
