#pragma once
// The player's own character as the screens see it: questions about where the
// player stands, what the bags hold, the mercenaries, the limits and the
// currencies, and the local application of the changes that the game server's
// replies report. The server decides every change; these operations only bring
// the client's copy up to date, so that screens show current values without
// asking again. Nothing here sends a request.
//
// Static operations only, no state of their own: every one works on the leading
// actor of the session (GameData::getLeadingActor). Without one, queries answer
// none, 0 or false and updates do nothing (with a warning). GL thread only.
//
// Amounts of money, gold, token, brew and nectar, and prices, are 64-bit; honour
// is 32-bit. A local balance never goes below 0, and counts and free slots are
// brought into their range, never wrapped.

#include <string>

namespace engine {
class Array;
class Object;
}  // namespace engine
class ActorAcquisitionVO;
class ActorArticleVO;
class ActorAwardDetailVO;
class ActorEquipmentVO;
class ActorMercenaryChangesVO;
class ActorMercenaryVO;
class ActorPackVO;
class ActorPropertyVO;
class ActorSkill;
class ArticleVO;
class FigureVO;
class LeadingActorVO;
class PackArticleChangesVO;

class LeadingActorUtil {
public:
    // The shared currency codes of prices and costs.
    enum Currency {
        kCurrencyMoney = 1,
        kCurrencyGold = 2,
        kCurrencyGoldAndToken = 3,  // a cost is paid from token first, the rest from gold
        kCurrencyHonor = 4,
        kCurrencyBrew = 5,
        kCurrencyNectar = 6,
        kCurrencyToken = 99,
    };

    // The VIP privileges with a daily allowance.
    enum VIPEffect {
        kEffectSkipFightPlayback = 1,
        kEffectMercenaryRefresh = 2,
        kEffectOfflineGroupRefresh = 3,
        kEffectFitnessPurchase = 4,
        kEffectFbzbyPurchase = 5,
    };

    // The session's leading actor; none before the initial data arrived.
    static LeadingActorVO* getLeadingActor();

    // ---- location, from the current map (false or the player's own city without one)
    // A city (map type 2).
    static bool inCity();
    // The special instance map bought with GameService::buyFbzby (map type 7).
    static bool inFBZBY();
    // One of the main cities "chaoge", "xiqi", "jiuni" (by base map id).
    static bool inMainCity();
    // "xiqi" for country 1, else "chaoge".
    static std::string getMyMainCityMapId1();
    // "xiqi" for country 1, "chaoge" for country 2, else the home village "cunzhuang".
    static std::string getMyMainCityMapId2();
    // The current map id when it is "chaoge" or "xiqi", else getMyMainCityMapId1().
    static std::string getNearestMainCityMapId1();
    // The current map id when it is "chaoge", "xiqi" or "cunzhuang", else
    // getMyMainCityMapId2().
    static std::string getNearestMainCityMapId2();
    // Starts auto-play towards the NPC on cell (x, y) of the map: "map:%s|npc:%d,%d".
    // A step text longer than 63 characters is refused with a warning.
    static void gotoNearestCityNpc(const std::string& mapId, int x, int y);

    // ---- bags
    static ActorPackVO* getActorPackById(int packId);
    // The first bag in the dictionary of that type.
    static ActorPackVO* getActorPackByType(int packType);
    // Stores the bag under its id, replacing an earlier one; the actor's pack keys
    // follow.
    static void updateActorPack(ActorPackVO* pack);
    // updateActorPack for each element, up to the first one that is not a bag.
    static void updateActorPacks(engine::Array* packs);
    // Free cells: the bag definition's size minus the equipments and properties it
    // holds, 0 to 65535; 0 for a bag that is not held.
    static int getActorPackEmptyNumByActorPackId(int packId);
    // The same for the bag of type 1 to 5; 0 for any other type.
    static int getActorPackEmptyNumByPackType(int packType);
    // The same for the bag type that the definition goes into.
    static int getActorPackEmptyNumByArticle(ArticleVO* article);

    // ---- owned items
    // Stores the item in the bag of its `actorPackId`, replacing the one of its id:
    // an equipment (definition type 1) in `equipments`, a property (type 2) in
    // `properties`; anything else, or an item of a bag not held, is ignored.
    static void updateActorArticle(ActorArticleVO* item);
    static void addActorArticle(ActorArticleVO* item);
    // As updateActorArticle; the id is not read.
    static void replaceActorArticle(ActorArticleVO* item, int itemId);
    // Takes the item's id out of its bag's dictionary of its definition type.
    static void removeActorArticle(ActorArticleVO* item);
    // Takes the item out of that bag, looked for in `properties` first, then in
    // `equipments`.
    static void removeActorArticleById(int itemId, int packId);
    // Lowers the stack by `amount` when 0 < amount < count; otherwise (amount 0
    // meaning the whole stack) sets the count to 0 and takes the stack out of its bag.
    // A negative amount is refused with a warning.
    static void removeActorProperty(ActorPropertyVO* stack, int amount);
    // Sets `frozen` on the record that the item's bag holds under the item's id.
    static void setArticleFrozen(ActorArticleVO* item, bool frozen);

