#pragma once
// Shared by the record benchmarks: a local game database for the run, in a folder
// of its own under /tmp, filled once and installed as the GameDB instance until it
// is destroyed, which removes the folder.

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "database/GameDB.h"

namespace bench_support {

class TempGameDB {
public:
    // `fill` writes the tables into the database file at the path it is given.
    explicit TempGameDB(const std::function<void(const std::string& path)>& fill) {
        char pattern[] = "/tmp/zelk-bench-XXXXXX";
        folder_ = mkdtemp(pattern) ? pattern : "/tmp";
        const std::string path = folder_ + "/game.db";
        fill(path);
        reader_ = std::make_unique<GameDB>(path);
        GameDB::setInstance(reader_.get());
    }
    ~TempGameDB() {
        GameDB::setInstance(nullptr);
        reader_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempGameDB(const TempGameDB&) = delete;
    TempGameDB& operator=(const TempGameDB&) = delete;

    GameDB& reader() { return *reader_; }

private:
    std::string folder_;
    std::unique_ptr<GameDB> reader_;
};

}  // namespace bench_support
