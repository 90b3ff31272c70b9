/*
 * Shows one event window and takes the player through joining it. A touch on the join button
 * checks the level and asks for confirmation; a window that costs gold asks a second time and
 * checks the balance before the enter command is sent. The reply is then routed by event code to
 * one of three handlers, which change the map or start auto-play. The window shown may change
 * while a prompt is open, so each step reads it afresh; once the command is sent, its schedule
 * travels with the request.
 */
#include "game/controller/TimeTaskDetailController.h"

#include <optional>

#include "Models/JsonValue.h"
#include "Models/model/ActorEventDashboard.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/EventJoinResult.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

const char* const kBattleRoyale = "BR";
const char* const kGanoderma = "GANODERMA";
// The same status greys the tile in TimeTaskController, which has its own copy of the value; the
// two must agree.
constexpr int kStatusClosed = 50;
// Used for both the balance check before entering and the deduction afterwards, so the two look at
// the same currency.
constexpr int kTokenAndGold = 3;
constexpr float kMessageSeconds = 1.5f;
const engine::Rgb kGreen{0, 255, 0};
const engine::Rgb kRed{255, 0, 0};
const engine::Rgb kWhite{255, 255, 255};

// Gives 0 while the actor or its level is missing, which fails the level check of any event with a
// minimum of 1 or more.
int leadingLevel() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

void fail(const char* key) { ce::showFailMsg(LOC_TEXT(key), kMessageSeconds); }

// Changes to the event's map and closes the screens; a map id that is no plain
// id is refused with a log line.
bool gotoEventMap(const std::string& baseMapId) {
    // The check runs before anything changes, so false means that neither the map nor the screens
    // were touched. The battle royale handler relies on this result to decide about the fee.
    if (!MainUIController::isPlainMapId(baseMapId)) {
        engine::warn("TimeTaskDetailController: the event's map id \"%s\" is not plain", baseMapId.c_str());
        return false;
    }
    engine::log("Goto map:%s", baseMapId.c_str());
    ZQPublicCtrl::getInstance()->doChangeMapByMapID(baseMapId, -1, -1, false);
    TMView::getInstance()->dismiss();
    return true;
}

// The failure message of a reply status 2, 3 or 4, the latter two by the event's
// own keys; any other status shows nothing.
void failByStatus(int status, const char* three, const char* four) {
    if (status == 2) fail("VC_TIMETASKDETAIL_016");
    if (status == 3) fail(three);
    if (status == 4) fail(four);
}

}  // namespace

bool TimeTaskDetailController::init() {
    if (!ScreenController::init()) return false;
    TimeTaskDetailView* view = getView();
    if (view && view->getJoinBtn()) {
        view->getJoinBtn()->setTarget(this, MENU_FN(TimeTaskDetailController::onJoinButtonTouched));
    }
    return true;
}

void TimeTaskDetailController::unload() {
    // The prompts opened below name this controller as their target, so that link is cut before
    // the controller unloads.
    ce::forgetOverlayTarget(this);
    ScreenController::unload();
}

void TimeTaskDetailController::setSchedule(TTSchedule* schedule) {
    // Kept even when the view is off screen, where refreshView returns at once.
    schedule_.set(schedule);
    refreshView();
}

