// The novice guide's pointer and the hooks of the map, the HUD, the building panel,
// the NPC dialog and the modal screen stack.

#include "Models/model/ActorTaskVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUIView.h"
#include "game/view/control/TMView.h"
#include "game/view/control/UseableArticleTips.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameCityMap.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/SessionNodes.h"
#include "session/ZQAI.h"
#include "session/ZQMaskView.h"
#include "session/ZQPublicCtrl.h"

using session_nodes::hud;
using session_nodes::hudGroupView;

namespace {

// The hole lies this far inside its target on every side.
constexpr float kHoleInset = 2;
// The tracked task is complete from this status on.
constexpr int kTaskCompleteStatus = 3;

// The leading actor's novice value; none without a leading actor.
bool noviceValue(int& value) {
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!actor) return false;
    value = actor->getNovice();
    return true;
}

}  // namespace

bool ZQAI::isNovice() {
    int novice = 0;
    return noviceValue(novice) && novice >= 1;
}

// ---- the pointer

void ZQAI::convertAnchorToPointZero(engine::Node* panel, engine::Node* target, bool block, const std::string& tip,
                                    int direction, float delay) {
    count("convertAnchorToPointZero");
    lastPointing_ = {tip, direction};
    if (getIsBattleView_Open() || getIsWorldMap_Open()) {
        engine::log("\n\nZQAI ---> BattleView Or WorldMap Is Open");
        return;
    }
    if (aperiodicityEvent_ != 0 && !isNovice()) {
        aperiodicityEvent_ = 0;
        return;
    }
    setMask_TipInfo(tip);
    setIsNotTouch(block);
    // Dark and closed to touches until the hole is cut.
    if (ZQMaskView* mask = ViewManager::getInstance()->getMaskView()) {
        mask->doHideTouchAndTip(true);
        mask->setDirection(direction);
    }
    mask_ShowMask(true);
    setConvertView(panel);
    setConvertCtrl(target);
    // A pointing still waiting gives way: this target is measured after its own
    // delay, not at the time the earlier one was due, while its screen may still
    // be sliding in.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unscheduleSelector(SCHEDULE_FN(ZQAI::updateRect), this);
    scheduler->scheduleSelector(SCHEDULE_FN(ZQAI::updateRect), this, 0, 1, delay, false);
}

void ZQAI::updateRect(float) {
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(ZQAI::updateRect), this);
    engine::Node* target = getConvertCtrl();
    const bool covered = getIsBattleView_Open() || getIsWorldMap_Open();
    if (covered || !target || !target->getParent() || !target->isRunning()) {
        // The screen went during the delay, or a battle view or the world map now
        // covers it: a hole over where it stood would block the player for good,
        // so none is cut and touches pass.
        engine::log("ZQAI: the guide's target has left the scene or is covered; no hole is cut");
        setConvertView(nullptr);
        setConvertCtrl(nullptr);
        mask_HidenMask();
        return;
    }
    const engine::Rect world = EngineUtil::getNodeWorldRect(target);
    const engine::Rect hole(world.origin.x + kHoleInset, world.origin.y + kHoleInset,
                            world.size.width - 2 * kHoleInset, world.size.height - 2 * kHoleInset);
    // Measured: the screen is no longer held, so a screen closed later goes with
    // its nodes.
    setConvertView(nullptr);
    setConvertCtrl(nullptr);
    mask_SetView(hole, LOC_TEXT(getMask_TipInfo()), getIsNotTouch(), "");
}

void ZQAI::mask_MaskCloseCityBLD() {
    if (!isNovice()) return;
    MultiLayerScene* scene = MultiLayerScene::instance();
    GameCityMap* panel = scene ? scene->ai_doGetCityMap() : nullptr;
    if (!panel) {
        mask_HidenMask();
        return;
    }
    mask_SetView(panel->mask_getCloseButtonRect(), "", true, "");
}

// ---- the map guide

void ZQAI::maskCall_GameMapLoad() {
    count("maskCall_GameMapLoad");
    if (MultiLayerScene::onTimedEventMap()) return;
    int novice = 0;
    if (!noviceValue(novice) || novice < 0) return;
    if (novice == 0 || getIsAIStart()) {
        mask_HidenMask();
        return;
    }
    MainUIGroup* group = hudGroupView();
    if (!group) return;
    group->doShowListView(true);
    ActorTaskVO* tracked = hud()->getMyTask();
    const char* tip = !tracked                                        ? "U_ZQAI_041"
                      : tracked->getStatus() >= kTaskCompleteStatus ? "U_ZQAI_019"
                                                                      : "U_ZQAI_018";
    if (engine::Node* button = group->getTaskButton()) {
        convertAnchorToPointZero(group, button, false, tip, ZQMaskView::kDirectionRight, 0.35f);
    }
}

