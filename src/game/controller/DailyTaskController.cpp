/*
 * Loads the daily activities from the server, lays them out as a list in a fixed order and paints
 * one table cell for each. An accepted reply is stored first, then the table is reloaded and reads
 * it back through the data source methods. The list and the dashboard share the same activity
 * objects, so what the tick changes in one shows in the other. Touching a row hands its activity
 * to the detail page, and a successful claim ends in a fresh load.
 */
#include "game/controller/DailyTaskController.h"

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/TaskVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "game/controller/DailyTaskDetailController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

const char* const kTag = "DailyTaskController";
// The task status that turns a row green and stops the count-down.
constexpr int kFinished = 3;
// Remaining times are in milliseconds, so one tick takes off 1000.
constexpr int64_t kTickMillis = 1000;
constexpr float kMessageSeconds = 1.0f;
const engine::Rgb kNormalColour{255, 255, 255};
const engine::Rgb kFinishedColour{0, 255, 0};

// The kinds of activity in the order the dashboard lists them.
constexpr const char* kOnline = "ONLINE";
// The online activity has to stay first: timerHandler repaints cell 0 on the assumption that it is
// the online row.
constexpr const char* kDisplayOrder[] = {kOnline,     "FBZBY",   "RARE_MONSTER", "SOLO_HERO",  "PRACTICE",
                                         "BOUNTY",    "RECRUIT", "ARENA",        "CULTIVATION"};

using Painter = void (DailyTaskController::*)(SingleLineInfoCell*, DailyActivityVO*);
// Ties an activity code to the method that writes the right-hand label of its row.
struct RowPainter {
    const char* code;
    Painter paint;
};
// Kinds with the same layout share a painter. A code without an entry here, such as RARE_MONSTER,
// keeps the empty right-hand label that tableCellAtIndex sets.
const RowPainter kPainters[] = {
    {kOnline, &DailyTaskController::showCellInfo_DT_CODE_ONLINE},
    {"FBZBY", &DailyTaskController::showCellInfo_DT_CODE_FBZBY},
    {"SOLO_HERO", &DailyTaskController::showCellInfo_DT_CODE_BOUNTY},
    {"PRACTICE", &DailyTaskController::showCellInfo_DT_CODE_BOUNTY},
    {"BOUNTY", &DailyTaskController::showCellInfo_DT_CODE_BOUNTY},
    {"RECRUIT", &DailyTaskController::showCellInfo_DT_CODE_COMPOUND},
    {"CULTIVATION", &DailyTaskController::showCellInfo_DT_CODE_COMPOUND},
    {"ARENA", &DailyTaskController::showCellInfo_DT_CODE_ARENA},
};

// A reply that is no envelope has no status and is reported as -1.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }

// The first value of a progress map in the map's own order; none for an empty map.
template <class Target>
Target* firstTarget(engine::Dictionary* targets) {
    // A row has room for one target, so further entries of the map are not shown. An entry of
    // another type than Target gives null, like an empty map.
    if (!targets || targets->count() == 0) return nullptr;
    return dynamic_cast<Target*>(targets->begin()->object);
}

// Tells the two states that every painter shows alike: an activity without a task,
// and a finished one (green). False when the row shows its progress.
bool paintState(SingleLineInfoCell* cell, DailyActivityVO* activity) {
    // A false result also promises that the activity has a task, which is why the painters use
    // getTask() afterwards without testing it.
    ActorTaskVO* task = activity->getTask();
    if (!task) {
        cell->getRightTL()->setString(LOC_TEXT("VC_DAILYTASK_002"));
        return true;
    }
    if (task->getStatus() == kFinished) {
        // Just this case sets a colour. The others rely on the caller having put the label back to
        // white.
        cell->getRightTL()->setColor(kFinishedColour);
        cell->getRightTL()->setString(LOC_TEXT("VC_DAILYTASK_001"));
        return true;
    }
    return false;
}

// "done/required", or nothing when the unfinished task carries no such target.
std::string progress(bool has, int done, int required) {
    return has ? engine::formatString("%d/%d", done, required) : std::string();
}

DailyTaskDetailController* detailPage() { return ViewManager::getInstance()->getDailyTaskDetailController(); }

}  // namespace

// The table calls back into this object through plain interfaces, so it must not keep them once
// the controller is gone.
DailyTaskController::~DailyTaskController() { detachTable(); }

void DailyTaskController::detachTable() {
    DailyTaskView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool DailyTaskController::init() {
    if (!ScreenController::init()) return false;
    DailyTaskView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    return true;
}

void DailyTaskController::unload() {
    // Comes before the base class unloads, while getView() can still reach the table.
    detachTable();
    ScreenController::unload();
}

void DailyTaskController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void DailyTaskController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // With both records dropped the table counts no rows and the tick returns early, until the
    // next entry loads them again.
    setActivities(nullptr);
    setDashboard(nullptr);
}

