/*
 * Sets up a fixed frame and button in init, then swaps the scrolling column between them as the
 * content changes. Both setters build a fresh column from the same style and pass it to
 * replaceColumn, which keeps at most one column in the view. Until the first setter call there is
 * no column and getScrollView returns null.
 */
#include "game/view/DailyTaskDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/TaskColumn.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

// The frame uses the same centre: it is 202 high and spans y 34 to 236, the column 198 high and
// spans 36 to 234, so 2 points of frame show above and below.
const TaskColumnStyle kColumn = {
    196, engine::Size(196, 198), engine::Point(105, 135),
    {"", "V_DAILYTASKDETAIL_001", "V_DAILYTASKDETAIL_002", "V_DAILYTASKDETAIL_003"}};
const engine::Rgb kTargetColour{255, 102, 102};

}  // namespace

bool DailyTaskDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(196, 202));
        EngineUtil::addChildToParent(frame, this, kColumn.centre, control_parts::kCentre);
    }
    button_ = ce::createDisableBtnWithString(LOC_TEXT("BTN_002"));
    if (!button_) return false;
    button_->setEnabled(false);
    EngineUtil::addChildToParent(button_, this, engine::Point(105, 18), control_parts::kCentre);
    return true;
}

void DailyTaskDetailView::setTaskwithContent(const std::string& description, const std::string& target,
                                             const std::string& awardText, GridTile* grid) {
    replaceColumn(task_column::create(kColumn, description, target, awardText, nullptr, grid, kTargetColour));
}

void DailyTaskDetailView::setDescription(const std::string& description) {
    replaceColumn(task_column::createDescription(kColumn, description));
}

// The old column goes first, or the two would overlap. A null column is stored as well, so
// scrollView_ does not keep pointing at the removed one.
void DailyTaskDetailView::replaceColumn(ce::CENodeScrollView* column) {
    if (scrollView_) scrollView_->removeFromParentAndCleanup(true);
    scrollView_ = column;
    if (scrollView_) addChild(scrollView_);
}