void TimeTaskDetailController::refreshView() {
    TimeTaskDetailView* view = getView();
    if (!view || !view->getParent()) return;
    TTSchedule* schedule = getSchedule();
    EventVO* event = schedule ? schedule->getEvent() : nullptr;
    if (!event) {
        // Empties all four texts. The join button is not changed here, but touching it does
        // nothing without an event.
        view->setTaskwithContent(std::nullopt, std::nullopt, std::nullopt, std::nullopt, kWhite, kWhite);
        if (schedule) engine::warn("TimeTaskDetailController: the window of %s has no event", schedule->getCode().c_str());
        return;
    }
    const int minLevel = event->getMinActorLevel();
    // The first colour compares the player's level with the minimum: for a minimum of 30, level 30
    // is green and level 29 red.
    view->setTaskwithContent(event->getAward(), LOC_FORMAT("VC_TIMETASKDETAIL_001", minLevel),
                             LOC_FORMAT("VC_TIMETASKDETAIL_002", schedule->getEnterCount(), event->getMaxTimes()),
                             event->getDescription(), leadingLevel() >= minLevel ? kGreen : kRed, kRed);
    ce::CEButton* join = view->getJoinBtn();
    if (!join) return;
    const bool closed = schedule->getEventStatus() == kStatusClosed;
    join->setTitleForState(LOC_TEXT(closed ? "BTN_085" : "BTN_004"), ce::kCEItemStateAll);
    // Set in both directions, because the same button serves every window and may have been
    // disabled by a closed one.
    join->setEnabled(!closed);
}

// Maps a level to the lower bound of its bracket: 35 gives 30, and 50 or more gives 50. Levels
// under 20 also give 20, so there is no lower bracket.
int TimeTaskDetailController::bracketOf(int level) {
    if (level < 30) return 20;
    if (level < 40) return 30;
    if (level < 50) return 40;
    return 50;
}

void TimeTaskDetailController::onJoinButtonTouched(engine::Object*) {
    TTSchedule* schedule = getSchedule();
    EventVO* event = schedule ? schedule->getEvent() : nullptr;
    if (!event) return;
    const int level = leadingLevel();
    // Checked before any prompt, so a player below the minimum gets the reason at once and is
    // asked nothing.
    if (level < event->getMinActorLevel()) {
        fail("VC_TIMETASKDETAIL_003");
        return;
    }
    // Only the battle royale question names a level bracket; at level 35 it mentions 30.
    const std::string question = schedule->getCode() == kBattleRoyale
                                     ? LOC_FORMAT("VC_TIMETASKDETAIL_005", bracketOf(level))
                                     : LOC_TEXT("VC_TIMETASKDETAIL_006");
    ce::showAlert(question, LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(TimeTaskDetailController::joinConfirmHandler));
}

void TimeTaskDetailController::joinConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Any other answer ends the join with nothing sent.
    if (index == 1) joinCheckBySchedule();
}

void TimeTaskDetailController::joinCheckBySchedule() {
    TTSchedule* schedule = getSchedule();
    // Read again because the list may have set another window, or none, while the prompt was open.
    if (!schedule) return;
    // A cost of 0 or less counts as free and skips the second prompt and the balance check; the
    // command then goes out with its gold flag false.
    if (schedule->getGoldCost() < 1) {
        joinEventByCode(schedule->getCode(), false);
        return;
    }
    ce::showAlert(LOC_FORMAT("VC_TIMETASKDETAIL_007", schedule->getGoldCost()), LOC_TEXT("BTN_053"),
                  LOC_TEXT("BTN_006"), this, ALERT_FN(TimeTaskDetailController::joinCheckByScheduleConfirmHandler));
}

void TimeTaskDetailController::joinCheckByScheduleConfirmHandler(ce::CEAlertPrompt*, int index) {
    TTSchedule* schedule = getSchedule();
    if (index != 1 || !schedule) return;
    const long long fee = schedule->getGoldCost();
    // The balance is read after the player agrees, not when the prompt opens. An exact amount is
    // enough: a fee of 100 passes with 100 in hand.
    if (fee <= LeadingActorUtil::getCurrencyAmountByType(kTokenAndGold)) {
        joinEventByCode(schedule->getCode(), true);
    } else {
        fail("VC_TIMETASKDETAIL_008");
    }
}

