// The main screen's task and team panel: the two chained task requests, the rows,
// their touches, the tracked task kept in step with the server, the two lists'
// toggles, and the auto-walk and auto-fight indicator.

#include <cstdlib>
#include <string>

#include "Models/model/ActorBean.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/Realm.h"
#include "Models/model/TaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/TaskController.h"
#include "game/controller/TaskDetailController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUICells.h"
#include "game/view/MainUIGroup.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/map/WaitNode.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

namespace {

const engine::Size kRowSize(115, 28);
// Own tasks below this status are still being worked on, and from it upwards a touch opens the
// hand-in dialog. The server's status answer is compared with the same number.
constexpr int kReadyToHandIn = 3;
constexpr int kOfferOpen = 2;
// Lowest realm id that may open the team list. A leading actor without a realm counts as 0 and is
// refused.
constexpr int kTeamRealm = 2;
constexpr float kMessageSeconds = 1.5f;
const char* const kEventMapSerial = "DTS";
const engine::Rgb kHighlightColour{255, 255, 0};
const engine::Rgb kWhite{255, 255, 255};


// Each element of an engine array as T, up to the first one that is missing or of
// another class.
template <class T, class Each>
void walk(engine::Array* array, Each&& each) {
    if (!array) return;
    for (engine::Object* element : *array) {
        T* record = dynamic_cast<T*>(element);
        if (!record) return;
        each(record);
    }
}

// Null when the reply is null or of another class, so callers must test the result, or let
// checkStatus refuse it, before reading from it.
GameServiceVO* envelopeOf(engine::Object* reply) { return dynamic_cast<GameServiceVO*>(reply); }

MainUIGroup* groupOf(MainUIView* view) { return view ? view->getGroupView() : nullptr; }

}  // namespace

// ---- loading

void MainUIController::doGetTaskList() {
    // Starts the chain: the reply or the fault of this request leads to doGetAcceptableTasks, and
    // only the handlers of that second request take the loading message down. A new exit from the
    // chain must remove the message too.
    ++taskListReloads_;
    ce::showLoadingMsg("");
    // Only the joined rows are dropped here. The five category arrays keep their content until an
    // accepted reply replaces it, so the rows can be rebuilt after a refusal.
    taskItem_.get()->removeAllObjects();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MainUIController::getTaskListResult),
                                SERVICE_FN(MainUIController::getTaskListFault));
    service->myTasks();
}

void MainUIController::getTaskListResult(engine::Object* reply) {
    GameServiceVO* envelope = envelopeOf(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        // The position in this array is the category number, 0 to 3, which taskCategory has to
        // respect. Negative categories and records without a task are left out of the panel.
        engine::Array* byType[] = {array1_.get(), array2_.get(), array3_.get(), array4_.get()};
        for (engine::Array* category : byType) category->removeAllObjects();
        forEachTaskRecord<ActorTaskVO>(envelope->getResultData(), [&](ActorTaskVO* own) {
            TaskVO* task = own->getTask();
            const int category = task ? taskCategory(task->getType()) : -1;
            if (category < 0) return;
            byType[category]->addObject(TaskInfoObj::creatWithName(
                task->getName(), own->getStatus() == kReadyToHandIn, own, TaskInfoObj::kOwnTask));
            // Each category 0 task overwrites the tracked one, so with several in a reply the last
            // wins. A reply with none leaves the earlier tracked task in place.
            if (category == 0) setMyTask(own);
        });
    } else {
        // The rows of the last accepted reply are listed again.
        GameUtil::getInstance()->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
    }
    // Runs after a refusal as well, because the rows are put together and shown only at the end of
    // the second request.
    doGetAcceptableTasks();
}

// A failed first request does not end the chain. The category arrays are untouched, so the own
// tasks of the last accepted reply are joined with the new offers.
void MainUIController::getTaskListFault(engine::Object*) { doGetAcceptableTasks(); }

