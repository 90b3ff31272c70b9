#pragma once
// A local game database for tests: "game.db" built from the text fixture
// tests/fixtures/database/game.sql in a fresh folder, opened by a GameDB that
// stands in for the shared one while the object lives.

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "database/GameDB.h"

namespace database_test {

inline std::string fixtureSql() {
    std::ifstream in(std::string(TEST_FIXTURE_DIR) + "/database/game.sql", std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture database/game.sql";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TestGameDatabase {
public:
    // `extraSql` runs after the fixture, to damage or change the file for a case.
    explicit TestGameDatabase(const std::string& extraSql = std::string()) {
        char pattern[] = "/tmp/zelk-gamedb-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        folder_ = made ? made : "/tmp";
        path_ = folder_ + "/game.db";
        {
            SQLite::Database writer(path_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            writer.exec(fixtureSql());
            if (!extraSql.empty()) writer.exec(extraSql);
        }
        reader_ = std::make_unique<GameDB>(path_);
        GameDB::setInstance(reader_.get());
    }

    ~TestGameDatabase() {
        GameDB::setInstance(nullptr);
        reader_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    TestGameDatabase(const TestGameDatabase&) = delete;
    TestGameDatabase& operator=(const TestGameDatabase&) = delete;

    GameDB& reader() { return *reader_; }
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    std::unique_ptr<GameDB> reader_;
};

}  // namespace database_test
