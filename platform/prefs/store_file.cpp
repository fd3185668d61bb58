// Opening the settings database and recovering from a corrupt one.
#include "platform/prefs/store_file.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/log.h"

namespace platform::prefs_detail {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kLoad = "SELECT key, type, value FROM prefs";
// Another process of the game holding the lock: wait a little, but never stall a frame for long.
constexpr int kBusyTimeoutMs = 200;

enum class Outcome { kOk, kCorrupt, kUnusable };

struct Attempt {
  Outcome outcome = Outcome::kOk;
  std::string reason;
};

bool IsCorruption(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

Attempt Failed(int code, std::string_view what, std::string_view message) {
  return {IsCorruption(code) ? Outcome::kCorrupt : Outcome::kUnusable, fmt::format("{}: {}", what, message)};
}

// Runs `sql` and reads the first column of its first row (empty when it returns none).
Attempt QueryText(sqlite3* db, const char* sql, std::string& result) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const SqliteStatement statement(raw);
  if (code != SQLITE_OK) return Failed(code, sql, sqlite3_errmsg(db));
  code = sqlite3_step(raw);
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    result = text != nullptr ? text : "";
    return {};
  }
  if (code != SQLITE_DONE) return Failed(code, sql, sqlite3_errmsg(db));
  result.clear();
  return {};
}

Attempt Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (code == SQLITE_OK) return {};
  Attempt failed = Failed(code, sql, message != nullptr ? message : sqlite3_errstr(code));
  sqlite3_free(message);
  return failed;
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

Attempt Load(sqlite3* db, PrefsCache& cache) {
  cache.clear();
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, kLoad, -1, &raw, nullptr);
  const SqliteStatement statement(raw);
  if (code != SQLITE_OK) {
    // A "prefs" table of another shape: the file is not ours to write into.
    if ((code & 0xff) == SQLITE_ERROR)
      return {Outcome::kCorrupt, fmt::format("not a settings store: {}", sqlite3_errmsg(db))};
    return Failed(code, "reading the settings", sqlite3_errmsg(db));
  }
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    std::string key = ColumnString(raw, 0);
    const int type = sqlite3_column_int(raw, 1);
    PrefsValue value;
    if (type == kInt) {
      const sqlite3_int64 stored = sqlite3_column_int64(raw, 2);
      constexpr sqlite3_int64 kMin = std::numeric_limits<std::int32_t>::min();
      constexpr sqlite3_int64 kMax = std::numeric_limits<std::int32_t>::max();
      value = static_cast<std::int32_t>(stored < kMin ? kMin : stored > kMax ? kMax : stored);
    } else if (type == kFloat) {
      // SQLite keeps NaN as NULL.
      value = sqlite3_column_type(raw, 2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(sqlite3_column_double(raw, 2));
    } else if (type == kString) {
      value = ColumnString(raw, 2);
    } else {
      Log::Warning(fmt::format("Prefs: skipping key '{}' of unknown type {}", key, type));
      continue;
    }
    cache.insert_or_assign(std::move(key), std::move(value));
  }
  if (code != SQLITE_DONE) return Failed(code, "reading the settings", sqlite3_errmsg(db));
  return {};
}

