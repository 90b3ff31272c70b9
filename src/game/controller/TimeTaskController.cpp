/*
 * Turns the server's dashboard into a sorted array of event windows and serves it to a table as
 * data source and delegate. Each entry of the page requests the dashboard; an accepted reply goes
 * through setEventDashboard, which rebuilds the array, and then refreshView, which reloads the
 * table and selects a row. Rows are matched to windows by index alone, so the table must be
 * reloaded whenever the array changes. The table points back at this controller and is detached
 * before the controller unloads or is destroyed.
 */
#include "game/controller/TimeTaskController.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Models/model/ActorEventDashboard.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/extensions/CalendarDate.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/TTSchedule.h"
#include "game/controller/TimeTaskDetailController.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/TimeTaskViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

constexpr int kTimedEvents = 1;
constexpr int kStatusFirst = 10;   // grade 2's border
constexpr int kStatusSecond = 30;  // grade 5's border
constexpr int kStatusClosed = 50;  // greyed
constexpr float kRowPitch = 44;

// The date takes whole seconds, so the integer division drops the rest: 1999 ms becomes 1 s.
CalendarDate* dateOfMillis(int64_t milliseconds) {
    CalendarDate* date = CalendarDate::create();
    date->setTime(static_cast<double>(milliseconds / 1000));
    return date;
}

// The entry window of the event `code` starting at `startMillis`; none, with a log
// line, when the dashboard defines no such event or the window has no end.
TTSchedule* makeSchedule(int64_t startMillis, const std::string& code, ActorEventVO* state, engine::Dictionary* events) {
    // An absent dictionary, an unknown code and an entry of another class all end as null and are
    // handled as one case.
    auto* event = events ? dynamic_cast<EventVO*>(events->objectForKey(code)) : nullptr;
    if (!event) {
        engine::warn("TimeTaskController: the schedule names event %s, which the dashboard does not define",
                     code.c_str());
        return nullptr;
    }
    // The window's times come from the server: one that no calendar holds (a
    // negative period, an end past the range) is left out rather than computed.
    const int64_t period = event->getEnterPeriod();
    int64_t endMillis = 0;
    // The builtin returns true on overflow, so endMillis is used only when the sum fits. A start
    // of 3600000 with a period of 1800000 ends at 5400000; a period of 0 passes and gives a window
    // that ends where it starts.
    if (period < 0 || __builtin_add_overflow(startMillis, period, &endMillis)) {
        engine::warn("TimeTaskController: event %s opens at %lld ms for %lld ms, a window no calendar holds; left out",
                     code.c_str(), static_cast<long long>(startMillis), static_cast<long long>(period));
        return nullptr;
    }
    TTSchedule* schedule = TTSchedule::create();
    schedule->setCode(code);
    // Count, status and cost belong to this one window, while the event object is shared by every
    // window with the same code.
    schedule->setEnterCount(state->getEnterCount());
    schedule->setEventStatus(state->getEventStatus());
    schedule->setGoldCost(state->getGoldCost());
    schedule->setEvent(event);
    schedule->setStartDate(dateOfMillis(startMillis));
    schedule->setEndDate(dateOfMillis(endMillis));
    return schedule;
}

std::string windowText(TTSchedule* schedule) {
    CalendarDate* start = schedule->getStartDate();
    CalendarDate* end = schedule->getEndDate();
    char text[128];
    // A missing date prints as 00:00. Padding turns 9:05 to 10:00 into "09:05-10:00", and a
    // localized prefix too long for the buffer cuts the end of the text instead of overrunning it.
    std::snprintf(text, sizeof text, "%s %02d:%02d-%02d:%02d", LOC_TEXT("VC_TIMETASK_001").c_str(),
                  start ? start->getHours() : 0, start ? start->getMinutes() : 0, end ? end->getHours() : 0,
                  end ? end->getMinutes() : 0);
    return text;
}

// Any status other than 10 or 30, the closed one included, gets the default border.
engine::SpriteFrame* borderOf(int status) {
    if (status == kStatusSecond) return GameUtil::getBorderSFByGrade(5);
    if (status == kStatusFirst) return GameUtil::getBorderSFByGrade(2);
    return GameUtil::getDefaultBorderSP();
}

}  // namespace

TimeTaskController::~TimeTaskController() { detachTable(); }

// Called from both unload and the destructor; a second run only sets the same nulls again. It does
// nothing when the view or its table is absent.
void TimeTaskController::detachTable() {
    TimeTaskView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool TimeTaskController::init() {
    if (!ScreenController::init()) return false;
    TimeTaskView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    return true;
}

void TimeTaskController::unload() {
    // Comes before the base class unloads, because the table can be reached only through the view.
    detachTable();
    ScreenController::unload();
}

void TimeTaskController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getActorEventDashboard();
}

void TimeTaskController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Leaving the page drops a selection still waiting for its reply, so the next visit does not
    // jump to an event asked for earlier.
    initSelecteEventId_ = 0;
}

void TimeTaskController::getActorEventDashboard() {
    ce::showLoadingMsg("");
    // No object is kept with this request, so both callbacks ignore their first argument. They are
    // registered before the request is sent.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getActorEventDashboardResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->getActorEventDashboardByType(kTimedEvents);
}

