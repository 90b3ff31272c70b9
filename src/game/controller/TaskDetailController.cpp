/*
 * Fills the page for one task and drives its three buttons: auto-complete, abandon and hand-in.
 * doSetActorTaskDetail keeps the task and its id, and the button handlers later work from those
 * two. Abandon and hand-in are asynchronous: each sends a request with a result and a fault
 * handler, and only an accepted reply clears the page and makes the cached task list load again.
 * The choice and sending of awards are inherited; this class decides when they run and what is
 * refreshed afterwards.
 */
#include "game/controller/TaskDetailController.h"

#include <vector>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MercenaryFeatureController.h"
#include "game/controller/TaskController.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

// Compared with the `status` argument for an accepted task: below it the task is under way, equal
// to it the hand-in is offered. A status of 4 would show neither button.
constexpr int kFinished = 3;
constexpr int kOwnTaskKind = 1;
constexpr int kRightSide = 3;
constexpr int kOptionalGaps[] = {2, 4};
constexpr float kMessageSeconds = 1.5f;
constexpr float kAbandonFaultSeconds = 1.0f;
const engine::Rgb kTargetUnderWay{255, 102, 102};
const engine::Rgb kTargetReached{0, 255, 0};
// The bottom row: one button in the middle, or two apart.
const engine::Point kSingleButton(108, 18);
const engine::Point kLeftButton(58, 18);
const engine::Point kRightButton(154, 18);

// Gives -1 for a reply that is no GameServiceVO, so a status can be read before the envelope has
// been checked.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }

// The position is set for a hidden button too, so every call leaves the button in a known state
// whatever the previous task did to it.
void placeButton(ce::CEButton* button, bool shown, const engine::Point& place) {
    if (!button) return;
    button->setVisible(shown);
    button->setPosition(place);
}

}  // namespace

bool TaskDetailController::init() {
    if (!ScreenController::init()) return false;
    // doAbandonTask refuses ids of 0 or less, so the stop button sends nothing until a task has
    // been shown.
    taskId_ = -1;
    TaskDetailView* view = getView();
    if (!view) return true;
    view->getStopTaskBtn()->setTarget(this, MENU_FN(TaskDetailController::doAbandonTask));
    view->getAwardBtn()->setTarget(this, MENU_FN(TaskDetailController::doAwardTask));
    view->getAutoCompleteBtn()->setTarget(this, MENU_FN(TaskDetailController::doAutoCompleteCall));
    return true;
}

void TaskDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Only the view is cleared on entry and exit; taskId_ changes in init and doSetActorTaskDetail
    // alone.
    if (TaskDetailView* view = getView()) view->doClearView();
}

void TaskDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    if (TaskDetailView* view = getView()) view->doClearView();
}

void TaskDetailController::doSetActorTaskDetail(TaskVO* task, engine::Dictionary* monsters,
                                                engine::Dictionary* articles, int kind, int status) {
    TaskDetailView* view = getView();
    // Without a task or a view nothing changes, and the task kept before stays the current one.
    if (!task || !view) return;
    setTask(task);
    taskId_ = task->getId();
    // Drops the tile chosen for the previous task, so that a hand-in cannot send a choice made
    // among another task's awards.
    setSelectGridTileItem(nullptr);

    bool underWay = false;
    bool finished = false;
    engine::Rgb targetColour = kTargetUnderWay;
    if (kind == kOwnTaskKind) {
        finished = status == kFinished;
        // An empty path gives auto-play nothing to follow, so the button stays hidden. This flag
        // and `finished` exclude each other, which lets both buttons share one place.
        underWay = status < kFinished && !task->getPath().empty();
        if (finished) targetColour = kTargetReached;
    }
    // A task that is not mandatory keeps its stop button on the right of the other.
    const bool stoppable = !task->getMandatory();
    // A finished mandatory task has its hand-in button alone at x 108; a finished optional one has
    // it at 58 with the stop button at 154.
    const engine::Point& other = stoppable ? kLeftButton : kSingleButton;
    placeButton(view->getStopTaskBtn(), stoppable, kRightButton);
    placeButton(view->getAutoCompleteBtn(), underWay, other);
    placeButton(view->getAwardBtn(), finished, other);

    const std::string fixedText = doFormatFixedAward(fixedAndProfessionAwards(task));
    const std::string target =
        ZQPublicCtrl::getInstance()->doFormatTaskTarget(task->getDescTarget(), monsters, articles, kind);
    GridTile* optional = doFormatOptAwards(task->getOptAwards(), kOptionalGaps[0], kOptionalGaps[1]);
    view->setTaskwithContent(task->getDescription(), target, fixedText, optional, getAwardArticle(), targetColour);
}

