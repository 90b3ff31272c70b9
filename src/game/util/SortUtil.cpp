/*
 * Defines list orders as key functions and offers each one both as a comparator and as a sort of a
 * whole array. An Order reads an element as one class and turns it into a key: comesFirst compares
 * the keys of two elements, while sort computes the keys once and writes the ordered pointers
 * back. The sort functions near the end expose comesFirst under plain names. sortObjects takes
 * such a function, finds its Order by the function's address and runs the keyed sort, or uses the
 * function itself when it is not in the table.
 */
#include "game/util/SortUtil.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Models/model/IAPItem.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Race.h"
#include "Models/model/RewardVO.h"
#include "Models/model/Skill.h"
#include "Models/model/TopupOption.h"
#include "database/BDBuff.h"
#include "engine/base/Array.h"
#include "game/util/EquipmentUtil.h"
#include "scenes/map/Entry.h"

namespace {

constexpr int kEquipmentArticleType = 1;

// A key that sorts the other way round: higher values first.
template <class T>
struct Descending {
    T value;
    bool operator<(const Descending& other) const { return other.value < value; }
};

template <class T>
Descending<T> descending(T value) {
    return {value};
}

// A getter's value, or the value type's default (0, false, none) without a record.
template <class R, class C, class V>
V valueOf(const R* record, V (C::*getter)() const) {
    return record ? (record->*getter)() : V();
}

// A text getter's value without a copy; empty without a record.
template <class R, class C>
std::string_view textOf(const R* record, const std::string& (C::*getter)() const) {
    return record ? std::string_view((record->*getter)()) : std::string_view();
}

// One list order: the class an element is read as (none when it is of another
// kind) and the key of one element, one value or a tuple of the keys in turn;
// a before b when a's key is less.
template <class T, class KeyFn>
struct Order {
    // Must accept null, as an element of another class arrives as null. Such elements all get the
    // key of default values: by a plain positive id they come first, by a descending one last.
    KeyFn key;

    bool comesFirst(const engine::Object* a, const engine::Object* b) const {
        return key(dynamic_cast<const T*>(a)) < key(dynamic_cast<const T*>(b));
    }

    // Each element is read and keyed once; the keys are compared as comesFirst
    // compares them.
    void sort(engine::Array* items) const {
        using Key = decltype(key(static_cast<const T*>(nullptr)));
        // Holding the keys beside the elements spares the casts and getter calls that comesFirst
        // would repeat for every comparison.
        std::vector<std::pair<Key, engine::Object*>> keyed;
        keyed.reserve(items->count());
        for (engine::Object* item : *items) keyed.emplace_back(key(dynamic_cast<const T*>(item)), item);
        // Only the keys are compared, not the pointers. Elements with equal keys may end up in
        // either order, since std::sort does not keep their former order.
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // The array gets back the same pointers in a new order; its length does not change.
        std::transform(keyed.begin(), keyed.end(), items->begin(), [](const auto& k) { return k.second; });
    }
};

template <class T, class KeyFn>
constexpr Order<T, KeyFn> order(KeyFn key) {
    return {key};
}

// One getter's value, lower first.
template <class T, class C, class V>
constexpr auto byValue(V (C::*getter)() const) {
    return order<T>([getter](const T* item) { return valueOf(item, getter); });
}

// The id of the record that a getter leads to, lower first.
template <class T, class C, class R>
constexpr auto byNestedId(R* (C::*nested)() const) {
    return order<T>([nested](const T* item) { return valueOf(valueOf(item, nested), &R::getId); });
}

// The first key that differs decides: trump types lead, then grade, level, enhancement level and
// id, each from high to low. At equal grade, level 30 goes before level 20 whatever their
// enhancement.
const auto kActorEquipment = order<ActorEquipmentVO>([](const ActorEquipmentVO* item) {
    const EquipmentVO* equipment = valueOf(item, &ActorEquipmentVO::getEquipment);
    return std::make_tuple(descending(EquipmentUtil::isTrumpType(equipment)),
                           descending(valueOf(equipment, &EquipmentVO::getGrade)),
                           descending(valueOf(equipment, &EquipmentVO::getLevel)),
                           descending(valueOf(item, &ActorEquipmentVO::getEnhancementLevel)),
                           descending(valueOf(item, &ActorEquipmentVO::getId)));
});

const auto kActorProperty =
    order<ActorArticleVO>([](const ActorArticleVO* item) { return descending(valueOf(item, &ActorArticleVO::getId)); });

// Equipment leads whatever its id: an article of type 1 with id 5 goes before one of type 2 with
// id 900. Within each group the higher article id comes first, and entries holding the same
// article tie.
const auto kActorWarehouse = order<ActorArticleVO>([](const ActorArticleVO* item) {
    const ArticleVO* article = valueOf(item, &ActorArticleVO::getArticle);
    const bool equipment = valueOf(article, &ArticleVO::getArticleType) == kEquipmentArticleType;
    return std::make_tuple(descending(equipment), descending(valueOf(article, &ArticleVO::getId)));
});

const auto kGoldPrice = byValue<IAPItem>(&IAPItem::getPrice);
const auto kTopupGoldPrice = byValue<TopupOption>(&TopupOption::getMoney);
const auto kBattleStateSfx = byValue<BDBuff>(&BDBuff::getIndex);

// The directions are mixed: race id from high to low, then name from low to high, then monster id
// from high to low. Names are compared by character code, not by the rules of a language.
const auto kStockedMercenaries = order<ActorMercenaryVO>([](const ActorMercenaryVO* item) {
    const MonsterVO* monster = valueOf(item, &ActorMercenaryVO::getMonster);
    return std::make_tuple(descending(valueOf(valueOf(monster, &MonsterVO::getRace), &Race::getId)),
                           textOf(monster, &MonsterVO::getName), descending(valueOf(monster, &MonsterVO::getId)));
});

const auto kOptAwards = byNestedId<AcquisitionVO>(&AcquisitionVO::getArticle);
const auto kSkill = byValue<Skill>(&Skill::getId);
const auto kActorSkillVO = byValue<ActorSkillVO>(&ActorSkillVO::getId);
const auto kActorReward = byNestedId<ActorRewardVO>(&ActorRewardVO::getReward);

// The lower sum comes first: 40 + 25 = 65 goes before 10 + 60 = 70. Equal sums tie, however they
// are made up.
const auto kEntry = order<Entry>([](const Entry* entry) {
    // Widened, so that two large costs cannot overflow.
    return static_cast<long long>(valueOf(entry, &Entry::getG)) + valueOf(entry, &Entry::getH);
});

}  // namespace