void DailyTaskController::refreshView() {
    DailyTaskView* view = getView();
    if (view && view->getParent()) getDashboardData();
}

// ---- requests

void DailyTaskController::getDashboardData() {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The listeners are named before the request is made, so that its reply has somewhere to go.
    service->addCurrentListener(this, SERVICE_FN(DailyTaskController::getDashboardDataResult),
                                SERVICE_FN(DailyTaskController::invokeServerFalut));
    service->getDailyActivityDashboard();
}

void DailyTaskController::getDashboardDataResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        // A refused load leaves the stored list and the table as they were.
        GameUtil::getInstance()->alertViewForOperateFail(statusOf(envelope));
        return;
    }
    auto* dashboard = dynamic_cast<DailyActivityDashboard*>(envelope->getResultData());
    engine::Dictionary* byCode = dashboard ? dashboard->getActivities() : nullptr;
    if (!byCode) {
        // Accepted without what the list is made of: a failure, the list kept.
        engine::androidLog(engine::kLogError, kTag, "the dashboard reply holds no activities");
        ce::showFailMsg(LOC_TEXT("U_GAME_OPERATE_FAIL"), kMessageSeconds);
        return;
    }
    engine::Array* activities = engine::Array::create();
    for (const char* code : kDisplayOrder) {
        // A kind the server did not send is skipped without leaving a gap: with just ONLINE and
        // ARENA in the reply, ARENA becomes row 1.
        if (auto* activity = dynamic_cast<DailyActivityVO*>(byCode->objectForKey(code))) activities->addObject(activity);
    }
    // Both records must be in place before reloadData, because the table asks this object for its
    // row count and cells from them.
    setDashboard(dashboard);
    setActivities(activities);
    ce::CETableView* table = getView() ? getView()->getTableView() : nullptr;
    if (!table) return;
    table->reloadData();
    // An empty list has no row 0 to touch.
    if (activities->count() > 0) table->setTouchedIdx(0, true);
}

void DailyTaskController::getAwardByTask(TaskVO* task) {
    if (!task) return;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(DailyTaskController::getAwardByTaskResult),
                                SERVICE_FN(DailyTaskController::invokeServerFalut));
    service->awardTask(task->getId(), {});
}

void DailyTaskController::getAwardByTaskResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        const int status = statusOf(envelope);
        // A full bag gets its own message, as the player can do something about it; other refusals
        // go to the general alert.
        if (status == kStatusPackFull) {
            ce::showFailMsg(LOC_TEXT("S_NOSPACE_PACK"), kMessageSeconds);
        } else {
            GameUtil::getInstance()->alertViewForOperateFail(status);
        }
        return;
    }
    ce::showSucMsg(LOC_TEXT("VC_DAILYTASK_004"), kMessageSeconds);
    // The award is added to the local player data first. The new load then brings the state of the
    // claimed activity from the server, so nothing is marked here by hand.
    LeadingActorUtil::updateByActorAcquisition(dynamic_cast<ActorAcquisitionVO*>(envelope->getResultData()));
    getDashboardData();
}

void DailyTaskController::invokeServerFalut(engine::Object* fault) {
    // An error that is not a string is passed on as null.
    const auto* text = dynamic_cast<const engine::String*>(fault);
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}

// ---- the table

DailyActivityVO* DailyTaskController::activityAt(unsigned idx) const {
    engine::Array* activities = getActivities();
    // Covers an index the table still holds from a longer list, and the time after the page has
    // been left, when there is no list.
    if (!activities || idx >= activities->count()) return nullptr;
    return dynamic_cast<DailyActivityVO*>(activities->objectAtIndex(idx));
}

unsigned DailyTaskController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* activities = getActivities();
    return activities ? activities->count() : 0;
}

engine::Size DailyTaskController::tableCellSizeForIndex(engine::TableView*, unsigned) { return engine::Size(178, 32); }

engine::TableViewCell* DailyTaskController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // Cells are reused: a new one is made only if the table has none to give back, so a cell may
    // arrive with the text and colour of another row.
    auto* cell = dynamic_cast<SingleLineInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = SingleLineInfoCell::create();
    DailyActivityVO* activity = activityAt(idx);
    // Without an activity the cell goes back unpainted.
    if (!cell || !activity) return cell;
    ActorTaskVO* own = activity->getTask();
    TaskVO* task = own ? own->getTask() : nullptr;
    // The task's own name is preferred. An activity without a task takes the name filed under its
    // code, or an empty one if the code is not listed.
    if (task) {
        cell->getLeftTL()->setString(task->getName());
    } else {
        const auto& names = GameData::getInstance()->getDailyTaskCodeName();
        const auto name = names.find(activity->getCode());
        cell->getLeftTL()->setString(name == names.end() ? std::string() : name->second);
    }
    // Clears what a reused cell showed before. Without this a row could stay green after a
    // finished one, or keep an old text when its code has no painter.
    cell->getRightTL()->setColor(kNormalColour);
    cell->getRightTL()->setString("");
    for (const RowPainter& painter : kPainters) {
        // The codes in the table differ, so at most one painter runs.
        if (activity->getCode() == painter.code) (this->*painter.paint)(cell, activity);
    }
    return cell;
}