void TimeTaskController::getActorEventDashboardResult(engine::Object* reply) {
    auto* dashboard = ScreenCommand::acceptedResult<ActorEventDashboard>(reply, "TimeTaskController", "its dashboard");
    // A reply that is not accepted leaves the current list and the pending selection as they were.
    if (!dashboard) return;
    setEventDashboard(dashboard);
    refreshView();
}

void TimeTaskController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

void TimeTaskController::setEventDashboard(ActorEventDashboard* dashboard) {
    eventDashboard_.set(dashboard);
    if (!dashboard) {
        setSchedules(nullptr);
        return;
    }
    std::vector<TTSchedule*> built;
    // The schedule is nested: the outer key is a start time in milliseconds written as text, the
    // inner key an event code. Two codes under one start time become two windows with the same
    // start. Entries of an unexpected class are skipped without stopping the rest.
    if (engine::Dictionary* schedule = dashboard->getSchedule()) {
        for (const auto& start : *schedule) {
            const int64_t startMillis = MyUtilities::string2int64(start.key);
            auto* starting = dynamic_cast<engine::Dictionary*>(start.object);
            if (!starting) continue;
            for (const auto& entry : *starting) {
                auto* state = dynamic_cast<ActorEventVO*>(entry.object);
                if (!state) continue;
                if (TTSchedule* one = makeSchedule(startMillis, entry.key, state, dashboard->getEvents())) {
                    built.push_back(one);
                }
            }
        }
    }
    // Windows starting in the same second keep the order in which the dictionary gave them. The
    // comparison needs no null check on the dates, since makeSchedule sets both on every schedule
    // it returns.
    std::stable_sort(built.begin(), built.end(), [](TTSchedule* a, TTSchedule* b) {
        return a->getStartDate()->getTime() < b->getStartDate()->getTime();
    });
    engine::Array* schedules = engine::Array::create();
    for (TTSchedule* one : built) schedules->addObject(one);
    setSchedules(schedules);
}

void TimeTaskController::refreshView() {
    TimeTaskView* view = getView();
    // Off screen nothing is reloaded or selected, and the event waiting to be selected is left in
    // place.
    if (!view || !view->getParent() || !view->getTableView()) return;
    ce::CETableView* table = view->getTableView();
    // The reload comes before the selection so that the index below refers to the rows of the new
    // array.
    table->reloadData();
    if (numberOfCellsInTableView(table) == 0) {
        // No window to show: the detail page must not keep one of an older list.
        if (TimeTaskDetailController* detail = ViewManager::getInstance()->getTimeTaskDetailController()) {
            detail->setSchedule(nullptr);
        }
    }
    if (initSelecteEventId_ == 0) {
        table->setTouchedIdx(0, true);
        return;
    }
    unsigned idx = 0;
    // Stops at the first match, which after the sort is the event's earliest window. With windows
    // of events 7, 9 and 9 and a wanted id of 9, row 1 is selected.
    for (TTSchedule* schedule : engine::each<TTSchedule>(getSchedules())) {
        if (schedule->getEvent() && schedule->getEvent()->getId() == initSelecteEventId_) {
            table->setTouchedIdx(idx, true);
            break;
        }
        ++idx;
    }
    // Cleared whether or not a window matched, so one request affects one load only. Without a
    // match this method selects no row.
    initSelecteEventId_ = 0;
}

// Null for an index past the end or when there is no array, so callers may pass an index from the
// table unchecked.
TTSchedule* TimeTaskController::scheduleAt(unsigned idx) const {
    engine::Array* schedules = getSchedules();
    return schedules && idx < schedules->count() ? dynamic_cast<TTSchedule*>(schedules->objectAtIndex(idx)) : nullptr;
}

unsigned TimeTaskController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* schedules = getSchedules();
    return schedules ? schedules->count() : 0;
}

engine::Size TimeTaskController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(TimeTaskView::kRowWidth, kRowPitch);
}

engine::TableViewCell* TimeTaskController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // Recycled cells still carry the row they showed before, so everything visible is written
    // again below.
    auto* cell = dynamic_cast<TimeTaskViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = TimeTaskViewCell::create();
    TTSchedule* schedule = scheduleAt(idx);
    if (!cell || !schedule) return cell;
    EventVO* event = schedule->getEvent();
    GridTileItem* tile = cell->getSpiritItem();
    // Called with false as well, since a recycled tile may still be grey from a closed event.
    tile->grayingContent(schedule->getEventStatus() == kStatusClosed);
    tile->setContentImage(addition::event::getContentSF(event));
    tile->setBorderImage(borderOf(schedule->getEventStatus()));
    cell->getNameTL()->setString(event ? event->getName() : std::string());
    cell->getInfoTL()->setString(windowText(schedule));
    return cell;
}

void TimeTaskController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    TimeTaskDetailController* detail = ViewManager::getInstance()->getTimeTaskDetailController();
    if (!detail || !cell) return;
    // An index without a window passes null, which empties the detail page rather than leaving the
    // last one there.
    detail->setSchedule(scheduleAt(cell->getIdx()));
}
