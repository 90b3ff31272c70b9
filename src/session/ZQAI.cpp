#include "session/ZQAI.h"

#include "game/util/ViewManager.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQMaskView.h"

ZQAI* ZQAI::getAI() {
    // Never freed: engine objects may hold it as a target and must not outlive it.
    static ZQAI* instance = new ZQAI();
    return instance;
}

void ZQAI::maskCall_GameMapLoad() { count("maskCall_GameMapLoad"); }

void ZQAI::maskCall_ShowTaskList() {}

void ZQAI::mask_HidenMask() {
    count("mask_HidenMask");
    // Asking about the mask does not make it.
    ZQMaskView* mask = ViewManager::getInstance()->cachedMaskView();
    if (mask && mask->getIsMaskOpen()) mask->doHideTouchAndTip(false);
}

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
