/*
 * Reads and changes the leading actor that GameData holds: bags and items, mercenaries, skills,
 * currencies, daily counters and fitness. Each call fetches the actor anew; reads answer 0, null,
 * false or a default when it is absent, while most updates log a warning and do nothing. Numbers
 * go through the ActorNumber table, which pairs a getter with a setter that limits the value, so
 * currency code and target id lead to the same balance. Change records from the server are split
 * into bags, mercenaries and attributes and passed to the same small update methods that other
 * callers use. Several updates store the given object itself in the actor's containers, so a
 * caller shares it afterwards.
 */
#include "game/util/LeadingActorUtil.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <type_traits>

#include "Models/JsonObject.h"
#include "Models/model/ActivityRecordCount.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorAttribute.h"
#include "Models/model/ActorAwardDetailVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/Country.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/VIP.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "game/controller/MainUIController.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "platform/MyUtilities.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace {

using Allowance = ActorVIPRecordVO::Allowance;

constexpr int kMapTypeCity = 2;
constexpr int kMapTypeFbzby = 7;
// These ids are compared with the current map and also placed in auto-play steps, so they must
// match the map data letter for letter.
constexpr const char* kChaoge = "chaoge";
constexpr const char* kXiqi = "xiqi";
constexpr const char* kJiuni = "jiuni";
constexpr const char* kHomeVillage = "cunzhuang";
// The auto-play step texts are short: a longer one means a damaged map id.
constexpr size_t kMaxStepTextLength = 63;

// The two definition types that can lie in a bag. They decide which of a bag's two dictionaries
// holds an item.
constexpr int kArticleTypeEquipment = 1;
constexpr int kArticleTypeProperty = 2;
constexpr int kPackTypeEquipment = 1;
// Upper limit for the number of free cells reported, whatever size a bag's definition states.
constexpr int kMaxPackCells = 65535;
// Keys of the mounted-equipment dictionary under which trumps are worn. A trump in a slot missing
// from this list is not seen by hasMountedSameTypeTrump.
constexpr const char* kTrumpSlots[] = {"11", "12", "13", "14"};

// Mercenaries with another status in a change record are not copied into the actor's list.
constexpr int kMercenaryTakenAlong = 1;
constexpr const char* kTransformCountName = "MTC";

// Sent as 5 or as -5; the sign tells the two cases apart in updateFitness.
constexpr int kSuggestionFitness = 5;
constexpr int kSuggestionFitnessFromLevel = 10;

// Targets 7 and 8 carry a whole record instead of a number. They have no row in kTargets and are
// handled separately in updateByTargetIdAndValue.
constexpr int kTargetRank = 7;
constexpr int kTargetRealm = 8;
constexpr int kTargetTypeEquipment = 1;
constexpr int kTargetTypeProperty = 2;
constexpr int kTargetTypeAttribute = 3;
constexpr int kTargetTypeCurrency = 4;

// ---- numbers

int clampToCount(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX)); }

// Dictionary keys are texts while ids are numbers. Using the bag's own conversion for every access
// keeps entries written here findable by ActorPackVO and the other way round.
std::string keyOf(int id) { return ActorPackVO::keyOf(id); }

// ---- the actor and the screens it feeds

// The leading actor for an update; its absence is worth a line, since the server
// changed something the client should have held.
LeadingActorVO* actorForUpdate(const char* operation) {
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (!actor) engine::warn("LeadingActorUtil::%s: no leading actor to update", operation);
    return actor;
}

MainUIController* mainScreen() { return ViewManager::getInstance()->getMainUIController(); }

// The container that `get` gives, made and set when the actor holds none.
template <class Get, class Set>
auto ensure(LeadingActorVO& actor, Get get, Set set) {
    // Getter and setter come in as member pointers, so one helper serves bags, mercenaries,
    // attributes and skills.
    auto* held = (actor.*get)();
    if (held) return held;
    // The container's class is taken from the getter's return type, so a getter of Dictionary*
    // makes a Dictionary and one of Array* makes an Array.
    auto* made = std::remove_pointer_t<decltype(held)>::create();
    (actor.*set)(made);
    // Callers go on to fill the returned container after it was set, which relies on the actor
    // holding this same object.
    return made;
}

// ---- attributes of the actor by number

// One number of the leading actor, read 64 bits wide; the writer brings a value
// into the attribute's own range.
struct ActorNumber {
    // Plain function pointers are enough because the accessors capture nothing. The getter widens
    // to 64 bits so that sums and comparisons are made before the value is narrowed again.
    long long (*get)(const LeadingActorVO&);
    void (*set)(LeadingActorVO&, long long);
};

// A balance or count that never goes below 0, of up to `Max`.
template <auto Get, auto Set, long long Max>
ActorNumber bounded() {
    // Getter, setter and limit are template arguments, not captures, which lets the lambdas
    // convert to function pointers. With a limit of INT_MAX, -5 is stored as 0 and 3000000000 as
    // 2147483647.
    return {[](const LeadingActorVO& actor) -> long long { return (actor.*Get)(); },
            [](LeadingActorVO& actor, long long value) { (actor.*Set)(std::clamp<long long>(value, 0, Max)); }};
}

// For 32-bit attributes that may be negative: the value is limited to the range of int, but not
// raised to 0.
template <auto Get, auto Set>
ActorNumber signed32() {
    return {[](const LeadingActorVO& actor) -> long long { return (actor.*Get)(); },
            [](LeadingActorVO& actor, long long value) { (actor.*Set)(engine::clampToInt(value)); }};
}

