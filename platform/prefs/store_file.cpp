// Opening the settings database and recovering from a corrupt one.
#include "platform/prefs/store_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/file_read.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/saved_file.h"
#include "platform/core/wall_clock.h"

namespace platform::prefs_detail {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kLoad = "SELECT key, type, value FROM prefs";
// The store and the side files SQLite keeps beside it.
constexpr const char* kStoreFiles[] = {"", "-wal", "-shm"};

// kReadOnly: the file can be read but not written (permissions, no room for SQLite's side files).
// kForeign: a valid database that is not a settings store.
enum class Outcome { kOk, kCorrupt, kReadOnly, kForeign, kUnusable };

struct Attempt {
  Outcome outcome = Outcome::kOk;
  std::string reason;
  // SQLite's result code of the failure.
  int code = SQLITE_OK;
};

bool IsCorruption(int code) {
  code &= 0xff;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Errors that mean "this place cannot be written", as opposed to a damaged file.
bool IsWriteRefused(int code) {
  code &= 0xff;
  return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_FULL ||
         code == SQLITE_IOERR;
}

Attempt Failed(int code, std::string_view what, std::string_view message) {
  const Outcome outcome = IsCorruption(code)     ? Outcome::kCorrupt
                          : IsWriteRefused(code) ? Outcome::kReadOnly
                                                 : Outcome::kUnusable;
  return {outcome, fmt::format("{}: {}", what, message), code};
}

// The same for a failure on `db`; one of the file system's also says its own cause ("disk I/O error (File
// too large)").
Attempt FailedOn(sqlite3* db, int code, std::string_view what) {
  const int primary = code & 0xff;
  const bool ofTheDisk = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
  const int system = ofTheDisk ? sqlite3_system_errno(db) : 0;
  if (system == 0) return Failed(code, what, sqlite3_errmsg(db));
  return Failed(code, what, fmt::format("{} ({})", sqlite3_errmsg(db), std::strerror(system)));
}

// Runs `sql` and reads the first column of its first row (empty when it returns none).
Attempt QueryText(sqlite3* db, const char* sql, std::string& result) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const SqliteStatement statement(raw);
  if (code != SQLITE_OK) return FailedOn(db, code, sql);
  code = sqlite3_step(raw);
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    result = text != nullptr ? text : "";
    return {};
  }
  if (code != SQLITE_DONE) return FailedOn(db, code, sql);
  result.clear();
  return {};
}

Attempt Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  sqlite3_free(message);
  if (code == SQLITE_OK) return {};
  return FailedOn(db, code, sql);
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
  if (code != SQLITE_OK) return FailedOn(db, code, "reading the settings");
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
  if (code != SQLITE_DONE) return FailedOn(db, code, "reading the settings");
  return {};
}