void DailyTaskController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The cell knows just its index; the activity is looked up in the current list.
    DailyActivityVO* activity = cell ? activityAt(cell->getIdx()) : nullptr;
    if (!activity) return;
    if (DailyTaskDetailController* detail = detailPage()) detail->setActivity(activity);
}

// ---- the row painters

void DailyTaskController::showCellInfo_DT_CODE_ONLINE(SingleLineInfoCell* cell, DailyActivityVO* activity) {
    if (paintState(cell, activity)) return;
    // The division drops the part of a second: 61500 ms is shown as 61 seconds.
    cell->getRightTL()->setString(MyUtilities::toTimeString(activity->getRemainTime() / 1000, ":"));
}

void DailyTaskController::showCellInfo_DT_CODE_FBZBY(SingleLineInfoCell* cell, DailyActivityVO* activity) {
    if (paintState(cell, activity)) return;
    // Shows the count alone, such as 2/5, without the monster's name.
    auto* target = firstTarget<ActorTaskMonsterVO>(activity->getTask()->getMonsters());
    cell->getRightTL()->setString(
        progress(target, target ? target->getFinishedAmount() : 0, target ? target->getRequiredAmount() : 0));
}

void DailyTaskController::showCellInfo_DT_CODE_BOUNTY(SingleLineInfoCell* cell, DailyActivityVO* activity) {
    if (paintState(cell, activity)) return;
    auto* target = firstTarget<ActorTaskMonsterVO>(activity->getTask()->getMonsters());
    // Puts the monster's name before the count, as in Wolf(2/5). A task without a monster target
    // leaves the label empty.
    cell->getRightTL()->setString(target ? engine::formatString("%s(%d/%d)", target->getMonsterName().c_str(),
                                                                target->getFinishedAmount(),
                                                                target->getRequiredAmount())
                                         : std::string());
}

void DailyTaskController::showCellInfo_DT_CODE_COMPOUND(SingleLineInfoCell* cell, DailyActivityVO* activity) {
    if (paintState(cell, activity)) return;
    // Reads the task's activity targets, where the two painters above read its monsters.
    auto* target = firstTarget<ActorTaskActivityVO>(activity->getTask()->getActivities());
    cell->getRightTL()->setString(
        progress(target, target ? target->getFinishedAmount() : 0, target ? target->getRequiredAmount() : 0));
}

void DailyTaskController::showCellInfo_DT_CODE_ARENA(SingleLineInfoCell* cell, DailyActivityVO* activity) {
    if (paintState(cell, activity)) return;
    // The counts come from the activity itself and not from a target of its task, so there is
    // always something to show.
    cell->getRightTL()->setString(progress(true, activity->getCurrentCount(), activity->getMaxCount()));
}

// ---- the one-second tick

void DailyTaskController::timerHandler() {
    DailyTaskView* view = getView();
    DailyActivityDashboard* dashboard = getDashboard();
    // The time stands still while the page is off the stage or nothing is loaded.
    if (!view || !view->getParent() || !dashboard || !dashboard->getActivities()) return;
    auto* online = dynamic_cast<DailyActivityVO*>(dashboard->getActivities()->objectForKey(kOnline));
    ActorTaskVO* task = online ? online->getTask() : nullptr;
    // Once finished, the task is left alone by later ticks, so the detail page is told of the
    // change just once.
    if (!task || task->getStatus() == kFinished) return;
    // The last second or less finishes the task at once, so the time never goes below zero: 1500
    // becomes 500, and the next tick sets the status instead of subtracting.
    if (online->getRemainTime() <= kTickMillis) {
        task->setStatus(kFinished);
    } else {
        online->setRemainTime(online->getRemainTime() - kTickMillis);
    }
    ce::CETableView* table = view->getTableView();
    // The count-down above has already been stored, so it goes on even when the table has no cell
    // for row 0 at the moment.
    auto* cell = dynamic_cast<SingleLineInfoCell*>(table ? table->cellAtIndex(0) : nullptr);
    if (!cell) return;
    // White is set first; the painter turns the label green if this tick finished the task.
    cell->getRightTL()->setColor(kNormalColour);
    showCellInfo_DT_CODE_ONLINE(cell, online);
    // The detail page is redrawn only if it shows this row and the task has just finished.
    // Ordinary ticks change nothing but the cell.
    if (table->getTouchedIdx() == cell->getIdx() && task->getStatus() == kFinished) {
        if (DailyTaskDetailController* detail = detailPage()) {
            detail->setActivity(online);
            detail->refreshView();
        }
    }
}
