// A long battle report read into records, against jsoncpp's own parse of the same
// text, with the battle database warm (open, and its file read once); and a path
// search on the battle field.
//
// The report: 30 rounds of 20 fighters (ten a side, each state with two buffs) and
// 100 actions a round, 3,000 in all: skills with two effects of two values and buff
// changes (every tenth effect summons a fighter), status ticks, items, moves and
// defences, naming a dozen skills (some unknown to the database), four buffs and
// two items. BM_ReadBattleReport reports its time per report and, as the counter
// "ratio_to_raw_parse", how many raw parses that time would buy (target: at most
// 1.5). BM_FieldPathSearch reports "searches_per_frame": searches in 16.7 ms.

#include <benchmark/benchmark.h>
#include <json/value.h>
#include <json/writer.h>

#include <chrono>
#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/GameServiceVO.h"
#include "ParseRatio.h"
#include "TempGameDB.h"
#include "database/BattleDB.h"
#include "engine/base/AutoreleasePool.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/FindPath.h"

namespace {

constexpr int kRounds = 30;
// One frame at 60 frames per second.
constexpr double kFrameSeconds = 0.0167;
constexpr int kFightersPerSide = 10;
constexpr int kActionsPerRound = 100;

const char* const kSkills[] = {"SLASH", "GHOST", "O'BRIEN", "BLANK", "FIRE_1", "FIRE_2",
                               "ICE_1", "ICE_2", "HEAL_1",  "HEAL_2", "WIND_1", "WIND_2"};
const char* const kBuffs[] = {"poison", "Ogre's Rage", "slow", "stun"};
const int kArticles[] = {2001, 2002};

// Fighter n: ids 100 + n; types 1 and 2 attack, 3 and 4 defend.
int roleType(int n) { return n < kFightersPerSide ? 1 + n % 2 : 3 + n % 2; }
int roleId(int n) { return 100 + n; }
constexpr int kFighters = 2 * kFightersPerSide;

Json::Value fighter(int n) {
    Json::Value role;
    role["roleType"] = roleType(n);
    role["roleId"] = roleId(n);
    role["roleName"] = "Fighter " + std::to_string(n);
    role["resource"] = "m0" + std::to_string(n % 5);
    role["image"] = "head_" + std::to_string(n);
    role["level"] = 30 + n;
    role["grade"] = n % 4;
    role["monsterId"] = n < kFightersPerSide ? 0 : 3000 + n;
    role["monsterType"] = n % 3;
    role["professionId"] = 1 + n % 5;
    role["summoned"] = false;
    return role;
}

Json::Value state(int n, int round) {
    Json::Value status;
    status["roleType"] = roleType(n);
    status["roleId"] = roleId(n);
    status["hp"] = 1000 - 10 * round;
    status["mp"] = 200 - round;
    status["maxHp"] = 1000;
    status["maxMp"] = 200;
    status["x"] = n < kFightersPerSide ? n % 3 : 6 + n % 3;
    status["y"] = n % BattleField::kRows;
    status["buffs"].append(kBuffs[(n + round) % 4]);
    status["buffs"].append(kBuffs[(n + round + 1) % 4]);
    return status;
}

Json::Value effect(int taker, int k) {
    Json::Value e;
    e["takerType"] = roleType(taker);
    e["takerId"] = roleId(taker);
    for (int d = 0; d < 2; ++d) {
        Json::Value data;
        data["type"] = 1 + d * 9;
        data["value"] = -(37 * k + d) % 400;
        e["data"].append(data);
    }
    e["buffChanges"][kBuffs[k % 4]] = k % 2 ? "add" : "remove";
    e["buffChanges"]["rounds"] = k % 3;
    if (k % 10 == 0) {
        Json::Value summon = state(taker, k % kRounds);
        summon["roleId"] = 900 + k % 7;
        e["summon"] = summon;
    }
    return e;
}

Json::Value action(int round, int i) {
    const int k = round * kActionsPerRound + i;
    const int actor = k % kFighters, target = (k * 7 + 3) % kFighters;
    Json::Value a;
    switch (i % 10) {
    case 6:
        a["type"] = 2;
        a["buff"] = kBuffs[k % 4];
        a["effects"].append(effect(actor, k));
        return a;
    case 7:
        a["type"] = 3;
        a["articleId"] = kArticles[k % 2];
        a["effects"].append(effect(target, k));
        break;
    case 8:
        a["type"] = 4;
        a["x"] = k % BattleField::kColumns;
        a["y"] = k % BattleField::kRows;
        break;
    case 9:
        a["type"] = 6;
        break;
    default:
        a["type"] = 1;
        a["mpCost"] = 10 + k % 20;
        a["skillCode"] = kSkills[k % 12];
        a["effects"].append(effect(target, k));
        a["effects"].append(effect((target + 1) % kFighters, k + 1));
        break;
    }
    a["actorId"] = roleId(actor);
    a["actorType"] = roleType(actor);
    if (a["type"].asInt() == 1 || a["type"].asInt() == 3) {
        a["targetId"] = roleId(target);
        a["targetType"] = roleType(target);
    }
    return a;
}

// A battle command's reply, written compactly as servers send it.
const std::string& reply() {
    static const std::string text = [] {
        Json::Value fight;
        fight["attackerName"] = "Attackers";
        fight["defenderName"] = "Defenders";
        for (int n = 0; n < kFighters; ++n) fight["roles"].append(fighter(n));
        for (int r = 0; r < kRounds; ++r) {
            Json::Value round;
            for (int n = 0; n < kFighters; ++n) round["initRoleStatus"].append(state(n, r));
            for (int i = 0; i < kActionsPerRound; ++i) round["actions"].append(action(r, i));
            fight["rounds"].append(round);
        }
        Json::Value report;
        report["battleId"] = 88001;
        report["type"] = 1;
        report["victory"] = true;
        report["fights"].append(fight);
        Json::Value award;
        award["targetType"] = 3;
        award["targetId"] = 1;
        award["amount"]["baseValue"] = static_cast<Json::Int64>(5000000000LL);
        report["awards"].append(award);
        report["actor"]["id"] = 7;
        report["actor"]["hp"] = 900;

        Json::Value root;
        root["name"] = "startPVCBattle";
        root["status"] = 0;
        root["type"] = 1;
        root["resultData"] = report;
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        return Json::writeString(writer, root);
    }();
    return text;
}

// As the game service's convertor reads it, the pool drain that frees it included.
void readBattleReport(const std::string& text) {
    engine::PoolScope pool;
    Json::Value value;
    JsonObject::JsonToValue(text.c_str(), value);
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(value);
    envelope->setResultData(BattleReportVO::createWithJsonValue(json::member(value, "resultData")));
    benchmark::DoNotOptimize(envelope);
}

void fillFromFixture(const std::string& path) { bench_support::fillFromFixture(path, "battle.sql"); }

void BM_RawJsoncppParseBattleReport(benchmark::State& state) {
    bench_support::rawParseLoop(state, reply());
}
BENCHMARK(BM_RawJsoncppParseBattleReport)->Unit(benchmark::kMillisecond);

void BM_ReadBattleReport(benchmark::State& state) {
    static database_test::TestDatabase<BattleDB> database("battle.db", &fillFromFixture);
    const std::string& text = reply();
    readBattleReport(text);  // the file is opened and read once
    const unsigned long before = database.reader().getQueryCount();
    bench_support::ratioToRawParseLoop(state, text, readBattleReport);
    state.counters["queries_per_report"] =
        static_cast<double>(database.reader().getQueryCount() - before) / static_cast<double>(state.iterations());
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadBattleReport)->UseManualTime()->Unit(benchmark::kMillisecond);

// Corner to corner around two walls, the longest walk the field allows.
void BM_FieldPathSearch(benchmark::State& state) {
    engine::PoolScope pool;
    FindPath* finder = FindPath::create();
    finder->onSetBasicData(BattleField::kColumns, BattleField::kRows, 9);
    std::vector<std::vector<int>> cells(BattleField::kColumns, std::vector<int>(BattleField::kRows));
    for (int y = 0; y < BattleField::kRows - 1; ++y) cells[2][y] = 1;
    for (int y = 1; y < BattleField::kRows; ++y) cells[6][y] = 1;
    std::vector<const int*> grid;
    for (const auto& column : cells) grid.push_back(column.data());
    const int from = finder->cellIndex(0, 0);
    const int to = finder->cellIndex(BattleField::kColumns - 1, BattleField::kRows - 1);
    size_t steps = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        steps = finder->searchPath(from, to, grid.data()).size();
        finder->doRelease();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["path_steps"] = static_cast<double>(steps);
    state.counters["searches_per_frame"] =
        seconds > 0 ? static_cast<double>(state.iterations()) * kFrameSeconds / seconds : 0;
}
BENCHMARK(BM_FieldPathSearch);

}  // namespace
