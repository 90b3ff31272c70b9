/*
 * Offers a clan event and a solo event, each with a button to its detail and a running countdown.
 * Every entering requests the events; the accepted reply is stored by event code, and both the
 * buttons and the timer look their records up there. Leaving drops the records, so until the next
 * reply the buttons and the timer find nothing to work on.
 */
#include "game/controller/ChallengeController.h"

#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "game/controller/ChallengeDetailController.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/ViewManager.h"
#include "game/view/ChallengeViewItem.h"
#include "game/view/control/TMView.h"
#include "services/GameService.h"

bool ChallengeController::init() {
    if (!ScreenController::init()) return false;
    ChallengeView* view = getView();
    // Both items are required, because their buttons and time labels are used later without a
    // further check.
    if (!view || !view->getClanItem() || !view->getSoloItem()) return false;
    view->getClanItem()->getViewDetailBtn()->setTarget(this,
                                                       MENU_FN(ChallengeController::onClanDetailButtonTouched));
    view->getSoloItem()->getViewDetailBtn()->setTarget(this,
                                                       MENU_FN(ChallengeController::onSoloDetailButtonTouched));
    return true;
}

void ChallengeController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getCreditEvents();
}

void ChallengeController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // With the events gone, openDetail finds no record and timerHandler returns early.
    setEvents(nullptr);
}

void ChallengeController::getCreditEvents() {
    ce::showLoading();
    // Registered ahead of the request below, so that the reply finds its handlers in place.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getCreditEventsResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->creditEvents();
}

void ChallengeController::getCreditEventsResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    // Left meanwhile: the next visit asks again.
    if (!envelope || !getView() || !getView()->isRunning()) return;
    engine::Dictionary* events = engine::Dictionary::create();
    // Set before the records are read, so an accepted reply without a list still replaces the
    // former events, with an empty set.
    setEvents(events);
    auto* records = dynamic_cast<engine::Array*>(envelope->getResultData());
    if (!records) return;
    for (engine::Object* object : *records) {
        auto* record = dynamic_cast<CreditEventVO*>(object);
        // Reading stops at the first element of another kind; the events before it stay available.
        if (!record) break;
        // The code is the key by which openDetail and timerHandler find the clan and the solo
        // event.
        events->setObject(record, record->getCode());
    }
}

void ChallengeController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

void ChallengeController::onClanDetailButtonTouched(engine::Object*) {
    openDetail(kClanCode, ChallengeDetailView::kClanEvent);
}

void ChallengeController::onSoloDetailButtonTouched(engine::Object*) {
    openDetail(kSoloCode, ChallengeDetailView::kSoloEvent);
}

void ChallengeController::openDetail(const char* code, int type) {
    engine::Dictionary* events = getEvents();
    auto* record = events ? dynamic_cast<CreditEventVO*>(events->objectForKey(code)) : nullptr;
    // A touch before the reply has come, or for an event the server did not send, does nothing.
    if (!record) return;
    ChallengeDetailController* detail = ViewManager::getInstance()->getChallengeDetailController();
    if (!detail) return;
    // Type and event are set before the push, so that the detail already has both when its view
    // comes on stage.
    detail->setType(type);
    detail->setEvent(record);
    TMView::getInstance()->pushView(detail->getView(), DialogView::kAlignCenter);
}

// Takes one tick off each record per call, so the times are right only if it is called every
// kTickMs milliseconds. Nothing is counted while the view is off stage.
void ChallengeController::timerHandler() {
    ChallengeView* view = getView();
    engine::Dictionary* events = getEvents();
    if (!view || !view->isRunning() || !events || events->count() == 0) return;
    for (const auto& entry : *events) {
        auto* record = dynamic_cast<CreditEventVO*>(entry.object);
        if (!record) continue;
        const int64_t left = record->getRemainTime();
        // Stops at zero instead of going negative. Example: one and a half ticks left become half
        // a tick, then 0. A value already at or below zero is left as it is.
        if (left > 0) record->setRemainTime(left > kTickMs ? left - kTickMs : 0);
        // An event with another code is counted down too, but has no item to show its time.
        ChallengeViewItem* item = nullptr;
        if (entry.key == kClanCode) item = view->getClanItem();
        if (entry.key == kSoloCode) item = view->getSoloItem();
        // Reads the time back from the record, so the label shows the value after this tick, also
        // for an event that has run out.
        if (item) item->getTimeTL()->setString(addition::event::getCreditEventRemainTime(record->getRemainTime()));
    }
}