const ActorNumber kMoney = bounded<&LeadingActorVO::getMoney, &LeadingActorVO::setMoney, LLONG_MAX>();
const ActorNumber kGold = bounded<&LeadingActorVO::getGold, &LeadingActorVO::setGold, LLONG_MAX>();
const ActorNumber kToken = bounded<&LeadingActorVO::getToken, &LeadingActorVO::setToken, LLONG_MAX>();
const ActorNumber kBrew = bounded<&LeadingActorVO::getBrew, &LeadingActorVO::setBrew, LLONG_MAX>();
const ActorNumber kNectar = bounded<&LeadingActorVO::getNectar, &LeadingActorVO::setNectar, LLONG_MAX>();
// Honour is limited to INT_MAX where the other balances may use the full 64 bits, so the value
// fits before it reaches the setter.
const ActorNumber kHonor = bounded<&LeadingActorVO::getHonor, &LeadingActorVO::setHonor, INT_MAX>();
const ActorNumber kExploit = signed32<&LeadingActorVO::getExploit, &LeadingActorVO::setExploit>();
const ActorNumber kNovice = signed32<&LeadingActorVO::getNovice, &LeadingActorVO::setNovice>();
const ActorNumber kRos = signed32<&LeadingActorVO::getRos, &LeadingActorVO::setRos>();
const ActorNumber kFitness = signed32<&LeadingActorVO::getFitness, &LeadingActorVO::setFitness>();
const ActorNumber kHP = signed32<&LeadingActorVO::getHP, &LeadingActorVO::setHP>();
// The main screen shows the experience bar.
const ActorNumber kExp = {[](const LeadingActorVO& actor) -> long long { return actor.getExp(); },
                          [](LeadingActorVO& actor, long long value) {
                              // Stored before the refresh, so that the screen draws the new
                              // experience and not the previous one.
                              actor.setExp(value);
                              // Only a main screen that exists has a bar to redraw.
                              if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
                                  main->refreshView();
                              }
                          }};

// The balance of a single-currency code; none for 3 (two balances) and unknown codes.
const ActorNumber* currencyBalance(int type) {
    // Adding a currency means a row in kTargets too if the server is to change it, since replies
    // go by target id and not by this code.
    switch (type) {
    case LeadingActorUtil::kCurrencyMoney: return &kMoney;
    case LeadingActorUtil::kCurrencyGold: return &kGold;
    case LeadingActorUtil::kCurrencyHonor: return &kHonor;
    case LeadingActorUtil::kCurrencyBrew: return &kBrew;
    case LeadingActorUtil::kCurrencyNectar: return &kNectar;
    case LeadingActorUtil::kCurrencyToken: return &kToken;
    default: return nullptr;
    }
}

// Gold and token together count as a valid code although no single balance stands behind it, so
// callers must handle that code before using currencyBalance.
bool isCurrency(int type) { return currencyBalance(type) || type == LeadingActorUtil::kCurrencyGoldAndToken; }

// The attributes behind target ids. `reward`: set by award details and read as a
// reward target's current value; `change`: set by the attribute changes of replies.
struct TargetNumber {
    // The number used in server records and award details. It is a different numbering from the
    // currency codes.
    int id;
    const ActorNumber* number;
    // Fitness is an example of false here: target 12 in an award detail changes nothing, while the
    // same target in an attribute change sets it.
    bool reward;
    bool change;
};

// Ids without a row, such as 2 and 14, are ignored by both paths. The rows point to the
// ActorNumber constants above, so a balance reached by target id has the same limits as by
// currency code.
const TargetNumber kTargets[] = {
    {1, &kExp, true, true},     {3, &kExploit, true, true}, {4, &kGold, true, true},
    {5, &kToken, true, true},   {6, &kMoney, true, true},   {9, &kNovice, false, true},
    {10, &kHonor, true, true},  {11, &kRos, true, true},    {12, &kFitness, false, true},
    {13, &kHP, false, true},    {15, &kBrew, false, true},  {16, &kNectar, false, true},
};

// `path` names the flag to test, TargetNumber::reward or TargetNumber::change, so one search
// serves both kinds of record.
const ActorNumber* targetNumber(int targetId, bool TargetNumber::*path) {
    for (const TargetNumber& target : kTargets) {
        if (target.id == targetId && target.*path) return target.number;
    }
    return nullptr;
}

// ---- bags and owned items

// The dictionary of a bag that holds items of the item's definition type; none for
// another type or without a definition.
engine::Dictionary* dictionaryFor(ActorPackVO* pack, const ActorArticleVO* item) {
    // The definition carries the type; the item alone does not tell its dictionary, so an item
    // without a definition cannot be placed.
    const ArticleVO* definition = item ? item->getArticle() : nullptr;
    if (!pack || !definition) return nullptr;
    switch (definition->getArticleType()) {
    case kArticleTypeEquipment: return pack->getEquipments();
    case kArticleTypeProperty: return pack->getProperties();
    default: return nullptr;
    }
}

ActorPackVO* packOfType(int packType) {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    // Asks the actor for its bag of the type, whereas getActorPackByType scans the dictionary of
    // bags itself.
    return actor ? actor->getPackOfType(packType) : nullptr;
}

int emptyCells(const ActorPackVO* pack) {
    if (!pack) return 0;
    // The size comes from the bag's definition. Without one the size counts as 0 and no cell is
    // reported free.
    const long long size = pack->getPack() ? pack->getPack()->getSize() : 0;
    const engine::Dictionary* equipments = pack->getEquipments();
    const engine::Dictionary* properties = pack->getProperties();
    // A stack takes one cell whatever its count, so dictionary entries are counted and not
    // amounts. Starting from 0LL keeps the sum in 64 bits.
    const long long used = (equipments ? equipments->count() : 0LL) + (properties ? properties->count() : 0LL);
    // Size 40 with 25 equipments and 10 properties leaves 5. A bag holding more than its size
    // would give a negative number and is reported as full, with 0.
    return static_cast<int>(std::clamp<long long>(size - used, 0, kMaxPackCells));
}

