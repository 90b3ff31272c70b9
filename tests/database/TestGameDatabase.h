#pragma once
// A local game database for tests: "game.db" built from the text fixture
// tests/fixtures/database/game.sql in a fresh folder, opened by a GameDB that
// stands in for the shared one while the object lives.

#include <gtest/gtest.h>

#include <string>

#include "TestDatabase.h"
#include "database/GameDB.h"

namespace database_test {

// The text of the SQL fixture tests/fixtures/database/`name`.
inline std::string fixtureSql(const std::string& name) {
    const std::string text = fileText(std::string(TEST_FIXTURE_DIR) + "/database/" + name);
    EXPECT_FALSE(text.empty()) << "missing fixture database/" << name;
    return text;
}

class TestGameDatabase : public TestDatabase<GameDB> {
public:
    // `extraSql` runs after the fixture, to damage or change the file for a case.
    explicit TestGameDatabase(const std::string& extraSql = std::string())
        : TestDatabase("game.db", [&extraSql](const std::string& path) {
              execSql(path, fixtureSql("game.sql") + "\n" + extraSql);
          }) {}
};

}  // namespace database_test
