/*
 * Works out what is left of a daily allowance and how many players one may follow, from the VIP
 * record and the rank. A table of getter pointers ties each allowance to its VIP number, optional
 * rank number and used counter. Both remainingAllowance and getUsedCount find their row through
 * ruleOf, so an unknown allowance ends as 0 or none.
 */
#include "Models/model/VIP.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "Models/JsonRecordDefine.h"
#include "Models/model/ActivityRecordCount.h"
#include "Models/model/Rank.h"

JSON_RECORD_DEFINE(VIP, VIP_FIELDS)
JSON_RECORD_DEFINE(ActorVIPRecordVO, ACTOR_VIP_RECORD_VO_FIELDS)

namespace {

using Allowance = ActorVIPRecordVO::Allowance;

struct AllowanceRule {
    int (VIP::*vipTimes)() const;
    int (Rank::*rankTimes)() const;  // none: the rank adds nothing
    ActivityRecordCount* (ActorVIPRecordVO::*used)() const;
};

// By allowance, from SkipFightPlayback on.
const AllowanceRule kRules[] = {
    {&VIP::getSkipFightPlaybackTimes, &Rank::getSkipFightPlaybackTimes, &ActorVIPRecordVO::getSkipFightPlaybackCount},
    {&VIP::getMercenaryRefreshTimes, nullptr, &ActorVIPRecordVO::getMercenaryRefreshCount},
    {&VIP::getOfflineGroupRefreshTimes, nullptr, &ActorVIPRecordVO::getOfflineGroupRefreshCount},
    {&VIP::getFitnessPurchaseTimes, &Rank::getFitnessPurchaseTimes, &ActorVIPRecordVO::getFitnessPurchaseCount},
    {&VIP::getFbzbyPurchaseTimes, nullptr, &ActorVIPRecordVO::getFbzbyPurchaseCount},
};

// None for a value outside the enumeration.
const AllowanceRule* ruleOf(Allowance allowance) {
    // The index is the distance from SkipFightPlayback (1), so the rows must keep the
    // enumeration's order: FbzbyPurchase (5) gives 4, the last row. A value of 0 wraps to a huge
    // unsigned number, so the single test below rejects both ends.
    const auto index = static_cast<size_t>(allowance) - static_cast<size_t>(Allowance::SkipFightPlayback);
    return index < std::size(kRules) ? &kRules[index] : nullptr;
}

// Server numbers may be anything: the sum is taken wide and brought back into range.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int ActorVIPRecordVO::remainingAllowance(const ActorVIPRecordVO* record, const Rank* rank, Allowance allowance) {
    const AllowanceRule* rule = ruleOf(allowance);
    if (!rule) return 0;
    const VIP* vip = record ? record->getVip() : nullptr;
    const ActivityRecordCount* used = record ? record->getUsedCount(allowance) : nullptr;
    long long left = 0;
    if (vip) left += (vip->*rule->vipTimes)();
    if (rank && rule->rankTimes) left += (rank->*rule->rankTimes)();
    // With 5 from the VIP level, 2 from the rank and 3 used, 4 are left; with 9 used the sum is -2
    // and 0 is returned.
    if (used) left -= used->getCount();
    return clampToInt(std::max(left, 0LL));
}

int ActorVIPRecordVO::followLimit(const ActorVIPRecordVO* record, const Rank* rank) {
    const VIP* vip = record ? record->getVip() : nullptr;
    // The 0LL operands make both terms long long, so two large limits add without int overflow
    // before the clamp.
    return clampToInt((vip ? vip->getBuddyLimit() : 0LL) + (rank ? rank->getFollowLimit() : 0LL));
}

ActivityRecordCount* ActorVIPRecordVO::getUsedCount(Allowance allowance) const {
    const AllowanceRule* rule = ruleOf(allowance);
    return rule ? (this->*rule->used)() : nullptr;
}
