/*
 * Computes a figure's totals afresh on every call, with no state kept between calls. A public
 * total goes through byKind, which finds the kind and hands a generic lambda either the monster
 * itself or a Raised, the base values and sheet that raisedOf gathers for a player or mercenary.
 * Overloading then picks the function in inner that fits. Sheet entries arrive there as Pairs, and
 * a missing sheet, dictionary or entry reads as zeros. The remaining functions look up single
 * sheet entries, answer questions about party, equipment and cultivation, or wrap a monster as a
 * mercenary so that it takes the raised path.
 */
#include "game/model_addition/FigureAddition.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "Models/JsonObject.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/CultivationVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Profession.h"
#include "Models/model/SkillCategory.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "game/util/GameUtil.h"
#include "game/util/SkillUtil.h"

namespace addition {
namespace role {

// The first match wins, and a class derived from one of these takes its kind. None fails every
// cast and ends as kNone, so callers need no null test of their own before asking.
FigureKind figureKind(FigureVO* figure) {
    if (dynamic_cast<LeadingActorVO*>(figure)) return FigureKind::kLeadingActor;
    if (dynamic_cast<ActorInfoVO*>(figure)) return FigureKind::kOtherPlayer;
    if (dynamic_cast<ActorMercenaryVO*>(figure)) return FigureKind::kMercenary;
    if (dynamic_cast<MonsterVO*>(figure)) return FigureKind::kMonster;
    return FigureKind::kNone;
}

namespace inner {
namespace {

// The category under which attack, defense and itd additions are kept, and a
// mercenary's critical additions.
const char* const kMagicCode = "MAG";

using Kind = FigureKind;

Kind kindOf(FigureVO* figure) { return figureKind(figure); }

// ---- arithmetic: 32-bit results that saturate instead of wrapping

int saturate(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// The sum is formed in 64 bits, where two ints cannot overflow: 2000000000 + 2000000000 gives
// 2147483647, not a negative number.
int add(int a, int b) { return saturate(static_cast<long long>(a) + b); }

// Toward zero; values beyond the 32-bit range give its ends.
int truncate(double value) {
    // Both range tests must come before the cast, since converting an out-of-range double to int
    // is undefined. This happens with plain input: INT_MAX as a float rounds up to 2147483648 and
    // is caught here.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

// The product is formed in integers before the division.
int raiseByHpForm(int base, int percent) {
    // Two ints always fit a 64-bit product, so no saturation is needed here. For base 1200 and
    // percent 15: 18000 / 100 = 180, which gives 1380.
    const long long product = static_cast<long long>(base) * percent;
    return truncate(static_cast<float>(base) + static_cast<float>(product) / 100.0f);
}

// The percent is divided first, then multiplied.
int raiseByAttackForm(int base, int percent) {
    // Not interchangeable with the HP form: in single precision the two orders of multiplying and
    // dividing can round differently, and after truncation that may show as a difference of one.
    const float x = static_cast<float>(base);
    return truncate(x + x * (static_cast<float>(percent) / 100.0f));
}

// ---- value pairs

struct Pair {
    int value = 0;
    int percent = 0;
};

// A missing record becomes 0 and 0 percent, which adds nothing to a sum and raises nothing.
Pair pairOf(const AdditionValueBean* bean) {
    return bean ? Pair{bean->getValue(), bean->getPercentValue()} : Pair{};
}

// Values and percents are summed apart, so percents along the chain add up and do not compound: 10
// with 5 percent on a category and 20 with 10 percent on its parent give 30 with 15 percent. A
// category without an entry, or with an entry of another class, is passed over.
Pair chainSum(const engine::Dictionary* map, const std::string& code) {
    if (!map) return {};
    long long value = 0;
    long long percent = 0;
    for (const SkillCategory* category : SkillUtil::getCategoryChain(code)) {
        if (const auto* bean = dynamic_cast<const AdditionValueBean*>(map->objectForKey(category->getCode()))) {
            value += bean->getValue();
            percent += bean->getPercentValue();
        }
    }
    // Saturated once, after the walk: with entries of INT_MAX, 10 and -10 the result is INT_MAX,
    // whereas clamping at every step would make it depend on the order of the chain.
    return {saturate(value), saturate(percent)};
}

// The numbers are copied into a new record, so a caller may change the result without touching the
// sheet.
AdditionValueBean* beanOf(Pair pair) {
    AdditionValueBean* bean = JsonObject::createEmpty<AdditionValueBean>();
    bean->setValue(pair.value);
    bean->setPercentValue(pair.percent);
    return bean;
}

// The sheet's readers; a sheet of none reads as zeros and missing dictionaries.
using SheetInt = int (FigureAddition::*)() const;
using SheetPair = AdditionValueBean* (FigureAddition::*)() const;
using SheetMap = engine::Dictionary* (FigureAddition::*)() const;

const engine::Dictionary* mapOf(const FigureAddition* sheet, SheetMap get) {
    return sheet ? (sheet->*get)() : nullptr;
}

// Asks the dictionary directly and never SkillUtil, so it also finds an entry whose code names no
// skill category, which chainSum would miss.
int exactValue(const FigureAddition* sheet, SheetMap get, const std::string& code) {
    const engine::Dictionary* map = mapOf(sheet, get);
    const auto* bean = map ? dynamic_cast<const AdditionValueBean*>(map->objectForKey(code)) : nullptr;
    return bean ? bean->getValue() : 0;
}

// ---- players and mercenaries: base values raised by the attribute sheet

// The level row of a player, or the monster body of a mercenary's definition.
struct Base {
    // Read only for the defense relief; the other totals do not depend on it.
    int level = 0;
    // The base of the maximum. The current HP is not here but in the figure's own record; the same
    // holds for MP.
    int hp = 0;
    int mp = 0;
    // The magic values are the bases of the attack and defense totals.
    int minMagic = 0;
    int maxMagic = 0;
    int magicDefense = 0;
    int magicJouk = 0;
    int magicHit = 0;
    int criticalHit = 0;
    int itd = 0;
    int hpHeal = 0;
    int mpHeal = 0;
    int speed = 0;
    int move = 0;
};

// In the order of Base's members.
Base baseOf(const ActorLevel& row) {
    // Filled by position, and all members are ints, so a getter out of place still compiles and
    // silently feeds the wrong total. A member added to Base must be added at the same place in
    // both overloads.
    return {row.getLevel(),    row.getHp(),        row.getMp(),
            row.getMinMagic(), row.getMaxMagic(),  row.getMagicDefense(),
            row.getMagicJouk(), row.getMagicHit(), row.getCriticalHit(),
            row.getItd(),      row.getHpHeal(),    row.getMpHeal(),
            row.getSpeed(),    row.getMove()};
}

// A monster body has no heal values.
Base baseOf(const MonsterVO& body) {
    return {body.getLevel(),     body.getHP(),        body.getMP(),
            body.getMinMagic(),  body.getMaxMagic(),  body.getMagicDefense(),
            body.getMagicJouk(), body.getMagicHit(),  body.getCriticalHit(),
            body.getItd(),       0,                   0,
            body.getSpeed(),     body.getMove()};
}

// Everything a total needs for a player or mercenary. It borrows the figure and sheet and lives
// only for one byKind call; the base values are copies.
struct Raised {
    Kind kind;
    FigureVO* figure;
    // May be none, so totals read it through the helpers below, which then give zeros and leave
    // the base values unraised.
    const FigureAddition* sheet;
    Base base;

    // Being no mercenary is enough, because byKind has already turned away monsters and figures
    // without a kind.
    bool isPlayer() const { return kind != Kind::kMercenary; }
    int sheetInt(SheetInt get) const { return sheet ? (sheet->*get)() : 0; }
    Pair sheetPair(SheetPair get) const { return sheet ? pairOf((sheet->*get)()) : Pair{}; }
    Pair sheetChain(SheetMap get, const std::string& code) const { return chainSum(mapOf(sheet, get), code); }
};

// None for a player without its level row or a mercenary without its monster
// body: such a figure has no totals.
std::optional<Raised> raisedOf(FigureVO* figure, Kind kind) {
    if (kind == Kind::kMercenary) {
        const MonsterVO* body = static_cast<ActorMercenaryVO*>(figure)->getMonster();
        if (!body) return std::nullopt;
        return Raised{kind, figure, figure->getAddition(), baseOf(*body)};
    }
    // For a player the base comes from the level row, not from the figure record, which only
    // supplies its current HP and MP.
    const ActorLevel* row = _getLevel(figure);
    if (!row) return std::nullopt;
    return Raised{kind, figure, figure->getAddition(), baseOf(*row)};
}

// A flat and percent addition on a maximum of HP or MP.
int raiseMaximum(int base, Pair addition) { return raiseByHpForm(add(base, addition.value), addition.percent); }

// A flat and percent addition on a base, then the five-element rate as a percent.
int raiseTwice(int base, Pair addition, int rate) {
    // The rate is applied to the already raised and truncated number, so the two percents multiply
    // and the fraction is dropped twice. Base 5 with 50 percent and a rate of 50: 7.5 becomes 7,
    // then 10.5 becomes 10; a single truncation of 11.25 would give 11.
    return raiseByAttackForm(raiseByAttackForm(add(base, addition.value), addition.percent), rate);
}

// A player's critical additions are kept under its profession's five-element code.
std::string criticalCode(const Raised& r) {
    // Critical is the one total whose code depends on the kind. The leading actor carries a
    // profession record that holds the code, while another player's profession has to be
    // translated by GameUtil.
    switch (r.kind) {
        case Kind::kLeadingActor: {
            const Profession* profession = static_cast<LeadingActorVO*>(r.figure)->getProfession();
            return profession ? profession->getProperty() : std::string();
        }
        case Kind::kOtherPlayer:
            return GameUtil::getFiveElementCode(static_cast<ActorInfoVO*>(r.figure)->getProfession());
        default:
            return kMagicCode;
    }
}

// Only the flat addition counts, and the result is not compared with the maximum. Though no base
// value is read, a player without its level row still shows 0, because raisedOf fails first.
int _getCurrentHP(const Raised& r) { return add(r.figure->getHP(), r.sheetInt(&FigureAddition::getHp)); }
int _getCurrentMP(const Raised& r) { return add(r.figure->getMP(), r.sheetInt(&FigureAddition::getMp)); }

// The flat part goes in before the percent, so it is raised too: base 1000 with 200 and 15 percent
// gives 1380, not 1350.
int _getMaxHP(const Raised& r) { return raiseMaximum(r.base.hp, r.sheetPair(&FigureAddition::getHpMax)); }
int _getMaxMP(const Raised& r) { return raiseMaximum(r.base.mp, r.sheetPair(&FigureAddition::getMpMax)); }

// A mercenary has no heals.
int _getHpHeal(const Raised& r) {
    return r.isPlayer() ? add(r.base.hpHeal, r.sheetInt(&FigureAddition::getHpHeal)) : 0;
}

int _getMpHeal(const Raised& r) {
    return r.isPlayer() ? add(r.base.mpHeal, r.sheetInt(&FigureAddition::getMpHeal)) : 0;
}

int _getMinAttack(const Raised& r) {
    // Minimum and maximum are raised from separate dictionaries but with the same rate, so an
    // addition to one end leaves the other as it is.
    return raiseTwice(r.base.minMagic, r.sheetChain(&FigureAddition::getMinAttack, kMagicCode),
                      r.sheetInt(&FigureAddition::getFeAttackRate));
}

int _getMaxAttack(const Raised& r) {
    return raiseTwice(r.base.maxMagic, r.sheetChain(&FigureAddition::getMaxAttack, kMagicCode),
                      r.sheetInt(&FigureAddition::getFeAttackRate));
}

int _getDefense(const Raised& r) {
    return raiseTwice(r.base.magicDefense, r.sheetChain(&FigureAddition::getDefense, kMagicCode),
                      r.sheetInt(&FigureAddition::getFeDefenceRate));
}

// A player of level 0 has no relief.
int _getDefenseRelief(const Raised& r) {
    // Keeps a player's level of 0 out of the relief formula; a mercenary's level is passed on
    // whatever it is.
    if (r.isPlayer() && r.base.level == 0) return 0;
    return truncate(GameUtil::getDefenseReliefFinalValue(_getDefense(r), r.base.level));
}

int _getCritical(const Raised& r) {
    // Uses the flat half of the pair only; a percent stored with a critical entry has no effect on
    // this total.
    return add(r.base.criticalHit, r.sheetChain(&FigureAddition::getCriticalHit, criticalCode(r)).value);
}

int _getSpeed(const Raised& r) { return add(r.base.speed, r.sheetInt(&FigureAddition::getSpeed)); }
int _getHit(const Raised& r) { return add(r.base.magicHit, r.sheetInt(&FigureAddition::getMagicHit)); }

int _getJouk(const Raised& r) {
    // The addition goes in before the limit is applied, so equipment or other bonuses cannot lift
    // dodge past it.
    return GameUtil::getJoukFinalValue(add(r.base.magicJouk, r.sheetInt(&FigureAddition::getMagicJouk)));
}

// The two halves of one sheet sum serve two separate totals: the percent stands alone here,
// without a base, and the flat value joins the base in _getItdAbs.
int _getItdPercent(const Raised& r) { return r.sheetChain(&FigureAddition::getItd, kMagicCode).percent; }
int _getItdAbs(const Raised& r) { return add(r.base.itd, r.sheetChain(&FigureAddition::getItd, kMagicCode).value); }
int _getMove(const Raised& r) { return add(r.base.move, r.sheetInt(&FigureAddition::getMove)); }

// ---- monsters: their own values, no sheet and no cap on dodge

int _getCurrentHP(const MonsterVO& m) { return m.getHP(); }
// A monster record has a single HP and a single MP value, which serve as both current and maximum.
int _getMaxHP(const MonsterVO& m) { return m.getHP(); }
int _getCurrentMP(const MonsterVO& m) { return m.getMP(); }
int _getMaxMP(const MonsterVO& m) { return m.getMP(); }
int _getHpHeal(const MonsterVO&) { return 0; }
int _getMpHeal(const MonsterVO&) { return 0; }
int _getMinAttack(const MonsterVO& m) { return m.getMinMagic(); }
int _getMaxAttack(const MonsterVO& m) { return m.getMaxMagic(); }
int _getDefense(const MonsterVO& m) { return m.getMagicDefense(); }
int _getDefenseRelief(const MonsterVO& m) {
    // Unlike the player's version, this has no special case for level 0.
    return truncate(GameUtil::getDefenseReliefFinalValue(m.getMagicDefense(), m.getLevel()));
}
int _getCritical(const MonsterVO& m) { return m.getCriticalHit(); }
int _getSpeed(const MonsterVO& m) { return m.getSpeed(); }
int _getHit(const MonsterVO& m) { return m.getMagicHit(); }
int _getJouk(const MonsterVO& m) { return m.getMagicJouk(); }
int _getItdPercent(const MonsterVO&) { return 0; }
int _getItdAbs(const MonsterVO& m) { return m.getItd(); }
int _getMove(const MonsterVO& m) { return m.getMove(); }

// ---- every kind

template <class Body>
int _getAttack(const Body& body) {
    // Must stay below both families of overloads: MonsterVO lives outside this namespace, so the
    // unqualified calls in this template find only the monster versions declared above it. The sum
    // is 64-bit because two large attacks may pass the int range, while their mean always fits: 10
    // and 15 give 12.
    return static_cast<int>((static_cast<long long>(_getMinAttack(body)) + _getMaxAttack(body)) / 2);
}

// `total(body)` for a monster or for the raised values of a player or mercenary;
// 0 for every other figure.
template <class Total>
int byKind(FigureVO* figure, Total total) {
    // The kind found here is what makes the static casts in this function, raisedOf and
    // criticalCode valid.
    const Kind kind = kindOf(figure);
    if (kind == Kind::kNone) return 0;
    // Monsters must leave before raisedOf, which takes whatever is no mercenary for a player;
    // lacking a level row, a monster would get 0 for everything.
    if (kind == Kind::kMonster) return total(static_cast<const MonsterVO&>(*figure));
    const std::optional<Raised> raised = raisedOf(figure, kind);
    return raised ? total(*raised) : 0;
}

}  // namespace

ActorLevel* _getLevel(FigureVO* figure) {
    if (auto* actor = dynamic_cast<LeadingActorVO*>(figure)) return actor->getLevel();
    if (auto* other = dynamic_cast<ActorInfoVO*>(figure)) return other->getLevel();
    return nullptr;
}

AdditionValueBean* additionValueFromMap(engine::Dictionary* map, const std::string& code) {
    return beanOf(chainSum(map, code));
}

}  // namespace inner

// ---- totals

#define ADDITION_ROLE_TOTAL(Name)                                                              \
    int Name(FigureVO* figure) {                                                               \
        return inner::byKind(figure, [](const auto& body) { return inner::_##Name(body); });   \
    }

// The lambda is compiled for both MonsterVO and Raised, so a new total needs an inner function
// with the underscored name for both, or one template like _getAttack.
ADDITION_ROLE_TOTAL(getCurrentHP)
ADDITION_ROLE_TOTAL(getMaxHP)
ADDITION_ROLE_TOTAL(getCurrentMP)
ADDITION_ROLE_TOTAL(getMaxMP)
ADDITION_ROLE_TOTAL(getHpHeal)
ADDITION_ROLE_TOTAL(getMpHeal)
ADDITION_ROLE_TOTAL(getMinAttack)
ADDITION_ROLE_TOTAL(getMaxAttack)
ADDITION_ROLE_TOTAL(getAttack)
ADDITION_ROLE_TOTAL(getDefense)
ADDITION_ROLE_TOTAL(getDefenseRelief)
ADDITION_ROLE_TOTAL(getCritical)
ADDITION_ROLE_TOTAL(getSpeed)
ADDITION_ROLE_TOTAL(getHit)
ADDITION_ROLE_TOTAL(getJouk)
ADDITION_ROLE_TOTAL(getItdPercent)
ADDITION_ROLE_TOTAL(getItdAbs)
ADDITION_ROLE_TOTAL(getMove)

#undef ADDITION_ROLE_TOTAL

// ---- make-up

FigureCultivationVO* getCultivation(FigureVO* figure) {
    switch (inner::kindOf(figure)) {
        case inner::Kind::kLeadingActor:
            return static_cast<LeadingActorVO*>(figure)->getCultivation();
        case inner::Kind::kOtherPlayer:
            return static_cast<ActorInfoVO*>(figure)->getCultivation();
        case inner::Kind::kMercenary:
            return static_cast<ActorMercenaryVO*>(figure)->getCultivation();
        default:
            return nullptr;
    }
}

engine::Array* teamRoles(FigureVO* figure) {
    engine::Array* team = engine::Array::createWithCapacity(5);
    const inner::Kind kind = inner::kindOf(figure);
    if (kind == inner::Kind::kNone) return team;
    team->addObject(figure);
    // Stays null for a mercenary or a monster, and the loop below then has to add nothing.
    const engine::Array* mercenaries = nullptr;
    if (kind == inner::Kind::kLeadingActor) mercenaries = static_cast<LeadingActorVO*>(figure)->getMercenaries();
    if (kind == inner::Kind::kOtherPlayer) mercenaries = static_cast<ActorInfoVO*>(figure)->getMercenaries();
    for (ActorMercenaryVO* mercenary : engine::each<ActorMercenaryVO>(mercenaries)) team->addObject(mercenary);
    return team;
}

bool hasMountedEquipment(ActorMercenaryVO* mercenary) {
    const engine::Dictionary* mounted = mercenary ? mercenary->getMountedEquipments() : nullptr;
    return mounted && mounted->count() > 0;
}

bool hasCultivated(ActorMercenaryVO* mercenary) {
    const FigureCultivationVO* cultivation = mercenary ? mercenary->getCultivation() : nullptr;
    if (!cultivation) return false;
    for (const CultivationVO* row :
         {cultivation->getAttack(), cultivation->getDefence(), cultivation->getHP(), cultivation->getMP()}) {
        // One row is enough, and missing rows are skipped: levels 0, 0, 0 and 1 count as
        // cultivated.
        if (row && row->getLevel() >= 1) return true;
    }
    return false;
}

ActorMercenaryVO* toActorMercenary(MonsterVO* monster) {
    if (!monster) {
        engine::warn("addition::role::toActorMercenary: no monster to stand for");
        return nullptr;
    }
    // The entries left unset read as zeros, so the totals equal the monster's base values. They
    // still follow the mercenary rules, so dodge is limited here although the bare monster's is
    // not.
    FigureAddition* sheet = JsonObject::createEmpty<FigureAddition>();
    sheet->setHpMax(JsonObject::createEmpty<AdditionValueBean>());
    sheet->setMpMax(JsonObject::createEmpty<AdditionValueBean>());
    MercenaryVO* definition = JsonObject::createEmpty<MercenaryVO>();
    // The definition is the only link from the new mercenary to the monster, whose body supplies
    // the base values for the totals.
    definition->setMonster(monster);
    ActorMercenaryVO* mercenary = JsonObject::createEmpty<ActorMercenaryVO>();
    mercenary->setAddition(sheet);
    mercenary->setMercenary(definition);
    // Current HP and MP are read from the mercenary's own record, not from the body, so they must
    // be copied. Later changes to the monster's values do not reach them.
    mercenary->setHP(monster->getHP());
    mercenary->setMP(monster->getMP());
    return mercenary;
}

// ---- sheet lookups

namespace fa {

// The second argument names the sheet's getter, because the HP and MP damage lookups are spelled
// differently there. A missing sheet still gives a pair of zeros, so callers can read the result
// directly.
#define ADDITION_ROLE_CHAIN_LOOKUP(Name, Dictionary)                                        \
    AdditionValueBean* Name(FigureAddition* sheet, const std::string& code) {               \
        return inner::beanOf(inner::chainSum(inner::mapOf(sheet, &FigureAddition::Dictionary), \
                                             code));                                         \
    }

ADDITION_ROLE_CHAIN_LOOKUP(getMinAttack, getMinAttack)
ADDITION_ROLE_CHAIN_LOOKUP(getMaxAttack, getMaxAttack)
ADDITION_ROLE_CHAIN_LOOKUP(getDefense, getDefense)
ADDITION_ROLE_CHAIN_LOOKUP(getCriticalHit, getCriticalHit)
ADDITION_ROLE_CHAIN_LOOKUP(getItd, getItd)
ADDITION_ROLE_CHAIN_LOOKUP(getHPDamage, getHpDamage)
ADDITION_ROLE_CHAIN_LOOKUP(getMPDamage, getMpDamage)
ADDITION_ROLE_CHAIN_LOOKUP(getHPDamageRelief, getHpDamageRelief)
ADDITION_ROLE_CHAIN_LOOKUP(getMPDamageRelief, getMpDamageRelief)

#undef ADDITION_ROLE_CHAIN_LOOKUP

int getMinAttackByFECode(FigureAddition* sheet, const std::string& code) {
    // With 10 stored under the code and 20 under its parent category this gives 10, where
    // getMinAttack gives 30. The entry's percent is left out.
    return inner::exactValue(sheet, &FigureAddition::getMinAttack, code);
}

int getMaxAttackByFECode(FigureAddition* sheet, const std::string& code) {
    return inner::exactValue(sheet, &FigureAddition::getMaxAttack, code);
}

int getDefenseByFECode(FigureAddition* sheet, const std::string& code) {
    return inner::exactValue(sheet, &FigureAddition::getDefense, code);
}

}  // namespace fa

}  // namespace role
}  // namespace addition