// kForeign when the database holds anything but our one table, or a "prefs" table of another shape.
Attempt CheckOurs(sqlite3* db) {
  std::string others;
  if (Attempt a = QueryText(db,
                            "SELECT group_concat(name, ', ') FROM sqlite_schema WHERE name <> 'prefs' AND "
                            "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                            others);
      a.outcome != Outcome::kOk)
    return a;
  if (!others.empty()) return {Outcome::kForeign, fmt::format("it holds {}", others)};
  std::string columns;
  if (Attempt a = QueryText(db, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", columns);
      a.outcome != Outcome::kOk)
    return a;
  if (!columns.empty() && columns != "key,type,value")
    return {Outcome::kForeign, fmt::format("its 'prefs' table has the columns {}", columns)};
  return {};
}

// The checks every open makes before anything is written: a sound file, and ours.
Attempt CheckFile(sqlite3* db) {
  std::string result;
  if (Attempt a = QueryText(db, "PRAGMA quick_check", result); a.outcome != Outcome::kOk) return a;
  if (result != "ok") return {Outcome::kCorrupt, fmt::format("integrity check: {}", result)};
  return CheckOurs(db);
}

// A fresh store's switch to write-ahead logging needs the file to itself, and SQLite says "locked" at once,
// without waiting, while another process has it open (several starting on a new store together): the
// switch is tried again as any other locked write would be.
Attempt SwitchToWal(sqlite3* db, StoreLockWait& wait, std::string& mode) {
  for (int attempt = 0;; ++attempt) {
    Attempt a = QueryText(db, "PRAGMA journal_mode=WAL", mode);
    if ((a.code & 0xff) != SQLITE_BUSY || StoreLockWait::Handler(&wait, attempt) == 0) return a;
  }
}

// Opens, checks and loads the file for writing; `out` is set only when the outcome is kOk.
Attempt TryOpen(const std::filesystem::path& dbFile, StoreLockWait& wait, SqliteDb& out, PrefsCache& cache) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(dbFile.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDb db(raw);
  if (code != SQLITE_OK)
    return Failed(code, "open", raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
  // Until the file has passed its checks, closing must not checkpoint a write-ahead log into it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Other processes may write the same store (a tool, a second headless run); only the window is single.
  sqlite3_busy_handler(raw, &StoreLockWait::Handler, &wait);
  if (sqlite3_db_readonly(raw, "main") == 1) return {Outcome::kReadOnly, "the file is read-only"};

  if (Attempt a = CheckFile(raw); a.outcome != Outcome::kOk) return a;
  std::string result;
  if (Attempt a = SwitchToWal(raw, wait, result); a.outcome != Outcome::kOk) return a;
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

// `path` as an SQLite file URI.
std::string FileUri(const std::filesystem::path& path, std::string_view query) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '-' ||
                       c == '_' || c == '~';
    uri += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return uri + "?" + std::string(query);
}

// Reads the store without writing anything beside it. Without a write-ahead log the file alone is the whole
// store and is read as immutable (no lock or index files). A log left by a killed run holds committed values
// that SQLite replays only where it may write, so the pair is read from a private copy.
Attempt ReadOnly(const std::filesystem::path& dbFile, PrefsCache& cache) {
  const std::string wal = dbFile.string() + "-wal";
  std::error_code noLog;
  const bool hasLog = std::filesystem::file_size(wal, noLog) > 0 && !noLog;
  std::error_code error;
  std::filesystem::path copyDir;
  std::filesystem::path source = dbFile;
  if (hasLog) {
    std::string pattern = (std::filesystem::temp_directory_path(error) / "pompom-prefs-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr)
      return {Outcome::kUnusable, "no folder to read its log in"};
    copyDir = pattern;
    source = copyDir / "prefs.db";
    std::filesystem::copy_file(dbFile, source, error);
    if (!error) std::filesystem::copy_file(wal, source.string() + "-wal", error);
  }
  Attempt attempt;
  if (error) {
    attempt = {Outcome::kUnusable, fmt::format("copying it to read its log: {}", error.message())};
  } else {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_URI | (hasLog ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    const int code =
        sqlite3_open_v2(FileUri(source, hasLog ? "" : "immutable=1").c_str(), &raw, flags, nullptr);
    const SqliteDb db(raw);
    if (code != SQLITE_OK) {
      attempt = Failed(code, "open", raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
    } else if (attempt = CheckFile(raw); attempt.outcome == Outcome::kOk) {
      attempt = Load(raw, cache);
    }
  }
  if (!copyDir.empty()) std::filesystem::remove_all(copyDir, error);
  return attempt;
}

// Whether the game may write the store and the side files SQLite keeps beside it (by the permissions of the
// folder and the files; a full disk shows only when writing).
std::optional<std::string> WhyNotWritable(const std::filesystem::path& dbFile) {
  for (const char* suffix : kStoreFiles) {
    if (std::optional<std::string> why = files::WhyNotWritable(dbFile.string() + suffix)) return why;
  }
  return std::nullopt;
}

// A store file that is a FIFO, a folder or a device: SQLite would wait on it or fail in its own words.
std::optional<std::string> NotAFile(const std::filesystem::path& dbFile) {
  for (const char* suffix : kStoreFiles) {
    const std::string file = dbFile.string() + suffix;
    if (std::optional<std::string> kind = NotARegularFile(file)) return fmt::format("'{}' {}", file, *kind);
  }
  return std::nullopt;
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// The files of a store this open makes: created private before SQLite sees them (an empty file is a new
// database to it, and its side files take the file's mode), and removed again when the store cannot be made.
class FreshStore {
 public:
  explicit FreshStore(std::filesystem::path dbFile) : dbFile_(std::move(dbFile)) {}

  // Makes the store's file, empty, when it does not exist; a file that exists is left as it is.
  void Create() {
    const int fd = ::open(dbFile_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          files::kPrivateFileMode);
    if (fd < 0) return;
    ::close(fd);
    created_ = true;
    for (std::size_t k = 1; k < std::size(kStoreFiles); ++k)
      sideExisted_[k] = Exists(dbFile_.string() + kStoreFiles[k]);
  }
  bool created() const { return created_; }
  // Nothing was committed to the store, by this process or another: its file and its log are empty (the
  // shared-memory index holds no values).
  bool Empty() const {
    std::error_code error;
    if (std::filesystem::file_size(dbFile_, error) != 0 || error) return false;
    const std::uintmax_t log = std::filesystem::file_size(dbFile_.string() + "-wal", error);
    return error || log == 0;
  }
  // Removes the store's file and the side files SQLite made for it.
  void Remove() {
    for (std::size_t k = 0; k < std::size(kStoreFiles); ++k) {
      if (!sideExisted_[k]) ::unlink((dbFile_.string() + kStoreFiles[k]).c_str());
    }
    created_ = false;
  }

 private:
  std::filesystem::path dbFile_;
  bool created_ = false;
  bool sideExisted_[std::size(kStoreFiles)] = {};
};

// Moves the database and its -wal/-shm companions to the first free "<file>.corrupt-<stamp>[-N]".
std::optional<std::string> MoveAside(const std::filesystem::path& dbFile, std::string& error) {
  const std::string file = dbFile.string();
  const std::string base = file + ".corrupt-" + FileStamp(WallClock::Now());
  for (int n = 0; n < 1000; ++n) {
    const std::string aside = n == 0 ? base : fmt::format("{}-{}", base, n);
    if (Exists(aside + "-wal") || Exists(aside + "-shm")) continue;
    std::error_code failure;
    if (!files::RenameNoReplace(file, aside, failure)) {
      if (failure == std::errc::file_exists) continue;
      error = fmt::format("moving '{}': {}", file, failure.message());
      return std::nullopt;
    }
    // A log left beside a fresh database would be replayed into it: it must go too.
    for (const char* suffix : {"-wal", "-shm"}) {
      if (!Exists(file + suffix)) continue;
      if (!files::RenameNoReplace(file + suffix, aside + suffix, failure)) {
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

OpenedStore OpenStoreFile(const std::filesystem::path& dbFile, PrefsCache& cache) {
  // A file size limit below the store's size must fail the write, not kill the game.
  [[maybe_unused]] static const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  cache.clear();
  if (dbFile.empty()) {
    Log::Error("Prefs: no settings file given; settings are kept in memory only");
    return {nullptr, nullptr, "no settings file"};
  }
  if (const std::filesystem::path dir = dbFile.parent_path(); !dir.empty()) {
    std::string error;
    if (!files::CreatePrivateDirectories(dir, error)) {
      Log::Error(
          fmt::format("Prefs: could not create the settings directory '{}' ({}); settings are kept in "
                      "memory only",
                      dir.string(), error));
      return {nullptr, nullptr, error};
    }
  }
  // Opening a FIFO would wait for a writer before the first frame, for ever.
  if (std::optional<std::string> kind = NotAFile(dbFile)) {
    Log::Error(
        fmt::format("Prefs: {}, not a settings file; it is left untouched and settings are kept in "
                    "memory only",
                    *kind));
    return {nullptr, nullptr, *kind};
  }

  auto wait = std::make_unique<StoreLockWait>(dbFile);
  SqliteDb db;
  Attempt attempt;
  FreshStore fresh(dbFile);
  if (std::optional<std::string> why = WhyNotWritable(dbFile)) {
    attempt = {Outcome::kReadOnly, *why};
  } else {
    fresh.Create();
    attempt = TryOpen(dbFile, *wait, db, cache);
  }
  if (attempt.outcome == Outcome::kCorrupt) {
    std::string error;
    const std::optional<std::string> aside = MoveAside(dbFile, error);
    if (!aside) {
      Log::Error(
          fmt::format("Prefs: the settings store '{}' is corrupt ({}) and could not be moved aside ({}); "
                      "settings are kept in memory only",
                      dbFile.string(), attempt.reason, error));
      cache.clear();
      return {nullptr, nullptr, attempt.reason};
    }
    Log::Error(
        fmt::format("Prefs: the settings store '{}' is corrupt ({}); moved it to '{}' and started a fresh "
                    "store",
                    dbFile.string(), attempt.reason, *aside));
    fresh.Create();
    attempt = TryOpen(dbFile, *wait, db, cache);
  }
  // A store this open began and the disk refused (a full disk, a file size limit): nothing of it stays, and
  // the first failure is the cause. One another process has begun to write in the meantime stays.
  if (attempt.outcome == Outcome::kReadOnly && fresh.created() && fresh.Empty()) {
    db.reset();
    fresh.Remove();
    cache.clear();
    Log::Error(
        fmt::format("Prefs: the settings store '{}' cannot be created ({}); settings are kept in memory "
                    "only",
                    dbFile.string(), attempt.reason));
    return {nullptr, nullptr, attempt.reason};
  }
  if (attempt.outcome == Outcome::kReadOnly) {
    cache.clear();
    if (!std::filesystem::exists(dbFile)) {
      Log::Warning(
          fmt::format("Prefs: the settings store '{}' cannot be created ({}); changes are kept for "
                      "this run only",
                      dbFile.string(), attempt.reason));
      return {nullptr, nullptr, attempt.reason};
    }
    const std::string why = attempt.reason;
    attempt = ReadOnly(dbFile, cache);
    if (attempt.outcome == Outcome::kOk) {
      Log::Warning(
          fmt::format("Prefs: the settings store '{}' cannot be written ({}); the saved values are "
                      "read, and changes are kept for this run only",
                      dbFile.string(), why));
      return {nullptr, nullptr, why};
    }
  }
  if (attempt.outcome == Outcome::kForeign) {
    Log::Error(
        fmt::format("Prefs: '{}' is not a settings store ({}); it is left untouched and settings are "
                    "kept in memory only",
                    dbFile.string(), attempt.reason));
    cache.clear();
    return {nullptr, nullptr, "another program's database"};
  }
  if (attempt.outcome != Outcome::kOk) {
    Log::Error(
        fmt::format("Prefs: could not open the settings store '{}' ({}); settings are kept in memory only",
                    dbFile.string(), attempt.reason));
    cache.clear();
    return {nullptr, nullptr, attempt.reason};
  }
  return {std::move(wait), std::move(db), {}};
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
