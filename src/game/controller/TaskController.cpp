/*
 * Fills the task list through two requests in a row: the player's own tasks, then the tasks that
 * NPCs offer. The second request starts after the first is accepted or gets no answer; a refusal
 * of either stops the chain with an alert. The view receives the collected lists only when the
 * second request is accepted or gets no answer. On the way, the main screen's own task and offer
 * are set anew. Touching a row either fills the detail page or walks to the offer.
 */
#include "game/controller/TaskController.h"

#include "Models/model/ActorTaskVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/TaskVO.h"
#include "ces/CEScrollView/CETabScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "game/controller/MainUIController.h"
#include "game/controller/TaskDetailController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/TaskViewCell.h"
#include "game/view/control/TMView.h"
#include "services/GameService.h"

namespace {

constexpr int kFinished = 3;
constexpr int kOfferOpen = 2;
constexpr int kTrackedCategory = 0;
constexpr int kDetailKind = 1;

MainUIController* mainScreen() { return ViewManager::getInstance()->cachedMainUIController(); }

// Gives -1 for a reply that was not a GameServiceVO, so the alert has a number to work with.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }

}  // namespace

// The accordion calls back into this object, so its target is cleared before the object goes.
TaskController::~TaskController() {
    if (TaskView* view = getView()) {
        if (ce::CETabScrollView* accordion = view->getTabScrollView()) accordion->setTarget(nullptr, nullptr);
    }
}

bool TaskController::init() {
    if (!ScreenController::init()) return false;
    // Made once here and refilled by later replies, which use it without a null check; init() must
    // have succeeded before tasks are requested.
    setAllTaskList(engine::Array::create());
    if (TaskView* view = getView()) {
        if (ce::CETabScrollView* accordion = view->getTabScrollView()) {
            accordion->setTarget(this, TABSCROLL_FN(TaskController::tableScrollViewCall));
        }
    }
    return true;
}

void TaskController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    doGetTaskList();
}

void TaskController::doGetTaskList() {
    // Stays up across both requests. It is removed when the first is refused, or at the end of the
    // second whatever its outcome.
    ce::showLoadingMsg("");
    if (MainUIController* main = mainScreen()) {
        // Cleared before asking, so the main screen does not go on holding a task that the new
        // replies no longer contain.
        main->setMyTask(nullptr);
        main->setTask(nullptr);
    }
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(TaskController::getTaskListResult),
                                SERVICE_FN(TaskController::getTaskListFault));
    service->myTasks();
}

void TaskController::getTaskListResult(engine::Object* reply) {
    engine::Array* list = getAllTaskList();
    // Emptied before the status is checked, so a refusal leaves no old rows in the list.
    list->removeAllObjects();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        ce::removeMsg();
        GameUtil::getInstance()->alertViewForOperateFail(statusOf(envelope));
        return;
    }
    engine::Array* categories[TaskView::kCategories];
    // Each category gets an array even if it stays empty, which keeps a category's number equal to
    // its index in the list.
    for (engine::Array*& category : categories) category = engine::Array::create();
    MainUIController* main = mainScreen();
    forEachTaskRecord<ActorTaskVO>(envelope->getResultData(), [&](ActorTaskVO* own) {
        TaskVO* task = own->getTask();
        // A record without a task is treated like one of an unknown type: -1, and it is left out.
        const int category = task ? taskCategory(task->getType()) : -1;
        if (category < 0) return;
        categories[category]->addObject(
            TaskInfoObj::creatWithName(task->getName(), own->getStatus() == kFinished, own, TaskInfoObj::kOwnTask));
        // Runs for every own task of category 0, so with two of them the later one stays as the
        // main screen's task.
        if (category == kTrackedCategory && main) main->setMyTask(own);
    });
    for (engine::Array* category : categories) list->addObject(category);
    doGetAcceptableTasks();
}

