// The leading actor's queries and the local application of the server's changes:
// currencies per code (64-bit, never below 0), attribute targets, bags and owned
// items, mercenaries, limits and VIP counters, location, and the main-screen
// refreshes that some changes ask for.

#include <json/value.h>

#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Models/CEObject.h"
#include "Models/JsonAdapter.h"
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
#include "engine/base/Values.h"
#include "game/controller/MainUIController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "support/EngineFixture.h"

using engine::LogSink;
using LAU = LeadingActorUtil;

namespace {

// Bags 101 to 105 of types 1 to 5; the VIP level and the rank give allowances of
// 2+1, 3, 4, 3+1 and 1, of which 1, 0, 4, 5 and 0 are used.
const char* const kActorJson = R"({
  "id": 7, "hp": 100, "exp": 1000, "exploit": 20, "fitness": 30,
  "money": 300, "gold": 1000, "token": 300, "brew": 40, "nectar": 50,
  "novice": 1, "ros": 2, "honor": 60, "mercenarySize": 3,
  "level": {"level": 12, "fitness": 80},
  "addition": {"fitnessMax": 20},
  "country": {"id": 1},
  "rank": {"id": 3, "followLimit": 2, "skipFightPlaybackTimes": 1, "fitnessPurchaseTimes": 1},
  "realm": {"id": 2},
  "vipRecord": {
    "vip": {"skipFightPlaybackTimes": 2, "mercenaryRefreshTimes": 3, "offlineGroupRefreshTimes": 4,
            "fitnessPurchaseTimes": 3, "fbzbyPurchaseTimes": 1, "buddyLimit": 10, "masterLimit": 1,
            "apprenticeLimit": 5},
    "skipFightPlaybackCount": {"count": 1}, "mercenaryRefreshCount": {"count": 0},
    "offlineGroupRefreshCount": {"count": 4}, "fitnessPurchaseCount": {"count": 5},
    "fbzbyPurchaseCount": {"count": 0}},
  "packs": {
    "101": {"id": 101, "type": 1, "pack": {"size": 10}},
    "102": {"id": 102, "type": 2, "pack": {"size": 5}},
    "103": {"id": 103, "type": 3, "pack": {"size": 5}},
    "104": {"id": 104, "type": 4, "pack": {"size": 5}},
    "105": {"id": 105, "type": 5, "pack": {"size": 20}}},
  "mercenaries": [{"id": 501, "status": 1}, {"id": 502, "status": 2}]
})";

// The actor's numbers, compared and printed as one.
struct Numbers {
    // The order of these fields matters: numbersOf fills them by position, so two swapped fields
    // of the same type would still compile and mix up the balances. The balances that can pass the
    // int range are 64-bit, the others are int.
    long long exp, money, gold, token, brew, nectar;
    int exploit, honor, novice, ros, fitness, hp;

    // The tuple holds references to this object's fields, so it must not outlive it. A field left
    // out here would drop out of the comparison, and a test could then miss an unwanted change to
    // it.
    auto tied() const {
        return std::tie(exp, money, gold, token, brew, nectar, exploit, honor, novice, ros, fitness, hp);
    }
    bool operator==(const Numbers& other) const { return tied() == other.tied(); }
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages.
// Without it a mismatch would be shown as raw bytes.
void PrintTo(const Numbers& n, std::ostream* out) {
    *out << "{exp " << n.exp << ", money " << n.money << ", gold " << n.gold << ", token " << n.token << ", brew "
         << n.brew << ", nectar " << n.nectar << ", exploit " << n.exploit << ", honor " << n.honor << ", novice "
         << n.novice << ", ros " << n.ros << ", fitness " << n.fitness << ", hp " << n.hp << "}";
}

// Takes a snapshot by value, so later updates of the actor do not reach it. Tests take one before
// the call, edit the field they expect to move and compare it with a second snapshot taken
// afterwards, which also proves that the other eleven numbers stayed as they were.
Numbers numbersOf(const LeadingActorVO* a) {
    return {a->getExp(),     a->getMoney(), a->getGold(),   a->getToken(), a->getBrew(),    a->getNectar(),
            a->getExploit(), a->getHonor(), a->getNovice(), a->getRos(),   a->getFitness(), a->getHP()};
}

// Builds an array whose elements are engine::String objects, the element type that the walks over
// removed ids and fitness prices read.
engine::Array* texts(const std::vector<const char*>& values) {
    engine::Array* array = engine::Array::create();
    for (const char* v : values) array->addObject(engine::String::create(v));
    return array;
}

// Starts a record from an empty JSON object, so a test sets just the fields its rule depends on.
template <class T>
T* make() {
    return JsonObject::createEmpty<T>();
}

// Article type 1 sends an owned item into a bag's equipment dictionary, and pack type 1 points to
// bag 101 of the fixture. Position 10 is the one the market and mounting tests use for trumps; the
// default of 1 is an ordinary piece.
EquipmentVO* equipmentDefinition(int id, int position = 1, const std::string& sfx = "") {
    auto* definition = make<EquipmentVO>();
    definition->setId(id);
    definition->setArticleType(1);
    definition->setPackType(1);
    definition->setPosition(position);
    definition->setTradable(true);
    definition->setSfx(sfx);
    return definition;
}

// Article type 2 sends an owned item into a bag's property dictionary. The pack type is left to
// the test because lookups and counts by definition choose the bag from it.
PropertyVO* propertyDefinition(int id, int packType) {
    auto* definition = make<PropertyVO>();
    definition->setId(id);
    definition->setArticleType(2);
    definition->setPackType(packType);
    definition->setTradable(true);
    return definition;
}

// Gives the item its bag id but does not store it there; that takes give() or one of the update
// calls under test. The definition must not be null, because its id is read here. Tests of an item
// without a definition clear it afterwards.
ActorEquipmentVO* ownedEquipment(int id, ArticleVO* definition, int packId = 101) {
    auto* item = make<ActorEquipmentVO>();
    item->setId(id);
    item->setArticleId(definition->getId());
    item->setActorPackId(packId);
    item->setArticle(definition);
    return item;
}

// The bag id is independent of the definition's pack type, so a test can put a property into a bag
// of another type, as the free-slot test does with bag 101.
ActorPropertyVO* ownedProperty(int id, ArticleVO* definition, int packId, int count) {
    auto* item = make<ActorPropertyVO>();
    item->setId(id);
    item->setArticleId(definition->getId());
    item->setActorPackId(packId);
    item->setArticle(definition);
    item->setCount(count);
    return item;
}

// Status 1 is a mercenary taken along, which a change record may add to the actor's list. Status 2
// is a stocked one, which updateMercenaryByChanges skips.
ActorMercenaryVO* mercenary(int id, int status = 1) {
    auto* record = make<ActorMercenaryVO>();
    record->setId(id);
    record->setStatus(status);
    return record;
}

// The ids of the actor's mercenary list in order, joined with ",".
std::string mercenaryIds(const LeadingActorVO* actor) {
    std::string ids;
    for (ActorMercenaryVO* m : engine::each<ActorMercenaryVO>(actor->getMercenaries())) {
        ids += (ids.empty() ? "" : ",") + std::to_string(m->getId());
    }
    return ids;
}

std::string keys(const engine::Dictionary* dictionary) {
    if (!dictionary) return "<none>";
    std::string all;
    for (const auto& entry : *dictionary) all += (all.empty() ? "" : ",") + entry.key;
    return all;
}

// A null pointer fails the cast just like an object of another class, and both give "<not a
// text>". Where a null answer is the expected result, the tests therefore compare the pointer
// itself.
std::string text(engine::Object* object) {
    auto* s = dynamic_cast<engine::String*>(object);
    return s ? s->str() : "<not a text>";
}

class LeadingActorUtilTest : public testing_support::EngineFixture {
protected:
    // Hangs the actor into the GameData singleton through the initial bean, which is where
    // LeadingActorUtil gets it from. The base fixture has to be set up first.
    void SetUp() override {
        EngineFixture::SetUp();
        Json::Value value;
        // A fatal failure here keeps GoogleTest from running the test body, which would otherwise
        // work with a null actor_.
        ASSERT_TRUE(json::parse(kActorJson, value));
        actor_ = LeadingActorVO::createWithJsonValue(value);
        bean_ = make<InitialBean>();
        bean_->setActor(actor_);
        data_->setInitialBean(bean_);
        // Cleared last, so that a message logged while the actor was being built cannot satisfy a
        // test that searches the log.
        LogSink::clear();
    }

