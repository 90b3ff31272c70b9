/*
 * Turns a table schema and its JSON rows into an SQLite file. The SQL for creating and for filling
 * a table is derived from the same column list, so values can be matched to columns by position
 * alone. Exceptions from SQLiteCpp and from the rename end up as a false result with an error
 * text.
 */
#include "generator/LocalDatabases.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

namespace standin_resources {

namespace fs = std::filesystem;

namespace {

// Names go into the SQL unquoted, so the schema must use plain identifiers. Columns id (integer)
// and name (text) of a table t give "create table t (id integer, name text)".
std::string createStatement(const standin::TableSchema& table) {
    std::string sql = std::string("create table ") + table.name + " (";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const standin::Column& column = table.columns[i];
        sql += std::string(i ? ", " : "") + column.name +
               (column.kind == standin::ColumnKind::kInteger ? " integer" : " text");
    }
    return sql + ")";
}

// Three columns give "insert into t values (?, ?, ?)". No column is named, so the order must be
// that of createStatement.
std::string insertStatement(const standin::TableSchema& table) {
    std::string sql = std::string("insert into ") + table.name + " values (";
    for (size_t i = 0; i < table.columns.size(); ++i) sql += i ? ", ?" : "?";
    return sql + ")";
}

void fill(SQLite::Database& db, const standin::LocalDatabase& database) {
    // One transaction spans all the tables; an exception before the commit rolls it back when this
    // object is destroyed.
    SQLite::Transaction transaction(db);
    for (const standin::TableSchema& table : database.schema->tables) {
        db.exec(createStatement(table));
        SQLite::Statement insert(db, insertStatement(table));
        for (const Json::Value& row : database.rows(table.name)) {
            for (size_t i = 0; i < table.columns.size(); ++i) {
                const standin::Column& column = table.columns[i];
                const Json::Value& value = row[column.name];
                // SQLite numbers its parameters from 1, the column list from 0.
                const int position = static_cast<int>(i) + 1;
                // A field the row lacks reads as null too, and so is stored as NULL.
                if (value.isNull()) {
                    insert.bind(position);
                } else if (column.kind == standin::ColumnKind::kInteger) {
                    insert.bind(position, static_cast<int64_t>(value.asInt64()));
                } else {
                    insert.bind(position, value.asString());
                }
            }
            insert.exec();
            // SQLite refuses new bindings on a statement that has run until it is reset.
            insert.reset();
            insert.clearBindings();
        }
    }
    transaction.commit();
}

}  // namespace

bool writeLocalDatabase(const standin::LocalDatabase& database, const std::string& path, std::string& error) {
    std::error_code failed;
    fs::create_directories(fs::path(path).parent_path(), failed);
    // mkstemp replaces the six X in place. Staying in the target's folder keeps the later rename
    // within one file system.
    std::string temporary = path + ".XXXXXX";
    const int handle = mkstemp(temporary.data());
    if (handle < 0) {
        error = "cannot make a temporary file beside " + path;
        return false;
    }
    // Only the name is needed: SQLite opens the empty file as an empty database, hence no create
    // flag below.
    close(handle);
    try {
        {
            // The inner scope closes the database before the file is renamed.
            SQLite::Database db(temporary, SQLite::OPEN_READWRITE);
            fill(db, database);
        }
        fs::rename(temporary, path);
        return true;
    } catch (const SQLite::Exception& e) {
        error = path + ": " + e.what();
    } catch (const fs::filesystem_error& e) {
        error = path + ": " + e.what();
    }
    fs::remove(temporary, failed);
    return false;
}

}  // namespace standin_resources
