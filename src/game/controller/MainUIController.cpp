#include "game/controller/MainUIController.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/TaskVO.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameData.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/UseableArticleTips.h"
#include "platform/EngineUtil.h"
#include "session/ZQAI.h"

namespace {
// Where the queue of use pop-ups stands: its bottom-right corner this far in from
// the display's right edge and up from its bottom; and the depth from which newer
// pop-ups go beneath the older ones.
constexpr float kTipsRightInset = 50;
constexpr float kTipsBottom = 50;
constexpr int kTipsTopZ = 100;
}  // namespace

void MainUIController::setViewVisible(unsigned reasons, bool visible) {
    if (visible) {
        hideReasons_ &= ~reasons;
    } else {
        hideReasons_ |= reasons;
    }
    if (MainUIView* view = getView()) view->setVisible(hideReasons_ == 0);
}

void MainUIController::setTopMenuVisible(bool visible) {
    topMenuVisible_ = visible;
    if (!getMyTask() && !getTask()) {
        ZQAI::getAI()->MaskTaskID = -1;
        ZQAI::getAI()->MaskTaskType = -1;
    }
}

void MainUIController::refreshView() { ++viewRefreshCount_; }

void MainUIController::doSetTaskCompleted(int taskId) {
    completedTasks_.push_back(taskId);
    ActorTaskVO* tracked = getMyTask();
    const TaskVO* task = tracked ? tracked->getTask() : nullptr;
    if (task && task->getId() == taskId) ZQAI::getAI()->maskCall_GameMapLoad();
}

void MainUIController::refreshSuggestionButtonState(engine::Array* codes) {
    GameData* data = GameData::getInstance();
    data->updateSuggestions(codes);
    suggestionButtonShown_ = !data->getSuggestionData().empty();
}

void MainUIController::doReLoadTeamInfo(engine::Object* /*sender*/) { ++teamInfoReloadCount_; }

void MainUIController::doAddInvitationMessage(InvitationMessage* invitation) {
    if (!invitation) return;
    for (engine::Object* element : *invitations_.get()) {
        auto* queued = dynamic_cast<InvitationMessage*>(element);
        if (queued && queued->getType() == invitation->getType() &&
            queued->getInviterId() == invitation->getInviterId()) {
            return;
        }
    }
    invitations_.get()->addObject(invitation);
}

void MainUIController::addUseableTips(ActorArticleVO* item) {
    MainUIView* view = getView();
    if (!view || !item) return;
    UseableArticleTips* tip = UseableArticleTips::create();
    if (!tip) return;
    GridTileItem* tile = tip->getItem();
    tile->setContentImage(addition::article::getContentSF(item));
    tile->setBorderImage(addition::article::getBorderSF(item));
    tile->setLabel(addition::article::getLabel(item));
    tip->setUserObject(item);
    engine::Array* tips = useableTips_.get();
    tips->addObject(tip);
    tip->setZOrder(kTipsTopZ - static_cast<int>(tips->count()));
    EngineUtil::addChildToParent(tip, view, engine::Point(view->getContentSize().width - kTipsRightInset, kTipsBottom),
                                 engine::Point(1, 0));
    // The display re-bases what it holds on its own priority; a pop-up keeps its own.
    tip->setTouchPriority(UseableArticleTips::kTouchPriority);
}

void MainUIController::removeUseableTips(UseableArticleTips* tip) {
    engine::Array* tips = useableTips_.get();
    if (!tip || !tips->containsObject(tip)) return;
    tip->retain();
    tips->removeObject(tip);
    tip->removeFromParentAndCleanup(true);
    tip->release();
}
