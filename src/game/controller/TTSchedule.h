#pragma once
// One entry window of a timed event as the timed-event list shows it: its start
// and end (whole seconds), the event's code and definition, and the player's state
// in it (entries made, status, the entry fee in gold). The list builds it from the
// dashboard; the detail page joins the event it names.

#include <string>

#include "Models/model/ActorEventDashboard.h"
#include "common/extensions/CalendarDate.h"
#include "engine/base/Create.h"
#include "engine/base/Object.h"
#include "game/controller/ScreenController.h"

class TTSchedule : public engine::Object {
public:
    ENGINE_CREATE_FUNC(TTSchedule)
    bool init() { return true; }

    virtual CalendarDate* getStartDate() const { return startDate_.get(); }
    virtual void setStartDate(CalendarDate* date) { startDate_.set(date); }
    virtual CalendarDate* getEndDate() const { return endDate_.get(); }
    virtual void setEndDate(CalendarDate* date) { endDate_.set(date); }
    virtual const std::string& getCode() const { return code_; }
    virtual void setCode(const std::string& code) { code_ = code; }
    virtual int getEnterCount() const { return enterCount_; }
    virtual void setEnterCount(int count) { enterCount_ = count; }
    virtual int getEventStatus() const { return eventStatus_; }
    virtual void setEventStatus(int status) { eventStatus_ = status; }
    virtual int getGoldCost() const { return goldCost_; }
    virtual void setGoldCost(int gold) { goldCost_ = gold; }
    virtual EventVO* getEvent() const { return event_.get(); }
    virtual void setEvent(EventVO* event) { event_.set(event); }

private:
    KeptRecord<CalendarDate> startDate_;
    KeptRecord<CalendarDate> endDate_;
    std::string code_;
    int enterCount_ = 0;
    int eventStatus_ = 0;
    int goldCost_ = 0;
    KeptRecord<EventVO> event_;
};