// Opens, checks and loads the file; `out` is set only when the outcome is kOk.
Attempt TryOpen(const std::filesystem::path& dbFile, SqliteDb& out, PrefsCache& cache) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(dbFile.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (code != SQLITE_OK)
    return Failed(code, "open", raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
  // Until the file has passed its checks, closing must not checkpoint a write-ahead log into it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  std::string result;
  if (Attempt a = QueryText(raw, "PRAGMA quick_check", result); a.outcome != Outcome::kOk) return a;
  if (result != "ok") return {Outcome::kCorrupt, fmt::format("integrity check: {}", result)};
  if (Attempt a = QueryText(raw, "PRAGMA journal_mode=WAL", result); a.outcome != Outcome::kOk) return a;
  if (result != "wal") {
    Log::Warning(
        fmt::format("Prefs: '{}' runs in journal mode '{}' instead of 'wal'", dbFile.string(), result));
  }
  if (Attempt a = Exec(raw, "PRAGMA synchronous=NORMAL"); a.outcome != Outcome::kOk) return a;
  if (Attempt a = Exec(raw, kSchema); a.outcome != Outcome::kOk) return a;
  if (Attempt a = Load(raw, cache); a.outcome != Outcome::kOk) return a;

  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  out = std::move(db);
  return {};
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames without ever replacing an existing file; `error` is file_exists when `to` is taken.
bool RenameNoReplace(const std::string& from, const std::string& to, std::error_code& error) {
  error.clear();
#ifdef __linux__
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  // This file system cannot refuse to replace: check first instead.
#endif
  if (std::filesystem::exists(to, error) || error) {
    if (!error) error = std::make_error_code(std::errc::file_exists);
    return false;
  }
  std::filesystem::rename(from, to, error);
  return !error;
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// Moves the database and its -wal/-shm companions to the first free "<file>.corrupt-<stamp>[-N]".
std::optional<std::string> MoveAside(const std::filesystem::path& dbFile, std::string& error) {
  const std::string file = dbFile.string();
  const std::string base = file + ".corrupt-" + Timestamp();
  for (int n = 0; n < 1000; ++n) {
    const std::string aside = n == 0 ? base : fmt::format("{}-{}", base, n);
    if (Exists(aside + "-wal") || Exists(aside + "-shm")) continue;
    std::error_code failure;
    if (!RenameNoReplace(file, aside, failure)) {
      if (failure == std::errc::file_exists) continue;
      error = fmt::format("moving '{}': {}", file, failure.message());
      return std::nullopt;
    }
    // A log left beside a fresh database would be replayed into it: it must go too.
    for (const char* suffix : {"-wal", "-shm"}) {
      if (!Exists(file + suffix)) continue;
      if (!RenameNoReplace(file + suffix, aside + suffix, failure)) {
        error = fmt::format("moving '{}{}': {}", file, suffix, failure.message());
        return std::nullopt;
      }
    }
    return aside;
  }
  error = "no free name to move it to";
  return std::nullopt;
}

}  // namespace

SqliteDb OpenStoreFile(const std::filesystem::path& dbFile, PrefsCache& cache) {
  cache.clear();
  if (dbFile.empty()) {
    Log::Error("Prefs: no settings file given; settings are kept in memory only");
    return nullptr;
  }
  if (const std::filesystem::path dir = dbFile.parent_path(); !dir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
      Log::Error(
          fmt::format("Prefs: could not create the settings directory '{}' ({}); settings are kept in "
                      "memory only",
                      dir.string(), error.message()));
      return nullptr;
    }
  }

  SqliteDb db;
  Attempt attempt = TryOpen(dbFile, db, cache);
  if (attempt.outcome == Outcome::kCorrupt) {
    std::string error;
    const std::optional<std::string> aside = MoveAside(dbFile, error);
    if (!aside) {
      Log::Error(
          fmt::format("Prefs: the settings store '{}' is corrupt ({}) and could not be moved aside ({}); "
                      "settings are kept in memory only",
                      dbFile.string(), attempt.reason, error));
      cache.clear();
      return nullptr;
    }
    Log::Error(
        fmt::format("Prefs: the settings store '{}' is corrupt ({}); moved it to '{}' and started a fresh "
                    "store",
                    dbFile.string(), attempt.reason, *aside));
    attempt = TryOpen(dbFile, db, cache);
  }
  if (attempt.outcome != Outcome::kOk) {
    Log::Error(
        fmt::format("Prefs: could not open the settings store '{}' ({}); settings are kept in memory only",
                    dbFile.string(), attempt.reason));
    cache.clear();
    return nullptr;
  }
  return db;
}

SqliteDb OpenStoreMemory() {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (code != SQLITE_OK || Exec(raw, kSchema).outcome != Outcome::kOk) {
    Log::Error("Prefs: could not create an in-memory settings store");
    return nullptr;
  }
  return db;
}

}  // namespace platform::prefs_detail