    // Gives null for an id the actor does not hold.
    ActorPackVO* pack(int id) { return LAU::getActorPackById(id); }

    // Puts the item straight into its bag.
    template <class T>
    T* give(T* item) {
        // Goes to the bag directly and not through LeadingActorUtil, so the starting state does
        // not depend on the update calls under test. The item's bag id has to be one of the
        // actor's bags, as the result of pack() is used without a check. An item with the same id
        // and kind is replaced.
        pack(item->getActorPackId())->updateActorArticle(item);
        return item;
    }

    // The two ids differ for numbered copies of a map: "chaoge_2" has the base map "chaoge". The
    // location queries read the record from the ZQPublicCtrl singleton set here.
    void standOn(int type, const std::string& mapId, const std::string& baseMapId) {
        auto* map = make<MapInfoVO>();
        map->setType(type);
        map->setMapId(mapId);
        map->setBaseMapId(baseMapId);
        ZQPublicCtrl::getInstance()->setMapInfo(map);
    }

    void setCountry(int id) {
        auto* country = make<Country>();
        country->setId(id);
        actor_->setCountry(country);
    }

    MainUIController* mainScreen() { return ViewManager::getInstance()->getMainUIController(); }

    // The fixture object is built anew for each test, but this is the shared singleton, so SetUp
    // has to replace its initial bean every time.
    GameData* data_ = GameData::getInstance();
    InitialBean* bean_ = nullptr;
    // The same object that LeadingActorUtil changes, so tests read results straight from it. The
    // test without a leading actor does not touch it after taking the bean away.
    LeadingActorVO* actor_ = nullptr;
};

// ---------------------------------------------------------------- currencies

struct CurrencyRead {
    // A code with known set to false has to read as 0 and also log the invalid-type message.
    int type;
    long long amount;
    bool known;
};

// Code 3 is the sum of gold and token: 5000000000 + 300 = 5000000300. The money and gold amounts
// lie above 2147483647, so a step through a 32-bit int would show in the result.
TEST_F(LeadingActorUtilTest, ReadsEachCurrencyCodeWith64BitAmounts) {
    actor_->setMoney(7000000000LL);
    actor_->setGold(5000000000LL);
    const CurrencyRead cases[] = {{1, 7000000000LL, true}, {2, 5000000000LL, true}, {3, 5000000300LL, true},
                                  {4, 60, true},           {5, 40, true},           {6, 50, true},
                                  {99, 300, true},         {0, 0, false},           {7, 0, false}};
    for (const CurrencyRead& c : cases) {
        // Cleared for each row, so that the log check below sees the message of this read and not
        // one left by an earlier row.
        LogSink::clear();
        EXPECT_EQ(LAU::getCurrencyAmountByType(c.type), c.amount) << "type " << c.type;
        // Checks both directions at once: an unknown code must log, and a known one must not.
        EXPECT_EQ(LogSink::contains("无效的货币类型：" + std::to_string(c.type)), !c.known) << "type " << c.type;
    }
    EXPECT_EQ(LAU::getGT(), 5000000300LL);
}

enum class Op { Consume, Add };

struct CurrencyChange {
    // Also becomes the suffix of the test's name, so it must be unique and consist of letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    Op op;
    int type;
    long long amount;
    // Edits the snapshot taken before the call into the state expected after it. It is a plain
    // function pointer, so the lambdas in the table cannot capture anything; an empty body means
    // that no number may change.
    void (*expect)(Numbers&);
};

void PrintTo(const CurrencyChange& c, std::ostream* out) { *out << c.name; }

// Uses WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and TestWithParam would bring in a second copy of that base.
class CurrencyChanges : public LeadingActorUtilTest, public testing::WithParamInterface<CurrencyChange> {};

// From money 300, gold 1000, token 300, honour 60, brew 40, nectar 50.
TEST_P(CurrencyChanges, ChangeOnlyTheirBalanceAndNeverBelowZero) {
    const CurrencyChange& c = GetParam();
    // The snapshot has to be taken before the currency call; taken later, it would already hold
    // the change.
    Numbers expected = numbersOf(actor_);
    c.expect(expected);
    if (c.op == Op::Consume) {
        LAU::consumeCurrency(c.amount, c.type);
    } else {
        LAU::addCurrency(c.amount, c.type);
    }
    EXPECT_EQ(numbersOf(actor_), expected);
}

// The amounts sit around the edges of the fixture's balances. Honor 60 against a cost of 61 stops
// at 0, brew 40 against 40 reaches exactly 0, and a gain of 5000000000 gold needs 64 bits.
// Negative amounts are refused in both directions, since a cost of -500 would otherwise raise the
// balance. Code 3 can be paid with but not added to.
INSTANTIATE_TEST_SUITE_P(
    PerCode, CurrencyChanges,
    testing::Values(
        CurrencyChange{"MoneyBelowTheCostGoesToZero", Op::Consume, 1, 500, [](Numbers& n) { n.money = 0; }},
        CurrencyChange{"MoneyPaysDown", Op::Consume, 1, 200, [](Numbers& n) { n.money = 100; }},
        CurrencyChange{"Gold", Op::Consume, 2, 999, [](Numbers& n) { n.gold = 1; }},
        CurrencyChange{"HonorBelowTheCost", Op::Consume, 4, 61, [](Numbers& n) { n.honor = 0; }},
        CurrencyChange{"Honor", Op::Consume, 4, 10, [](Numbers& n) { n.honor = 50; }},
        CurrencyChange{"BrewExactly", Op::Consume, 5, 40, [](Numbers& n) { n.brew = 0; }},
        CurrencyChange{"Nectar", Op::Consume, 6, 1, [](Numbers& n) { n.nectar = 49; }},
        CurrencyChange{"TokenAlone", Op::Consume, 99, 301, [](Numbers& n) { n.token = 0; }},
        CurrencyChange{"TokenCoversItAll", Op::Consume, 3, 200, [](Numbers& n) { n.token = 100; }},
        CurrencyChange{"TokenExactly", Op::Consume, 3, 300, [](Numbers& n) { n.token = 0; }},
        CurrencyChange{"TokenThenGold", Op::Consume, 3, 500,
                       [](Numbers& n) {
                           // Token pays first: 500 - 300 leaves 200 for the gold, and 1000 - 200 =
                           // 800.
                           n.token = 0;
                           n.gold = 800;
                       }},
        CurrencyChange{"TokenThenGoldDownToZero", Op::Consume, 3, 1500,
                       [](Numbers& n) {
                           // After the 300 token, 1200 is still due against 1000 gold, so the gold
                           // stops at 0 and does not go to -200.
                           n.token = 0;
                           n.gold = 0;
                       }},
        CurrencyChange{"UnknownCodeToPay", Op::Consume, 7, 100, [](Numbers&) {}},
        CurrencyChange{"NegativeCostRefused", Op::Consume, 1, -500, [](Numbers&) {}},
        CurrencyChange{"NegativeGoldAndTokenCost", Op::Consume, 3, -500, [](Numbers&) {}},
        CurrencyChange{"AddMoney", Op::Add, 1, 5, [](Numbers& n) { n.money = 305; }},
        CurrencyChange{"AddGold", Op::Add, 2, 5000000000LL, [](Numbers& n) { n.gold = 5000001000LL; }},
        CurrencyChange{"AddHonor", Op::Add, 4, 5, [](Numbers& n) { n.honor = 65; }},
        CurrencyChange{"AddBrew", Op::Add, 5, 5, [](Numbers& n) { n.brew = 45; }},
        CurrencyChange{"AddNectar", Op::Add, 6, 5, [](Numbers& n) { n.nectar = 55; }},
        CurrencyChange{"AddToken", Op::Add, 99, 5, [](Numbers& n) { n.token = 305; }},
        CurrencyChange{"AddToGoldAndTokenDoesNothing", Op::Add, 3, 5, [](Numbers&) {}},
        CurrencyChange{"AddUnknownCodeDoesNothing", Op::Add, 7, 5, [](Numbers&) {}},
        CurrencyChange{"NegativeGainRefused", Op::Add, 1, -500, [](Numbers&) {}}),
    [](const testing::TestParamInfo<CurrencyChange>& info) { return std::string(info.param.name); });

// The two balances hold 200 together against a cost of 500. After the token is spent, 400 is still
// due, four times the gold there is.
TEST_F(LeadingActorUtilTest, GoldAndTokenCostBeyondBothLeavesZeroNotDebt) {
    actor_->setToken(100);
    actor_->setGold(100);
    LAU::consumeCurrency(500, LAU::kCurrencyGoldAndToken);
    EXPECT_EQ(actor_->getToken(), 0);
    EXPECT_EQ(actor_->getGold(), 0);
}

// The token covers 1000000000 and the remaining 4000000000 comes out of the gold, leaving
// 5000000000. That remainder is above the int range, so a narrowed intermediate value would give a
// wrong balance.
TEST_F(LeadingActorUtilTest, GoldAndTokenCostKeepsAll64Bits) {
    actor_->setToken(1000000000LL);
    actor_->setGold(9000000000LL);
    LAU::consumeCurrency(5000000000LL, LAU::kCurrencyGoldAndToken);
    EXPECT_EQ(actor_->getToken(), 0);
    EXPECT_EQ(actor_->getGold(), 5000000000LL);
}

// Each balance starts one below the largest value of its type and gains 10, so a plain addition
// would overflow a signed number. The gain has to stop at the limit.
TEST_F(LeadingActorUtilTest, GainsSaturateAtTheirLimits) {
    actor_->setGold(LLONG_MAX - 1);
    actor_->setToken(LLONG_MAX - 1);
    actor_->setHonor(INT_MAX - 1);
    LAU::addCurrency(10, LAU::kCurrencyGold);
    LAU::addCurrency(10, LAU::kCurrencyHonor);
    EXPECT_EQ(actor_->getGold(), LLONG_MAX);
    EXPECT_EQ(actor_->getHonor(), INT_MAX);
    // The sum needs its own guard: gold at LLONG_MAX plus token at LLONG_MAX - 1 is far beyond 64
    // bits.
    EXPECT_EQ(LAU::getGT(), LLONG_MAX);
}

// ---------------------------------------------------------------- attribute targets

struct TargetRow {
    // These target ids are a numbering of their own, apart from the currency codes: gold is target
    // 4 here but currency code 2.
    int id;
    // A wider set than the award one: novice, fitness, hp, brew and nectar (9, 12, 13, 15, 16) can
    // be changed by an attribute update but are neither awarded nor read as rewards.
    bool change;  // applied by updateByTargetIdAndValue
    bool award;   // applied by award details and read as a reward target
    // Takes the value as 64-bit for every row; the rows of int fields narrow it, which is harmless
    // for the small values used with this table.
    void (*set)(Numbers&, long long);
};

// Targets 7 and 8 are left out because they take a rank or realm record and not a number; they
// have a test of their own. Rows with both flags false check that their ids leave the numbers
// alone.
const TargetRow kTargetRows[] = {
    {1, true, true, [](Numbers& n, long long v) { n.exp = v; }},
    {2, false, false, [](Numbers&, long long) {}},
    {3, true, true, [](Numbers& n, long long v) { n.exploit = static_cast<int>(v); }},
    {4, true, true, [](Numbers& n, long long v) { n.gold = v; }},
    {5, true, true, [](Numbers& n, long long v) { n.token = v; }},
    {6, true, true, [](Numbers& n, long long v) { n.money = v; }},
    {9, true, false, [](Numbers& n, long long v) { n.novice = static_cast<int>(v); }},
    {10, true, true, [](Numbers& n, long long v) { n.honor = static_cast<int>(v); }},
    {11, true, true, [](Numbers& n, long long v) { n.ros = static_cast<int>(v); }},
    {12, true, false, [](Numbers& n, long long v) { n.fitness = static_cast<int>(v); }},
    {13, true, false, [](Numbers& n, long long v) { n.hp = static_cast<int>(v); }},
    {14, false, false, [](Numbers&, long long) {}},
    {15, true, false, [](Numbers& n, long long v) { n.brew = v; }},
    {16, true, false, [](Numbers& n, long long v) { n.nectar = v; }},
    {17, false, false, [](Numbers&, long long) {}},
};

// The rows run one after another on the same actor, so the expected numbers are taken afresh for
// each. The value 77 differs from all the starting numbers of the fixture, so an update that did
// nothing would be noticed.
TEST_F(LeadingActorUtilTest, AttributeChangesSetTheirTargetOnly) {
    for (const TargetRow& row : kTargetRows) {
        Numbers expected = numbersOf(actor_);
        if (row.change) row.set(expected, 77);
        LAU::updateByTargetIdAndValue(row.id, engine::String::create("77"));
        EXPECT_EQ(numbersOf(actor_), expected) << "target " << row.id;
    }
}

// The award amount is the new total, not a gain: gold goes from 1000 to 88, not to 1088.
TEST_F(LeadingActorUtilTest, AwardDetailsSetTheirTargetToTheAmount) {
    for (const TargetRow& row : kTargetRows) {
        Numbers expected = numbersOf(actor_);
        if (row.award) row.set(expected, 88);
        auto* detail = make<ActorAwardDetailVO>();
        // Target type 3 means that the id names an attribute; type 2 carries items instead.
        detail->setTargetType(3);
        detail->setTargetId(row.id);
        detail->setAwardAmount(88);
        LAU::updateActorByAwardDetail(detail);
        EXPECT_EQ(numbersOf(actor_), expected) << "target " << row.id;
    }
}

// The answer is a text object. Targets outside the award set read as "0" even where the actor has
// a value: target 12 gives "0" although the fitness is 30.
TEST_F(LeadingActorUtilTest, RewardTargetsReadTheCurrentValue) {
    for (const TargetRow& row : kTargetRows) {
        const bool isRead = row.award;
        // Give the row's field a value of its own to tell it from the others.
        if (isRead) {
            auto* detail = make<ActorAwardDetailVO>();
            detail->setTargetType(3);
            detail->setTargetId(row.id);
            // The id is part of the amount, so a read from the wrong field shows up: gold becomes
            // 4004 and money 4006.
            detail->setAwardAmount(4000 + row.id);
            LAU::updateActorByAwardDetail(detail);
        }
        EXPECT_EQ(text(LAU::getDetailByTargetTypeAndTargetId(3, row.id)), isRead ? std::to_string(4000 + row.id) : "0")
            << "target " << row.id;
    }
    actor_->setGold(5000000000LL);
    // With target type 4 the id is a currency code, so the answer comes from the currency lookup,
    // including its message for an unknown code.
    EXPECT_EQ(text(LAU::getDetailByTargetTypeAndTargetId(4, LAU::kCurrencyGold)), "5000000000");
    EXPECT_EQ(text(LAU::getDetailByTargetTypeAndTargetId(4, 7)), "0");
    EXPECT_TRUE(LogSink::contains("无效的货币类型：7"));
    // An unknown target type gives null, unlike an unknown id within types 3 and 4, which gives
    // the text "0".
    EXPECT_EQ(LAU::getDetailByTargetTypeAndTargetId(9, 1), nullptr);
}

// Types 1 and 2 look the item up by its definition id (900, 800) and return the owned record
// itself (ids 11 and 21), or null when none is held.
TEST_F(LeadingActorUtilTest, RewardTargetsOfItemsAreTheOwnedItem) {
    ActorEquipmentVO* sword = give(ownedEquipment(11, equipmentDefinition(900)));
    ActorPropertyVO* potion = give(ownedProperty(21, propertyDefinition(800, 2), 102, 3));
    EXPECT_EQ(LAU::getDetailByTargetTypeAndTargetId(1, 900), sword);
    EXPECT_EQ(LAU::getDetailByTargetTypeAndTargetId(2, 800), potion);
    EXPECT_EQ(LAU::getDetailByTargetTypeAndTargetId(2, 801), nullptr);
}

struct ValueCase {
    const char* name;
    int id;
    // A function and not a ready object, so each value is created when its row runs. The lambdas
    // cast to engine::Object* because a lambda converts to this pointer type only if its return
    // type matches exactly.
    engine::Object* (*value)();
    void (*expect)(Numbers&);
};

// For an int field 5000000000 has to become 2147483647; cut down to 32 bits it would be 705032704.
// A value that is not an engine::String counts as 0 and is still applied, so money drops from 300
// to 0 when given an engine::Integer.
TEST_F(LeadingActorUtilTest, AttributeValuesAreBroughtIntoRangeNotWrapped) {
    const ValueCase cases[] = {
        {"Exp64Bit", 1, [] { return static_cast<engine::Object*>(engine::String::create("6000000000")); },
         [](Numbers& n) { n.exp = 6000000000LL; }},
        {"Gold64Bit", 4, [] { return static_cast<engine::Object*>(engine::String::create("7000000000")); },
         [](Numbers& n) { n.gold = 7000000000LL; }},
        {"NegativeGoldIsZero", 4, [] { return static_cast<engine::Object*>(engine::String::create("-5")); },
         [](Numbers& n) { n.gold = 0; }},
        {"ExploitSaturates", 3, [] { return static_cast<engine::Object*>(engine::String::create("5000000000")); },
         [](Numbers& n) { n.exploit = INT_MAX; }},
        {"HonorSaturates", 10, [] { return static_cast<engine::Object*>(engine::String::create("5000000000")); },
         [](Numbers& n) { n.honor = INT_MAX; }},
        {"NotATextIsZero", 6, [] { return static_cast<engine::Object*>(engine::Integer::create(55)); },
         [](Numbers& n) { n.money = 0; }},
    };
    for (const ValueCase& c : cases) {
        // Earlier rows leave their changes on the actor, so the starting numbers are read again
        // for each row.
        Numbers expected = numbersOf(actor_);
        c.expect(expected);
        LAU::updateByTargetIdAndValue(c.id, c.value());
        EXPECT_EQ(numbersOf(actor_), expected) << c.name;
    }
}

// The record passed in is stored itself, which the pointer comparisons check.
TEST_F(LeadingActorUtilTest, RankAndRealmTakeTheirRecordAndKeepTheHeldOneOtherwise) {
    auto* rank = make<Rank>();
    rank->setId(4);
    auto* realm = make<Realm>();
    realm->setId(5);
    LAU::updateByTargetIdAndValue(7, rank);
    LAU::updateByTargetIdAndValue(8, realm);
    EXPECT_EQ(actor_->getRank(), rank);
    EXPECT_EQ(actor_->getRealm(), realm);

    // A record of the wrong class, or a text, must leave the held record in place, not clear it.
    LAU::updateByTargetIdAndValue(7, realm);
    LAU::updateByTargetIdAndValue(8, engine::String::create("6"));
    EXPECT_EQ(actor_->getRank(), rank);
    EXPECT_EQ(actor_->getRealm(), realm);
    EXPECT_TRUE(LogSink::contains("target 7 without its record"));
}

// Three updates but two refreshes: updateExp and target 1 each ask for one, while the gold change
// of target 4 does not.
TEST_F(LeadingActorUtilTest, ExperienceChangesRefreshTheMainScreen) {
    const unsigned before = mainScreen()->getViewRefreshCount();
    LAU::updateExp(5000);
    EXPECT_EQ(actor_->getExp(), 5000);
    LAU::updateByTargetIdAndValue(1, engine::String::create("6000"));
    LAU::updateByTargetIdAndValue(4, engine::String::create("6000"));
    EXPECT_EQ(mainScreen()->getViewRefreshCount(), before + 2);
}

// A single award can carry items of both kinds. Each goes into the bag named by its own bag id, so
// the property lands in 103 and the sword in 101.
TEST_F(LeadingActorUtilTest, AwardDetailsOfItemsStoreTheItems) {
    auto* detail = make<ActorAwardDetailVO>();
    detail->setTargetType(2);
    engine::Array* items = engine::Array::create();
    items->addObject(ownedProperty(21, propertyDefinition(800, 3), 103, 2));
    items->addObject(ownedEquipment(11, equipmentDefinition(900)));
    detail->setArticles(items);
    LAU::updateActorByAwardDetail(detail);
    EXPECT_EQ(keys(pack(103)->getProperties()), "21");
    EXPECT_EQ(keys(pack(101)->getEquipments()), "11");

    // Other target types change nothing.
    const Numbers before = numbersOf(actor_);
    // Type 5 is neither items nor an attribute. If it were read as an attribute, target 4 would
    // set the gold to 1.
    detail->setTargetType(5);
    detail->setTargetId(4);
    detail->setAwardAmount(1);
    LAU::updateActorByAwardDetail(detail);
    EXPECT_EQ(numbersOf(actor_), before);
}

// ---------------------------------------------------------------- bags and owned items

TEST_F(LeadingActorUtilTest, FreeSlotsAreClampedToTheirRange) {
    // Bag 101 has 10 cells and receives two pieces of equipment and one property, which leaves 7.
    give(ownedEquipment(11, equipmentDefinition(900)));
    give(ownedEquipment(12, equipmentDefinition(900)));
    // A property stored in the equipment bag still takes a cell.
    auto* stray = ownedProperty(13, propertyDefinition(800, 1), 101, 1);
    give(stray);
    EXPECT_EQ(LAU::getActorPackEmptyNumByActorPackId(101), 7);
    EXPECT_EQ(LAU::getActorPackEmptyNumByPackType(1), 7);
    // By definition, the bag is found through the pack type: 1 leads to bag 101, and 5 to the
    // empty bag 105 with its 20 cells.
    EXPECT_EQ(LAU::getActorPackEmptyNumByArticle(equipmentDefinition(901)), 7);
    EXPECT_EQ(LAU::getActorPackEmptyNumByArticle(propertyDefinition(801, 5)), 20);

    struct Case {
        const char* name;
        int size;
        int expected;
    };
    // Bag 101 still holds three items. A size of 2 would give -1 and -5 would give -8, both raised
    // to 0, while 70000 - 3 = 69997 is cut to 65535, the largest unsigned 16-bit value.
    const Case cases[] = {{"Overfull", 2, 0}, {"Negative size", -5, 0}, {"Beyond 16 bits", 70000, 65535}};
    for (const Case& c : cases) {
        pack(101)->getPack()->setSize(c.size);
        EXPECT_EQ(LAU::getActorPackEmptyNumByActorPackId(101), c.expected) << c.name;
    }
    // A bag without its size record, an unknown bag id, a type the actor has no bag for and a
    // missing definition all give 0 free cells.
    pack(102)->setPack(nullptr);
    EXPECT_EQ(LAU::getActorPackEmptyNumByActorPackId(102), 0);
    EXPECT_EQ(LAU::getActorPackEmptyNumByActorPackId(999), 0);
    EXPECT_EQ(LAU::getActorPackEmptyNumByPackType(6), 0);
    EXPECT_EQ(LAU::getActorPackEmptyNumByArticle(nullptr), 0);
}

// Bag 102 replaces the held one and keeps its place among the keys, while 106 is new and comes
// last.
TEST_F(LeadingActorUtilTest, PacksAreStoredByIdAndFoundByType) {
    auto* bank = make<ActorPackVO>();
    bank->setId(106);
    bank->setType(6);
    auto* bigger = make<ActorPackVO>();
    bigger->setId(102);
    bigger->setType(2);
    bigger->setPack(make<Pack>());
    bigger->getPack()->setSize(40);
    engine::Array* packs = engine::Array::create();
    packs->addObject(bank);
    packs->addObject(bigger);
    packs->addObject(CENull::create());
    auto* ignored = make<ActorPackVO>();
    // Stands behind the CENull in the list and must not be stored.
    ignored->setId(107);
    packs->addObject(ignored);
    LAU::updateActorPacks(packs);

    EXPECT_EQ(keys(actor_->getPacks()), "101,102,103,104,105,106");
    EXPECT_EQ(LAU::getActorPackById(102), bigger);
    EXPECT_EQ(LAU::getActorPackByType(6), bank);
    EXPECT_EQ(LAU::getActorPackByType(2), bigger);
    // The replacing bag brings its own size of 40 and no items, so nothing of the former bag's 5
    // cells is left.
    EXPECT_EQ(LAU::getActorPackEmptyNumByPackType(2), 40);
    EXPECT_EQ(LAU::getActorPackById(107), nullptr);
}

TEST_F(LeadingActorUtilTest, PackKeysFollowAPackOfANewType) {
    // Starts without any bags, so the lookup by type can only succeed through the one added below.
    // Its id 205 also breaks the fixture's pattern of 100 plus the type, which shows that the type
    // is not worked out from the id.
    actor_->setPacks(engine::Dictionary::create());
    auto* warehouse = make<ActorPackVO>();
    warehouse->setId(205);
    warehouse->setType(5);
    warehouse->setPack(make<Pack>());
    warehouse->getPack()->setSize(12);
    LAU::updateActorPack(warehouse);
    EXPECT_EQ(actor_->getPackOfType(5), warehouse);
    EXPECT_EQ(LAU::getActorPackEmptyNumByPackType(5), 12);
}

// Adding, updating and replacing lead to the same store, keyed by the owned item's id; storing id
// 11 a second time replaces the first record.
TEST_F(LeadingActorUtilTest, OwnedItemsGoIntoTheDictionaryOfTheirDefinitionType) {
    auto* sword = ownedEquipment(11, equipmentDefinition(900));
    auto* potion = ownedProperty(21, propertyDefinition(800, 2), 102, 3);
    LAU::addActorArticle(sword);
    LAU::updateActorArticle(potion);
    auto* newerSword = ownedEquipment(11, equipmentDefinition(900));
    // The second argument does not decide the key: the sword is stored under its own id 11,
    // although 999 is passed.
    LAU::replaceActorArticle(newerSword, 999);
    EXPECT_EQ(pack(101)->getEquipments()->objectForKey("11"), newerSword);
    EXPECT_EQ(pack(102)->getProperties()->objectForKey("21"), potion);

    // Neither kind, no definition, or a bag not held: ignored.
    auto* strange = ownedProperty(22, propertyDefinition(801, 2), 102, 1);
    // The definition belongs to this one item, so changing its article type here does not affect
    // the others.
    strange->getArticle()->setArticleType(3);
    LAU::updateActorArticle(strange);
    auto* bare = ownedProperty(23, propertyDefinition(802, 2), 102, 1);
    bare->setArticle(nullptr);
    LAU::updateActorArticle(bare);
    LAU::updateActorArticle(ownedProperty(24, propertyDefinition(803, 2), 999, 1));
    EXPECT_EQ(keys(pack(102)->getProperties()), "21");
    EXPECT_EQ(keys(pack(101)->getEquipments()), "11");
}

TEST_F(LeadingActorUtilTest, OwnedItemsAreRemovedFromTheirBag) {
    auto* sword = give(ownedEquipment(11, equipmentDefinition(900)));
    give(ownedEquipment(12, equipmentDefinition(900)));
    // Shares id 12 with a piece of equipment in the same bag. Both fit because each kind has its
    // own dictionary, and this makes the order of removal by id visible.
    give(ownedProperty(12, propertyDefinition(800, 1), 101, 1));
    LAU::removeActorArticle(sword);
    EXPECT_EQ(keys(pack(101)->getEquipments()), "12");

    // By id: the properties first, then the equipment.
    LAU::removeActorArticleById(12, 101);
    EXPECT_EQ(keys(pack(101)->getProperties()), "");
    EXPECT_EQ(keys(pack(101)->getEquipments()), "12");
    LAU::removeActorArticleById(12, 101);
    EXPECT_EQ(keys(pack(101)->getEquipments()), "");
    // By now neither dictionary holds id 12, and bag 999 does not exist; both calls have to pass
    // without effect.
    LAU::removeActorArticleById(12, 101);
    LAU::removeActorArticleById(12, 999);
}

struct StackCase {
    const char* name;
    int count;
    int amount;
    // The count left on the record itself, which is also checked when the stack has gone from the
    // bag. Removing 7 from 5 ends at 0, not at -2.
    int countAfter;
    bool kept;
};

TEST_F(LeadingActorUtilTest, PropertyStacksShrinkOrLeave) {
    const StackCase cases[] = {
        {"Part of the stack", 5, 2, 3, true}, {"Zero means all", 5, 0, 0, false},
        {"Exactly all", 5, 5, 0, false},      {"More than held", 5, 7, 0, false},
        {"Single item", 1, 1, 0, false},      {"Negative refused", 5, -2, 5, true},
    };
    for (const StackCase& c : cases) {
        // Each row stores a fresh stack under id 21, which replaces whatever the row before left
        // there.
        auto* stack = give(ownedProperty(21, propertyDefinition(800, 2), 102, c.count));
        // Holds a reference of the test's own, because the removal can take the stack out of the
        // bag and its count is still read afterwards. The release at the end of the loop balances
        // it.
        stack->retain();
        LAU::removeActorProperty(stack, c.amount);
        EXPECT_EQ(stack->getCount(), c.countAfter) << c.name;
        EXPECT_EQ(pack(102)->getProperties()->objectForKey("21") != nullptr, c.kept) << c.name;
        stack->release();
    }
    EXPECT_TRUE(LogSink::contains("negative amount -2"));
}

// The record is looked up by the ids of the item passed in, so a separate copy with id 11 freezes
// the one in the bag and stays unfrozen itself.
TEST_F(LeadingActorUtilTest, FreezingMarksTheStoredRecord) {
    auto* definition = equipmentDefinition(900);
    auto* stored = give(ownedEquipment(11, definition));
    auto* copy = ownedEquipment(11, definition);
    LAU::setArticleFrozen(copy, true);
    EXPECT_TRUE(stored->getFrozen());
    EXPECT_FALSE(copy->getFrozen());
    LAU::setArticleFrozen(copy, false);
    EXPECT_FALSE(stored->getFrozen());
    // No item 12 is stored, so there is nothing to mark and the call has to return quietly.
    LAU::setArticleFrozen(ownedEquipment(12, definition), true);
}

TEST_F(LeadingActorUtilTest, ItemsAreFoundAndCountedByDefinition) {
    give(ownedEquipment(11, equipmentDefinition(900)));
    give(ownedEquipment(12, equipmentDefinition(900)));
    give(ownedEquipment(13, equipmentDefinition(901)));
    auto* inPack4 = give(ownedProperty(41, propertyDefinition(800, 4), 104, 2));
    auto* inPack3 = give(ownedProperty(31, propertyDefinition(800, 3), 103, 4));
    give(ownedProperty(32, propertyDefinition(800, 3), 103, 6));
    give(ownedProperty(33, propertyDefinition(802, 3), 103, 1));

    // Two swords share definition 900; the first one stored is returned.
    EXPECT_EQ(LAU::getActorEquipmentByEquipmentId(900)->getId(), 11);
    EXPECT_EQ(LAU::getActorEquipmentByEquipmentId(800), nullptr);
    EXPECT_EQ(LAU::getEquipmentCountByEquipmentId(900), 2);
    EXPECT_EQ(LAU::getArticleCountByArticle(equipmentDefinition(901)), 1);

    // Types 2, 3, 4 in that order.
    EXPECT_EQ(LAU::getActorPropertyByPropertyId(800), inPack3);
    give(ownedProperty(21, propertyDefinition(800, 2), 102, 1));
    EXPECT_EQ(LAU::getActorPropertyByPropertyId(800)->getId(), 21);
    // Definition 800 is a property and 900 is equipment; this lookup covers both kinds.
    EXPECT_EQ(LAU::getActorArticleByArticleId(800)->getId(), 21);
    EXPECT_EQ(LAU::getActorArticleByArticleId(900)->getId(), 11);
    EXPECT_EQ(LAU::getActorArticleByArticleId(555), nullptr);

    // Counts add up the stacks of a single bag type: 4 + 6 = 10 in type 3, without the 2 pieces in
    // type 4. No bag of type 6 is held, so that count is 0.
    EXPECT_EQ(LAU::getPropertyCountByPropertyId(800, 3), 10);
    EXPECT_EQ(LAU::getPropertyCountByPropertyId(800, 4), 2);
    EXPECT_EQ(LAU::getPropertyCountByPropertyId(800, 6), 0);
    EXPECT_EQ(LAU::getArticleCountByArticle(propertyDefinition(800, 4)), 2);
    auto* neither = propertyDefinition(800, 3);
    neither->setArticleType(3);
    EXPECT_EQ(LAU::getArticleCountByArticle(neither), 0);
    EXPECT_EQ(LAU::getArticleCountByArticle(nullptr), 0);

    EXPECT_TRUE(LAU::hasPropertyById(802));
    // An amount of 0 takes the whole stack out of bag 104. The stacks in bags 102 and 103 remain,
    // so property 800 still counts as held.
    LAU::removeActorProperty(inPack4, 0);
    EXPECT_TRUE(LAU::hasPropertyById(800));
    // Definition 900 is held, but as equipment, which this query does not look at.
    EXPECT_FALSE(LAU::hasPropertyById(900));
}

// Twice INT_MAX is 4294967294, which would wrap to -2 in an int and look like owning less than
// nothing.
TEST_F(LeadingActorUtilTest, StackCountsAddUpWithoutWrapping) {
    give(ownedProperty(31, propertyDefinition(800, 3), 103, INT_MAX));
    give(ownedProperty(32, propertyDefinition(800, 3), 103, INT_MAX));
    EXPECT_EQ(LAU::getPropertyCountByPropertyId(800, 3), INT_MAX);
}

TEST_F(LeadingActorUtilTest, TheMarketTakesTradableUnfrozenTrumpsThenProperties) {
    // Position 10 makes it a trump. The pieces that follow each miss one condition: another
    // position, frozen, or not tradable.
    auto* trump = give(ownedEquipment(11, equipmentDefinition(900, 10)));
    give(ownedEquipment(12, equipmentDefinition(901, 3)));  // not a trump
    auto* frozenTrump = give(ownedEquipment(13, equipmentDefinition(902, 10)));
    frozenTrump->setFrozen(true);
    auto* boundTrump = give(ownedEquipment(14, equipmentDefinition(903, 10)));
    boundTrump->getArticle()->setTradable(false);
    auto* laterTrump = give(ownedEquipment(15, equipmentDefinition(904, 10)));
    // A property put in the equipment bag.
    auto* stone = give(ownedProperty(16, propertyDefinition(800, 1), 101, 1));
    auto* frozenStone = give(ownedProperty(17, propertyDefinition(801, 1), 101, 1));
    frozenStone->setFrozen(true);

    // Trumps come first in the order they were stored, followed by the properties. Of the seven
    // items in the bag, ids 11, 15 and 16 remain.
    engine::Array* offered = LAU::getTradeableArticles(pack(101));
    ASSERT_EQ(offered->count(), 3u);
    EXPECT_EQ(offered->objectAtIndex(0), trump);
    EXPECT_EQ(offered->objectAtIndex(1), laterTrump);
    EXPECT_EQ(offered->objectAtIndex(2), stone);
    // A missing bag gives an empty array and not null.
    EXPECT_EQ(LAU::getTradeableArticles(nullptr)->count(), 0u);
}

TEST_F(LeadingActorUtilTest, MountedTrumpsAreComparedBySfxInTheTrumpSlots) {
    auto* mounted = engine::Dictionary::create();
    // The mounted pieces are keyed by slot number. Slot 12 is a trump slot and slot 3 is not, so
    // "fire" is found while "water" is not, although a piece with that sfx is worn.
    mounted->setObject(ownedEquipment(11, equipmentDefinition(900, 10, "fire")), "12");
    mounted->setObject(ownedEquipment(12, equipmentDefinition(901, 1, "water")), "3");
    actor_->setMountedEquipments(mounted);
    EXPECT_TRUE(LAU::hasMountedSameTypeTrump(equipmentDefinition(950, 10, "fire")));
    EXPECT_FALSE(LAU::hasMountedSameTypeTrump(equipmentDefinition(951, 10, "water")));
    EXPECT_FALSE(LAU::hasMountedSameTypeTrump(nullptr));
    actor_->setMountedEquipments(nullptr);
    EXPECT_FALSE(LAU::hasMountedSameTypeTrump(equipmentDefinition(950, 10, "fire")));
}

TEST_F(LeadingActorUtilTest, AMountedPieceIsReplacedInItsSlot) {
    auto* worn = ownedEquipment(11, equipmentDefinition(900));
    auto* mounted = engine::Dictionary::create();
    mounted->setObject(ownedEquipment(10, equipmentDefinition(901)), "1");
    mounted->setObject(worn, "4");
    auto* figure = make<ActorMercenaryVO>();
    figure->setMountedEquipments(mounted);

    auto* upgraded = ownedEquipment(11, equipmentDefinition(900));
    // Finds the slot by the owned item's id: the worn piece with id 11 is in slot 4, so that slot
    // gets the new record and slot 1 is left alone.
    LAU::replaceMountedEquipment(upgraded, figure);
    EXPECT_EQ(mounted->objectForKey("4"), upgraded);
    EXPECT_EQ(keys(mounted), "1,4");
    // A piece that is not worn is not mounted by this call, so no slot is added.
    LAU::replaceMountedEquipment(ownedEquipment(99, equipmentDefinition(900)), figure);
    EXPECT_EQ(keys(mounted), "1,4");
    // This figure has nothing mounted, and the call must cope with that.
    LAU::replaceMountedEquipment(upgraded, make<ActorMercenaryVO>());
}

// ---------------------------------------------------------------- change records

TEST_F(LeadingActorUtilTest, PackChangesStoreModifiedItemsThenRemoveListedIds) {
    give(ownedProperty(17, propertyDefinition(800, 2), 102, 1));
    give(ownedProperty(18, propertyDefinition(800, 2), 102, 1));
    auto* changes = make<PackArticleChangesVO>();
    auto* modified = engine::Dictionary::create();
    // Its bag comes from the item itself (101). The key "30" in the change record does not name a
    // bag.
    auto* helmet = ownedEquipment(30, equipmentDefinition(905));
    modified->setObject(helmet, "30");
    changes->setModified(modified);
    auto* ids = engine::Array::create();
    ids->addObject(engine::String::create("17"));
    // Not a text, so the walk over this bag's ids ends here. Id 17 has been removed by then, while
    // the "18" that follows is not reached and property 18 stays.
    ids->addObject(engine::Integer::create(18));
    ids->addObject(engine::String::create("18"));
    auto* removed = engine::Dictionary::create();
    // In the removed part the key is the bag's id and the value is the list of owned item ids to
    // take out of it.
    removed->setObject(ids, "102");
    changes->setRemoved(removed);

    LAU::updatePackByChanges(changes);
    EXPECT_EQ(pack(101)->getEquipments()->objectForKey("30"), helmet);
    EXPECT_EQ(keys(pack(102)->getProperties()), "18");
    LAU::updatePackByChanges(nullptr);
}

// From 501 and 502: 501 is replaced in place, 504 is appended, 505 is not reached behind the
// CENull, and 502 is removed, which leaves 501,504.
TEST_F(LeadingActorUtilTest, MercenaryChangesReplaceOrAddTakenAlongOnesThenRemove) {
    auto* changes = make<ActorMercenaryChangesVO>();
    auto* modified = engine::Array::create();
    auto* newer501 = mercenary(501);
    modified->addObject(newer501);
    modified->addObject(mercenary(503, 2));  // stocked: skipped
    modified->addObject(mercenary(504));
    modified->addObject(CENull::create());   // ends the walk
    modified->addObject(mercenary(505));
    changes->setModified(modified);
    changes->setRemoved(texts({"502"}));

    LAU::updateMercenaryByChanges(changes);
    EXPECT_EQ(mercenaryIds(actor_), "501,504");
    EXPECT_EQ(LAU::getActorMercenaryById(501), newer501);
    EXPECT_EQ(LAU::getActorMercenaryById(503), nullptr);
    LAU::updateMercenaryByChanges(nullptr);

    // The removed walk ends at its first element that is not a text.
    auto* removals = make<ActorMercenaryChangesVO>();
    auto* ids = engine::Array::create();
    // Stands first, so the walk ends before the valid "504" and neither mercenary is removed.
    ids->addObject(engine::Integer::create(501));
    ids->addObject(engine::String::create("504"));
    removals->setRemoved(ids);
    LAU::updateMercenaryByChanges(removals);
    EXPECT_EQ(mercenaryIds(actor_), "501,504");
}

TEST_F(LeadingActorUtilTest, AcquisitionsApplyItemsMercenariesThenAttributes) {
    auto* gain = make<ActorAcquisitionVO>();
    auto* articles = make<PackArticleChangesVO>();
    auto* modified = engine::Dictionary::create();
    modified->setObject(ownedProperty(21, propertyDefinition(800, 2), 102, 5), "21");
    articles->setModified(modified);
    gain->setArticles(articles);
    auto* mercenaries = make<ActorMercenaryChangesVO>();
    mercenaries->setModified(engine::Array::createWithObject(mercenary(506)));
    gain->setMercenaries(mercenaries);
    auto* rank = make<Rank>();
    auto* attributes = engine::Dictionary::create();
    // The keys of the attributes are target ids as texts: "4" sets the gold and "7" takes the rank
    // record.
    attributes->setObject(engine::String::create("4444"), "4");
    attributes->setObject(rank, "7");
    // A key that is not a number must not keep the other attributes from being applied.
    attributes->setObject(engine::String::create("1"), "not a number");
    gain->setAttributes(attributes);

    LAU::updateByActorAcquisition(gain);
    EXPECT_EQ(LAU::getPropertyCountByPropertyId(800, 2), 5);
    EXPECT_EQ(mercenaryIds(actor_), "501,502,506");
    EXPECT_EQ(actor_->getGold(), 4444);
    EXPECT_EQ(actor_->getRank(), rank);
    LAU::updateByActorAcquisition(nullptr);
}

// ---------------------------------------------------------------- mercenaries and skills

TEST_F(LeadingActorUtilTest, MercenariesAreReplacedAddedAndRemovedInPlace) {
    // Both mercenaries count although 502 has status 2: the number is the length of the list, and
    // the maximum of 3 comes from mercenarySize.
    EXPECT_EQ(LAU::getTookMercenaryNumber(), 2);
    EXPECT_EQ(LAU::getTakeMercenaryMaxNumber(), 3);
    auto* newer = mercenary(501);
    LAU::replaceActorMercenary(newer, 501);
    // Replacing an id that is not in the list adds nothing, so 600 does not appear below.
    LAU::replaceActorMercenary(mercenary(600), 600);
    LAU::addActorMercenary(mercenary(503));
    EXPECT_EQ(mercenaryIds(actor_), "501,502,503");
    EXPECT_EQ(actor_->getMercenaries()->objectAtIndex(0), newer);
    LAU::removeActorMercenaryById(502);
    LAU::removeActorMercenaryById(999);
    EXPECT_EQ(mercenaryIds(actor_), "501,503");

    // The search ends at the first element that is not a mercenary.
    actor_->getMercenaries()->insertObject(CENull::create(), 1);
    EXPECT_EQ(LAU::getActorMercenaryById(503), nullptr);
    EXPECT_EQ(LAU::getActorMercenaryById(501), newer);

    actor_->setMercenaries(nullptr);
    EXPECT_EQ(LAU::getTookMercenaryNumber(), 0);
    // The list was just taken away, so adding a mercenary has to create a new one.
    LAU::addActorMercenary(mercenary(507));
    EXPECT_EQ(mercenaryIds(actor_), "507");
}

// Without the attribute the count reads as 0, and the first increment creates it. The number is
// kept as text, so each increment reads, adds and writes it back.
TEST_F(LeadingActorUtilTest, TransformCountLivesInTheMtcAttribute) {
    EXPECT_EQ(LAU::getMercenaryTransformCount(), 0);
    LAU::addMercenaryTransformCount();
    auto* count = dynamic_cast<ActorAttribute*>(actor_->getAttributes()->objectForKey("MTC"));
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getName(), "MTC");
    EXPECT_EQ(count->getValue(), "1");
    LAU::addMercenaryTransformCount();
    // The increment changes the stored record and does not replace it, so the pointer taken
    // earlier shows the new value.
    EXPECT_EQ(count->getValue(), "2");
    EXPECT_EQ(LAU::getMercenaryTransformCount(), 2);

