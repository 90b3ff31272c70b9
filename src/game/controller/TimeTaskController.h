#pragma once
// The timed-event list: the entry windows of the timed events in the server's
// schedule, earliest first, each with the event's tile, name and local window
// ("hh:mm-hh:mm"). The schedule is asked afresh each time the page shows; after
// the reply the event set by setInitSelecteEventId (the main screen's event notice)
// is selected once, else row 0, and the selected window goes to the detail page.
//
// GL thread only.

#include "engine/scroll/TableView.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/TimeTaskView.h"

class ActorEventDashboard;
class TTSchedule;

class TimeTaskController : public ScreenController<TimeTaskController, TimeTaskView>,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    using ScreenController::ScreenController;
    ~TimeTaskController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual ActorEventDashboard* getEventDashboard() const { return eventDashboard_.get(); }
    // Keeps the dashboard and rebuilds the schedules from it; none clears them.
    virtual void setEventDashboard(ActorEventDashboard* dashboard);
    virtual engine::Array* getSchedules() const { return schedules_.get(); }
    virtual void setSchedules(engine::Array* schedules) { schedules_.set(schedules); }
    // The event the list selects after its next load (0 for none).
    virtual int getInitSelecteEventId() const { return initSelecteEventId_; }
    virtual void setInitSelecteEventId(int id) { initSelecteEventId_ = id; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for the dashboard of the timed events (type 1).
    void getActorEventDashboard();
    void getActorEventDashboardResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Reloads the table and selects a row, while the view is on screen.
    void refreshView();

private:
    void detachTable();
    TTSchedule* scheduleAt(unsigned idx) const;

    KeptRecord<ActorEventDashboard> eventDashboard_;
    KeptRecord<engine::Array> schedules_;
    int initSelecteEventId_ = 0;
    KeptRequests requests_;
};
