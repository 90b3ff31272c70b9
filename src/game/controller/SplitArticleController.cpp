/*
 * Splits a number of pieces off a stack into a new one. The spinner offers the amounts that leave
 * something on both sides, splitArticle checks the amount again and sends the request, and the
 * reply adds the new stack, lowers the old count and repaints the warehouse or the inventory. The
 * record is dropped when the page is left, so each request carries its own stack and amount.
 */
#include "game/controller/SplitArticleController.h"

#include "Models/model/ActorPackVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "game/controller/RolePackController.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/WarehouseController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
constexpr int kPackFull = 8016;
constexpr int kWarehousePackType = 5;

}  // namespace

bool SplitArticleController::init() {
    if (!ScreenController::init()) return false;
    SplitArticleView* view = getView();
    if (!view) return true;
    view->getCancelBtn()->setTarget(this, MENU_FN(SplitArticleController::onCancelButtonTouched));
    view->getSureBtn()->setTarget(this, MENU_FN(SplitArticleController::onOKButtonTouched));
    return true;
}

void SplitArticleController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void SplitArticleController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    setActorArticle(nullptr);
}

void SplitArticleController::setActorArticle(ActorArticleVO* record) {
    actorArticle_.set(record);
    // Runs even for the same record, which sets the spinner up again from the current count.
    refreshView();
}

void SplitArticleController::refreshView() {
    SplitArticleView* view = getView();
    auto* stack = dynamic_cast<ActorPropertyVO*>(getActorArticle());
    if (!view || !view->isRunning() || !stack) return;
    // The upper bound is one less than the count, so a piece stays behind: a stack of 10 offers 1
    // to 9.
    view->getNumSpinner()->setSpinnerWithValue(1, stack->getCount() - 1, 1);
}

void SplitArticleController::onCancelButtonTouched(engine::Object*) { closeDialog(getView(), true); }

void SplitArticleController::onOKButtonTouched(engine::Object*) {
    if (SplitArticleView* view = getView()) splitArticle(view->getNumSpinner()->getCurValue());
}

void SplitArticleController::splitArticle(int amount) {
    auto* stack = dynamic_cast<ActorPropertyVO*>(getActorArticle());
    if (!stack) return;
    // Also covers a stack of 1, which cannot be split since 1 >= 1.
    if (amount < 1 || amount >= stack->getCount()) {
        engine::warn("SplitArticleController: %d cannot be taken off a stack of %d", amount, stack->getCount());
        return;
    }
    splitAmount_ = amount;
    ce::showLoading();
    // The reply handler gets the stack the request was made for, as the page may hold another
    // record or none by then.
    requests_.listen(
        stack,
        [this, amount](engine::Object* source, engine::Object* reply) {
            // Restores this request's amount, which a later split may have overwritten.
            splitAmount_ = amount;
            splitArticleResult(static_cast<ActorPropertyVO*>(source), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->splitActorArticle(stack->getId(), amount);
}

void SplitArticleController::splitArticleResult(ActorPropertyVO* source, engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Checked before the general handling so that a full pack gets its own message; the count
    // stays as it was and the dialog stays open.
    if (envelope && envelope->getStatus() == kPackFull) {
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT("S_NOSPACE_PACK"), kMessageSeconds);
        return;
    }
    auto* split = ScreenCommand::acceptedResult<ActorArticleVO>(reply, "SplitArticleController", "the new stack");
    if (!split) return;
    LeadingActorUtil::addActorArticle(split);
    // Mirrors the split locally: 3 taken off 10 leaves 7 here, next to the new stack added above.
    source->setCount(source->getCount() - splitAmount_);
    const ActorPackVO* pack = LeadingActorUtil::getActorPackById(split->getActorPackId());
    ViewManager* screens = ViewManager::getInstance();
    // The new stack's pack decides which screen is repainted; a pack that is not found counts as
    // the inventory.
    if (pack && pack->getType() == kWarehousePackType) {
        if (WarehouseController* bank = screens->cachedWarehouseController()) bank->refreshView();
    } else if (RolePackController* inventory = screens->cachedRolePackController()) {
        inventory->refreshView();
    }
    closeDialog(getView(), false);
}

void SplitArticleController::invokeServerFalut(engine::Object* error) {
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}