    // At the largest int a further increment leaves the count where it is and does not wrap to a
    // negative number.
    count->setValue(std::to_string(INT_MAX));
    LAU::addMercenaryTransformCount();
    EXPECT_EQ(LAU::getMercenaryTransformCount(), INT_MAX);
}

TEST_F(LeadingActorUtilTest, SkillsAreKeyedByTheirId) {
    auto* skill = make<ActorSkill>();
    skill->setId(301);
    LAU::addActorSkill(skill);
    // The key is the skill's id written as a decimal text.
    EXPECT_EQ(actor_->getSkills()->objectForKey("301"), skill);
    LAU::removeActorSkillById(301);
    EXPECT_EQ(actor_->getSkills()->objectForKey("301"), nullptr);
}

// ---------------------------------------------------------------- limits and counters

TEST_F(LeadingActorUtilTest, LimitsComeFromTheVipLevelAndTheRank) {
    // 10 from the VIP level's buddyLimit plus 2 from the rank's followLimit.
    EXPECT_EQ(LAU::getFollowLimit(), 12);
    EXPECT_EQ(LAU::getMasterLimit(), 1);
    EXPECT_EQ(LAU::getApprenticeLimit(), 5);
    // The level's fitness of 80 plus 20 from the actor's addition.
    EXPECT_EQ(LAU::maxFitness(), 100);
    EXPECT_EQ(LAU::currentFitness(), 30);
}