// The owned items of class T in a bag dictionary whose definition id matches, in
// the dictionary's order; `visit` returns false to stop.
template <class T, class Visit>
void forEachOfDefinition(const engine::Dictionary* items, int definitionId, Visit visit) {
    if (!items) return;
    // The dictionary is being walked while `visit` runs, so a visitor must not add or remove
    // entries.
    for (const auto& entry : *items) {
        auto* item = dynamic_cast<T*>(entry.object);
        // The order of the conditions matters: `visit` runs for a matching item alone, and its
        // false ends the walk at once.
        if (item && item->getArticleId() == definitionId && !visit(item)) return;
    }
}

ActorPropertyVO* findStack(int definitionId, std::initializer_list<int> packTypes) {
    // The order of the list is the order of preference: with {2, 3, 4}, a stack in bag type 3 is
    // returned when type 2 has none, even if type 4 has one as well.
    for (int packType : packTypes) {
        const ActorPackVO* pack = packOfType(packType);
        ActorPropertyVO* found = nullptr;
        // A missing bag is passed on as a null dictionary, which the walk treats as empty, so the
        // search moves to the next bag type.
        forEachOfDefinition<ActorPropertyVO>(pack ? pack->getProperties() : nullptr, definitionId,
                                             [&found](ActorPropertyVO* stack) {
                                                 found = stack;
                                                 // Stops at the first match, so several stacks of one
                                                 // definition yield the first in the dictionary's
                                                 // order.
                                                 return false;
                                             });
        if (found) return found;
    }
    return nullptr;
}

// Expects an item that is not null. addOfferable meets this by calling it last, after the cast and
// the definition check.
bool isTrump(const ActorEquipmentVO* item) { return EquipmentUtil::isTrumpType(item->getEquipment()); }

// Adds the items of class T that are tradable, not frozen by the player and pass
// `accepts`, in the dictionary's order.
template <class T, class Accepts>
void addOfferable(engine::Array* offerable, const engine::Dictionary* items, Accepts accepts) {
    if (!items) return;
    for (const auto& entry : *items) {
        auto* item = dynamic_cast<T*>(entry.object);
        const ArticleVO* definition = item ? item->getArticle() : nullptr;
        // `accepts` stands last on purpose, as its callers may dereference the item without
        // checking it.
        if (definition && definition->getTradable() && !item->getFrozen() && accepts(item)) offerable->addObject(item);
    }
}

// ---- mercenaries

// The place of the owned mercenary of that id; npos when none, also past the first
// element that is not a mercenary.
unsigned mercenaryIndex(const engine::Array* mercenaries, int mercenaryId) {
    if (!mercenaries) return engine::Array::npos;
    for (unsigned i = 0; i < mercenaries->count(); ++i) {
        auto* mercenary = dynamic_cast<ActorMercenaryVO*>(mercenaries->objectAtIndex(i));
        // The walk ends here instead of skipping the element, so a mercenary behind it is reported
        // as not found.
        if (!mercenary) break;
        if (mercenary->getId() == mercenaryId) return i;
    }
    return engine::Array::npos;
}

ActivityRecordCount* usedCount(const LeadingActorVO* actor, int effect) {
    const ActorVIPRecordVO* record = actor ? actor->getVipRecord() : nullptr;
    // The cast does not check the number. addVIPEffectCount tests the range before it comes here;
    // a new caller with an outside value has to do the same.
    return record ? record->getUsedCount(static_cast<Allowance>(effect)) : nullptr;
}

const VIP* vipOf(const LeadingActorVO* actor) {
    const ActorVIPRecordVO* record = actor ? actor->getVipRecord() : nullptr;
    // Either the record or its VIP may be absent; both cases come back as null and lead to a limit
    // of 0.
    return record ? record->getVip() : nullptr;
}

// A negative amount is a caller's mistake: costs and gains are never below 0.
bool isPayable(long long amount, const char* operation) {
    // Zero is accepted. It changes no balance, but removeActorProperty gives it a meaning of its
    // own.
    if (amount >= 0) return true;
    engine::warn("LeadingActorUtil::%s: negative amount %lld ignored", operation, amount);
    return false;
}

// May be null, which is why the callers test it before they read from it. The map is asked for
// again on each call, so a map change takes effect at once.
const MapInfoVO* currentMap() { return ZQPublicCtrl::getInstance()->getMapInfo(); }

bool isOneOf(const std::string& text, std::initializer_list<const char*> names) {
    // The text is a std::string, so == compares characters and not pointers.
    return std::any_of(names.begin(), names.end(), [&text](const char* name) { return text == name; });
}

int countryId() {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    // 0 stands for no actor or no country; the switches on it then take their default branch.
    return actor && actor->getCountry() ? actor->getCountry()->getId() : 0;
}

}  // namespace

// Null as long as GameData holds no actor. The pointer is fetched again by each method and is not
// kept here, so replacing the actor needs no further step.
LeadingActorVO* LeadingActorUtil::getLeadingActor() { return GameData::getInstance()->getLeadingActor(); }

// ---- location

bool LeadingActorUtil::inCity() { return currentMap() && currentMap()->getType() == kMapTypeCity; }

bool LeadingActorUtil::inFBZBY() { return currentMap() && currentMap()->getType() == kMapTypeFbzby; }

bool LeadingActorUtil::inMainCity() {
    // The base map id decides here, whereas the nearest-city lookups below compare the map id
    // itself. The two can therefore answer differently for the same map.
    return currentMap() && isOneOf(currentMap()->getBaseMapId(), {kChaoge, kXiqi, kJiuni});
}

// Country 1 belongs to xiqi; every other value, including 0 for no country, leads to chaoge.
std::string LeadingActorUtil::getMyMainCityMapId1() { return countryId() == 1 ? kXiqi : kChaoge; }