void MainUIController::doGetAcceptableTasks() {
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MainUIController::getAcceptableTasksResult),
                                SERVICE_FN(MainUIController::getAcceptableTasksFault));
    service->acceptableTasks();
}

void MainUIController::getAcceptableTasksResult(engine::Object* reply) {
    ce::removeMsg();
    GameServiceVO* envelope = envelopeOf(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        // Cleared only once the reply is accepted, which is what lets a refused reply fall back on
        // the earlier offers.
        array5_.get()->removeAllObjects();
        // The reply is nested: a list of NPC records, each with its own list of offers. All of
        // them are flattened into one array, in reply order.
        forEachTaskRecord<NPCTasksVO>(envelope->getResultData(), [&](NPCTasksVO* npc) {
            forEachTaskRecord<NPCTaskVO>(npc->getAcceptableTasks(), [&](NPCTaskVO* offer) {
                TaskVO* task = offer->getTask();
                if (!task || taskCategory(task->getType()) < 0 || offer->getStatus() != kOfferOpen) return;
                // As with the tracked task, the last offer that passes the filter is the one kept.
                setTask(offer);
                array5_.get()->addObject(TaskInfoObj::creatWithName(
                    task->getName(), offer->getStatus() == kReadyToHandIn, offer, TaskInfoObj::kOfferedTask));
            });
        });
    } else {
        // The offers of the last accepted reply are listed again.
        GameUtil::getInstance()->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
    }
    engine::Array* rows = taskItem_.get();
    // This order is the order on screen: category 0, then the offers, then categories 3, 1 and 2.
    // With one category 0 task, two offers and one category 1 task, the rows are 0, 1 to 2, and 3.
    for (engine::Array* category : {array1_.get(), array5_.get(), array4_.get(), array2_.get(), array3_.get()}) {
        rows->addObjectsFromArray(category);
    }
    doReLoadTaskInfo();
}

void MainUIController::getAcceptableTasksFault(engine::Object*) {
    ce::removeMsg();
    doReLoadTaskInfo();
}

void MainUIController::doSetTaskData(engine::Object* object) {
    // Appends without redrawing, so the row shows at the next reload of the table. The next
    // doGetTaskList drops it again.
    if (object) taskItem_.get()->addObject(object);
}

// ---- the two lists

void MainUIController::doReLoadTaskInfo() {
    // Set before the view is looked up and before reloadData, because the table callbacks choose
    // their array and cell class by it. Without a view the mode still changes.
    panelMode_ = kPanelTasks;
    MainUIGroup* group = groupOf(getView());
    // Nothing is lost by this: doReLoadTeamInfo builds the team rows afresh from GameData each
    // time.
    teamItem_.get()->removeAllObjects();
    if (!group) return;
    if (ce::CEToggleBtn* team = group->getTogButton2()) team->setSelected(false);
    group->getGroupManageBtn()->setVisible(false);
    group->getTaskMoreBtn()->setVisible(true);
    if (ce::CEToggleBtn* tasks = group->getTogButton1()) tasks->setSelected(true);
    group->reloadData();
    group->setVisible(true);
}

void MainUIController::doReLoadTeamInfo(engine::Object*) {
    ++teamInfoReloadCount_;
    panelMode_ = kPanelTeam;
    engine::Array* rows = teamItem_.get();
    rows->removeAllObjects();
    // The leader takes the first row and the members follow. Without a fight group the list stays
    // empty, yet the panel still switches to it.
    if (FightGroupVO* fightGroup = GameData::getInstance()->getFightGroup()) {
        if (ActorBean* leader = fightGroup->getLeader()) rows->addObject(leader);
        walk<ActorBean>(fightGroup->getMembers(), [&](ActorBean* member) { rows->addObject(member); });
    }
    MainUIGroup* group = groupOf(getView());
    if (!group) return;
    if (ce::CEToggleBtn* tasks = group->getTogButton1()) tasks->setSelected(false);
    group->getTaskMoreBtn()->setVisible(false);
    group->getGroupManageBtn()->setVisible(true);
    if (ce::CEToggleBtn* team = group->getTogButton2()) team->setSelected(true);
    group->reloadData();
    group->setVisible(true);
}