void TimeTaskDetailController::joinEventByCode(const std::string& code, bool gold) {
    ce::showLoadingMsg("");
    // The window is kept with the request, so the reply is handled for the event that was entered
    // even if the player has selected another row meanwhile.
    requests_.listen(
        getSchedule(),
        [this](engine::Object* schedule, engine::Object* reply) {
            joinEventResult(dynamic_cast<TTSchedule*>(schedule), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->eventCommand("enter", code.c_str(), gold);
}

void TimeTaskDetailController::joinEventResult(TTSchedule* schedule, engine::Object* reply) {
    // Done first so that the loading message goes away on every path below, early returns
    // included.
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!envelope || !schedule) return;
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        // These refusals have messages of their own; any other failed status goes to the general
        // alert with its number.
        switch (envelope->getStatus()) {
            case 8043: fail("VC_TIMETASKDETAIL_009"); break;
            case 8020: fail("VC_TIMETASKDETAIL_010"); break;
            case 8100: fail("M_ZQPUBLICCTRL_006"); break;
            case 8101: fail("M_ZQPUBLICCTRL_007"); break;
            case 8000: fail("M_ZQPUBLICCTRL_008"); break;
            default: GameUtil::getInstance()->alertViewForOperateFail(envelope->getStatus()); break;
        }
        return;
    }
    auto* json = dynamic_cast<JsonValue*>(envelope->getResultData());
    // A result that is missing or no JsonValue becomes a default Json::Value, so the code below
    // works with one type and no null pointer.
    const Json::Value result = json ? json->value : Json::Value();
    if (!result.isObject()) {
        ScreenCommand::showMissingResult("TimeTaskDetailController", "the entered event's result");
        return;
    }
    // The handlers are chosen by the code of the window that was entered. Only this one receives
    // the schedule, which it needs for the fee.
    if (schedule->getCode() == kBattleRoyale) {
        joinBREventResultHandler(schedule, BREventResult::createWithJsonValue(result));
    } else if (schedule->getCode() == kGanoderma) {
        joinGanodermaEventResultHandler(TransitEventResult::createWithJsonValue(result));
    } else {
        joinTransitEventResultHandler(TransitEventResult::createWithJsonValue(result));
    }
}

void TimeTaskDetailController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

// A status of 0 or 1 lets the player in; 2, 3 and 4 show a message.
void TimeTaskDetailController::joinBREventResultHandler(TTSchedule* schedule, BREventResult* result) {
    if (!result) return;
    const int status = result->getStatus();
    if (status == 0 || status == 1) {
        const long long fee = schedule ? schedule->getGoldCost() : 0;
        // The fee is taken only once the map change has been started. With a cost of 100 and a
        // refused map id, nothing is deducted; without a schedule the fee is 0.
        if (gotoEventMap(result->getBaseMapId())) LeadingActorUtil::consumeCurrency(fee, kTokenAndGold);
        return;
    }
    failByStatus(status, "VC_TIMETASKDETAIL_017", "VC_TIMETASKDETAIL_018");
}

// Goes by the map id alone and sends the player there by auto-play instead of changing the map
// directly: the id "m7" becomes the step "map:m7". An id that is not plain leaves the screens
// open.
void TimeTaskDetailController::joinGanodermaEventResultHandler(TransitEventResult* result) {
    if (!result) return;
    const std::string& baseMapId = result->getBaseMapId();
    if (!MainUIController::isPlainMapId(baseMapId)) {
        engine::warn("TimeTaskDetailController: the ganoderma map id \"%s\" is not plain", baseMapId.c_str());
        return;
    }
    ZQAI::getAI()->ai_doStartByCode("map:" + baseMapId);
    TMView::getInstance()->dismiss();
}

// Handles every event code without a handler of its own. Statuses are read as for battle royale,
// with different messages for 3 and 4, and no currency is touched here.
void TimeTaskDetailController::joinTransitEventResultHandler(TransitEventResult* result) {
    if (!result) return;
    const int status = result->getStatus();
    if (status == 0 || status == 1) {
        gotoEventMap(result->getBaseMapId());
        return;
    }
    failByStatus(status, "VC_TIMETASKDETAIL_019", "VC_TIMETASKDETAIL_020");
}