std::string LeadingActorUtil::getMyMainCityMapId2() {
    switch (countryId()) {
    case 1: return kXiqi;
    case 2: return kChaoge;
    // Countries other than 1 and 2, and players without one, are sent to the village. This is the
    // difference from getMyMainCityMapId1, which would answer chaoge.
    default: return kHomeVillage;
    }
}

std::string LeadingActorUtil::getNearestMainCityMapId1() {
    // A player already in one of the two cities stays there. Jiuni is not listed, so from there
    // the answer is the city of the player's own country.
    if (currentMap() && isOneOf(currentMap()->getMapId(), {kChaoge, kXiqi})) return currentMap()->getMapId();
    return getMyMainCityMapId1();
}

std::string LeadingActorUtil::getNearestMainCityMapId2() {
    // The village counts as a destination here, so a player standing in it is not sent on to a
    // city.
    if (currentMap() && isOneOf(currentMap()->getMapId(), {kChaoge, kXiqi, kHomeVillage})) {
        return currentMap()->getMapId();
    }
    return getMyMainCityMapId2();
}

void LeadingActorUtil::gotoNearestCityNpc(const std::string& mapId, int x, int y) {
    // The map step comes first and the NPC step second, parted by a bar: xiqi with 12 and 30 gives
    // "map:xiqi|npc:12,30".
    const std::string steps = engine::formatString("map:%s|npc:%d,%d", mapId.c_str(), x, y);
    // A text of exactly 63 characters passes and one of 64 is refused. Nothing is started then,
    // and the caller is not told other than by the log.
    if (steps.size() > kMaxStepTextLength) {
        engine::warn("LeadingActorUtil::gotoNearestCityNpc: step text of %zu characters refused", steps.size());
        return;
    }
    ZQAI::getAI()->ai_doStartByCode(steps);
}

// ---- bags

ActorPackVO* LeadingActorUtil::getActorPackById(int packId) {
    const LeadingActorVO* actor = getLeadingActor();
    engine::Dictionary* packs = actor ? actor->getPacks() : nullptr;
    // The cast turns an entry that is not a bag into null, the same answer as for an unknown id.
    return packs ? dynamic_cast<ActorPackVO*>(packs->objectForKey(keyOf(packId))) : nullptr;
}

ActorPackVO* LeadingActorUtil::getActorPackByType(int packType) {
    const LeadingActorVO* actor = getLeadingActor();
    const engine::Dictionary* packs = actor ? actor->getPacks() : nullptr;
    if (!packs) return nullptr;
    for (const auto& entry : *packs) {
        auto* pack = dynamic_cast<ActorPackVO*>(entry.object);
        // If two bags share a type, the first in the dictionary's order is returned.
        if (pack && pack->getType() == packType) return pack;
    }
    return nullptr;
}

void LeadingActorUtil::updateActorPack(ActorPackVO* pack) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor || !pack) return;
    engine::Dictionary* packs = ensure(*actor, &LeadingActorVO::getPacks, &LeadingActorVO::setPacks);
    // Stored under the bag's own id, so a newer bag with the same id takes the place of the held
    // one.
    packs->setObject(pack, keyOf(pack->getId()));
    // Setting the held dictionary again brings the pack keys up to date.
    actor->setPacks(packs);
}

void LeadingActorUtil::updateActorPacks(engine::Array* packs) {
    if (!packs) return;
    for (engine::Object* element : *packs) {
        auto* pack = dynamic_cast<ActorPackVO*>(element);
        // The rest of the list is given up at the first element that is no bag; the bags before it
        // stay applied.
        if (!pack) break;
        updateActorPack(pack);
    }
}

int LeadingActorUtil::getActorPackEmptyNumByActorPackId(int packId) { return emptyCells(getActorPackById(packId)); }

int LeadingActorUtil::getActorPackEmptyNumByPackType(int packType) { return emptyCells(packOfType(packType)); }

int LeadingActorUtil::getActorPackEmptyNumByArticle(ArticleVO* article) {
    // The definition names the bag type in which its items are kept, so the answer tells how many
    // more cells such an item could use.
    return article ? getActorPackEmptyNumByPackType(article->getPackType()) : 0;
}

// ---- owned items

void LeadingActorUtil::updateActorArticle(ActorArticleVO* item) {
    if (!actorForUpdate(__func__) || !item) return;
    // The item names its bag. If the actor does not hold that bag, the item is dropped without a
    // message.
    if (ActorPackVO* pack = getActorPackById(item->getActorPackId())) pack->updateActorArticle(item);
}

// Adding needs no separate path, because the bag's update method is given the whole item either
// way.
void LeadingActorUtil::addActorArticle(ActorArticleVO* item) { updateActorArticle(item); }

// The id to be replaced is not used: the item is passed on with its own id, so an entry under a
// different id would not be removed by this call.
void LeadingActorUtil::replaceActorArticle(ActorArticleVO* item, int /*itemId*/) { updateActorArticle(item); }

void LeadingActorUtil::removeActorArticle(ActorArticleVO* item) {
    if (!actorForUpdate(__func__) || !item) return;
    // The key first: taking the record out may release the last hold on `item`.
    const std::string key = keyOf(item->getId());
    // The definition type selects the dictionary. With an unknown bag or a missing definition
    // nothing is removed; removeActorArticleById works without a definition.
    if (engine::Dictionary* items = dictionaryFor(getActorPackById(item->getActorPackId()), item)) {
        items->removeObjectForKey(key);
    }
}

void LeadingActorUtil::removeActorArticleById(int itemId, int packId) {
    if (!actorForUpdate(__func__)) return;
    // With the id alone the type of the item is unknown, so the bag itself has to find the entry.
    if (ActorPackVO* pack = getActorPackById(packId)) pack->removeActorArticleById(itemId);
}

