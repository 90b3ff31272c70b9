/*
 * Runs one dialog in two modes: entering it builds the text and award tiles of the given task and
 * shows one of two buttons, which accepts the task or hands it in. A press sends a request, and
 * the reply comes back to a result or a fault method. Accept replies end in endAccept whichever
 * way they went, while the hand-in path leans on inherited helpers and closes the dialog once a
 * gain was read. The mode has to be set before entry, because title, button and target colour are
 * chosen there.
 */
#include "game/controller/AcceptTaskController.h"

#include <vector>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/TaskText.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "session/ZQTipsView.h"

namespace {

constexpr int kOptionalGaps[] = {4, 4};
constexpr float kMessageSeconds = 1.5f;
// The target's colour follows the dialog's mode alone: this one in accept mode, the green one in
// hand-in mode. No progress is compared here.
const engine::Rgb kTargetToDo{255, 102, 102};
const engine::Rgb kTargetReached{0, 255, 0};

// Gives -1 for a reply that is no GameServiceVO, so a refusal can be reported without a null check
// at the call.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }

}  // namespace

bool AcceptTaskController::init() {
    if (!ScreenController::init()) return false;
    AcceptTaskView* view = getView();
    if (!view) return true;
    view->getAcceptTaskBtn()->setTarget(this, MENU_FN(AcceptTaskController::doAcceptButtionCall));
    view->getReceiveAwardBtn()->setTarget(this, MENU_FN(AcceptTaskController::do_AwardTask));
    return true;
}

void AcceptTaskController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    setSelectGridTileItem(nullptr);
    AcceptTaskView* view = getView();
    if (!view) return;
    // Both buttons go first, since the last entry may have been in the other mode; the one that
    // fits is shown further down.
    view->getAcceptTaskBtn()->setVisible(false);
    view->getReceiveAwardBtn()->setVisible(false);

    TaskVO* task = getTask();
    const bool handIn = handInMode();
    const std::string fixedText = doFormatFixedAward(fixedAndProfessionAwards(task));
    std::string target;
    if (task) {
        target = task_text::formatTags(task->getDescTarget(),
                                       task_text::requirementList(task->getMonsters(), task->getArticles(), handIn));
    }
    GridTile* optional = doFormatOptAwards(task ? task->getOptAwards() : nullptr, kOptionalGaps[0], kOptionalGaps[1]);
    for (GridTile* grid : {optional, getAwardArticle()}) {
        if (grid) grid->setTouchPriority(AcceptTaskView::kTouchPriority - 1);
    }

    view->getAcceptTL()->setString(LOC_TEXT(handIn ? "VC_ACCEPTTASK_001" : "VC_ACCEPTTASK_002"));
    (handIn ? view->getReceiveAwardBtn() : view->getAcceptTaskBtn())->setVisible(true);
    view->setTaskwithContent(task ? task->getDescription() : std::string(), target, fixedText, optional,
                             getAwardArticle(), handIn ? kTargetReached : kTargetToDo);
    // Comes last, when the column already holds the new task's content.
    scrollToAwards();
}

void AcceptTaskController::onClose(CEEvent* event) {
    ScreenController::onClose(event);
    ZQAI::getAI()->maskCall_ViewClose();
}

void AcceptTaskController::scrollToAwards() {
    AcceptTaskView* view = getView();
    if (ce::CENodeScrollView* column = view ? view->getScrollView() : nullptr) {
        column->setContentOffset(engine::Point(0, 0), true);
    }
}

// ---- accept

void AcceptTaskController::doAcceptButtionCall(engine::Object*) {
    // Leaves before the loading message goes up; without a request no reply would come to take it
    // down again.
    TaskVO* task = getTask();
    if (!task) return;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The handlers are registered before the request is sent. Both of them begin by removing the
    // loading message.
    service->addCurrentListener(this, SERVICE_FN(AcceptTaskController::acceptTaskResult),
                                SERVICE_FN(AcceptTaskController::acceptTaskFault));
    service->acceptTaskById(task->getId());
}

