#pragma once
// What the two local, read-only databases share: opening a file read-only (a
// missing or damaged file is logged once, "[init]SQLite exception:%s", and from
// then on every query gives its default without touching the file) and running
// one query with bound parameters. Parameters are always bound, never written into
// the statement's text: codes and names come from servers and battle reports.
//
// The files arrive with the downloaded packages, so they are not trusted: the
// connection runs in SQLite's defensive mode with an untrusted schema (functions
// that are not harmless cannot be used from its views or triggers), and a look-up
// whose statement runs far past any honest one (a view with an endless recursive
// query) is stopped, gives its default and is logged once.
//
// Each statement text is prepared once for the database's lifetime and reset after
// every use. A look-up that runs inside another of the same text (a recipe whose
// material is itself equipment) takes a second prepared statement of that text, so
// the outer statement's row stays intact; that one is kept for reuse too.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LocalDB {
public:
    // How long one statement may run: SQLite's virtual machine is checked every
    // kStepsPerCheck instructions, and a step is stopped after kMaxChecks checks.
    // An honest look-up of these files runs a few thousand instructions, a full
    // scan of the largest table some hundred thousand.
    static constexpr int kStepsPerCheck = 1000;
    static constexpr int kMaxChecks = 10000;

    bool isOpen() const { return database_ != nullptr; }
    // Statements run so far (the open check not counted).
    unsigned long getQueryCount() const { return queries_; }
    // Statements prepared so far (the open check not counted): one per statement
    // text, one more for each level at which a text runs inside itself.
    unsigned long getPrepareCount() const { return prepares_; }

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

    // Takes the kept statement of `sql` (preparing it on first use), binds `keys` as
    // parameters 1, 2, ..., steps once and builds the result from the row with
    // `read`. Without a database, without a row or on an error (written to standard
    // output after `errorPrefix`; a stopped look-up goes to the log instead) the
    // result is `fallback()`.
    template <class Read, class Fallback, class... Keys>
    auto queryOne(const char* errorPrefix, const char* sql, Read read, Fallback fallback, const Keys&... keys) {
        if (!database_) return fallback();
        try {
            Lease statement(*this, sql);
            int position = 0;
            (statement->bind(++position, keys), ...);
            ++queries_;
            checksLeft_ = kMaxChecks;
            if (!statement->executeStep()) return fallback();
            return read(Row{*statement});
        } catch (const SQLite::Exception& e) {
            reportFailure(errorPrefix, e);
            return fallback();
        } catch (const std::exception& e) {
            std::printf("%s%s\n", errorPrefix, e.what());
            return fallback();
        }
    }

private:
    using Statements = std::vector<std::unique_ptr<SQLite::Statement>>;

    // A kept statement in use: taken from the idle ones of its text (or prepared),
    // reset and given back when the use ends. A statement whose reset reports an
    // error is finalised instead, and prepared anew when next needed.
    class Lease {
    public:
        Lease(LocalDB& owner, const char* sql);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        SQLite::Statement* operator->() const { return statement_.get(); }
        SQLite::Statement& operator*() const { return *statement_; }

    private:
        Statements& idle_;
        std::unique_ptr<SQLite::Statement> statement_;
    };

    Statements& idleOf(const char* sql);
    static int onProgress(void* self);
    void reportFailure(const char* errorPrefix, const SQLite::Exception& e) const;

    // Declared first, so that the kept statements are finalised before it closes.
    std::unique_ptr<SQLite::Database> database_;
    // Idle prepared statements by their text.
    std::map<std::string, Statements, std::less<>> idle_;
    const char* logTag_ = "";
    int checksLeft_ = kMaxChecks;
    unsigned long queries_ = 0;
    unsigned long prepares_ = 0;
};
