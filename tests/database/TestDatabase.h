#pragma once
// A local database for a test or a benchmark: a database file in a fresh folder,
// filled once and opened by a reader that stands in for the shared one of its kind
// while the object lives; the folder goes with it. Free of the test framework, so
// that the benchmarks use it too.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>

namespace database_test {

// The whole text of the file at `path`. A fixture that cannot be read throws: read
// as empty text it would leave a database empty and a test or benchmark measuring
// nothing.
inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the fixture " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `sql` on the database file at `path`, made when missing, in one transaction:
// one write to the disk instead of one per statement.
inline void execSql(const std::string& path, const std::string& sql) {
    SQLite::Database writer(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Transaction transaction(writer);
    writer.exec(sql);
    transaction.commit();
}

// `Reader` is a LocalDB kind with a constructor from a path and a static
// setInstance.
template <class Reader>
class TestDatabase {
public:
    // `fill` writes the tables into the database file `fileName` at the path it is given.
    TestDatabase(const std::string& fileName, const std::function<void(const std::string& path)>& fill) {
        char pattern[] = "/tmp/zelk-localdb-XXXXXX";
        folder_ = mkdtemp(pattern) ? pattern : "/tmp";
        path_ = folder_ + "/" + fileName;
        fill(path_);
        reader_ = std::make_unique<Reader>(path_);
        Reader::setInstance(reader_.get());
    }

    ~TestDatabase() {
        Reader::setInstance(nullptr);
        reader_.reset();
        std::error_code ignored;
        if (folder_ != "/tmp") std::filesystem::remove_all(folder_, ignored);
    }

    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    Reader& reader() { return *reader_; }
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    std::unique_ptr<Reader> reader_;
};

}  // namespace database_test