void AcceptTaskController::acceptTaskResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // The envelope is read below without a null check, so this relies on checkStatus answering
    // false for a null one. A positive answer is still taken back when the reply carries no task:
    // an empty array turns accepted from true to false, and the tip at the end is left out.
    bool accepted = GameUtil::getInstance()->checkStatus(envelope);
    if (accepted) {
        auto* tasks = dynamic_cast<engine::Array*>(envelope->getResultData());
        auto* first = tasks && tasks->count() > 0 ? dynamic_cast<ActorTaskVO*>(tasks->objectAtIndex(0)) : nullptr;
        MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
        if (!first) {
            // Without the accepted task nothing can be tracked: the accept failed.
            ScreenCommand::showMissingResult("AcceptTaskController", "the accepted task");
            accepted = false;
        } else if (main) {
            // The main screen's list is requested after the new tracked task is set. With no main
            // screen cached this step is skipped, yet the accept still counts and its tip is
            // shown.
            main->setTask(nullptr);
            main->setMyTask(first);
            main->doGetTaskList();
        }
    } else {
        GameUtil::getInstance()->alertViewForOperateFail(statusOf(envelope));
    }
    endAccept();
    // Waits until endAccept has closed the dialog and made its guide calls.
    if (accepted) ZQPublicCtrl::getInstance()->doShowTipsViewByType(ZQTipsView::kAcceptTask);
}

void AcceptTaskController::acceptTaskFault(engine::Object* error) {
    ce::removeMsg();
    auto* text = dynamic_cast<engine::String*>(error);
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : "");
    endAccept();
}

void AcceptTaskController::endAccept() {
    // A missing view skips just the closing; the two guide calls below run regardless.
    if (AcceptTaskView* view = getView()) closeDialog(view, true);
    ZQAI* ai = ZQAI::getAI();
    ai->ai_Exit();
    ai->maskCall_GameMapLoad();
}

// ---- hand-in

void AcceptTaskController::do_AwardTask(engine::Object*) {
    std::vector<int> choices;
    // When the choices are not complete nothing is sent: the column scrolls to the awards and a
    // message asks for 1.5 seconds, leaving the dialog open for another try.
    if (!handInChoices(choices)) {
        scrollToAwards();
        ce::showInfoMsg(LOC_TEXT("VC_ACCEPTTASK_003"), kMessageSeconds);
        return;
    }
    sendHandIn(this, choices, SERVICE_FN(AcceptTaskController::do_AwardTaskResult),
               SERVICE_FN(AcceptTaskController::do_AwardTaskFault));
}

void AcceptTaskController::do_AwardTaskResult(engine::Object* reply) {
    ActorAcquisitionVO* gain = nullptr;
    // On false the reply gave no gain to apply, so the dialog, the tracked task and the guide stay
    // untouched.
    if (!readHandIn(reply, gain)) return;
    const UseTip tip = takeAward(gain);
    if (AcceptTaskView* view = getView()) closeDialog(view, true);
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->setMyTask(nullptr);
    // The realm is the server's already: it is stored and announced whatever the
    // guide does next.
    raiseRealm(gain);
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ZQAI* ai = ZQAI::getAI();
    // A player still in the novice guide who gained usable equipment is led to the equipment tip.
    // The return keeps the map guide from starting on top of it.
    if (tip == UseTip::kEquipment && actor && actor->getNovice() > 0) {
        ai->maskCall_EquipmentTips();
        return;
    }
    ai->maskCall_GameMapLoad();
}

void AcceptTaskController::do_AwardTaskFault(engine::Object*) { showHandInFault(); }

// ---- award tiles

void AcceptTaskController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    TaskAwardVO* award = chooseTile(grid, item);
    ArticleBasicVO* article = award ? award->getArticle() : nullptr;
    // The award carries a short form, used here for its id; the full definition is looked up in
    // the game database, which gives none for an unknown id.
    if (article) GameUtil::showSimpleArticleInfo(GameDB::getInstance()->getArticleById(article->getId()));
}
