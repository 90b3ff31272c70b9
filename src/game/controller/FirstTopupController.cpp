/*
 * Fetches the first top-up reward on entry, shows its prizes and lets one button either claim it
 * or open the payment view. actorRewardsResult stores the record, and both refreshView and
 * onButtonTouched decide from that stored record. A claim passes through pickReward, directly or
 * after the confirmation alert, and ends in pickRewardResult. The requests and the checks of their
 * replies are left to reward_claim.
 */
#include "game/controller/FirstTopupController.h"

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/RewardVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "game/util/GameData.h"
#include "game/util/RewardClaim.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "platform/GameLocalize.h"
#include "services/BaseService.h"

FirstTopupController::~FirstTopupController() {
    // A purge may take the dialog while a request is out: its reply is dropped.
    BaseService::removeListenerEverywhere(this);
    FirstTopupView* view = getView();
    // init made this object the grid's delegate; a grid that outlives it must not keep the
    // pointer.
    if (GridTile* grid = view ? view->getGridTile() : nullptr) grid->setDelegate(nullptr);
}

bool FirstTopupController::init() {
    if (!ScreenController::init()) return false;
    FirstTopupView* view = getView();
    view->getTopupBtn()->setTarget(this, MENU_FN(FirstTopupController::onButtonTouched));
    view->getGridTile()->setDelegate(this);
    return true;
}

void FirstTopupController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getMyActorRewards();
}

void FirstTopupController::onViewExit(CEEvent* event) { ScreenController::onViewExit(event); }

void FirstTopupController::getMyActorRewards() {
    reward_claim::requestRewards(this, SERVICE_FN(FirstTopupController::actorRewardsResult),
                                 SERVICE_FN(FirstTopupController::invokeServerFalut));
}

void FirstTopupController::actorRewardsResult(engine::Object* reply) {
    auto* rewards = reward_claim::rewardsOf(reply);
    // A reply without rewards leaves the record from an earlier visit in place.
    if (!rewards) return;
    // With no entry under this code the stored record becomes null; the grid is then emptied, and
    // a touch opens the payment view.
    setActorReward(dynamic_cast<ActorRewardVO*>(rewards->objectForKey(reward_claim::kFirstTopupCode)));
    refreshView();
}

void FirstTopupController::refreshView() {
    FirstTopupView* view = getView();
    if (!view || !view->getParent()) return;
    ActorRewardVO* entry = getActorReward();
    RewardVO* reward = entry ? entry->getReward() : nullptr;
    if (!reward) {
        view->getGridTile()->setGridData(nullptr);
        return;
    }
    const char* title = reward_claim::claimable(entry) ? "BTN_002" : "BTN_076";
    view->getTopupBtn()->setTitleForState(LOC_TEXT(title), ce::kCEItemStateAll);
    view->getGridTile()->setGridData(reward->getPrizes());
}

void FirstTopupController::onButtonTouched(engine::Object*) {
    ActorRewardVO* entry = getActorReward();
    RewardVO* reward = entry ? entry->getReward() : nullptr;
    // The same test picks the title in refreshView, so the label and the action agree. Checking
    // reward first also keeps a null entry away from claimable.
    if (!reward || !reward_claim::claimable(entry)) {
        ViewManager::getInstance()->openPaymentView();
        return;
    }
    if (reward->getConfirmation().empty()) {
        pickReward(entry);
        return;
    }
    ce::showAlert(reward->getConfirmation(), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(FirstTopupController::pickRewardConfirmHandler));
}

void FirstTopupController::pickRewardConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Only index 1 claims; any other answer leaves the reward as it is. The record is read again
    // because a reply may have replaced it while the alert was open.
    if (index == 1) pickReward(getActorReward());
}

void FirstTopupController::pickReward(ActorRewardVO* entry) {
    reward_claim::requestClaim(entry, this, SERVICE_FN(FirstTopupController::pickRewardResult),
                               SERVICE_FN(FirstTopupController::invokeServerFalut));
}

void FirstTopupController::pickRewardResult(engine::Object* reply) {
    ActorAcquisitionVO* gain = nullptr;
    // gain is filled in by claimGranted, so it is used only after a granted claim.
    if (!reward_claim::claimGranted(reply, "VC_FIRSTTOPUP_001", gain)) return;
    reward_claim::applyGain(gain);
    if (InitialBean* bean = GameData::getInstance()->getInitialBean()) bean->setFirstTopup(false);
    if (FirstTopupView* view = getView()) {
        view->getTopupBtn()->setTitleForState(LOC_TEXT("BTN_077"), ce::kCEItemStateAll);
        // actorReward_ still holds the claimed record, so a button left enabled could send the
        // same claim again.
        view->getTopupBtn()->setEnabled(false);
    }
}

void FirstTopupController::invokeServerFalut(engine::Object* error) { reward_claim::showFault(error); }