// The list is not cleared here: the rows of the last accepted reply stay, and the offers are still
// asked for.
void TaskController::getTaskListFault(engine::Object*) { doGetAcceptableTasks(); }

void TaskController::doGetAcceptableTasks() {
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(TaskController::getAcceptableTasksResult),
                                SERVICE_FN(TaskController::getAcceptableTasksFault));
    service->acceptableTasks();
}

void TaskController::getAcceptableTasksResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        GameUtil::getInstance()->alertViewForOperateFail(statusOf(envelope));
        return;
    }
    engine::Array* offers = engine::Array::create();
    MainUIController* main = mainScreen();
    forEachTaskRecord<NPCTasksVO>(envelope->getResultData(), [&](NPCTasksVO* npc) {
        forEachTaskRecord<NPCTaskVO>(npc->getAcceptableTasks(), [&](NPCTaskVO* offer) {
            TaskVO* task = offer->getTask();
            // An offer counts only with a task, a known category and status 2; others reach
            // neither the list nor the main screen.
            if (!task || taskCategory(task->getType()) < 0 || offer->getStatus() != kOfferOpen) return;
            // Overwritten by each offer that passes, so the last one in the reply stays.
            if (main) main->setTask(offer);
            offers->addObject(TaskInfoObj::creatWithName(task->getName(), false, offer, TaskInfoObj::kOfferedTask));
        });
    });
    engine::Array* list = getAllTaskList();
    // Without offers the last category keeps the own tasks it got from the first reply.
    if (offers->count() > 0) {
        // A held-task list that never came (a lost "myTasks" on the first opening)
        // left no categories: the offers still go into the last one.
        constexpr unsigned kOffersCategory = TaskView::kCategories - 1;
        while (list->count() <= kOffersCategory) list->addObject(engine::Array::create());
        list->replaceObjectAtIndex(kOffersCategory, offers);
    }
    TaskView* view = getView();
    if (!view) return;
    view->setTaskInfoArrays(list);
    if (ce::CETabScrollView* accordion = view->getTabScrollView()) {
        accordion->reloadDataAndOpen(kTrackedCategory, 0, true);
        accordion->reloadDataAndOpenAll();
    }
}

void TaskController::getAcceptableTasksFault(engine::Object*) {
    ce::removeMsg();
    TaskView* view = getView();
    if (!view) return;
    // Losing the offers does not hide the own tasks: the list is shown as the first request left
    // it.
    view->setTaskInfoArrays(getAllTaskList());
    if (ce::CETabScrollView* accordion = view->getTabScrollView()) accordion->reloadData();
}

void TaskController::tableScrollViewCall(ce::CETabScrollView*, ce::CETableView*, engine::TableViewCell* cell) {
    auto* row = dynamic_cast<TaskViewCell*>(cell);
    TaskInfoObj* info = row ? row->getTaskInfo() : nullptr;
    if (!info) return;
    if (info->getTaskType() == TaskInfoObj::kOwnTask) {
        // If the record is not an ActorTaskVO, the detail page is not looked up and the touch does
        // nothing.
        auto* own = dynamic_cast<ActorTaskVO*>(info->getTaskObject());
        // The detail page stands beside the list; it is made with the screen's page.
        TaskDetailController* detail = own ? ViewManager::getInstance()->getTaskDetailController() : nullptr;
        if (detail) {
            detail->doSetActorTaskDetail(own->getTask(), own->getMonsters(), own->getArticles(), kDetailKind,
                                          own->getStatus());
        }
        return;
    }
    auto* offer = dynamic_cast<NPCTaskVO*>(info->getTaskObject());
    // Both the row's kind and its record type must fit; otherwise the pages stay open and nobody
    // walks.
    if (info->getTaskType() != TaskInfoObj::kOfferedTask || !offer) return;
    // The pages are dismissed before the walk starts. An own task has returned above, so its
    // detail stays beside the list.
    TMView::getInstance()->dismiss();
    walkToTaskOffer(offer, "TaskController");
}
