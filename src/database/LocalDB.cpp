#include "database/LocalDB.h"

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

LocalDB::LocalDB(const std::string& path, const char* logTag) : logTag_(logTag) {
    try {
        auto database = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READONLY);
        sqlite3* handle = database->getHandle();
        // Before anything reads the schema: a downloaded file's views and triggers
        // are not trusted, and nothing may change the file behind the reader's back.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, static_cast<int*>(nullptr));
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, static_cast<int*>(nullptr));
        sqlite3_progress_handler(handle, kStepsPerCheck, &LocalDB::onProgress, this);
        // Opening reads nothing; a file that is no database shows at its first read.
        SQLite::Statement check(*database, "select count(*) from sqlite_master");
        checksLeft_ = kMaxChecks;
        check.executeStep();
        database_ = std::move(database);
    } catch (const std::exception& e) {
        engine::androidLog(engine::kLogError, logTag, "[init]SQLite exception:%s", e.what());
    }
}

LocalDB::~LocalDB() {
    // The kept statements go before the connection they were prepared on.
    idle_.clear();
}

std::string LocalDB::downloadedFile(const char* file) {
    return engine::Files::getInstance()->getWritablePath() + "vadazu/" + file;
}

int LocalDB::onProgress(void* self) {
    auto* db = static_cast<LocalDB*>(self);
    return --db->checksLeft_ <= 0 ? 1 : 0;
}

void LocalDB::reportFailure(const char* errorPrefix, const SQLite::Exception& e) const {
    if (e.getErrorCode() == SQLITE_INTERRUPT) {
        engine::androidLog(engine::kLogWarn, logTag_, "%s%s (look-up stopped after %ld steps)", errorPrefix,
                           e.what(), static_cast<long>(kStepsPerCheck) * kMaxChecks);
        return;
    }
    std::printf("%s%s\n", errorPrefix, e.what());
}

LocalDB::Statements& LocalDB::idleOf(const char* sql) {
    auto found = idle_.find(sql);
    if (found == idle_.end()) found = idle_.emplace(sql, Statements()).first;
    return found->second;
}

LocalDB::Lease::Lease(LocalDB& owner, const char* sql) : idle_(owner.idleOf(sql)) {
    if (!idle_.empty()) {
        statement_ = std::move(idle_.back());
        idle_.pop_back();
        return;
    }
    statement_ = std::make_unique<SQLite::Statement>(*owner.database_, sql);
    ++owner.prepares_;
}

LocalDB::Lease::~Lease() {
    // Resetting also ends the statement's read of the file.
    if (statement_->tryReset() == SQLITE_OK) idle_.push_back(std::move(statement_));
}
