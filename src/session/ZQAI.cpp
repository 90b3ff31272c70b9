#include "session/ZQAI.h"

ZQAI* ZQAI::getAI() {
    // Never freed: engine objects may hold it as a target and must not outlive it.
    static ZQAI* instance = new ZQAI();
    return instance;
}

void ZQAI::maskCall_GameMapLoad() { count("maskCall_GameMapLoad"); }

void ZQAI::maskCall_ShowTaskList() {}

void ZQAI::mask_HidenMask() { count("mask_HidenMask"); }

void ZQAI::maskCall_BattleViewOpen() {
    setIsBattleView_Open(true);
    mask_HidenMask();
}

void ZQAI::maskCall_BattleViewClose() {
    count("maskCall_BattleViewClose");
    setIsBattleView_Open(false);
    maskCall_GameMapLoad();
}
