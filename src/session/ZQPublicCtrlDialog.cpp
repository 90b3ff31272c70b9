// The hub's answers to the NPC dialog's gift-code prompt and instance alert. The
// dialog closes as it opens them, so their answers and the replies they lead to
// land here, on the object that lives for the whole session.

#include "Models/model/ActorAwardDetailVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/controller/InstanceDetailController.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr int kConfirm = 1;
constexpr float kEmptyCodeSeconds = 1.0f;
constexpr float kMessageSeconds = 1.5f;
// Statuses of the gift-code exchange with their own message.
constexpr int kCodeUsed = 8028;
constexpr int kCodeUnknown = 9003;

}  // namespace

// Opens the prompt and returns at once; the pressed button and the typed text come back later
// through doConversionActivation.
void ZQPublicCtrl::doShowActivationView() {
    ce::showAlertWithEditBox(LOC_TEXT("L_ZQDIALOGVIEW_BIN_002"), LOC_TEXT("L_ZQDIALOGVIEW_BIN_001"),
                             LOC_TEXT("BTN_053"), LOC_TEXT("L_ZQDIALOGVIEW_BIN_004"), this,
                             ALERT_FN(ZQPublicCtrl::doConversionActivation), LOC_TEXT("L_ZQDIALOGVIEW_BIN_003"));
}

// Gives delayCall the float signature it needs; the value itself is ignored.
void ZQPublicCtrl::reopenActivationView(float) { doShowActivationView(); }

void ZQPublicCtrl::doConversionActivation(ce::CEAlertPrompt* prompt, int index) {
    // Every button but confirm ends the exchange here, with nothing sent.
    if (index != kConfirm || !prompt) return;
    const std::string code = prompt->getEdidBoxText();
    if (code.empty()) {
        ce::showInfoMsg(LOC_TEXT("L_ZQDIALOGVIEW_BIN_003"), kEmptyCodeSeconds);
        // The prompt comes back after the same 1 second that the message is given, so an empty
        // answer leads to message, then prompt, until a code is entered or the prompt is declined.
        // Only a text of length 0 counts as empty; one of spaces goes on to the service.
        EngineUtil::delayCall(kEmptyCodeSeconds, this, SCHEDULE_FN(ZQPublicCtrl::reopenActivationView));
        return;
    }
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The handlers are registered before the request goes out, so the answer finds them in place.
    // Each of them starts by removing the loading message put up above; a new way out of the
    // exchange has to do the same.
    service->addCurrentListener(this, SERVICE_FN(ZQPublicCtrl::onConversionActivationResult),
                                SERVICE_FN(ZQPublicCtrl::onConversionActivationFault));
    service->pickCheckCodeAward(code);
}

void ZQPublicCtrl::onConversionActivationResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (util->checkStatus(envelope)) {
        if (auto* awards = dynamic_cast<ActorAwardDetailVO*>(envelope->getResultData())) {
            // The awards are applied to the actor before the success message is shown.
            LeadingActorUtil::updateActorByAwardDetail(awards);
            ce::showInfoMsg(LOC_TEXT("L_ZQDIALOGVIEW_BIN_007"), kMessageSeconds);
            return;
        }
        // A success that brings no awards has nothing more to show.
        engine::warn("ZQPublicCtrl: the gift-code reply holds no awards");
        return;
    }
    // A reply of another type leaves no envelope and counts here as status 0, which matches
    // neither code below and so ends in the general failure alert.
    const int status = envelope ? envelope->getStatus() : 0;
    if (status == kCodeUsed) {
        ce::showInfoMsg(LOC_TEXT("L_ZQDIALOGVIEW_BIN_006"), kMessageSeconds);
    } else if (status == kCodeUnknown) {
        ce::showInfoMsg(LOC_TEXT("L_ZQDIALOGVIEW_BIN_005"), kMessageSeconds);
    } else {
        util->alertViewForOperateFail(status);
    }
}

void ZQPublicCtrl::onConversionActivationFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

void ZQPublicCtrl::doAction18Call(ce::CEAlertPrompt*, int index) {
    if (index != kConfirm) return;
    // The target is looked up when the answer arrives, not when the alert was opened, so the
    // instance screen must still hold its point by then. If the screen or the point is gone, the
    // player stays on the current map.
    InstanceDetailController* detail = ViewManager::getInstance()->cachedInstanceDetailController();
    MapTransmissionPointVO* point = detail ? detail->getMTPoint() : nullptr;
    if (!point) {
        engine::warn("ZQPublicCtrl: the instance screen holds no transmission point any more");
        return;
    }
    doChangeMapByMapID(point->getMapId(), point->getX(), point->getY(), false);
}