void ZQAI::maskCall_ShowTaskList() {
    if (!isNovice()) {
        mask_HidenMask();
        return;
    }
    if (MultiLayerScene::onTimedEventMap()) return;
    ce::CEToggleBtnWithItem* group = hudGroupView();
    if (ce::CEToggleBtn* toggle = group ? group->getTogButton3() : nullptr) {
        convertAnchorToPointZero(group, toggle, false, "U_ZQAI_042", ZQMaskView::kDirectionRight, 0.2f);
    }
}

// ---- hooks of the HUD and the task screens

void ZQAI::maskCall_TaskAccept() {
    count("maskCall_TaskAccept");
    if (!isNovice()) return;
    AcceptTaskView* view = viewOf(ViewManager::getInstance()->cachedAcceptTaskController());
    if (engine::Node* button = view ? view->getAcceptTaskBtn() : nullptr) {
        convertAnchorToPointZero(view, button, false, "U_ZQAI_041", ZQMaskView::kDirectionLeft, 0.2f);
    }
    StepType = kTaskPanelGuide;
}

void ZQAI::maskCall_TaskAward() {
    if (!isNovice()) return;
    AcceptTaskView* view = viewOf(ViewManager::getInstance()->cachedAcceptTaskController());
    if (engine::Node* button = view ? view->getReceiveAwardBtn() : nullptr) {
        convertAnchorToPointZero(view, button, false, "U_ZQAI_020", ZQMaskView::kDirectionLeft, 0.2f);
    }
    StepType = kTaskPanelGuide;
}

void ZQAI::maskCall_EquipmentTips() {
    MainUIController* main = hud();
    engine::Array* tips = main ? main->getUseableTips() : nullptr;
    auto* first = tips && tips->count() > 0 ? dynamic_cast<UseableArticleTips*>(tips->objectAtIndex(0)) : nullptr;
    if (ce::CEButton* button = first ? first->getButton() : nullptr) {
        convertAnchorToPointZero(first, button, true, "U_ZQAI_021", ZQMaskView::kDirectionLeft, 0.2f);
        return;
    }
    maskCall_GameMapLoad();
}

// ---- the building panel, the NPC dialog and the screen stack

void ZQAI::maskCall_OpenCityBLD() {
    count("maskCall_OpenCityBLD");
    mask_HidenMask();
}

void ZQAI::maskCall_CloseCityBLD() {
    count("maskCall_CloseCityBLD");
    ai_Exit();
    maskCall_GameMapLoad();
}

void ZQAI::maskCall_DialogViewOpen() {
    count("maskCall_DialogViewOpen");
    ZQMaskView* mask = ViewManager::getInstance()->cachedMaskView();
    if (!mask || !mask->getIsMaskOpen()) return;
    setCurrentMask(mask->getIsMask());
    mask_HidenMask();
}

void ZQAI::maskCall_DialogViewClose() {
    if (isNovice()) {
        if (ZQMaskView* mask = ViewManager::getInstance()->cachedMaskView()) mask->setIsMask(getCurrentMask());
        setCurrentMask(false);
        if (getIsCityNpc()) {
            mask_MaskCloseCityBLD();
            return;
        }
        if (StepType != kTaskPanelGuide && StepType != kShop) {
            ai_Exit();
            maskCall_GameMapLoad();
            return;
        }
    }
    if (getIsAIStart() && StepType == kNpcTalk) ai_doNextStep();
}

void ZQAI::maskCall_ViewClose() {
    count("maskCall_ViewClose");
    if (isNovice()) {
        if (MainUIController* main = hud()) main->doCheckTaskSynchronous();
    }
    if (StepType != kLearn && StepType != kHire) {
        if (StepType == kTreasure) {
            // The pack closed after a "treasure" step: the dig tutorial takes over,
            // from its first sub-step whatever an earlier run left.
            TreasureSubStep = 0;
            StepType = kTreasureTutorial;
            maskCall_TreasureStep(0);
            return;
        }
        if (getIsCityNpc() || ai_isAutoFight(true)) return;
    }
    setIsAIStart(false);
    maskCall_GameMapLoad();
    ai_Exit();
}

void ZQAI::maskCall_CloseButton() {
    TMView* stack = TMView::getInstance();
    if (!stack->topComplexView()) {
        ai_doNextStep();
        return;
    }
    if (StepType >= 1) {
        if (ce::CEButton* back = stack->getReturnButton()) {
            convertAnchorToPointZero(stack, back, true, "U_ZQAI_026", 0, 0.2f);
        }
    }
}
