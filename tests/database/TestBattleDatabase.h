#pragma once
// A local battle database for tests: "battle.db" built from the text fixture
// tests/fixtures/database/battle.sql in a fresh folder, opened by a BattleDB that
// stands in for the shared one while the object lives.

#include <string>

#include "TestGameDatabase.h"
#include "database/BattleDB.h"

namespace database_test {

class TestBattleDatabase : public TestDatabase<BattleDB> {
public:
    // `extraSql` runs after the fixture, to change the file for a case.
    explicit TestBattleDatabase(const std::string& extraSql = std::string())
        : TestDatabase("battle.db", [&extraSql](const std::string& path) {
              execSql(path, fixtureSql("battle.sql") + "\n" + extraSql);
          }) {}
};

}  // namespace database_test
