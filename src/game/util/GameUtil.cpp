/*
 * Checks reply statuses, shows the common failure messages and measures role names. When a reply
 * carries 8001 while a token is held, checkStatus does not leave the game itself: it schedules
 * endLostSession, which tests the token again and then calls switchToSelectRoleView. The role-name
 * check rests on string_len, which steps through the bytes with sequenceLength.
 */
#include "game/util/GameUtil.h"

#include <cstdio>

#include "Models/model/GameServiceVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

const char* const kTag = "GameUtil";
const int kStatusSuccess = 0;
const int kStatusLoginLost = 8001;

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts alone.
int sequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    if (lead < 0xFC) return 5;
    if (lead < 0xFE) return 6;
    return 1;
}

}  // namespace

GameUtil::~GameUtil() { engine::safeRelease(lastScreenAwards_); }

// ---- status checks and common messages

bool GameUtil::checkStatus(GameServiceVO* envelope) {
    if (!envelope) return false;
    const int status = envelope->getStatus();
    if (status == kStatusSuccess) return true;
    if (status == kStatusLoginLost && GameService::getInstance()->getToken()[0] != '\0') {
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        // Several replies may carry 8001 before the exit runs; the first schedules it and the
        // others find it pending.
        if (!scheduler->isScheduled(SCHEDULE_FN(GameUtil::endLostSession), this)) {
            scheduler->scheduleSelector(SCHEDULE_FN(GameUtil::endLostSession), this, 0, 0, 0, false);
        }
    }
    return false;
}

void GameUtil::endLostSession(float) {
    // Unscheduling comes first, so that an 8001 in a later login passes the isScheduled test
    // again.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(GameUtil::endLostSession), this);
    if (GameService::getInstance()->getToken()[0] != '\0') switchToSelectRoleView();
}

void GameUtil::alertViewForOperateFail(int status) {
    if (status == kStatusLoginLost) {
        ce::showFailMsg(LOC_TEXT("U_GAME_001"), 1.0f);
        return;
    }
    ce::showFailMsg(std::to_string(status) + "\n" + LOC_TEXT("U_GAME_OPERATE_FAIL"), 1.0f);
}

void GameUtil::alertViewForNetworkError(const char* fault) {
    engine::androidLog(engine::kLogDebug, kTag, "NetworkError: %s", fault ? fault : "unknown");
    // The removal runs before the failure text is shown, so it applies to the loading message and
    // not to the new one.
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("U_GAME_001"), 1.5f);
}

void GameUtil::alertViewForGoldNotEnough() {
    ce::showAlert(LOC_TEXT("U_GAME_014"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(GameUtil::onAlertViewButtonItemTouched));
}

void GameUtil::onAlertViewButtonItemTouched(ce::CEAlertPrompt*, int index) {
    if (index != 1) return;
    ViewManager::getInstance()->openPaymentView();
}

int GameUtil::string_len(const std::string& text) {
    // Two ASCII letters and a three-byte character give 1 + 1 + 2 = 4 after five bytes. A sequence
    // cut off at the end moves `at` past the size, which ends the loop without a read beyond the
    // text.
    int width = 0;
    for (size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        width += (lead >= 0xC0 && lead <= 0xFD) ? 2 : 1;
        at += sequenceLength(lead);
    }
    return width;
}

bool GameUtil::nameIsLegitimacy(const std::string& name) {
    const int width = string_len(name);
    // An empty name has its own message; widths 1 and 2 share the next. Six characters of width 2
    // make 12 and pass, a seventh makes 14 and is refused.
    if (width < 1) {
        ce::showInfoMsg(LOC_TEXT("M_ZQSELECTPROFESSIONLAYER_001"), 1.5f);
        return false;
    }
    if (width < 3) {
        ce::showInfoMsg(LOC_TEXT("M_ZQSELECTPROFESSIONLAYER_002"), 2.0f);
        return false;
    }
    if (width > 12) {
        ce::showInfoMsg(LOC_TEXT("M_ZQSELECTPROFESSIONLAYER_003"), 2.0f);
        return false;
    }
    return true;
}

void GameUtil::log(const std::string& text) {
    const std::string path = engine::Files::getInstance()->getWritablePath() + "log.txt";
    // The file is opened and closed on each call; when it cannot be opened, the text is dropped
    // silently.
    FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return;
    std::fputs(text.c_str(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

