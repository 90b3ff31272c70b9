// Reading bags of owned articles whose definitions come from the local game
// database: 300 and 1,000 articles, with the definition cache cold (emptied before
// every parse) and warm (filled by an earlier parse). Reports the time per parse
// and, paired: "queries_per_parse", the statements each parse ran, beside
// "prepares_per_parse", the statements it had to prepare (0 once the reader keeps
// them), "prepared_per_database", all statements the reader has prepared in its
// life, and "time_per_query", the parse's time per statement run.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>
#include <json/value.h>

#include <string>

#include "Models/JsonObject.h"
#include "Models/model/ActorPackVO.h"
#include "TempGameDB.h"
#include "database/GameDB.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// Definitions: equipment ids from 10000, each upgraded with one material; property
// ids from 20000. A bag asks for kDistinct of each, so repeated ids within one
// parse meet the cache even when it starts cold.
constexpr int kEquipmentBase = 10000;
constexpr int kPropertyBase = 20000;
constexpr int kDistinct = 150;

const char* const kSchema = R"(
create table sys_article (id integer primary key, name text, description text, article_type integer,
    pack_type integer, disposable integer, sellable integer, tradable integer, bankable integer,
    producable integer, value integer, return_value integer, min_actor_level integer, min_actor_realm integer,
    singularity integer, small_icon text, sfx text, target integer, using_occasion integer, locality text);
create table sys_equipment (id integer primary key, grade integer, level integer, min_magic_attack integer,
    max_magic_attack integer, magic_defense integer, position integer, profession text, min_realm integer,
    hp integer);
create table sys_property (id integer primary key, type integer, confirm integer, group_id integer,
    priority integer);
create table sys_equipment_upgrade (equipment_id integer primary key, next_equipment_id integer,
    money_cost integer);
create table sys_equipment_upgrade_material (equipment_id integer, material_id integer, amount integer);
)";

void fillDatabase(const std::string& path) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(kSchema);
    SQLite::Transaction transaction(db);
    SQLite::Statement article(db,
                              "insert into sys_article values (?, ?, 'An article of the benchmark.', ?, ?, 0, 1, 1, 1, "
                              "0, ?, ?, 10, 0, 2, ?, 'fx', 0, 0, '')");
    SQLite::Statement equipment(db, "insert into sys_equipment values (?, 2, 10, 15, 30, 4, 1, '1', 0, 25)");
    SQLite::Statement property(db, "insert into sys_property values (?, 1, 0, 1, 2)");
    SQLite::Statement upgrade(db, "insert into sys_equipment_upgrade values (?, ?, 300)");
    SQLite::Statement material(db, "insert into sys_equipment_upgrade_material values (?, ?, 4)");
    auto addArticle = [&article](int id, int type) {
        article.bind(1, id);
        article.bind(2, "Article " + std::to_string(id));
        article.bind(3, type);
        article.bind(4, type);
        article.bind(5, static_cast<int64_t>(id) * 1000000);
        article.bind(6, static_cast<int64_t>(id) * 500000);
        article.bind(7, "icon_" + std::to_string(id));
        article.exec();
        article.reset();
    };
    auto run = [](SQLite::Statement& statement, int first, int second) {
        statement.bind(1, first);
        if (second) statement.bind(2, second);
        statement.exec();
        statement.reset();
    };
    for (int i = 0; i < kDistinct; ++i) {
        const int equipmentId = kEquipmentBase + i;
        const int propertyId = kPropertyBase + i;
        addArticle(equipmentId, 1);
        run(equipment, equipmentId, 0);
        run(upgrade, equipmentId, equipmentId + 1);
        run(material, equipmentId, propertyId);
        addArticle(propertyId, 2);
        run(property, propertyId, 0);
    }
    transaction.commit();
}

// A bag of `count` owned articles, half equipment and half properties.
Json::Value bag(int count) {
    Json::Value pack;
    pack["id"] = 3;
    pack["actorId"] = 2;
    pack["type"] = 1;
    for (int i = 0; i < count; ++i) {
        const bool isEquipment = i % 2 == 0;
        const int ownId = 100000 + i;
        Json::Value article;
        article["id"] = ownId;
        article["actorId"] = 2;
        article["articleId"] = (isEquipment ? kEquipmentBase : kPropertyBase) + (i / 2) % kDistinct;
        article["actorPackId"] = 3;
        article["energy"] = static_cast<Json::Int64>(5000000000LL + i);
        if (isEquipment) {
            article["enhancementLevel"] = i % 10;
            pack["equipments"][std::to_string(ownId)] = article;
        } else {
            article["count"] = 1 + i % 20;
            pack["properties"][std::to_string(ownId)] = article;
        }
    }
    return pack;
}

// The database of the whole run.
bench_support::TempGameDB& database() {
    static bench_support::TempGameDB shared(&fillDatabase);
    return shared;
}

void parseBag(const Json::Value& value) {
    engine::PoolScope pool;
    benchmark::DoNotOptimize(ActorPackVO::createWithJsonValue(value));
}

// range(0): articles in the bag; range(1): 1 for a warm cache.
void BM_ParseBagWithDefinitions(benchmark::State& state) {
    GameDB& reader = database().reader();
    const Json::Value value = bag(static_cast<int>(state.range(0)));
    const bool warm = state.range(1) != 0;
    reader.clearCache();
    if (warm) parseBag(value);
    const unsigned long queriesBefore = reader.getQueryCount();
    const unsigned long preparesBefore = reader.getPrepareCount();
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            reader.clearCache();
            state.ResumeTiming();
        }
        parseBag(value);
    }
    const double queries = static_cast<double>(reader.getQueryCount() - queriesBefore);
    const double prepares = static_cast<double>(reader.getPrepareCount() - preparesBefore);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["queries_per_parse"] = queries / iterations;
    state.counters["prepares_per_parse"] = prepares / iterations;
    state.counters["prepared_per_database"] = static_cast<double>(reader.getPrepareCount());
    if (queries > 0) {
        state.counters["time_per_query"] =
            benchmark::Counter(queries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    state.counters["articles"] = static_cast<double>(state.range(0));
    state.SetLabel(warm ? "warm cache" : "cold cache");
}
BENCHMARK(BM_ParseBagWithDefinitions)
    ->ArgNames({"articles", "warm"})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
