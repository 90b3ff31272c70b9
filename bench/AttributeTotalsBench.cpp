// The work behind a character screen's refresh: every attribute total of a party
// of five (the leading actor and four mercenaries) over a category list of 200
// whose chains are 6 deep, and the sort of a bag of 500 owned items. The sort
// reports, as "ratio_to_key_sort", its time against the fair rival written here:
// each item's key (its id) read once into a vector of key and item, std::sort on
// the keys, the items written back; and, as "ratio_to_comparator_sort", against
// std::sort with the order's comparison test. The three sorts must give one order.

#include <benchmark/benchmark.h>
#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/GameData.h"
#include "game/util/SortUtil.h"

namespace {

constexpr int kCategoryCount = 200;
constexpr int kPartySize = 5;
constexpr int kBagSize = 500;

// The codes that the totals look up, and the chain above them: ALL, three
// ancestors, "MAG" and the five-element codes below it, so that a five-element
// lookup walks 6 categories and a "MAG" lookup 5.
const std::vector<std::string> kChain = {"ALL", "C1", "C2", "C3", "MAG"};
const std::vector<std::string> kFiveElements = {"MET", "WOD", "FIR", "WAT", "EAR"};

std::string fillerCode(int i) { return "F" + std::to_string(i); }

// The filler categories come first, so that every lookup by code or id scans
// most of the list.
Json::Value categories() {
    Json::Value list(Json::arrayValue);
    auto add = [&list](int id, const std::string& code, int parent) {
        Json::Value category;
        category["id"] = id;
        category["code"] = code;
        category["belongTo"] = parent;
        list.append(category);
    };
    const int fillers = kCategoryCount - static_cast<int>(kChain.size() + kFiveElements.size());
    const int firstChainId = 1000;
    for (int i = 0; i < fillers; ++i) add(i + 1, fillerCode(i), firstChainId + i % static_cast<int>(kChain.size()));
    for (size_t i = 0; i < kChain.size(); ++i) {
        add(firstChainId + static_cast<int>(i), kChain[i], i == 0 ? 0 : firstChainId + static_cast<int>(i) - 1);
    }
    for (size_t i = 0; i < kFiveElements.size(); ++i) {
        add(2000 + static_cast<int>(i), kFiveElements[i], firstChainId + static_cast<int>(kChain.size()) - 1);
    }
    return list;
}

// A category dictionary with an entry on every category of the chains and on 20
// fillers.
Json::Value additions(int value) {
    Json::Value map(Json::objectValue);
    auto entry = [value](int percent) {
        Json::Value bean;
        bean["value"] = value;
        bean["percentValue"] = percent;
        return bean;
    };
    for (const std::string& code : kChain) map[code] = entry(2);
    for (const std::string& code : kFiveElements) map[code] = entry(3);
    for (int i = 0; i < 20; ++i) map[fillerCode(i * 7)] = entry(1);
    return map;
}

Json::Value sheet() {
    Json::Value sheet;
    sheet["hp"] = 12;
    sheet["mp"] = 8;
    sheet["hpMax"]["value"] = 150;
    sheet["hpMax"]["percentValue"] = 12;
    sheet["mpMax"]["value"] = 90;
    sheet["mpMax"]["percentValue"] = 7;
    for (const char* name : {"minAttack", "maxAttack", "defense", "criticalHit", "itd"}) sheet[name] = additions(15);
    sheet["feAttackRate"] = 10;
    sheet["feDefenceRate"] = 5;
    sheet["magicJouk"] = 20;
    sheet["magicHit"] = 30;
    sheet["speed"] = 4;
    sheet["move"] = 1;
    return sheet;
}

Json::Value body(int level) {
    Json::Value body;
    for (const char* name : {"hp", "mp", "minMagic", "maxMagic", "magicDefense", "magicJouk", "magicHit",
                             "criticalHit", "itd", "hpHeal", "mpHeal", "speed", "move"}) {
        body[name] = 40 * level;
    }
    body["level"] = level;
    return body;
}

Json::Value initialData() {
    Json::Value data;
    data["joukLimit"] = 60;
    data["defenseDamageReduceLimit"] = 75;
    data["skillCategories"] = categories();
    Json::Value& actor = data["actor"];
    actor["hp"] = 900;
    actor["mp"] = 600;
    actor["profession"]["property"] = "FIR";
    actor["level"] = body(30);
    actor["addition"] = sheet();
    for (int i = 1; i < kPartySize; ++i) {
        Json::Value mercenary;
        mercenary["id"] = i;
        mercenary["hp"] = 500;
        mercenary["mp"] = 300;
        mercenary["addition"] = sheet();
        mercenary["mercenary"]["monster"] = body(20 + i);
        actor["mercenaries"].append(mercenary);
    }
    return data;
}

using Total = int (*)(FigureVO*);
const Total kTotals[] = {
    addition::role::getCurrentHP,  addition::role::getMaxHP,         addition::role::getCurrentMP,
    addition::role::getMaxMP,      addition::role::getHpHeal,        addition::role::getMpHeal,
    addition::role::getMinAttack,  addition::role::getMaxAttack,     addition::role::getAttack,
    addition::role::getDefense,    addition::role::getDefenseRelief, addition::role::getCritical,
    addition::role::getSpeed,      addition::role::getHit,           addition::role::getJouk,
    addition::role::getItdPercent, addition::role::getItdAbs,        addition::role::getMove,
};

void BM_PartyTotals(benchmark::State& state) {
    engine::PoolScope pool;
    GameData* session = GameData::getInstance();
    session->setInitialBean(InitialBean::createWithJsonValue(initialData()));
    engine::Array* party = addition::role::teamRoles(session->getLeadingActor());
    if (party->count() != kPartySize) {
        state.SkipWithError("the party is not five figures");
        return;
    }
    for (auto _ : state) {
        engine::PoolScope frame;
        for (engine::Object* member : *party) {
            auto* figure = static_cast<FigureVO*>(member);
            for (Total total : kTotals) benchmark::DoNotOptimize(total(figure));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPartySize * static_cast<int64_t>(std::size(kTotals)));
    session->setInitialBean(nullptr);
}
BENCHMARK(BM_PartyTotals);

// The bag sorted by hand on precomputed keys: owned id, higher first.
void keySort(engine::Array* bag, std::vector<std::pair<int, engine::Object*>>& keyed) {
    keyed.clear();
    for (engine::Object* item : *bag) {
        const auto* article = dynamic_cast<const ActorArticleVO*>(item);
        keyed.emplace_back(article ? article->getId() : 0, item);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::transform(keyed.begin(), keyed.end(), bag->begin(), [](const auto& k) { return k.second; });
}

// Each round restores the same shuffled order before each sort: std::sort with
// the comparison test, the key sort, then sortObjects (the benchmark's time).
void BM_SortBagOf500(benchmark::State& state) {
    engine::PoolScope pool;
    engine::Array* bag = engine::Array::createWithCapacity(kBagSize);
    for (int id = 1; id <= kBagSize; ++id) {
        ActorPropertyVO* item = JsonObject::createEmpty<ActorPropertyVO>();
        item->setId(id);
        bag->addObject(item);
    }
    std::vector<engine::Object*> shuffled(bag->begin(), bag->end());
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(20240501u));
    using Clock = std::chrono::steady_clock;
    double comparatorSeconds = 0;
    double keySortSeconds = 0;
    double keyedSeconds = 0;
    std::vector<std::pair<int, engine::Object*>> keyed;
    keyed.reserve(kBagSize);
    std::vector<engine::Object*> comparatorOrder, keySortOrder;
    for (auto _ : state) {
        std::copy(shuffled.begin(), shuffled.end(), bag->begin());
        const Clock::time_point comparatorStart = Clock::now();
        std::sort(bag->begin(), bag->end(), sortActorProperty);
        comparatorSeconds += std::chrono::duration<double>(Clock::now() - comparatorStart).count();
        benchmark::DoNotOptimize(bag->objectAtIndex(0));
        comparatorOrder.assign(bag->begin(), bag->end());

        std::copy(shuffled.begin(), shuffled.end(), bag->begin());
        const Clock::time_point keySortStart = Clock::now();
        keySort(bag, keyed);
        keySortSeconds += std::chrono::duration<double>(Clock::now() - keySortStart).count();
        benchmark::DoNotOptimize(bag->objectAtIndex(0));
        keySortOrder.assign(bag->begin(), bag->end());

        std::copy(shuffled.begin(), shuffled.end(), bag->begin());
        const Clock::time_point keyedStart = Clock::now();
        sortObjects(bag, sortActorProperty);
        const double seconds = std::chrono::duration<double>(Clock::now() - keyedStart).count();
        keyedSeconds += seconds;
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(bag->objectAtIndex(0));
    }
    state.SetItemsProcessed(state.iterations() * kBagSize);
    state.counters["ratio_to_key_sort"] = keySortSeconds > 0 ? keyedSeconds / keySortSeconds : 0;
    state.counters["ratio_to_comparator_sort"] = comparatorSeconds > 0 ? keyedSeconds / comparatorSeconds : 0;
    // The ids are distinct, so the three sorts agree item for item.
    const std::vector<engine::Object*> keyedOrder(bag->begin(), bag->end());
    if (keyedOrder != comparatorOrder || keyedOrder != keySortOrder) {
        state.SkipWithError("the sorts put the bag in different orders");
    }
}
BENCHMARK(BM_SortBagOf500)->UseManualTime();

}  // namespace
