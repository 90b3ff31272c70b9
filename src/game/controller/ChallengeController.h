#pragma once
// The challenge screen: the clan and the single-player credit event, each with its
// remaining time, and the button to its detail. Every visit asks for the events
// again; leaving drops them.
//
// - The events are kept by code ("CLAN", "ACTOR") from the last accepted reply; a
//   refused reply or a fault keeps those held. A reply that comes after the
//   screen was left is dropped.
// - The game timer's tick counts every held event down by a second (never below
//   0) while the view is on the stage, also under the pushed detail, which shows
//   the very records counted here.
// - A detail button without its event does nothing.
//
// GL thread only.

#include "Models/model/CreditEventVO.h"
#include "engine/base/Dictionary.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/ChallengeView.h"

class ChallengeController : public ScreenController<ChallengeController, ChallengeView> {
public:
    static constexpr const char* kClanCode = "CLAN";
    static constexpr const char* kSoloCode = "ACTOR";
    static constexpr int64_t kTickMs = 1000;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // Event code -> CreditEventVO; none before the first accepted reply of a visit.
    virtual engine::Dictionary* getEvents() const { return events_.get(); }
    virtual void setEvents(engine::Dictionary* events) { events_.set(events); }

    void getCreditEvents();
    void getCreditEventsResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    void onClanDetailButtonTouched(engine::Object* sender);
    void onSoloDetailButtonTouched(engine::Object* sender);

    // The one-second tick of the game timer.
    void timerHandler();

private:
    void openDetail(const char* code, int type);

    KeptRecord<engine::Dictionary> events_;
    KeptRequests requests_;
};