void MainUIController::doShowTaskList(engine::Object*) {
    ZQUtils::doPlayEffectMusic("click");
    MainUIGroup* group = groupOf(getView());
    ce::CEToggleBtn* tasks = group ? group->getTogButton1() : nullptr;
    if (!tasks) return;
    // The toggle has already flipped when this runs. On means the list was just chosen; off means
    // the chosen list was tapped again, so the toggle is put back on and nothing is rebuilt.
    if (tasks->isSelected()) {
        doReLoadTaskInfo();
    } else {
        tasks->setSelected(true);
    }
}

void MainUIController::doShowTeamList(engine::Object*) {
    ZQUtils::doPlayEffectMusic("click");
    MainUIGroup* group = groupOf(getView());
    ce::CEToggleBtn* team = group ? group->getTogButton2() : nullptr;
    if (!team) return;
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    Realm* realm = actor ? actor->getRealm() : nullptr;
    // Realm 1 gets the message and realm 2 passes. While no leading actor is known the check is
    // passed over. The toggle has flipped by now, so a refusal must also switch it off.
    if (actor && (realm ? realm->getId() : 0) < kTeamRealm) {
        ce::showInfoMsg(LOC_TEXT("VC_MAINUI_018"), kMessageSeconds);
        team->setSelected(false);
        return;
    }
    if (team->isSelected()) {
        doReLoadTeamInfo(nullptr);
    } else {
        team->setSelected(true);
    }
}

void MainUIController::onShowTaskView(engine::Object*) {
    ViewManager* screens = ViewManager::getInstance();
    // Undoes the flag that tableCellTouched sets for the hand-in dialog, before the full task view
    // comes up.
    if (AcceptTaskController* accept = screens->getAcceptTaskController()) accept->setIsSelected(false);
    TMView::getInstance()->showView(screens->createTabbar(kTabbarTask), viewOf(screens->getTaskController()),
                                    viewOf(screens->getTaskDetailController()));
}

// ---- the table

engine::Size MainUIController::cellSizeForTable(engine::TableView*) { return kRowSize; }

unsigned MainUIController::numberOfCellsInTableView(engine::TableView*) {
    // Must pick the same array as tableCellAtIndex for a given mode, otherwise the count and the
    // rows disagree.
    engine::Array* rows = panelMode_ == kPanelTasks ? taskItem_.get() : teamItem_.get();
    return rows ? rows->count() : 0;
}

engine::TableViewCell* MainUIController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // Both lists share one table, so after a switch the dequeued cell may belong to the other
    // list. The casts below then give null and a fresh cell of the right class is made.
    engine::TableViewCell* dequeued = table ? table->dequeueCell() : nullptr;
    if (panelMode_ == kPanelTasks) {
        auto* cell = dynamic_cast<TaskInfoCell*>(dequeued);
        if (!cell) cell = TaskInfoCell::createWithTitles("", "");
        if (!cell) return nullptr;
        engine::Array* rows = taskItem_.get();
        auto* row = idx < rows->count() ? dynamic_cast<TaskInfoObj*>(rows->objectAtIndex(idx)) : nullptr;
        // An index past the end or an object of another class still gets a cell, with whatever
        // that cell already showed.
        if (!row) return cell;
        cell->doSetCellObject(row);
        TaskVO* task = nullptr;
        if (row->getTaskType() == TaskInfoObj::kOwnTask) {
            auto* own = dynamic_cast<ActorTaskVO*>(row->getTaskObject());
            task = own ? own->getTask() : nullptr;
            // Status 2 gives hud_qm_002.png and status 3 gives hud_qm_001.png, the same split that
            // decides what a touch does.
            if (own) cell->doSetFrameName(own->getStatus() < kReadyToHandIn ? "hud_qm_002.png" : "hud_qm_001.png");
        } else {
            auto* offer = dynamic_cast<NPCTaskVO*>(row->getTaskObject());
            task = offer ? offer->getTask() : nullptr;
            cell->doSetFrameName("hud_info.png");
        }
        if (task && cell->getPlayerNameTL()) cell->getPlayerNameTL()->setString(task->getName());
        return cell;
    }
    auto* cell = dynamic_cast<GroupInfoCell*>(dequeued);
    if (!cell) cell = GroupInfoCell::createWithTitles("", "");
    if (!cell) return nullptr;
    engine::Array* rows = teamItem_.get();
    auto* member = idx < rows->count() ? dynamic_cast<ActorBean*>(rows->objectAtIndex(idx)) : nullptr;
    if (!member) return cell;
    if (cell->getPlayerNameTL()) cell->getPlayerNameTL()->setString(member->getName());
    if (cell->getPlayerLevelTL()) cell->getPlayerLevelTL()->setString(std::to_string(member->getLevel()));
    return cell;
}