void LeadingActorUtil::removeActorProperty(ActorPropertyVO* stack, int amount) {
    if (!actorForUpdate(__func__) || !stack || !isPayable(amount, __func__)) return;
    const int count = stack->getCount();
    // From a stack of 10, an amount of 3 leaves 7. An amount of 10 or more removes the stack, and
    // so does 0, which stands for the whole stack.
    if (amount != 0 && amount < count) {
        stack->setCount(count - amount);
        return;
    }
    // Set before the removal, so that anyone still holding the stack sees it as used up.
    stack->setCount(0);
    // Both ids are read while the dictionary still holds the stack, since removing the entry may
    // free it.
    const std::string key = keyOf(stack->getId());
    ActorPackVO* pack = getActorPackById(stack->getActorPackId());
    if (engine::Dictionary* properties = pack ? pack->getProperties() : nullptr) properties->removeObjectForKey(key);
}

void LeadingActorUtil::setArticleFrozen(ActorArticleVO* item, bool frozen) {
    if (!actorForUpdate(__func__) || !item) return;
    engine::Dictionary* items = dictionaryFor(getActorPackById(item->getActorPackId()), item);
    // The flag goes to the record in the bag, which may be a different object from the `item`
    // passed in. The caller's own copy is then left unchanged.
    if (auto* held = items ? dynamic_cast<ActorArticleVO*>(items->objectForKey(keyOf(item->getId()))) : nullptr) {
        held->setFrozen(frozen);
    }
}

ActorEquipmentVO* LeadingActorUtil::getActorEquipmentByEquipmentId(int definitionId) {
    // Bags of type 1 alone are searched, so worn equipment, which is kept in a dictionary of its
    // own, is not found here.
    const ActorPackVO* pack = packOfType(kPackTypeEquipment);
    ActorEquipmentVO* found = nullptr;
    forEachOfDefinition<ActorEquipmentVO>(pack ? pack->getEquipments() : nullptr, definitionId,
                                          [&found](ActorEquipmentVO* item) {
                                              found = item;
                                              return false;
                                          });
    return found;
}

ActorPropertyVO* LeadingActorUtil::getActorPropertyByPropertyId(int definitionId) {
    // Bag types 2, 3 and 4 in this order; the bag searched first decides which stack is returned.
    return findStack(definitionId, {2, 3, 4});
}

ActorArticleVO* LeadingActorUtil::getActorArticleByArticleId(int definitionId) {
    // Equipment goes first, so if an equipment and a property had the same definition id, the
    // equipment would be returned.
    if (ActorEquipmentVO* equipment = getActorEquipmentByEquipmentId(definitionId)) return equipment;
    return getActorPropertyByPropertyId(definitionId);
}

int LeadingActorUtil::getEquipmentCountByEquipmentId(int definitionId) {
    const ActorPackVO* pack = packOfType(kPackTypeEquipment);
    int count = 0;
    forEachOfDefinition<ActorEquipmentVO>(pack ? pack->getEquipments() : nullptr, definitionId,
                                          [&count](ActorEquipmentVO*) {
                                              // Each equipment is an entry of its own without a
                                              // count, so entries are counted. Returning true
                                              // keeps the walk going to the end.
                                              ++count;
                                              return true;
                                          });
    return count;
}

int LeadingActorUtil::getPropertyCountByPropertyId(int definitionId, int packType) {
    const ActorPackVO* pack = getActorPackByType(packType);
    // Summed in 64 bits so that several large stacks cannot overflow; the result is limited to
    // INT_MAX at the end. Stacks of 20 and 5 give 25.
    long long total = 0;
    forEachOfDefinition<ActorPropertyVO>(pack ? pack->getProperties() : nullptr, definitionId,
                                         [&total](ActorPropertyVO* stack) {
                                             total += stack->getCount();
                                             return true;
                                         });
    return clampToCount(total);
}

int LeadingActorUtil::getArticleCountByArticle(ArticleVO* definition) {
    if (!definition) return 0;
    switch (definition->getArticleType()) {
    case kArticleTypeEquipment: return getEquipmentCountByEquipmentId(definition->getId());
    // Properties are counted in the bag type named by the definition and not in the others.
    // hasPropertyById looks through three bag types, so it can say true while this count is 0.
    case kArticleTypeProperty: return getPropertyCountByPropertyId(definition->getId(), definition->getPackType());
    default: return 0;
    }
}

// The order differs from getActorPropertyByPropertyId, but for a yes or no answer it decides only
// which bag is looked at first.
bool LeadingActorUtil::hasPropertyById(int definitionId) { return findStack(definitionId, {3, 2, 4}) != nullptr; }

engine::Array* LeadingActorUtil::getTradeableArticles(ActorPackVO* pack) {
    // An empty array, not null, is returned without a bag, so callers can walk the result
    // directly.
    engine::Array* offerable = engine::Array::create();
    if (!pack) return offerable;
    // Of the equipment, only trumps go on the market.
    addOfferable<ActorEquipmentVO>(offerable, pack->getEquipments(), isTrump);
    addOfferable<ActorPropertyVO>(offerable, pack->getProperties(), [](const ActorPropertyVO*) { return true; });
    return offerable;
}

engine::Array* LeadingActorUtil::getPackArticles(ActorPackVO* pack) {
    engine::Array* items = engine::Array::create();
    if (!pack) return items;
    // Properties come before equipment in the result. Swapping the two would change the order in
    // which callers receive the items.
    for (const engine::Dictionary* kind : {pack->getProperties(), pack->getEquipments()}) {
        if (!kind) continue;
        for (const auto& entry : *kind) {
            if (entry.object) items->addObject(entry.object);
        }
    }
    return items;
}

