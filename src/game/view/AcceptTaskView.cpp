/*
 * Lays out the dialog in which a task is accepted or its award received: a title, a frame, two
 * buttons and a scrolling column of texts and tiles. init builds the fixed parts;
 * setTaskwithContent may then run repeatedly and exchanges only the column.
 */
#include "game/view/AcceptTaskView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "game/view/control/TaskColumn.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Point kCentre(0.5f, 0.5f);
const engine::Point kButtonPlace(180, 18);
const TaskColumnStyle kColumn = {
    336, engine::Size(336, 136), engine::Point(180, 105),
    {"V_ACCEPTTASK_001", "V_ACCEPTTASK_002", "V_ACCEPTTASK_003", "V_ACCEPTTASK_004"}};

ce::CEButton* addHiddenButton(engine::Node* parent, const char* title) {
    ce::CEButton* button = ce::createBtnWithString(LOC_TEXT(title));
    if (!button) return nullptr;
    // Both buttons share kButtonPlace, so they start hidden; showing both at once would stack
    // them.
    button->setVisible(false);
    EngineUtil::addChildToParent(button, parent, kButtonPlace, kCentre);
    return button;
}

}  // namespace

bool AcceptTaskView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    setContentSize(engine::Size(kWidth, kHeight));

    acceptTL_ = GameUtil::createStrokeLabel(LOC_TEXT("V_ACCEPTTASK_005"), 14, engine::Rgb(200, 250, 250), "Arial");
    if (!acceptTL_) return false;
    EngineUtil::addChildToParent(acceptTL_, this, engine::Point(180, 187), kCentre);
    // The dialog still opens without its frame, whereas a missing title or button fails init. The
    // frame is 140 high around y 105, so it spans 35 to 175, between the buttons at 18 and the
    // title at 187.
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(336, 140));
        EngineUtil::addChildToParent(frame, this, kColumn.centre, kCentre);
    }
    acceptTaskBtn_ = addHiddenButton(this, "BTN_001");
    receiveAwardBtn_ = addHiddenButton(this, "BTN_002");
    return acceptTaskBtn_ && receiveAwardBtn_;
}

void AcceptTaskView::setTaskwithContent(const std::string& description, const std::string& target,
                                        const std::string& fixedText, GridTile* optionalTiles, GridTile* fixedTiles,
                                        const engine::Rgb& targetColour) {
    // The old column leaves before its pointer is overwritten, or it would stay in the dialog
    // beside the new one. When create gives none, the pointer is null and the next call removes
    // nothing.
    if (scrollView_) scrollView_->removeFromParentAndCleanup(true);
    scrollView_ = task_column::create(kColumn, description, target, fixedText, optionalTiles, fixedTiles, targetColour);
    if (scrollView_) addChild(scrollView_);
}
