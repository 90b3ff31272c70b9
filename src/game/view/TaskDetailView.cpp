/*
 * Shows one task at a time: a fixed frame and three hidden buttons made by init, plus a scrolling
 * column that is rebuilt for each task. setTaskwithContent replaces the column but leaves the
 * buttons as they are, while doClearView hides the buttons and drops the column. Both go through
 * removeColumn, so at most one column is attached.
 */
#include "game/view/TaskDetailView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/TaskColumn.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Point kCentre(0.5f, 0.5f);
// The three buttons share this place and would overlap, so only one should be made visible at a
// time.
const engine::Point kButtonPlace(108, 18);
const TaskColumnStyle kColumn = {
    196, engine::Size(196, 198), engine::Point(105, 135),
    {"V_TASKDETAIL_001", "V_TASKDETAIL_002", "V_TASKDETAIL_003", "V_TASKDETAIL_004"}};

ce::CEButton* addHiddenButton(engine::Node* parent, const char* title) {
    ce::CEButton* button = ce::createOptimizeBtnWithString(LOC_TEXT(title));
    if (!button) return nullptr;
    button->setVisible(false);
    EngineUtil::addChildToParent(button, parent, kButtonPlace, kCentre);
    return button;
}

}  // namespace

bool TaskDetailView::init() {
    if (!DialogViewM::init()) return false;
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(196, 202));
        EngineUtil::addChildToParent(frame, this, kColumn.centre, kCentre);
    }
    autoCompleteBtn_ = addHiddenButton(this, "BTN_067");
    stopTaskBtn_ = addHiddenButton(this, "BTN_068");
    awardBtn_ = addHiddenButton(this, "BTN_002");
    return autoCompleteBtn_ && stopTaskBtn_ && awardBtn_;
}

void TaskDetailView::setTaskwithContent(const std::string& description, const std::string& target,
                                        const std::string& fixedText, GridTile* optionalTiles, GridTile* fixedTiles,
                                        const engine::Rgb& targetColour) {
    // The old column goes first; if the new one can't be created, the page stays empty and
    // scrollView_ null.
    removeColumn();
    scrollView_ = task_column::create(kColumn, description, target, fixedText, optionalTiles, fixedTiles, targetColour);
    if (scrollView_) addChild(scrollView_);
}

void TaskDetailView::doClearView() {
    for (ce::CEButton* button : {autoCompleteBtn_, awardBtn_, stopTaskBtn_}) {
        // The test matters after an init that failed before or while creating the buttons.
        if (button) button->setVisible(false);
    }
    removeColumn();
}

void TaskDetailView::removeColumn() {
    if (!scrollView_) return;
    scrollView_->removeFromParentAndCleanup(true);
    // The pointer is cleared because the removed column may already be destroyed; a second call
    // then returns at once.
    scrollView_ = nullptr;
}
