#pragma once
// The timed-event detail: the window chosen on the timed-event list with its
// event's award, level requirement, entries against the limit and description,
// and the join button. Joining checks the level, asks for confirmation, asks for
// the entry fee when there is one, sends the event's "enter" command and follows
// the reply by event code: "BR" and ordinary events change to the event's map
// ("BR" taking its fee from token and gold), "GANODERMA" walks there by auto-play.
// Nothing changes locally before the reply.
//
// GL thread only.

#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/controller/TTSchedule.h"
#include "game/view/TimeTaskDetailView.h"

class BREventResult;
class TransitEventResult;
namespace ce {
class CEAlertPrompt;
}

class TimeTaskDetailController : public ScreenController<TimeTaskDetailController, TimeTaskDetailView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void unload() override;

    virtual TTSchedule* getSchedule() const { return schedule_.get(); }
    // Holds the window and repaints, also for the one already held.
    virtual void setSchedule(TTSchedule* schedule);

    void refreshView();

    void onJoinButtonTouched(engine::Object* sender);
    void joinConfirmHandler(ce::CEAlertPrompt* alert, int index);
    void joinCheckBySchedule();
    void joinCheckByScheduleConfirmHandler(ce::CEAlertPrompt* alert, int index);
    void joinEventByCode(const std::string& code, bool gold);
    // `schedule` is the window the request was sent for.
    void joinEventResult(TTSchedule* schedule, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    void joinBREventResultHandler(TTSchedule* schedule, BREventResult* result);
    void joinGanodermaEventResultHandler(TransitEventResult* result);
    void joinTransitEventResultHandler(TransitEventResult* result);

    // The arena bracket "BR" confirms for a player of `level`: 20 below 30, then
    // 30, 40 and from level 50 on 50.
    static int bracketOf(int level);

private:
    KeptRecord<TTSchedule> schedule_;
    KeptRequests requests_;
};
