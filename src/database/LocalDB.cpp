#include "database/LocalDB.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

LocalDB::LocalDB(const std::string& path, const char* logTag) {
    try {
        auto database = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READONLY);
        // Opening reads nothing; a file that is no database shows at its first read.
        SQLite::Statement check(*database, "select count(*) from sqlite_master");
        check.executeStep();
        database_ = std::move(database);
    } catch (const std::exception& e) {
        engine::androidLog(engine::kLogError, logTag, "[init]SQLite exception:%s", e.what());
    }
}

LocalDB::~LocalDB() = default;

std::string LocalDB::downloadedFile(const char* file) {
    return engine::Files::getInstance()->getWritablePath() + "vadazu/" + file;
}
