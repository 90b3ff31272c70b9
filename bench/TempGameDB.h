#pragma once
// Shared by the benchmarks that read local databases: a database file for the run
// (the tests' TestDatabase), and the tests' SQL fixtures to fill it.

#include <filesystem>
#include <functional>
#include <string>

#include "../tests/database/TestDatabase.h"
#include "Fixtures.h"
#include "database/GameDB.h"

namespace bench_support {

// Runs the tests' SQL fixture tests/fixtures/database/`name` on the database file
// at `path`.
inline void fillFromFixture(const std::string& path, const char* name) {
    const std::filesystem::path sql = fixturePath(std::string("database/") + name);
    database_test::execSql(path, database_test::fileText(sql.string()));
}

// A local game database for the run, installed as the GameDB instance until it is
// destroyed.
class TempGameDB : public database_test::TestDatabase<GameDB> {
public:
    // `fill` writes the tables into the database file at the path it is given.
    explicit TempGameDB(const std::function<void(const std::string& path)>& fill) : TestDatabase("game.db", fill) {}
};

}  // namespace bench_support
