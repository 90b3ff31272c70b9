/*
 * Fills the detail page from the held activity and turns a tap into the action that suits its
 * task. Entering the stage and setActivity() both lead to refreshView(), which settles the button
 * and hands the task on to setContentByActorTask() for the text. The tap handlers fetch the task
 * again through heldTask() instead of keeping a pointer to it, so they act on the activity held at
 * the moment of the tap.
 */
#include "game/controller/DailyTaskDetailController.h"

#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/TaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "database/GameDB.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/DailyTaskController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr int kFinished = 3;
constexpr int kLeftSide = 1;
constexpr int kAccepted = 1;  // the progress maps are the player's own
constexpr const char* kRareMonster = "RARE_MONSTER";

}  // namespace

void DailyTaskDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void DailyTaskDetailController::setActivity(DailyActivityVO* activity) {
    // The test compares pointers: a record changed in place is not redrawn by setting it again,
    // and refreshView() has to be called for it.
    if (activity == getActivity()) return;
    activity_.set(activity);
    refreshView();
}

ActorTaskVO* DailyTaskDetailController::heldTask() const {
    DailyActivityVO* activity = getActivity();
    return activity ? activity->getTask() : nullptr;
}

void DailyTaskDetailController::refreshView() {
    DailyTaskDetailView* view = getView();
    // Off the stage nothing is drawn; an activity set early is kept in activity_ and drawn by
    // onViewEnter().
    if (!view || !view->getParent()) return;
    ce::CEButton* button = view->getButton();
    button->setTitleForState(LOC_TEXT("BTN_002"), ce::kCEItemStateAll);
    // Disabled first, so each branch that finds nothing to do leaves a button that cannot be
    // pressed.
    button->setEnabled(false);
    ActorTaskVO* task = heldTask();
    if (!task || !task->getTask()) return;
    if (getActivity()->getCode() == kRareMonster) {
        button->setVisible(false);
    } else {
        // Shown again here because the page is reused and a rare-monster hunt may have hidden it
        // before.
        button->setVisible(true);
        if (task->getStatus() == kFinished) {
            button->setTarget(this, MENU_FN(DailyTaskDetailController::onAwardButtonTouched));
            button->setEnabled(true);
        } else if (!task->getTask()->getPath().empty()) {
            button->setTitleForState(LOC_TEXT("BTN_067"), ce::kCEItemStateAll);
            button->setTarget(this, MENU_FN(DailyTaskDetailController::onAutoCompleteButtonTouched));
            button->setEnabled(true);
        }
    }
    setContentByActorTask(task);
}

void DailyTaskDetailController::setContentByActorTask(ActorTaskVO* own) {
    DailyTaskDetailView* view = getView();
    TaskVO* task = own ? own->getTask() : nullptr;
    if (!view || !task) return;
    setTask(task);
    if (getActivity() && getActivity()->getCode() == kRareMonster) {
        // Clears the award article so that none from an earlier activity stays behind.
        setAwardArticle(nullptr);
        view->setDescription(task->getDescription());
        return;
    }
    const std::string awardText = doFormatFixedAward(task->getFixedAwards(), task_text::AwardTexts::kDaily);
    const std::string target = ZQPublicCtrl::getInstance()->doFormatTaskTarget(
        task->getDescTarget(), own->getMonsters(), own->getArticles(), kAccepted);
    view->setTaskwithContent(task->getDescription(), target, awardText, getAwardArticle());
}

void DailyTaskDetailController::onAwardButtonTouched(engine::Object*) {
    ActorTaskVO* task = heldTask();
    if (!task) return;
    if (DailyTaskController* dashboard = ViewManager::getInstance()->getDailyTaskController()) {
        dashboard->getAwardByTask(task->getTask());
    }
}

void DailyTaskDetailController::onAutoCompleteButtonTouched(engine::Object*) {
    ActorTaskVO* task = heldTask();
    if (!task || !task->getTask()) return;
    // A copy, so starting auto-play no longer needs the task once the screens are dismissed.
    const std::string path = task->getTask()->getPath();
    TMView::getInstance()->dismiss();
    ZQAI::getAI()->ai_doStartByCode(path);
}

void DailyTaskDetailController::gridTileItemTouched(GridTile*, GridTileItem* item) {
    auto* award = item ? dynamic_cast<TaskAwardVO*>(item->getData()) : nullptr;
    ArticleBasicVO* article = award ? award->getArticle() : nullptr;
    if (!article) return;
    ArticleDetailController* detail = ViewManager::getInstance()->getArticleDetailController();
    if (!detail) return;
    detail->setArticle(GameDB::getInstance()->getArticleById(article->getId()));
    DialogView* view = detail->getView();
    // A detail view that is already open just gets the new article and is not pushed a second
    // time.
    if (view && !view->getParent()) TMView::getInstance()->pushView(view, kLeftSide);
}
