#pragma once
// The answer to the game server's "initialCall", the first request after a role is
// chosen: the session (its id becomes the token of every later game-server
// request), global constants, the leading actor for the whole game, the player's
// fight group, and the configuration lists that other records name by id or code.
//
// How the lists are read: the skill categories by the game rules' SkillUtil (whose
// look-ups end at an empty entry; SkillCategoryTree is the record's own walk); the VIP
// levels all together, ordered by level; a chest's opening cost by the chest
// article's id in decimal; the fitness prices by the number of purchases already
// made. The remaining times are milliseconds that the one-second game timer
// lowers.

#include <string>
#include <vector>

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `joukLimit` and `defenseDamageReduceLimit` (per cent) bound the final dodge and
// damage relief; `suggestions` are ids as texts (a negative id removes the
// suggestion of its absolute value); `aperiodicityEvent` not 0 adds an entry to
// the main screen.
#define INITIAL_BEAN_FIELDS(F)                                               \
    F(Bool, ClanChallengeCupActived, "clanChallengeCupActived")              \
    F(Text, SourceToken, "sourceToken")                                      \
    F(Text, SessionId, "sessionId")                                          \
    F(Int, GameId, "gameId")                                                 \
    F(Int, SourceId, "sourceId")                                             \
    F(Int, ServerId, "serverId")                                             \
    F(Int, SourceType, "sourceType")                                         \
    F(Int, UserId, "userId")                                                 \
    F(Int, FbzbyPurchaseCost, "fbzbyPurchaseCost")                           \
    F(Int, Waitting, "waitting")                                             \
    F(Int64, CultivationCooldownTime, "cultivationCooldownTime")             \
    F(Int, CultivationCooldownCost, "cultivationCooldownCost")               \
    F(Int, JoukLimit, "joukLimit")                                           \
    F(Int, DefenseDamageReduceLimit, "defenseDamageReduceLimit")             \
    F(Text, DynamicConfig, "dynamicConfig")                                  \
    F(Record<LeadingActorVO>, Actor, "actor")                                \
    F(Record<FightGroupVO>, FightGroup, "fightGroup")                        \
    F(Records<Profession>, Professions, "professions")                       \
    F(Records<FiveElementsMatrix>, FeMatrix, "feMatrix")                     \
    F(Texts, CompletedTaskIds, "completedTaskIds")                           \
    F(Records<SkillCategory>, SkillCategories, "skillCategories")            \
    F(Records<MSPlayerVO>, ActorList, "actorList")                           \
    F(Records<Rank>, Ranks, "ranks")                                         \
    F(Records<Realm>, Realms, "realms")                                      \
    F(Records<InvitationMessage>, InvitationMessages, "invitationMessages")  \
    F(Texts, TreasureLotteryCost, "treasureLotteryCost")                     \
    F(Texts, FitnessPrices, "fitnessPrices")                                 \
    F(Texts, BrewPrice, "brewPrice")                                         \
    F(Texts, NectarPrice, "nectarPrice")                                     \
    F(RecordMap<SoulBeadConfig>, SoulBeadConfig, "soulBeadConfig")           \
    F(RecordMap<ChestOpenCost>, ChestOpenCost, "chestOpenCost")              \
    F(RecordMap<MeditationPlace>, MeditationPlaces, "meditationPlaces")      \
    F(Record<ActorTaskVO>, MyTask, "myTask")                                 \
    F(Record<NPCTaskVO>, Task, "task")                                       \
    F(RecordMap<VIP>, VIPs, "vips")                                          \
    F(Texts, Suggestions, "suggestions")                                     \
    F(Bool, FirstTopup, "firstTopup")                                        \
    F(Int, UnreadEmails, "unreadEmails")                                     \
    F(Bool, SigninReward, "signinReward")                                    \
    F(Int, AperiodicityEvent, "aperiodicityEvent")                           \
    F(Int64, CreditEventRemainTime, "creditEventRemainTime")                 \
    F(Int64, OnlineRewardRemainTime, "onlineRewardRemainTime")               \
    F(Int, SpecialMallItemCount, "specialMallItemCount")

class InitialBean : public JsonObject {
    JSON_RECORD(InitialBean, JsonObject, INITIAL_BEAN_FIELDS)

    // The price of the fitness purchase made after `purchasesMade` earlier ones:
    // that entry of the price list, the last entry past its end (where a count
    // below 0 lies too); 0 without prices.
    long long fitnessPrice(int purchasesMade) const;
    // The VIP levels ordered by level (levels given twice keep the dictionary's
    // order).
    std::vector<VIP*> vipLevels() const;
    // The opening cost of the chest article `chestArticleId`; none when not listed.
    ChestOpenCost* chestOpenCostOf(int chestArticleId) const;
    // One second of the game timer: both remaining times go 1000 lower, to 0 at
    // most; a time already at 0 or below stays as it is.
    void tickSecond();
};