bool LeadingActorUtil::hasMountedSameTypeTrump(ArticleVO* definition) {
    const LeadingActorVO* actor = getLeadingActor();
    const engine::Dictionary* mounted = actor ? actor->getMountedEquipments() : nullptr;
    if (!definition || !mounted) return false;
    return std::any_of(std::begin(kTrumpSlots), std::end(kTrumpSlots), [&](const char* slot) {
        auto* trump = dynamic_cast<ActorArticleVO*>(mounted->objectForKey(slot));
        // Trumps count as the same type when their getSfx values are equal; ids and grades play no
        // part. An empty slot or a trump without a definition is passed over.
        return trump && trump->getArticle() && trump->getArticle()->getSfx() == definition->getSfx();
    });
}

void LeadingActorUtil::replaceMountedEquipment(ActorEquipmentVO* item, FigureVO* figure) {
    // The figure's own dictionary is changed, not the one of the leading actor, so the method also
    // serves a figure other than the player's.
    engine::Dictionary* mounted = figure ? figure->getMountedEquipments() : nullptr;
    if (!item || !mounted) return;
    for (const auto& entry : *mounted) {
        auto* worn = dynamic_cast<ActorArticleVO*>(entry.object);
        if (worn && worn->getId() == item->getId()) {
            // The slot is copied first, because the entry it belongs to is about to be replaced.
            const std::string slot = entry.key;
            mounted->setObject(item, slot);
            // Leaving at once is required: the dictionary was changed, and continuing the walk
            // over it could use an entry that no longer exists.
            return;
        }
    }
}

// ---- mercenaries and skills

ActorMercenaryVO* LeadingActorUtil::getActorMercenaryById(int mercenaryId) {
    const LeadingActorVO* actor = getLeadingActor();
    const engine::Array* mercenaries = actor ? actor->getMercenaries() : nullptr;
    const unsigned index = mercenaryIndex(mercenaries, mercenaryId);
    // The static cast is valid because mercenaryIndex returns a place only after a dynamic cast of
    // that element succeeded.
    return index == engine::Array::npos ? nullptr : static_cast<ActorMercenaryVO*>(mercenaries->objectAtIndex(index));
}

void LeadingActorUtil::replaceActorMercenary(ActorMercenaryVO* mercenary, int mercenaryId) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor || !mercenary) return;
    engine::Array* mercenaries = actor->getMercenaries();
    const unsigned index = mercenaryIndex(mercenaries, mercenaryId);
    // An unknown id changes nothing and the mercenary is not appended, so callers must choose
    // between replacing and adding.
    if (index != engine::Array::npos) mercenaries->replaceObjectAtIndex(index, mercenary);
}

void LeadingActorUtil::addActorMercenary(ActorMercenaryVO* mercenary) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor || !mercenary) return;
    // Duplicates are not looked for. updateMercenaryByChanges checks the id before calling;
    // another caller would have to do so as well.
    ensure(*actor, &LeadingActorVO::getMercenaries, &LeadingActorVO::setMercenaries)->addObject(mercenary);
}

void LeadingActorUtil::removeActorMercenaryById(int mercenaryId) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor) return;
    engine::Array* mercenaries = actor->getMercenaries();
    const unsigned index = mercenaryIndex(mercenaries, mercenaryId);
    // A missing list also gives npos, so this one test covers both no list and no such mercenary.
    if (index != engine::Array::npos) mercenaries->removeObjectAtIndex(index);
}

int LeadingActorUtil::getTookMercenaryNumber() {
    const LeadingActorVO* actor = getLeadingActor();
    return actor && actor->getMercenaries() ? clampToCount(actor->getMercenaries()->count()) : 0;
}

int LeadingActorUtil::getTakeMercenaryMaxNumber() {
    const LeadingActorVO* actor = getLeadingActor();
    return actor ? actor->getMercenarySize() : 0;
}

int LeadingActorUtil::getMercenaryTransformCount() {
    const LeadingActorVO* actor = getLeadingActor();
    const engine::Dictionary* attributes = actor ? actor->getAttributes() : nullptr;
    auto* count = attributes ? dynamic_cast<ActorAttribute*>(attributes->objectForKey(kTransformCountName)) : nullptr;
    // The attribute holds its number as text. Without the attribute no transformation has been
    // counted yet, and the answer is 0.
    return count ? MyUtilities::string2int(count->getValue()) : 0;
}

void LeadingActorUtil::addMercenaryTransformCount() {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor) return;
    engine::Dictionary* attributes = ensure(*actor, &LeadingActorVO::getAttributes, &LeadingActorVO::setAttributes);
    if (auto* count = dynamic_cast<ActorAttribute*>(attributes->objectForKey(kTransformCountName))) {
        // Read in 64 bits and added with saturation, then limited to int before it is written: "4"
        // becomes "5", and "2147483647" stays as it is.
        const long long raised = engine::saturatingAdd(MyUtilities::string2int64(count->getValue()), 1);
        count->setValue(std::to_string(engine::clampToInt(raised)));
        return;
    }
    auto* count = JsonObject::createEmpty<ActorAttribute>();
    count->setName(kTransformCountName);
    // The first transformation creates the attribute, so it starts at 1 and not at 0.
    count->setValue("1");
    attributes->setObject(count, kTransformCountName);
}

void LeadingActorUtil::addActorSkill(ActorSkill* skill) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor || !skill) return;
    // Keyed by the skill's id, the same key that removeActorSkillById uses.
    ensure(*actor, &LeadingActorVO::getSkills, &LeadingActorVO::setSkills)->setObject(skill, keyOf(skill->getId()));
}

void LeadingActorUtil::removeActorSkillById(int skillId) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (actor && actor->getSkills()) actor->getSkills()->removeObjectForKey(keyOf(skillId));
}

// ---- limits and daily counters

int LeadingActorUtil::getFollowLimit() {
    const LeadingActorVO* actor = getLeadingActor();
    return actor ? actor->followLimit() : 0;
}

