// Owning handles for SQLite connections and prepared statements (internal to the settings store).
#pragma once

#include <sqlite3.h>

#include <memory>

namespace platform::prefs_detail {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares `sql` on `db`; null (and sqlite3_errcode(db) set) on failure.
inline SqliteStatement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return SqliteStatement(raw);
}

}  // namespace platform::prefs_detail
