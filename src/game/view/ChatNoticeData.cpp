/*
 * Picks the localised short name by comparing the whole code, not its bits: 4 gives the third
 * name, while 3, two bits at once, falls to the default.
 */
#include "game/view/ChatNoticeData.h"

#include "platform/GameLocalize.h"

std::string ChatNoticeData::getChannelName() const {
    switch (channel_) {
        case 1: return LOC_TEXT("V_MINICHAT_001");
        case 2: return LOC_TEXT("V_MINICHAT_002");
        case 4: return LOC_TEXT("V_MINICHAT_003");
        case 8: return LOC_TEXT("V_MINICHAT_004");
        case 16: return LOC_TEXT("V_MINICHAT_005");
        case 32: return LOC_TEXT("V_MINICHAT_006");
        default: return LOC_TEXT("V_MINICHAT_007");
    }
}
