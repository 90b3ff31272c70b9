#pragma once
// The privileges of one VIP level, and the player's VIP state: the level reached
// and how much of each daily allowance is used.
//
// An allowance is the VIP level's number, plus the rank's for playback skips and
// fitness purchases, minus the used count. The number of players one may follow
// is the VIP level's `buddyLimit` plus the rank's `followLimit`; the numbers of
// masters and apprentices are the VIP level's own.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define VIP_FIELDS(F)                                              \
    F(Int, Level, "level")                                         \
    F(Text, Name, "name")                                          \
    F(Int, MinTopupGold, "minTopupGold")                           \
    F(Int, SkipFightPlaybackTimes, "skipFightPlaybackTimes")       \
    F(Bool, AutoSkipFightPlayback, "autoSkipFightPlayback")        \
    F(Int, MercenaryRefreshTimes, "mercenaryRefreshTimes")         \
    F(Int, OfflineGroupRefreshTimes, "offlineGroupRefreshTimes")   \
    F(Int, FitnessPurchaseTimes, "fitnessPurchaseTimes")           \
    F(Int, FbzbyPurchaseTimes, "fbzbyPurchaseTimes")               \
    F(Int, BuddyLimit, "buddyLimit")                               \
    F(Int, AdmireTimes, "admireTimes")                             \
    F(Int, MasterLimit, "masterLimit")                             \
    F(Int, ApprenticeLimit, "apprenticeLimit")                     \
    F(Int64, MeditationTime, "meditationTime")                     \
    F(Int, MercenaryDepotSize, "mercenaryDepotSize")

class VIP : public JsonObject {
    JSON_RECORD(VIP, JsonObject, VIP_FIELDS)
};

// The counts are what the player used today; `fitnessPurchaseCount` also indexes
// the initial data's fitness prices.
#define ACTOR_VIP_RECORD_VO_FIELDS(F)                                          \
    F(Int, ActorId, "actorId")                                                 \
    F(Record<VIP>, Vip, "vip")                                                 \
    F(Record<ActivityRecordCount>, SkipFightPlaybackCount, "skipFightPlaybackCount") \
    F(Bool, AutoSkipFightPlaybackSetup, "autoSkipFightPlaybackSetup")          \
    F(Record<ActivityRecordCount>, MercenaryRefreshCount, "mercenaryRefreshCount") \
    F(Record<ActivityRecordCount>, OfflineGroupRefreshCount, "offlineGroupRefreshCount") \
    F(Record<ActivityRecordCount>, FitnessPurchaseCount, "fitnessPurchaseCount") \
    F(Record<ActivityRecordCount>, FbzbyPurchaseCount, "fbzbyPurchaseCount")   \
    F(Record<ActivityRecordCount>, AdmireCount, "admireCount")                 \
    F(Int64, RemainTime, "remainTime")                                         \
    F(Int, TotalTopup, "totalTopup")                                           \
    F(Int, UpgradeTopup, "upgradeTopup")

class ActorVIPRecordVO : public JsonObject {
    JSON_RECORD(ActorVIPRecordVO, JsonObject, ACTOR_VIP_RECORD_VO_FIELDS)

    enum class Allowance {
        SkipFightPlayback = 1,
        MercenaryRefresh,
        OfflineGroupRefresh,
        FitnessPurchase,
        FbzbyPurchase,  // entries priced by the initial data's `fbzbyPurchaseCost`
    };

    // What is left of an allowance, never below 0. A missing VIP level, rank or used
    // count counts as 0 (either record may be none).
    static int remainingAllowance(const ActorVIPRecordVO* record, const Rank* rank, Allowance allowance);
    // The used-today counter of an allowance; none when the record lacks it or the
    // allowance is not one of the above.
    ActivityRecordCount* getUsedCount(Allowance allowance) const;
    static int followLimit(const ActorVIPRecordVO* record, const Rank* rank);
};