    // The first owned equipment of that definition in the bag of type 1.
    static ActorEquipmentVO* getActorEquipmentByEquipmentId(int definitionId);
    // The first stack of that definition in the bags of types 2, 3 and 4, in order.
    static ActorPropertyVO* getActorPropertyByPropertyId(int definitionId);
    // The equipment when there is one, else the property stack.
    static ActorArticleVO* getActorArticleByArticleId(int definitionId);
    // The owned equipments of that definition in the bag of type 1.
    static int getEquipmentCountByEquipmentId(int definitionId);
    // The summed stack counts of that definition in the first bag of that type.
    static int getPropertyCountByPropertyId(int definitionId, int packType);
    // By the definition's type: 1 the equipment count, 2 the property count in its
    // bag type, else 0.
    static int getArticleCountByArticle(ArticleVO* definition);
    // A stack of that definition lies in the bag of type 3, 2 or 4.
    static bool hasPropertyById(int definitionId);
    // A new array of what may go on the market: the bag's tradable, unfrozen trumps,
    // then its tradable, unfrozen properties, each in the dictionary's order.
    static engine::Array* getTradeableArticles(ActorPackVO* pack);
    // Every owned item of the bag: its properties, then its equipment, each in its
    // dictionary's order; empty without a bag.
    static engine::Array* getPackArticles(ActorPackVO* pack);
    // A trump with the same `sfx` is mounted in one of the trump slots "11" to "14".
    static bool hasMountedSameTypeTrump(ArticleVO* definition);
    // Puts the item in place of the mounted piece of the same owned id on the figure.
    static void replaceMountedEquipment(ActorEquipmentVO* item, FigureVO* figure);

    // ---- mercenaries and skills
    // Searched in the list's order, up to the first element that is not a mercenary.
    static ActorMercenaryVO* getActorMercenaryById(int mercenaryId);
    // Puts the record in the place of the owned mercenary of that id; nothing when
    // none is owned.
    static void replaceActorMercenary(ActorMercenaryVO* mercenary, int mercenaryId);
    static void addActorMercenary(ActorMercenaryVO* mercenary);
    static void removeActorMercenaryById(int mercenaryId);
    // How many mercenaries are owned, and how many may be taken along.
    static int getTookMercenaryNumber();
    static int getTakeMercenaryMaxNumber();
    // The mercenary transform count: the attribute "MTC", 0 without it.
    static int getMercenaryTransformCount();
    // Adds 1 to it, creating the attribute at "1".
    static void addMercenaryTransformCount();
    static void addActorSkill(ActorSkill* skill);
    static void removeActorSkillById(int skillId);

    // ---- limits and daily counters
    // The VIP level's `buddyLimit` plus the rank's `followLimit`.
    static int getFollowLimit();
    static int getMasterLimit();
    static int getApprenticeLimit();
    // What is left today of a VIP effect's allowance, never below 0; 0 for an effect
    // outside 1 to 5.
    static int getRemainCountByEffect(int effect);
    // Adds to the used-today count of the effect (kept within 0 and the int range);
    // nothing for an effect outside 1 to 5.
    static void addVIPEffectCount(int amount, int effect);
    static int currentFitness();
    // The level row's fitness plus the attribute sheet's `fitnessMax`.
    static int maxFitness();
    // The initial data's fitness price for the next purchase: the price at today's
    // purchase count, the last price from the end of the list on (also for a
    // negative count, compared as unsigned); 0 without a list.
    static long long currentBuyFitnessPrice();
    // Sets the fitness; from level 10 on, the main screen's suggestion 5 is then
    // offered while the fitness is at least the level row's, withdrawn otherwise.
    static void updateFitness(int fitness);
    // Sets the experience and rebuilds the main screen.
    static void updateExp(long long exp);

    // ---- currencies
    // The amount of a currency code; an unknown code is logged and gives 0.
    static long long getCurrencyAmountByType(int type);
    // Gold and token together.
    static long long getGT();
    // Pays a cost: the balance loses the amount, down to 0; code 3 pays through
    // subtractGT. Unknown codes and negative amounts change nothing.
    static void consumeCurrency(long long amount, int type);
    // Pays from token first and the rest from gold, down to 0.
    static void subtractGT(long long amount);
    // Adds to the balance of a single currency; code 3, unknown codes and negative
    // amounts change nothing.
    static void addCurrency(long long amount, int type);
    // What a reward target is for the player: target types 1 and 2 the owned item of
    // that definition; 4 the amount of currency `targetId` as decimal text; 3 the
    // current value of the attribute `targetId` as decimal text ("0" for an id that
    // names none); none for other types.
    static engine::Object* getDetailByTargetTypeAndTargetId(int targetType, int targetId);

    // ---- the server's change records, applied in their order; a bad element ends
    // the walk of its list and keeps what was applied before it
    // Stores every modified item, then takes out every removed id of each bag.
    static void updatePackByChanges(PackArticleChangesVO* changes);
    // Each modified mercenary with status 1 replaces the owned one of its id or is
    // added; other statuses are skipped. Then every removed id goes.
    static void updateMercenaryByChanges(ActorMercenaryChangesVO* changes);
    // The item changes, the mercenary changes, then each new attribute value.
    static void updateByActorAcquisition(ActorAcquisitionVO* gain);
    // A new attribute value by target id: a decimal text for the numbers (0 for any
    // other object), a Rank under 7 and a Realm under 8 (another object keeps the
    // held one). Ids without such an attribute change nothing.
    static void updateByTargetIdAndValue(int targetId, engine::Object* value);
    // Target types 1 and 2: stores the awarded items; type 3: sets the attribute of
    // the target id to the awarded amount; other types change nothing.
    static void updateActorByAwardDetail(ActorAwardDetailVO* detail);
};
