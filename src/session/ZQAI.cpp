#include "session/ZQAI.h"

ZQAI* ZQAI::getAI() {
    // Never freed: engine objects may hold it as a target and must not outlive it.
    static ZQAI* instance = new ZQAI();
    return instance;
}

void ZQAI::maskCall_GameMapLoad() { count("maskCall_GameMapLoad"); }

void ZQAI::maskCall_ShowTaskList() {}

void ZQAI::mask_HidenMask() { count("mask_HidenMask"); }
