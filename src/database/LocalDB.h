#pragma once
// What the two local, read-only databases share: opening a file read-only (a
// missing or damaged file is logged once, "[init]SQLite exception:%s", and from
// then on every query gives its default without touching the file) and running
// one query with bound parameters. Parameters are always bound, never written into
// the statement's text: codes and names come from servers and battle reports.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

class LocalDB {
public:
    bool isOpen() const { return database_ != nullptr; }
    // Statements run so far (the open check not counted).
    unsigned long getQueryCount() const { return queries_; }

    LocalDB(const LocalDB&) = delete;
    LocalDB& operator=(const LocalDB&) = delete;

protected:
    // A reader without a file.
    LocalDB() = default;
    // Opens the file at `path` read-only; it is never created or written.
    LocalDB(const std::string& path, const char* logTag);
    ~LocalDB();

    // Where the downloaded database `file` lies: the download folder "vadazu" in
    // the engine's writable path.
    static std::string downloadedFile(const char* file);

    // The current row of a statement; NULL reads as 0 or "".
    struct Row {
        SQLite::Statement& statement;

        int intAt(int i) const { return statement.getColumn(i).getInt(); }
        long long int64At(int i) const { return statement.getColumn(i).getInt64(); }
        bool flagAt(int i) const { return intAt(i) != 0; }
        std::string textAt(int i) const { return statement.getColumn(i).getText(); }
        bool isNullAt(int i) const { return statement.getColumn(i).isNull(); }
    };

    // Fallbacks of queryOne.
    template <class T>
    static T* none() {
        return nullptr;
    }
    static std::string noText() { return std::string(); }

    // Prepares `sql`, binds `keys` as parameters 1, 2, ..., steps once and builds the
    // result from the row with `read`. Without a database, without a row or on an
    // error (written to standard output after `errorPrefix`) the result is
    // `fallback()`.
    template <class Read, class Fallback, class... Keys>
    auto queryOne(const char* errorPrefix, const char* sql, Read read, Fallback fallback, const Keys&... keys) {
        if (!database_) return fallback();
        try {
            SQLite::Statement statement(*database_, sql);
            int position = 0;
            (statement.bind(++position, keys), ...);
            ++queries_;
            if (!statement.executeStep()) return fallback();
            return read(Row{statement});
        } catch (const std::exception& e) {
            std::printf("%s%s\n", errorPrefix, e.what());
            return fallback();
        }
    }

private:
    std::unique_ptr<SQLite::Database> database_;
    unsigned long queries_ = 0;
};