TEST_F(LeadingActorUtilTest, RemainingUsesPerVipEffect) {
    // Allowances 2+1, 3, 4, 3+1, 1 against used counts 1, 0, 4, 5, 0.
    const int expected[] = {0, 2, 3, 0, 0, 1, 0};
    for (int effect = 0; effect <= 6; ++effect) {
        EXPECT_EQ(LAU::getRemainCountByEffect(effect), expected[effect]) << "effect " << effect;
    }
    LAU::addVIPEffectCount(2, LAU::kEffectMercenaryRefresh);
    // An unknown effect changes no counter.
    LAU::addVIPEffectCount(2, 6);
    EXPECT_EQ(LAU::getRemainCountByEffect(2), 1);
    EXPECT_EQ(actor_->getVipRecord()->getMercenaryRefreshCount()->getCount(), 2);

    // The used count stays within 0 and the int range.
    LAU::addVIPEffectCount(-9, LAU::kEffectMercenaryRefresh);
    EXPECT_EQ(actor_->getVipRecord()->getMercenaryRefreshCount()->getCount(), 0);
    LAU::addVIPEffectCount(INT_MAX, LAU::kEffectSkipFightPlayback);
    EXPECT_EQ(actor_->getVipRecord()->getSkipFightPlaybackCount()->getCount(), INT_MAX);

    // Without its count record the addition has nowhere to go; it must log the effect number and
    // not use the null pointer.
    actor_->getVipRecord()->setFbzbyPurchaseCount(nullptr);
    LAU::addVIPEffectCount(1, LAU::kEffectFbzbyPurchase);
    EXPECT_TRUE(LogSink::contains("no count of effect 5"));
}

