#include "game/util/SortUtil.h"

#include <string>
#include <string_view>
#include <tuple>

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

// a before b when a's key is less. `key` takes the element as a T (none when it is
// of another kind) and gives its key: one value, or a tuple of the keys in turn.
template <class T, class KeyFn>
bool byKey(const engine::Object* a, const engine::Object* b, KeyFn key) {
    return key(dynamic_cast<const T*>(a)) < key(dynamic_cast<const T*>(b));
}

// One getter's value, lower first.
template <class T, class C, class V>
bool byValue(const engine::Object* a, const engine::Object* b, V (C::*getter)() const) {
    return byKey<T>(a, b, [getter](const T* item) { return valueOf(item, getter); });
}

// The id of the record that a getter leads to, lower first.
template <class T, class C, class R>
bool byNestedId(const engine::Object* a, const engine::Object* b, R* (C::*nested)() const) {
    return byKey<T>(a, b, [nested](const T* item) { return valueOf(valueOf(item, nested), &R::getId); });
}

}  // namespace

bool sortActorEquipment(const engine::Object* a, const engine::Object* b) {
    return byKey<ActorEquipmentVO>(a, b, [](const ActorEquipmentVO* item) {
        const EquipmentVO* equipment = valueOf(item, &ActorEquipmentVO::getEquipment);
        return std::make_tuple(descending(EquipmentUtil::isTrumpType(equipment)),
                               descending(valueOf(equipment, &EquipmentVO::getGrade)),
                               descending(valueOf(equipment, &EquipmentVO::getLevel)),
                               descending(valueOf(item, &ActorEquipmentVO::getEnhancementLevel)),
                               descending(valueOf(item, &ActorEquipmentVO::getId)));
    });
}

bool sortActorProperty(const engine::Object* a, const engine::Object* b) {
    return byKey<ActorArticleVO>(
        a, b, [](const ActorArticleVO* item) { return descending(valueOf(item, &ActorArticleVO::getId)); });
}

bool sortActorWarehouse(const engine::Object* a, const engine::Object* b) {
    return byKey<ActorArticleVO>(a, b, [](const ActorArticleVO* item) {
        const ArticleVO* article = valueOf(item, &ActorArticleVO::getArticle);
        const bool equipment = valueOf(article, &ArticleVO::getArticleType) == kEquipmentArticleType;
        return std::make_tuple(descending(equipment), descending(valueOf(article, &ArticleVO::getId)));
    });
}

bool sortGoldPrice(const engine::Object* a, const engine::Object* b) {
    return byValue<IAPItem>(a, b, &IAPItem::getPrice);
}

bool sortTopupGoldPrice(const engine::Object* a, const engine::Object* b) {
    return byValue<TopupOption>(a, b, &TopupOption::getMoney);
}

bool sortBattleStateSfx(const engine::Object* a, const engine::Object* b) {
    return byValue<BDBuff>(a, b, &BDBuff::getIndex);
}

bool sortStockedMercenaries(const engine::Object* a, const engine::Object* b) {
    return byKey<ActorMercenaryVO>(a, b, [](const ActorMercenaryVO* item) {
        const MonsterVO* monster = valueOf(valueOf(item, &ActorMercenaryVO::getMercenary), &MercenaryVO::getMonster);
        return std::make_tuple(descending(valueOf(valueOf(monster, &MonsterVO::getRace), &Race::getId)),
                               textOf(monster, &MonsterVO::getName), descending(valueOf(monster, &MonsterVO::getId)));
    });
}

bool sortOptAwards(const engine::Object* a, const engine::Object* b) {
    return byNestedId<AcquisitionVO>(a, b, &AcquisitionVO::getArticle);
}

bool sortSkill(const engine::Object* a, const engine::Object* b) {
    return byValue<Skill>(a, b, &Skill::getId);
}

bool sortActorSkillVO(const engine::Object* a, const engine::Object* b) {
    return byValue<ActorSkillVO>(a, b, &ActorSkillVO::getId);
}

bool sortActorReward(const engine::Object* a, const engine::Object* b) {
    return byNestedId<ActorRewardVO>(a, b, &ActorRewardVO::getReward);
}

bool sortEntry(const engine::Object* a, const engine::Object* b) {
    return byKey<Entry>(a, b, [](const Entry* entry) {
        // Widened, so that two large costs cannot overflow.
        return static_cast<long long>(valueOf(entry, &Entry::getG)) + valueOf(entry, &Entry::getH);
    });
}
