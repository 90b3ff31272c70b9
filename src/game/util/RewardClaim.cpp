/*
 * Sends the two top-up reward requests and turns their replies into data, messages and changes to
 * the player. Each request raises the loading overlay and registers the caller's handlers before
 * it calls the service. The result handler hands its reply to rewardsOf or claimGranted, which
 * both go through granted to drop the overlay and judge the status. The gain that claimGranted
 * gives out then goes to applyGain.
 */
#include "game/util/RewardClaim.h"

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/RewardVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace reward_claim {

namespace {

constexpr float kMessageSeconds = 1.5f;

// The envelope of a granted reply, the overlay removed; none for a refused one.
GameServiceVO* granted(engine::Object* reply, int& status) {
    // The overlay goes before the reply is judged, so it is gone on the refused path too, before a
    // failure is shown.
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // -1 stands for a reply that is no GameServiceVO, null included, so the callers still have a
    // status to report.
    status = envelope ? envelope->getStatus() : -1;
    return GameUtil::getInstance()->checkStatus(envelope) ? envelope : nullptr;
}

}  // namespace

std::vector<int> recordIds(const ActorRewardVO* reward) {
    std::vector<int> ids;
    engine::Array* records = reward ? reward->getRecords() : nullptr;
    if (!records) return ids;
    for (unsigned i = 0; i < records->count(); ++i) {
        // Entries "4", "7", a non-text one and "9" give {4, 7}: the "9" is not reached.
        const auto* record = dynamic_cast<const engine::String*>(records->objectAtIndex(i));
        if (!record) break;
        ids.push_back(record->intValue());
    }
    return ids;
}

bool claimable(const ActorRewardVO* reward) {
    engine::Array* records = reward ? reward->getRecords() : nullptr;
    return records && records->count() > 0;
}

void requestRewards(engine::Object* target, ServiceFn result, ServiceFn fault) {
    ce::showLoading();
    GameService* game = GameService::getInstance();
    game->addCurrentListener(target, result, fault);
    game->actorRewards();
}

engine::Dictionary* rewardsOf(engine::Object* reply) {
    int status = 0;
    GameServiceVO* envelope = granted(reply, status);
    if (!envelope) {
        GameUtil::getInstance()->alertViewForOperateFail(status);
        return nullptr;
    }
    // Null also comes back, without a message, when a granted reply carries something other than a
    // dictionary.
    return dynamic_cast<engine::Dictionary*>(envelope->getResultData());
}

void requestClaim(ActorRewardVO* reward, engine::Object* target, ServiceFn result, ServiceFn fault) {
    RewardVO* record = reward ? reward->getReward() : nullptr;
    // This return comes before the overlay and the listener, so neither handler is called for it.
    if (!record || !claimable(reward)) return;
    const std::vector<int> records = recordIds(reward);
    ce::showLoading();
    GameService* game = GameService::getInstance();
    game->addCurrentListener(target, result, fault);
    game->pickReward(record->getCode().c_str(), records);
}

bool claimGranted(engine::Object* reply, const char* usedUpKey, ActorAcquisitionVO*& gain) {
    int status = 0;
    GameServiceVO* envelope = granted(reply, status);
    // Written on every path, so the caller's pointer holds no older gain. It can be null although
    // the claim was granted, and applyGain accepts that.
    gain = envelope ? dynamic_cast<ActorAcquisitionVO*>(envelope->getResultData()) : nullptr;
    if (envelope) return true;
    if (status == kClaimRefused) {
        ce::showFailMsg(LOC_TEXT(usedUpKey), kMessageSeconds);
    } else {
        GameUtil::getInstance()->alertViewForOperateFail(status);
    }
    return false;
}

void applyGain(ActorAcquisitionVO* gain) {
    if (!gain) return;
    LeadingActorUtil::updateByActorAcquisition(gain);
    GameUtil::showScreenAwardEffectWithAcquisitions(gain->getAcquisitions());
}

void showFault(engine::Object* error) {
    const auto* text = dynamic_cast<const engine::String*>(error);
    // An error that is no text still raises the alert, with a null text.
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}

}  // namespace reward_claim