// Starts auto-play on the kept task's path and then closes the screens, so the player sees the
// walk. It reads the task again rather than relying on the button having been hidden.
void TaskDetailController::doAutoCompleteCall(engine::Object*) {
    TaskVO* task = getTask();
    if (!task) return;
    ZQAI::getAI()->ai_doStartByCode(task->getPath());
    TMView::getInstance()->dismiss();
}

// ---- abandon

void TaskDetailController::doAbandonTask(engine::Object*) {
    if (taskId_ <= 0) return;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The handlers are registered before the request goes out, so its answer has somewhere to
    // arrive.
    service->addCurrentListener(this, SERVICE_FN(TaskDetailController::doAbandonTaskResult),
                                SERVICE_FN(TaskDetailController::doAbandonTaskFault));
    service->abandonTask(taskId_);
}

void TaskDetailController::doAbandonTaskResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Read before the check because both failure branches below depend on it.
    const int status = statusOf(envelope);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        // This refusal has its own short message; any other failed status goes to the general
        // alert. Either way the page keeps showing the task.
        if (status == kStatusAbandonRefused) {
            ce::showInfoMsg(LOC_TEXT("VC_STUDY_SKILL_004"), kMessageSeconds);
        } else {
            GameUtil::getInstance()->alertViewForOperateFail(status);
        }
        return;
    }
    ce::showInfoMsg(LOC_TEXT("VC_STUDY_SKILL_003"), kMessageSeconds);
    if (TaskDetailView* view = getView()) view->doClearView();
    // The abandoned task leaves both lists, and the main screen stops tracking it.
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->doGetTaskList();
    if (TaskController* list = ViewManager::getInstance()->cachedTaskController()) list->doGetTaskList();
}

void TaskDetailController::doAbandonTaskFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kAbandonFaultSeconds);
}

// ---- hand-in

void TaskDetailController::doAwardTask(engine::Object*) {
    std::vector<int> choices;
    // Fills `choices` and tells whether the hand-in may go out. When it may not, the player gets a
    // message and no request is sent.
    if (!handInChoices(choices)) {
        ce::showInfoMsg(LOC_TEXT("VC_STUDY_SKILL_005"), kMessageSeconds);
        return;
    }
    sendHandIn(this, choices, SERVICE_FN(TaskDetailController::doAwardTaskResult),
               SERVICE_FN(TaskDetailController::doAwardTaskFault));
}

void TaskDetailController::doAwardTaskResult(engine::Object* reply) {
    ActorAcquisitionVO* gain = nullptr;
    // A refused reply ends here, before the page is cleared or any award is taken. On success
    // `gain` goes to both takeAward and raiseRealm, in that order.
    if (!readHandIn(reply, gain)) return;
    if (TaskDetailView* view = getView()) view->doClearView();
    takeAward(gain);
    raiseRealm(gain);
    if (TaskController* list = ViewManager::getInstance()->cachedTaskController()) list->doGetTaskList();
}

void TaskDetailController::doAwardTaskFault(engine::Object*) { showHandInFault(); }

// ---- award tiles

void TaskDetailController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    TaskAwardVO* award = chooseTile(grid, item);
    if (!award) return;
    ViewManager* screens = ViewManager::getInstance();
    if (ArticleBasicVO* article = award->getArticle()) {
        ArticleDetailController* detail = screens->getArticleDetailController();
        if (!detail) return;
        // The page gets the article found in the game database by id, not the record inside the
        // award.
        detail->setArticle(GameDB::getInstance()->getArticleById(article->getId()));
        DialogView* view = detail->getView();
        // A page already on screen is not pushed again: touching a second item tile only replaces
        // the article set above.
        if (view && !view->getParent()) TMView::getInstance()->pushView(view, kRightSide);
        return;
    }
    // Reached only when the award has no article, so an award holding both would open the article
    // page.
    if (MercenaryBasicVO* mercenary = award->getMercenary()) {
        MercenaryFeatureController* feature = screens->getMercenaryFeatureController();
        MercenaryFeatureView* view = feature ? feature->getView() : nullptr;
        if (!view) return;
        if (!view->getParent()) TMView::getInstance()->pushView(view, kRightSide);
        // Runs whether or not the page was just pushed, so touching another mercenary tile updates
        // the text of an open page.
        if (ce::CETextScrollView* text = view->getTextScrollView()) text->setText(mercenary->getDescription());
    }
}