// The number of purchases is the index into the price list: 0 gives 10 and 1 gives 20. An index
// outside the list, 7 as well as -1, gives the last price, and that one needs more than 32 bits.
TEST_F(LeadingActorUtilTest, FitnessPriceFollowsTodaysPurchases) {
    bean_->setFitnessPrices(texts({"10", "20", "6000000000"}));
    ActivityRecordCount* used = actor_->getVipRecord()->getFitnessPurchaseCount();
    const struct {
        int purchases;
        long long price;
    } cases[] = {{0, 10}, {1, 20}, {2, 6000000000LL}, {7, 6000000000LL}, {-1, 6000000000LL}};
    for (const auto& c : cases) {
        used->setCount(c.purchases);
        EXPECT_EQ(LAU::currentBuyFitnessPrice(), c.price) << c.purchases << " purchases";
    }
    // Without a price list the price is 0.
    bean_->setFitnessPrices(nullptr);
    EXPECT_EQ(LAU::currentBuyFitnessPrice(), 0);
}

struct FitnessCase {
    const char* name;
    int level;
    int fitness;
    // The suggestion codes before and after the update; code 5 is the one that stands for full
    // fitness.
    std::set<int> before;
    std::set<int> after;
};

TEST_F(LeadingActorUtilTest, FitnessFromLevelTenOffersOrWithdrawsTheSuggestion) {
    // The level row's fitness is 80; code 3 shows that only code 5 moves.
    const FitnessCase cases[] = {
        {"Below level 10 only the fitness", 9, 10, {3, 5}, {3, 5}},
        {"Full at level 10", 10, 80, {3}, {3, 5}},
        {"Above full", 11, 95, {3}, {3, 5}},
        {"Below full", 10, 79, {3, 5}, {3}},
    };
    for (const FitnessCase& c : cases) {
        data_->setSuggestionData(c.before);
        actor_->getLevel()->setLevel(c.level);
        LAU::updateFitness(c.fitness);
        EXPECT_EQ(actor_->getFitness(), c.fitness) << c.name;
        EXPECT_EQ(data_->getSuggestionData(), c.after) << c.name;
    }
    // The last row left code 3, and one remaining code is enough to keep the button shown.
    EXPECT_TRUE(mainScreen()->isSuggestionButtonShown());
    // The level is still 10 from the last row, so a fitness of 10 withdraws code 5. It was the
    // last code, and the button goes with it.
    data_->setSuggestionData({5});
    LAU::updateFitness(10);
    EXPECT_TRUE(data_->getSuggestionData().empty());
    EXPECT_FALSE(mainScreen()->isSuggestionButtonShown());
}

