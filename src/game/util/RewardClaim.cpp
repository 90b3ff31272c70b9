#include "game/util/RewardClaim.h"

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/RewardVO.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"

namespace reward_claim {

std::vector<int> recordIds(const ActorRewardVO* reward) {
    std::vector<int> ids;
    engine::Array* records = reward ? reward->getRecords() : nullptr;
    if (!records) return ids;
    for (unsigned i = 0; i < records->count(); ++i) {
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

void applyGain(ActorAcquisitionVO* gain) {
    if (!gain) return;
    LeadingActorUtil::updateByActorAcquisition(gain);
    GameUtil::showScreenAwardEffectWithAcquisitions(gain->getAcquisitions());
}

}  // namespace reward_claim