int LeadingActorUtil::getMasterLimit() {
    // The limit comes from the VIP level in the actor's record. Without an actor, record or level
    // it is 0, which means none allowed.
    const VIP* vip = vipOf(getLeadingActor());
    return vip ? vip->getMasterLimit() : 0;
}

int LeadingActorUtil::getApprenticeLimit() {
    const VIP* vip = vipOf(getLeadingActor());
    return vip ? vip->getApprenticeLimit() : 0;
}

int LeadingActorUtil::getRemainCountByEffect(int effect) {
    const LeadingActorVO* actor = getLeadingActor();
    // The effect number is cast without a range check, so callers should pass one of the kEffect
    // constants.
    return actor ? actor->remainingAllowance(static_cast<Allowance>(effect)) : 0;
}

void LeadingActorUtil::addVIPEffectCount(int amount, int effect) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    // Both ends belong to the range. The check comes before usedCount because the cast to
    // Allowance there accepts every number.
    if (!actor || effect < kEffectSkipFightPlayback || effect > kEffectFbzbyPurchase) return;
    ActivityRecordCount* used = usedCount(actor, effect);
    if (!used) {
        engine::warn("LeadingActorUtil::addVIPEffectCount: the VIP record has no count of effect %d", effect);
        return;
    }
    // Added in 64 bits and then limited to 0 through INT_MAX. A negative amount gives uses back: 2
    // used with -5 ends at 0.
    used->setCount(clampToCount(static_cast<long long>(used->getCount()) + amount));
}

int LeadingActorUtil::currentFitness() {
    const LeadingActorVO* actor = getLeadingActor();
    return actor ? actor->getFitness() : 0;
}

int LeadingActorUtil::maxFitness() {
    const LeadingActorVO* actor = getLeadingActor();
    if (!actor) return 0;
    // The two parts are independent: a missing level or addition counts as 0 and the other still
    // applies. A level value of 100 and an addition of 20 give 120.
    const long long base = actor->getLevel() ? actor->getLevel()->getFitness() : 0;
    const long long bonus = actor->getAddition() ? actor->getAddition()->getFitnessMax() : 0;
    return engine::clampToInt(base + bonus);
}

long long LeadingActorUtil::currentBuyFitnessPrice() {
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    const ActivityRecordCount* used = usedCount(getLeadingActor(), kEffectFitnessPurchase);
    // The price depends on how many purchases were already made. A missing count is treated as
    // none, while missing start data gives a price of 0.
    return bean ? bean->fitnessPrice(used ? used->getCount() : 0) : 0;
}

void LeadingActorUtil::updateFitness(int fitness) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor) return;
    // Written before the level check, so the fitness is updated even when no suggestion is shown.
    actor->setFitness(fitness);
    const ActorLevel* level = actor->getLevel();
    // Level 10 itself is included. Below it, or without a level record, the main screen is left
    // alone.
    if (!level || level->getLevel() < kSuggestionFitnessFromLevel) return;
    // Compared with the level's own fitness, without the addition that maxFitness includes. With a
    // level value of 100, a fitness of 100 sends 5 and 99 sends -5.
    const int code = fitness >= level->getFitness() ? kSuggestionFitness : -kSuggestionFitness;
    engine::Array* codes = engine::Array::createWithObject(engine::String::create(std::to_string(code)));
    mainScreen()->refreshSuggestionButtonState(codes);
}

void LeadingActorUtil::updateExp(long long exp) {
    // Goes through the kExp writer and not the actor's setter, because that writer also refreshes
    // the experience bar.
    if (LeadingActorVO* actor = actorForUpdate(__func__)) kExp.set(*actor, exp);
}

// ---- currencies

long long LeadingActorUtil::getCurrencyAmountByType(int type) {
    if (!isCurrency(type)) {
        engine::log("无效的货币类型：%d", type);
        return 0;
    }
    // Must come before the line that reads a single balance, as currencyBalance has none for this
    // code and would return null.
    if (type == kCurrencyGoldAndToken) return getGT();
    const LeadingActorVO* actor = getLeadingActor();
    return actor ? currencyBalance(type)->get(*actor) : 0;
}

long long LeadingActorUtil::getGT() {
    const LeadingActorVO* actor = getLeadingActor();
    // The sum saturates, since both balances may be as large as 64 bits allow.
    return actor ? engine::saturatingAdd(actor->getGold(), actor->getToken()) : 0;
}

void LeadingActorUtil::consumeCurrency(long long amount, int type) {
    if (type == kCurrencyGoldAndToken) {
        subtractGT(amount);
        return;
    }
    const ActorNumber* balance = currencyBalance(type);
    // The actor is looked up only for a known code, so an unknown code ends here without the
    // warning about a missing actor.
    LeadingActorVO* actor = balance ? actorForUpdate(__func__) : nullptr;
    if (!actor || !isPayable(amount, __func__)) return;
    const long long held = balance->get(*actor);
    // Costs above the balance empty it and are not refused: 30 held and 50 to pay leave 0. Whether
    // the player can afford something must be checked before the call.
    balance->set(*actor, held < amount ? 0 : held - amount);
}

void LeadingActorUtil::subtractGT(long long amount) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor || !isPayable(amount, __func__)) return;
    const long long token = actor->getToken();
    // Token is spent first, and gold is not touched as long as token covers the whole amount.
    if (token >= amount) {
        kToken.set(*actor, token - amount);
        return;
    }
    // What the token does not cover comes from gold, which stops at 0.
    const long long rest = amount - token;
    // With token 30, gold 100 and an amount of 50, the rest is 20: token ends at 0 and gold at 80.
    // With gold 10 both end at 0.
    const long long gold = actor->getGold();
    kToken.set(*actor, 0);
    kGold.set(*actor, gold < rest ? 0 : gold - rest);
}

