// The treasure-dig tutorial of the guide. The map layer reports the dig's events
// (start, hint, chest, cancel, failure), the mask reports touches inside its hole
// and auto-play the end of a walk; each event meets the sub-step the tutorial has
// reached, which decides what the mask shows next:
//
//   0 dig button -> 3 cell (5, 58) -> 5 dig button -> 8 cell (4, 47) ->
//   10 dig button -> 13 cell (6, 47) -> 15 dig button -> the chest ends it.
//
// Sub-steps between them hide the hole with touches blocked, so that only the
// alerts above the mask take touches while the dig or the walk runs.

#include "ces/CEButton/CEToggleBtn.h"
#include "game/controller/ChatController.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/SessionNodes.h"
#include "session/ZQAI.h"
#include "session/ZQMaskView.h"

using engine::Point;

namespace {

constexpr int kEventEnd = -1;
constexpr int kEventFound = 9;

const Point kFirstCell(5, 58);
const Point kSecondCell(4, 47);
const Point kThirdCell(6, 47);
const Point kNoCell(0, 0);

void foldTaskList() {
    if (ce::CEToggleBtnWithItem* groups = session_nodes::hudGroupView()) groups->doShowListView(false);
}

void hideHole() {
    if (ZQMaskView* mask = ViewManager::getInstance()->getMaskView()) mask->doHideTouchAndTip(true);
}

void setMaskDirection(int direction) {
    if (ZQMaskView* mask = ViewManager::getInstance()->getMaskView()) mask->setDirection(direction);
}

void pointAtDigButton(ZQAI* ai) {
    MultiLayerScene* scene = MultiLayerScene::instance();
    if (!scene) return;
    setMaskDirection(ZQMaskView::kDirectionLeft);
    ai->mask_SetView(scene->mask_doTreasuerButton(), LOC_TEXT("U_ZQAI_039"), true, LOC_TEXT("U_ZQAI_001"));
}

void pointAtCell(ZQAI* ai, const Point& cell) {
    GameLayer* layer = session_nodes::mapLayer();
    if (!layer) return;
    const engine::Rect rect = layer->mask_doGetPositionByPoint(cell);
    ai->setTreasureCell(cell);
    setMaskDirection(ZQMaskView::kDirectionRight);
    ai->mask_SetView(rect, LOC_TEXT("U_ZQAI_040"), true, "");
}

// The tutorial's cell for a sub-step: where the mask points from it on, until the
// next dig starts; none between.
bool tutorialCell(int subStep, Point& cell) {
    if (subStep >= 4 && subStep <= 7) cell = kFirstCell;
    else if (subStep >= 9 && subStep <= 12) cell = kSecondCell;
    else if (subStep == 14 || subStep == 15) cell = kThirdCell;
    else return false;
    return true;
}

}  // namespace

void ZQAI::maskCall_TreasureStep(int event) {
    guideStep("maskCall_TreasureStep", event);
    if (StepType != kTreasureTutorial) return;
    // The exit also returns the sub-step and the cell to 0.
    if (event == kEventEnd || event == kEventFound) {
        ai_Exit();
        return;
    }
    switch (TreasureSubStep) {
        case 0:
            treasureCell_ = kNoCell;
            foldTaskList();
            if (ChatController* chat = ViewManager::getInstance()->cachedChatController()) chat->hideView();
            pointAtDigButton(this);
            break;
        case 1: case 4: case 6: case 7: case 9: case 11: case 12: case 14:
            hideHole();
            break;
        case 3: pointAtCell(this, kFirstCell); break;
        case 5: case 10: pointAtDigButton(this); break;
        case 8: pointAtCell(this, kSecondCell); break;
        case 13: pointAtCell(this, kThirdCell); break;
        case 15:
            foldTaskList();
            pointAtDigButton(this);
            break;
        default: break;
    }
    if (event == kTreasureTouchInHole) hideHole();
    ++TreasureSubStep;
}

Point ZQAI::maskCall_TreasurePoint() {
    if (StepType != kTreasureTutorial) return kNoCell;
    Point chosen;
    if (!tutorialCell(TreasureSubStep, chosen)) return treasureCell_;
    if (treasureCell_.x != chosen.x && treasureCell_.y != chosen.y) treasureCell_ = chosen;
    return treasureCell_;
}