// These are real functions, not lambdas, because their addresses serve as ComesFirst values and as
// the search keys in sortObjects. A new order needs a function here and a row in that table;
// without the row the result is ordered the same way, but the keys are computed again for every
// comparison.
bool sortActorEquipment(const engine::Object* a, const engine::Object* b) { return kActorEquipment.comesFirst(a, b); }
bool sortActorProperty(const engine::Object* a, const engine::Object* b) { return kActorProperty.comesFirst(a, b); }
bool sortActorWarehouse(const engine::Object* a, const engine::Object* b) { return kActorWarehouse.comesFirst(a, b); }
bool sortGoldPrice(const engine::Object* a, const engine::Object* b) { return kGoldPrice.comesFirst(a, b); }
bool sortTopupGoldPrice(const engine::Object* a, const engine::Object* b) { return kTopupGoldPrice.comesFirst(a, b); }
bool sortBattleStateSfx(const engine::Object* a, const engine::Object* b) { return kBattleStateSfx.comesFirst(a, b); }
bool sortStockedMercenaries(const engine::Object* a, const engine::Object* b) {
    return kStockedMercenaries.comesFirst(a, b);
}
bool sortOptAwards(const engine::Object* a, const engine::Object* b) { return kOptAwards.comesFirst(a, b); }
bool sortSkill(const engine::Object* a, const engine::Object* b) { return kSkill.comesFirst(a, b); }
bool sortActorSkillVO(const engine::Object* a, const engine::Object* b) { return kActorSkillVO.comesFirst(a, b); }
bool sortActorReward(const engine::Object* a, const engine::Object* b) { return kActorReward.comesFirst(a, b); }
bool sortEntry(const engine::Object* a, const engine::Object* b) { return kEntry.comesFirst(a, b); }

void sortObjects(engine::Array* items, ComesFirst comesFirst) {
    // A missing list or comparator leaves everything as it is.
    if (!items || !comesFirst) return;
    using Sort = void (*)(engine::Array*);
    // The table is built on the first call and then kept. The lambdas capture nothing, which is
    // what lets them convert to plain function pointers; each must sort by the same Order as the
    // function beside it.
    static const std::pair<ComesFirst, Sort> kOrders[] = {
        {sortActorEquipment, [](engine::Array* list) { kActorEquipment.sort(list); }},
        {sortActorProperty, [](engine::Array* list) { kActorProperty.sort(list); }},
        {sortActorWarehouse, [](engine::Array* list) { kActorWarehouse.sort(list); }},
        {sortGoldPrice, [](engine::Array* list) { kGoldPrice.sort(list); }},
        {sortTopupGoldPrice, [](engine::Array* list) { kTopupGoldPrice.sort(list); }},
        {sortBattleStateSfx, [](engine::Array* list) { kBattleStateSfx.sort(list); }},
        {sortStockedMercenaries, [](engine::Array* list) { kStockedMercenaries.sort(list); }},
        {sortOptAwards, [](engine::Array* list) { kOptAwards.sort(list); }},
        {sortSkill, [](engine::Array* list) { kSkill.sort(list); }},
        {sortActorSkillVO, [](engine::Array* list) { kActorSkillVO.sort(list); }},
        {sortActorReward, [](engine::Array* list) { kActorReward.sort(list); }},
        {sortEntry, [](engine::Array* list) { kEntry.sort(list); }},
    };
    for (const auto& known : kOrders) {
        if (known.first == comesFirst) {
            known.second(items);
            return;
        }
    }
    // A comparator outside the table is called directly for each comparison. It must be a strict
    // ordering, false for equal elements, as std::sort has undefined behaviour otherwise.
    std::sort(items->begin(), items->end(), comesFirst);
}
