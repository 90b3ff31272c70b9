/*
 * Defines the initial-call record and the look-ups over its lists: prices by purchase count, VIP
 * levels in order and chest costs by id. The look-ups read the record's fields afresh on each
 * call, keep no cache and accept a list that is not there. Of the methods written out here only
 * tickSecond changes the record, lowering the two remaining times in place.
 */
#include "Models/model/InitialBean.h"

#include <algorithm>
#include <cstdlib>

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ChestOpenCost.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/FiveElementsMatrix.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MeditationPlace.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/Profession.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/SkillCategory.h"
#include "Models/model/SoulBeadConfig.h"
#include "Models/model/VIP.h"
#include "engine/base/Values.h"

JSON_RECORD_DEFINE(InitialBean, INITIAL_BEAN_FIELDS)

namespace {

// A count-down of milliseconds after one more second.
long long afterOneSecond(long long remaining) {
    // With 2500 left, three calls give 1500, 500 and 0; the clamp keeps the last step from ending
    // at -500.
    return remaining > 0 ? std::max(remaining - 1000, 0LL) : remaining;
}

}  // namespace

long long InitialBean::fitnessPrice(int purchasesMade) const {
    engine::Array* prices = getFitnessPrices();
    if (!prices || prices->count() == 0) return 0;
    // The empty check above has to come first: count() - 1 on an unsigned 0 would wrap round to a
    // huge index.
    const unsigned last = prices->count() - 1;
    // Compared as unsigned: a count below 0 lies past the end and pays the last price.
    const unsigned index = std::min(static_cast<unsigned>(purchasesMade), last);
    // With the prices 10, 20 and 50, one earlier purchase gives index 1 and price 20, while 7 or
    // -1 gives index 2 and price 50. An entry that is not a string counts as 0.
    auto* price = dynamic_cast<engine::String*>(prices->objectAtIndex(index));
    return price ? std::strtoll(price->getCString(), nullptr, 10) : 0;
}

std::vector<VIP*> InitialBean::vipLevels() const {
    std::vector<VIP*> levels;
    if (engine::Dictionary* vips = getVIPs()) {
        for (const auto& entry : *vips) {
            // Entries of another class are left out. The pointers are borrowed, with no retain, so
            // the vector must not be used after the dictionary lets its levels go.
            if (auto* vip = dynamic_cast<VIP*>(entry.object)) levels.push_back(vip);
        }
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const VIP* a, const VIP* b) { return a->getLevel() < b->getLevel(); });
    return levels;
}

ChestOpenCost* InitialBean::chestOpenCostOf(int chestArticleId) const {
    engine::Dictionary* costs = getChestOpenCost();
    // An entry of another class gives null, just as a missing dictionary or id does.
    return costs ? dynamic_cast<ChestOpenCost*>(costs->objectForKey(std::to_string(chestArticleId))) : nullptr;
}

// Nothing here measures real time, so the caller must call once per elapsed second; a skipped call
// leaves both times 1000 too high.
void InitialBean::tickSecond() {
    setCreditEventRemainTime(afterOneSecond(getCreditEventRemainTime()));
    setOnlineRewardRemainTime(afterOneSecond(getOnlineRewardRemainTime()));
}