void MainUIController::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    auto* row = dynamic_cast<TaskInfoCell*>(cell);
    // Team cells fail the cast and so never change on touch. If the picture cannot be found, the
    // name still changes colour and the old background stays.
    if (!row || !row->getPlayerNameTL() || !row->getBgImage()) return;
    row->getPlayerNameTL()->setColor(kHighlightColour);
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame("fg_item_002_highlight.png")) {
        row->getBgImage()->setDisplayFrame(frame);
    }
}

void MainUIController::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    auto* row = dynamic_cast<TaskInfoCell*>(cell);
    if (!row || !row->getPlayerNameTL() || !row->getBgImage()) return;
    // Puts back both things the highlight changed, the colour and the background. Anything added
    // there needs its counterpart here, since cells are reused for other rows.
    row->getPlayerNameTL()->setColor(kWhite);
    if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrame("fg_item_002.png")) {
        row->getBgImage()->setDisplayFrame(frame);
    }
}

void MainUIController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    // On this map a touch on any row, task or team, only calls doShowListView(false); no walk and
    // no dialog is started.
    if (map && map->getSerialCode() == kEventMapSerial) {
        if (MainUIGroup* group = groupOf(getView())) group->doShowListView(false);
        return;
    }
    auto* taskCell = panelMode_ == kPanelTasks ? dynamic_cast<TaskInfoCell*>(cell) : nullptr;
    if (!taskCell) return;
    ZQUtils::doPlayEffectMusic("click");
    TaskInfoObj* row = taskCell->getTaskInfo();
    if (!row) return;
    ZQAI* ai = ZQAI::getAI();
    if (row->getTaskType() == TaskInfoObj::kOwnTask) {
        auto* own = dynamic_cast<ActorTaskVO*>(row->getTaskObject());
        TaskVO* task = own ? own->getTask() : nullptr;
        if (!task) return;
        // Status 1 or 2 sends the actor along the task's path; status 3 goes on to the hand-in
        // dialog.
        if (own->getStatus() < kReadyToHandIn) {
            ai->ai_doStartByCode(task->getPath());
            return;
        }
        AcceptTaskController* accept = ViewManager::getInstance()->getAcceptTaskController();
        if (!accept) return;
        // The dialog's flag, type and task are filled in before it is shown, and the guide call
        // comes after it is up.
        accept->setIsSelected(true);
        accept->setTaskType(1);
        accept->setTask(task);
        showDialog(viewOf(accept), true);
        ai->maskCall_TaskAward();
        return;
    }
    walkToTaskOffer(dynamic_cast<NPCTaskVO*>(row->getTaskObject()), "MainUIController");
}

// ---- the tracked task