void LeadingActorUtil::addCurrency(long long amount, int type) {
    // The code for gold and token together has no single balance, so a gain with that code is not
    // booked. The caller has to name one of the two.
    const ActorNumber* balance = currencyBalance(type);
    LeadingActorVO* actor = balance ? actorForUpdate(__func__) : nullptr;
    if (!actor || !isPayable(amount, __func__)) return;
    balance->set(*actor, engine::saturatingAdd(balance->get(*actor), amount));
}

engine::Object* LeadingActorUtil::getDetailByTargetTypeAndTargetId(int targetType, int targetId) {
    // The type decides how `targetId` is read: as a definition id, as a currency code or as a row
    // id of kTargets. The same number therefore means different things.
    switch (targetType) {
    case kTargetTypeEquipment:
    case kTargetTypeProperty:
        // Here the item itself is returned, or null when none is owned, while the number types
        // below return a text. Callers have to cast according to the type they asked for.
        return getActorArticleByArticleId(targetId);
    case kTargetTypeCurrency:
        return engine::String::createWithFormat("%lld", getCurrencyAmountByType(targetId));
    case kTargetTypeAttribute: {
        const LeadingActorVO* actor = getLeadingActor();
        const ActorNumber* attribute = targetNumber(targetId, &TargetNumber::reward);
        // An unknown target or missing actor gives the text "0". The suffix in 0LL keeps both
        // branches 64 bits wide, as %lld requires.
        return engine::String::createWithFormat("%lld", actor && attribute ? attribute->get(*actor) : 0LL);
    }
    default:
        return nullptr;
    }
}

// ---- the server's change records

void LeadingActorUtil::updatePackByChanges(PackArticleChangesVO* changes) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    // The record applies itself to the bags; the actor's dictionary is handed over as it is and
    // may be null.
    if (actor && changes) changes->applyToPacks(actor->getPacks());
}

void LeadingActorUtil::updateMercenaryByChanges(ActorMercenaryChangesVO* changes) {
    if (!changes || !actorForUpdate(__func__)) return;
    if (const engine::Array* modified = changes->getModified()) {
        for (engine::Object* element : *modified) {
            auto* mercenary = dynamic_cast<ActorMercenaryVO*>(element);
            if (!mercenary) break;
            // Skips this mercenary and continues, whereas an element of the wrong class ends the
            // list.
            if (mercenary->getStatus() != kMercenaryTakenAlong) continue;
            // Replacing a known id keeps its place in the list and prevents a second entry; a new
            // one goes to the end.
            if (getActorMercenaryById(mercenary->getId())) {
                replaceActorMercenary(mercenary, mercenary->getId());
            } else {
                addActorMercenary(mercenary);
            }
        }
    }
    // Removals follow the modifications, so a mercenary named in both lists ends up removed.
    if (const engine::Array* removed = changes->getRemoved()) {
        for (engine::Object* element : *removed) {
            auto* id = dynamic_cast<engine::String*>(element);
            if (!id) break;
            removeActorMercenaryById(MyUtilities::string2int(id->str()));
        }
    }
}

void LeadingActorUtil::updateByActorAcquisition(ActorAcquisitionVO* gain) {
    if (!gain || !actorForUpdate(__func__)) return;
    // The parts of a gain may be null; the two update methods check that themselves.
    updatePackByChanges(gain->getArticles());
    updateMercenaryByChanges(gain->getMercenaries());
    if (const engine::Dictionary* attributes = gain->getAttributes()) {
        for (const auto& entry : *attributes) {
            // The key is the target id as text and the value its new state: key "6" with "250"
            // sets money to 250.
            updateByTargetIdAndValue(MyUtilities::string2int(entry.key), entry.object);
        }
    }
}

void LeadingActorUtil::updateByTargetIdAndValue(int targetId, engine::Object* value) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor) return;
    // Rank and realm are objects, so they have to be taken out before the number table is asked.
    if (targetId == kTargetRank || targetId == kTargetRealm) {
        Rank* rank = targetId == kTargetRank ? dynamic_cast<Rank*>(value) : nullptr;
        Realm* realm = targetId == kTargetRealm ? dynamic_cast<Realm*>(value) : nullptr;
        if (rank) actor->setRank(rank);
        if (realm) actor->setRealm(realm);
        // Dropping the held one would lose the player's limits and allowances.
        if (!rank && !realm) {
            engine::warn("LeadingActorUtil::updateByTargetIdAndValue: target %d without its record kept as it was",
                         targetId);
        }
        // Returns in every case, so a rank or realm never reaches the number path, where a value
        // that is no text would be read as 0.
        return;
    }
    if (const ActorNumber* attribute = targetNumber(targetId, &TargetNumber::change)) {
        auto* text = dynamic_cast<engine::String*>(value);
        // The number replaces the held one and is not added to it. A value that is not a text sets
        // the attribute to 0.
        attribute->set(*actor, text ? MyUtilities::string2int64(text->str()) : 0);
    }
}

void LeadingActorUtil::updateActorByAwardDetail(ActorAwardDetailVO* detail) {
    LeadingActorVO* actor = actorForUpdate(__func__);
    if (!actor || !detail) return;
    switch (detail->getTargetType()) {
    case kTargetTypeEquipment:
    case kTargetTypeProperty:
        // Items in an award carry their own bag id, so each is filed in the bag it names and the
        // detail's target id is not needed.
        for (ActorArticleVO* item : engine::each<ActorArticleVO>(detail->getArticles())) updateActorArticle(item);
        break;
    case kTargetTypeAttribute:
        if (const ActorNumber* attribute = targetNumber(detail->getTargetId(), &TargetNumber::reward)) {
            // Written as the new value, not added to the present one, and limited by the
            // attribute's own writer.
            attribute->set(*actor, detail->getAwardAmount());
        }
        break;
    // Currency targets and unknown types change nothing here; a currency gain has to arrive by
    // another call, such as addCurrency.
    default:
        break;
    }
}
