#include "session/ZQAI.h"

#include "Models/model/LeadingActorVO.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQMaskView.h"

namespace {

// The hole lies this far inside its target on every side.
constexpr float kHoleInset = 2;

}  // namespace

ZQAI* ZQAI::getAI() {
    // Never freed: engine objects may hold it as a target and must not outlive it.
    static ZQAI* instance = new ZQAI();
    return instance;
}

void ZQAI::maskCall_GameMapLoad() { count("maskCall_GameMapLoad"); }

void ZQAI::maskCall_ShowTaskList() {}

void ZQAI::maskCall_BattleViewOpen() {
    setIsBattleView_Open(true);
    mask_HidenMask();
}

void ZQAI::maskCall_BattleViewClose() {
    count("maskCall_BattleViewClose");
    setIsBattleView_Open(false);
    maskCall_GameMapLoad();
}

// ---- the guide mask

bool ZQAI::isNovice() {
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    return actor && actor->getNovice() >= 1;
}

void ZQAI::setConvertView(engine::Node* view) { engine::assignRetained(convertView_, view); }

void ZQAI::setConvertCtrl(engine::Node* ctrl) { engine::assignRetained(convertCtrl_, ctrl); }

void ZQAI::convertAnchorToPointZero(engine::Node* panel, engine::Node* target, bool block, const std::string& tip,
                                    int direction, float delay) {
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
    if (!target || !target->getParent() || !target->isRunning()) {
        // The screen went during the delay: a hole over where it stood would block
        // the player for good, so none is cut and touches pass.
        engine::log("ZQAI: the guide's target has left the scene; no hole is cut");
        setConvertView(nullptr);
        setConvertCtrl(nullptr);
        mask_HidenMask();
        return;
    }
    const engine::Rect world = EngineUtil::getNodeWorldRect(target);
    const engine::Rect hole(world.origin.x + kHoleInset, world.origin.y + kHoleInset,
                            world.size.width - 2 * kHoleInset, world.size.height - 2 * kHoleInset);
    mask_SetView(hole, LOC_TEXT(getMask_TipInfo()), getIsNotTouch(), "");
}

void ZQAI::mask_SetView(const engine::Rect& rect, const std::string& arrowText, bool block, const std::string& info) {
    ZQMaskView* mask = ViewManager::getInstance()->getMaskView();
    if (!mask) return;
    mask->doSetTipInfo(info);
    mask->setIsMask(block);
    mask->doSetMaskPosition(rect, arrowText, block);
    mask_ShowMask(true);
}

void ZQAI::mask_ShowMask(bool show) {
    if (!show) return;
    ZQMaskView* mask = ViewManager::getInstance()->getMaskView();
    if (!mask || mask->getIsMaskOpen()) return;
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->mask_doShowMaskView();
}

void ZQAI::mask_HidenMask() {
    count("mask_HidenMask");
    // Asking about the mask does not make it.
    ZQMaskView* mask = ViewManager::getInstance()->cachedMaskView();
    if (mask && mask->getIsMaskOpen()) mask->doHideTouchAndTip(false);
}