// ---------------------------------------------------------------- location

struct MapCase {
    // In these rows type 2 is a city and type 7 the place that inFBZBY asks about; the village has
    // type 1 and is neither.
    int type;
    const char* mapId;
    const char* baseMapId;
    bool city, fbzby, mainCity;
    const char* nearest1;  // for a player of country 2
    const char* nearest2;
};

// For a player of country 2 the nearest main city is the one stood in if that is "xiqi" or
// "chaoge". "jiuni" counts as a main city but still leads to the country's own "chaoge". The two
// variants differ in the village, which the second one returns as it is.
TEST_F(LeadingActorUtilTest, LocationFollowsTheCurrentMap) {
    setCountry(2);
    const MapCase cases[] = {
        {2, "xiqi", "xiqi", true, false, true, "xiqi", "xiqi"},
        {2, "jiuni", "jiuni", true, false, true, "chaoge", "chaoge"},
        {2, "chaoge_2", "chaoge", true, false, true, "chaoge", "chaoge"},
        {1, "cunzhuang", "cunzhuang", false, false, false, "chaoge", "cunzhuang"},
        {7, "fb_9", "fb", false, true, false, "chaoge", "chaoge"},
    };
    for (const MapCase& c : cases) {
        standOn(c.type, c.mapId, c.baseMapId);
        EXPECT_EQ(LAU::inCity(), c.city) << c.mapId;
        EXPECT_EQ(LAU::inFBZBY(), c.fbzby) << c.mapId;
        EXPECT_EQ(LAU::inMainCity(), c.mainCity) << c.mapId;
        // For the map "chaoge_2" the answer is the base id "chaoge", not the id of the copy.
        EXPECT_EQ(LAU::getNearestMainCityMapId1(), c.nearest1) << c.mapId;
        EXPECT_EQ(LAU::getNearestMainCityMapId2(), c.nearest2) << c.mapId;
    }
    // Without a current map the place questions answer false, and the nearest city falls back to
    // the one of the player's country.
    ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
    EXPECT_FALSE(LAU::inCity());
    EXPECT_FALSE(LAU::inFBZBY());
    EXPECT_FALSE(LAU::inMainCity());
    EXPECT_EQ(LAU::getNearestMainCityMapId2(), "chaoge");
}