void MainUIController::doCheckTaskSynchronous() {
    ++taskChecks_;
    ActorTaskVO* tracked = getMyTask();
    // Only a tracked task that is not yet ready is worth asking about. From status 3 on no request
    // is sent.
    if (tracked && tracked->getStatus() <= 2) doSynchronousTaskStatus();
}

void MainUIController::doSynchronousTaskStatus() {
    ActorTaskVO* tracked = getMyTask();
    TaskVO* task = tracked ? tracked->getTask() : nullptr;
    if (!task) return;
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(MainUIController::onSynchronousTaskResult),
                                SERVICE_FN(MainUIController::onSynchronousTaskFault));
    // The server is asked by the id of the task itself, while doSetTaskCompleted looks for the id
    // of the actor's own record. The two must not be swapped.
    service->getTaskStatus(task->getId());
}

void MainUIController::onSynchronousTaskResult(engine::Object* reply) {
    GameServiceVO* envelope = envelopeOf(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) return;
    auto* text = dynamic_cast<engine::String*>(envelope->getResultData());
    if (!text) return;
    // The status arrives as the JSON text of a number or of a quoted number.
    std::string value = text->str();
    // Leading blanks and the opening quote go, and atoi stops at the closing one, so "3" in quotes
    // and a bare 3 both give 3. A text of nothing but these characters becomes empty and reads as
    // 0.
    value.erase(0, value.find_first_not_of(" \t\r\n\""));
    if (std::atoi(value.c_str()) != kReadyToHandIn) return;
    // The tracked task is fetched again, as it may have been replaced or cleared since the request
    // went out.
    if (ActorTaskVO* tracked = getMyTask()) doSetTaskCompleted(tracked->getId());
}

// Nothing is changed or reported, so the tracked task keeps its status and the next check asks
// again.
void MainUIController::onSynchronousTaskFault(engine::Object*) {}

void MainUIController::doSetTaskCompleted(int actorTaskId) {
    engine::Array* rows = taskItem_.get();
    // The walk cannot be broken off, so once this is true the remaining rows are skipped and
    // cannot reset it.
    bool found = false;
    walk<TaskInfoObj>(rows, [&](TaskInfoObj* row) {
        if (found || row->getTaskType() != TaskInfoObj::kOwnTask) return;
        auto* own = dynamic_cast<ActorTaskVO*>(row->getTaskObject());
        found = own && own->getId() == actorTaskId;
    });
    // Also stops repeats: doGetTaskList empties the rows, so a second call for the same task finds
    // nothing until they are filled again.
    if (!found) return;
    // The status is not changed locally; the fresh list from the server brings it.
    doGetTaskList();
    ZQAI* ai = ZQAI::getAI();
    ai->aiCallBack_TaskCompleted();
    ai->maskCall_GameMapLoad();
}

// ---- the indicator

void MainUIController::ai_doShowAutoPath() {
    // Recorded even when there is no view or prompt to show it on, so the state does not depend on
    // the display.
    autoIndicator_ = kAutoPath;
    WaitNode* prompt = getView() ? getView()->getPromptImg() : nullptr;
    if (!prompt) return;
    // The prompt is switched to its auto-path form before it becomes visible, and its action is
    // started last.
    prompt->doSetAutoPath();
    prompt->setVisible(true);
    prompt->doPlayerAction(true);
}

void MainUIController::ai_doShowAutoFight() {
    autoIndicator_ = kAutoFight;
    WaitNode* prompt = getView() ? getView()->getPromptImg() : nullptr;
    if (!prompt) return;
    prompt->doSetAutoFight();
    prompt->setVisible(true);
    prompt->doPlayerAction(true);
}

void MainUIController::ai_doCloseAtuo() {
    // The reverse of the two calls above: the state is cleared first, then the action is stopped
    // and the prompt hidden.
    autoIndicator_ = kAutoNone;
    WaitNode* prompt = getView() ? getView()->getPromptImg() : nullptr;
    if (!prompt) return;
    prompt->doPlayerAction(false);
    prompt->setVisible(false);
}
