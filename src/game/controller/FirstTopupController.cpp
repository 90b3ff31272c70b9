#include "game/controller/FirstTopupController.h"

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/RewardVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"
#include "game/controller/TopupBonusController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/RewardClaim.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kMessageSeconds = 1.5f;

}  // namespace

FirstTopupController::~FirstTopupController() {
    FirstTopupView* view = getView();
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
    ce::showLoading();
    GameService* game = GameService::getInstance();
    game->addCurrentListener(this, SERVICE_FN(FirstTopupController::actorRewardsResult),
                             SERVICE_FN(FirstTopupController::invokeServerFalut));
    game->actorRewards();
}

void FirstTopupController::actorRewardsResult(engine::Object* reply) {
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        util->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
        return;
    }
    auto* rewards = dynamic_cast<engine::Dictionary*>(envelope->getResultData());
    setActorReward(rewards ? dynamic_cast<ActorRewardVO*>(
                                 rewards->objectForKey(TopupBonusController::kFirstTopupCode))
                           : nullptr);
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
    if (index == 1) pickReward(getActorReward());
}

void FirstTopupController::pickReward(ActorRewardVO* entry) {
    RewardVO* reward = entry ? entry->getReward() : nullptr;
    if (!reward || !reward_claim::claimable(entry)) return;
    const std::vector<int> records = reward_claim::recordIds(entry);
    ce::showLoading();
    GameService* game = GameService::getInstance();
    game->addCurrentListener(this, SERVICE_FN(FirstTopupController::pickRewardResult),
                             SERVICE_FN(FirstTopupController::invokeServerFalut));
    game->pickReward(reward->getCode().c_str(), records);
}

void FirstTopupController::pickRewardResult(engine::Object* reply) {
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (util->checkStatus(envelope)) {
        reward_claim::applyGain(dynamic_cast<ActorAcquisitionVO*>(envelope->getResultData()));
        if (InitialBean* bean = GameData::getInstance()->getInitialBean()) bean->setFirstTopup(false);
        if (FirstTopupView* view = getView()) {
            view->getTopupBtn()->setTitleForState(LOC_TEXT("BTN_077"), ce::kCEItemStateAll);
            view->getTopupBtn()->setEnabled(false);
        }
        return;
    }
    const int status = envelope ? envelope->getStatus() : -1;
    if (status == reward_claim::kClaimRefused) {
        ce::showFailMsg(LOC_TEXT("VC_FIRSTTOPUP_001"), kMessageSeconds);
        return;
    }
    util->alertViewForOperateFail(status);
}

void FirstTopupController::invokeServerFalut(engine::Object* error) {
    const auto* text = dynamic_cast<const engine::String*>(error);
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}