// Countries 1 and 2 have a city of their own. For other countries, and without a country, the
// first variant gives "chaoge" and the second the village "cunzhuang".
TEST_F(LeadingActorUtilTest, MainCityByCountry) {
    const struct {
        int country;
        const char* city1;
        const char* city2;
    } cases[] = {{1, "xiqi", "xiqi"}, {2, "chaoge", "chaoge"}, {3, "chaoge", "cunzhuang"}};
    for (const auto& c : cases) {
        setCountry(c.country);
        EXPECT_EQ(LAU::getMyMainCityMapId1(), c.city1) << "country " << c.country;
        EXPECT_EQ(LAU::getMyMainCityMapId2(), c.city2) << "country " << c.country;
    }
    actor_->setCountry(nullptr);
    EXPECT_EQ(LAU::getMyMainCityMapId1(), "chaoge");
    EXPECT_EQ(LAU::getMyMainCityMapId2(), "cunzhuang");
}

TEST_F(LeadingActorUtilTest, WalkingToACityNpcStartsAutoPlay) {
    LAU::gotoNearestCityNpc("xiqi", 12, 7);
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "map:xiqi|npc:12,7");

    // The step text would be "map:" (4), the 60 letters, "|npc:" (5) and "12,7" (4), 73 characters
    // in all. It is refused whole and not cut short, so the steps started before stay in place.
    LAU::gotoNearestCityNpc(std::string(60, 'm'), 12, 7);
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "map:xiqi|npc:12,7");
    EXPECT_TRUE(LogSink::contains("gotoNearestCityNpc: step text of 73 characters refused"));
}

