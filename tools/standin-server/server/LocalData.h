#pragma once
// The client's two local databases as the world gives them: "game.db" (the
// definitions of every article, equipment piece and property, the upgrade recipes,
// the enhancement levels) and "battle.db" (how skills, items, buffs and fighters
// look on the battle field). The build writes them from the world's files
// gamedb.json and battledb.json, whose members are the tables, each a list of rows
// keyed by column name; a column a row leaves out is NULL in the file, which the
// client reads as 0 or "".
//
// The client reads most tables with "select *", so a table's columns and their
// order are part of the format: `localDatabases()` gives them, and nothing else
// (the loader, the writer, the tests) lists them again.

#include <json/value.h>

#include <string>
#include <vector>

namespace standin {

enum class ColumnKind { kInteger, kText };

struct Column {
    const char* name;
    ColumnKind kind;
};

struct TableSchema {
    const char* name;
    std::vector<Column> columns;  // in the file's order; the first is the row's key
};

struct DatabaseSchema {
    const char* file;       // "game.db", as the client finds it in its download folder
    const char* worldFile;  // the world's file that holds its rows
    std::vector<TableSchema> tables;
};

// Both databases, "game.db" first.
const std::vector<DatabaseSchema>& localDatabases();

// The rows of one database, by table name, each row a JSON object keyed by
// column name (checked: only columns of the table, each of its kind).
struct LocalDatabase {
    const DatabaseSchema* schema = nullptr;
    Json::Value tables;  // {table name: [row, ...]}

    const Json::Value& rows(const char* table) const { return tables[table]; }
    // The first row of `table` whose key column is `key`; none when there is none.
    const Json::Value* row(const char* table, const Json::Value& key) const;
};

// The article types of "sys_article".
constexpr int kEquipmentArticle = 1;
constexpr int kPropertyArticle = 2;

// The "position" of a talisman in "sys_equipment", and the slots talismans are
// worn in; a mercenary's sixth slot, open at its highest grade only.
constexpr int kTalismanPosition = 10;
constexpr int kFirstTalismanSlot = 11;
constexpr int kLastTalismanSlot = 14;
constexpr int kLockedMercenarySlot = 6;
constexpr int kHighestMercenaryGrade = 5;

// The model under which a player character of a profession is found in
// "battle.db" (its actions and skill sounds): the profession's element code.
// Empty for a profession without one.
std::string professionModel(int professionId);

}  // namespace standin