// ---------------------------------------------------------------- without a leading actor

TEST_F(LeadingActorUtilTest, WithoutALeadingActorQueriesAnswerNothingAndUpdatesWarn) {
    // Takes the actor away from the singleton, the state in which no player data has been loaded.
    data_->setInitialBean(nullptr);
    EXPECT_EQ(LAU::getLeadingActor(), nullptr);
    EXPECT_EQ(LAU::getCurrencyAmountByType(2), 0);
    EXPECT_EQ(LAU::getActorPackById(101), nullptr);
    EXPECT_EQ(LAU::getActorPackEmptyNumByPackType(1), 0);
    EXPECT_EQ(LAU::getActorArticleByArticleId(900), nullptr);
    EXPECT_EQ(LAU::getTookMercenaryNumber(), 0);
    EXPECT_EQ(LAU::getRemainCountByEffect(1), 0);
    EXPECT_EQ(LAU::currentBuyFitnessPrice(), 0);
    // The text forms keep their default too: an attribute reads as "0" and not as null, and the
    // home city is the same as for an actor without a country.
    EXPECT_EQ(text(LAU::getDetailByTargetTypeAndTargetId(3, 4)), "0");
    EXPECT_EQ(LAU::getMyMainCityMapId2(), "cunzhuang");

    // The updates have nothing to write to and must return without using a null actor. The message
    // names the method that was called, which tells the two checked below apart.
    LAU::consumeCurrency(5, 1);
    LAU::updateExp(5);
    LAU::addActorMercenary(mercenary(1));
    LAU::updateByTargetIdAndValue(4, engine::String::create("1"));
    EXPECT_TRUE(LogSink::contains("LeadingActorUtil::consumeCurrency: no leading actor"));
    EXPECT_TRUE(LogSink::contains("LeadingActorUtil::updateExp: no leading actor"));
}

}  // namespace
