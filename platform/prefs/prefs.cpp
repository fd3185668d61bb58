// The settings store: writes go to SQLite first, and the cache changes only once a write has committed.
#include "platform/prefs/prefs.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs_value.h"
#include "platform/prefs/sqlite_handle.h"
#include "platform/prefs/store_file.h"

namespace platform {

using prefs_detail::PrefsCache;
using prefs_detail::PrefsValue;
using prefs_detail::SqliteDb;
using prefs_detail::SqliteStatement;

struct Prefs::Impl {
  // Declared before the database, which calls it while it waits, so that it goes after it.
  std::unique_ptr<prefs_detail::StoreLockWait> lockWait;
  // Declared before the statements so that it is destroyed after them: sqlite3_close refuses a
  // connection that still has unfinalized statements.
  SqliteDb db;
  SqliteStatement upsert;
  SqliteStatement remove;
  SqliteStatement removeAll;
  PrefsCache cache;
  bool persistent = false;
  // BeginBatch calls not yet matched; it also counts when there is no database, so the pairs still
  // balance.
  int batchDepth = 0;
  std::uint64_t commits = 0;
  // Why changes stay in memory for this run; empty while they reach the file (or none was asked for).
  std::string cannotSave;

  Impl(SqliteDb database, PrefsCache loaded, bool isFile, std::string whyNotSaved = {},
       std::unique_ptr<prefs_detail::StoreLockWait> wait = nullptr)
      : lockWait(std::move(wait)),
        db(std::move(database)),
        cache(std::move(loaded)),
        persistent(isFile),
        cannotSave(std::move(whyNotSaved)) {
    if (!db) return;
    upsert =
        prefs_detail::Prepare(db.get(),
                              "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) "
                              "DO UPDATE SET type = excluded.type, value = excluded.value");
    remove = prefs_detail::Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1");
    removeAll = prefs_detail::Prepare(db.get(), "DELETE FROM prefs");
    if (!upsert || !remove || !removeAll) {
      Log::Error(
          fmt::format("Prefs: could not prepare the settings statements ({}); settings are kept in memory "
                      "only",
                      sqlite3_errmsg(db.get())));
      cannotSave = sqlite3_errmsg(db.get());
      upsert.reset();
      remove.reset();
      removeAll.reset();
      db.reset();
      persistent = false;
    }
  }

  // A write that did not reach the file still changes the values of this run: the game goes on with what
  // the player did, and says once that it is not saved.
  void WriteFailed(std::string_view what, const std::string& error) {
    // Keeps the first reason and stays silent afterwards, so a full disk does not log a warning
    // for each Set.
    if (!cannotSave.empty()) return;
    cannotSave = error;
    Log::Warning(
        fmt::format("Prefs: could not save {} ({}); changes are kept for this run only", what, error));
  }

  // Binds text by pointer: the statement is reset before the caller's view can go away.
  static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text, and the key column rejects NULL.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
  }

  // Steps a bound write statement once (one autocommit transaction) and readies it for the next use.
  // Returns SQLite's message on failure, nothing on success.
  std::optional<std::string> Run(sqlite3_stmt* statement) {
    std::optional<std::string> error;
    if (sqlite3_step(statement) != SQLITE_DONE) {
      error = sqlite3_errmsg(db.get());
    } else if (batchDepth == 0) {
      // Three Sets outside a batch add 3 here; inside one they add nothing, and CommitBatch adds 1
      // for them all.
      ++commits;
    }
    // Done after a failure too: SQLite refuses new bindings on a statement that was stepped and
    // not reset, and the old ones point into the caller's text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
  }

  // `value` as the caller has it: text is copied only into the cache, and into the string already kept
  // there when there is one, so rewriting a value of the same length or shorter allocates nothing.
  using PrefsInput = std::variant<std::int32_t, float, std::string_view>;
  void Store(std::string_view key, PrefsInput value) {
    // Without a database (not even in memory) the cache is the whole store.
    if (upsert) {
      sqlite3_stmt* statement = upsert.get();
      BindText(statement, 1, key);
      sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
              sqlite3_bind_int(statement, 3, v);
            } else if constexpr (std::is_same_v<T, float>) {
              // SQLite would turn NaN into NULL anyway; say so, and read NULL back as NaN.
              if (std::isnan(v)) {
                sqlite3_bind_null(statement, 3);
              } else {
                sqlite3_bind_double(statement, 3, v);
              }
            } else {
              BindText(statement, 3, v);
            }
          },
          value);
      if (const std::optional<std::string> error = Run(statement)) {
        WriteFailed(fmt::format("'{}'", key), *error);
      }
    }
    const auto it = cache.find(key);
    std::string* kept = it != cache.end() ? std::get_if<std::string>(&it->second) : nullptr;
    if (const std::string_view* text = std::get_if<std::string_view>(&value); text && kept) {
      kept->assign(*text);
      return;
    }
    PrefsValue stored = std::visit(
        [](const auto& v) -> PrefsValue {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>) {
            return std::string(v);
          } else {
            return v;
          }
        },
        value);
    if (it != cache.end()) {
      it->second = std::move(stored);
    } else {
      cache.emplace(std::string(key), std::move(stored));
    }
  }

  // Null for a missing key and for a value of another type alike; nothing is converted, so GetInt
  // on a stored float returns its default. The pointer lasts only until the entry is erased or
  // overwritten.
  template <class T>
  const T* Find(std::string_view key) const {
    const auto it = cache.find(key);
    return it == cache.end() ? nullptr : std::get_if<T>(&it->second);
  }
};

Prefs::Prefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Prefs& Prefs::Of(Engine& engine) {
  return engine.System<Prefs>();
}

Prefs::Prefs(Engine& engine)
    : Prefs(engine.application.persistentDataPath.empty()
                ? OpenInMemory()
                : OpenFile(std::filesystem::path(engine.application.persistentDataPath) / "prefs.db")) {}

// Defaulted here, where Impl is complete, since unique_ptr cannot delete an incomplete type.
Prefs::Prefs(Prefs&&) noexcept = default;
Prefs& Prefs::operator=(Prefs&&) noexcept = default;
Prefs::~Prefs() = default;

Prefs Prefs::OpenInMemory() {
  // No reason is passed, so CannotSave starts out false although IsPersistent is false too: no
  // file was asked for.
  return Prefs(std::make_unique<Impl>(prefs_detail::OpenStoreMemory(), PrefsCache{}, false));
}

Prefs Prefs::OpenFile(const std::filesystem::path& dbFile) {
  PrefsCache cache;
  prefs_detail::OpenedStore store = prefs_detail::OpenStoreFile(dbFile, cache);
  const bool persistent = store.db != nullptr;
  // Without a database the cache alone holds the values read and the changes of this run.
  return Prefs(std::make_unique<Impl>(std::move(store.db), std::move(cache), persistent,
                                      std::move(store.cannotSave), std::move(store.lockWait)));
}

void Prefs::BeginBatch() {
  if (impl_->batchDepth++ > 0 || !impl_->db) return;
  // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
  // through the batch.
  if (sqlite3_exec(impl_->db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(fmt::format("Prefs: could not begin a batch ({})", sqlite3_errmsg(impl_->db.get())));
  }
}

void Prefs::CommitBatch() {
  // A depth below zero would let the next batch run at depth 0, where Run counts its writes one by
  // one.
  if (impl_->batchDepth <= 0) {
    Log::Error("Prefs: CommitBatch without BeginBatch");
    return;
  }
  // Begin, Begin, Commit leaves the depth at 1 and returns here; the second Commit reaches 0 and
  // goes on.
  if (--impl_->batchDepth > 0 || !impl_->db) return;
  // Autocommit being on means no transaction is open: BEGIN failed, or SQLite rolled back by
  // itself after an error.
  if (sqlite3_get_autocommit(impl_->db.get()) != 0) return;
  if (sqlite3_exec(impl_->db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(fmt::format("Prefs: could not commit a batch ({})", sqlite3_errmsg(impl_->db.get())));
    return;
  }
  ++impl_->commits;
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
  impl_->Store(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
  impl_->Store(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
  impl_->Store(key, value);
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const std::int32_t* value = impl_->Find<std::int32_t>(key);
  return value != nullptr ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = impl_->Find<float>(key);
  return value != nullptr ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = impl_->Find<std::string>(key);
  return value != nullptr ? *value : std::string(defaultValue);
}

std::string_view Prefs::PeekString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = impl_->Find<std::string>(key);
  return value != nullptr ? std::string_view(*value) : defaultValue;
}

bool Prefs::HasKey(std::string_view key) const {
  return impl_->cache.find(key) != impl_->cache.end();
}

std::optional<std::string> Prefs::ValueText(std::string_view key) const {
  const auto it = impl_->cache.find(key);
  if (it == impl_->cache.end()) return std::nullopt;
  return std::visit(
      [](const auto& v) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          return v;
        } else {
          // Gives the shortest digits that read back as the same float, so 0.1f becomes 0.1 and
          // not 0.10000000149.
          return fmt::format("{}", v);
        }
      },
      it->second);
}

void Prefs::DeleteKey(std::string_view key) {
  if (impl_->remove) {
    Impl::BindText(impl_->remove.get(), 1, key);
    // Deleting an absent key succeeds in SQLite as well, so outside a batch it still raises the
    // commit count.
    if (const std::optional<std::string> error = impl_->Run(impl_->remove.get())) {
      impl_->WriteFailed(fmt::format("the deletion of '{}'", key), *error);
    }
  }
  if (const auto it = impl_->cache.find(key); it != impl_->cache.end()) impl_->cache.erase(it);
}

void Prefs::DeleteAll() {
  if (impl_->removeAll) {
    if (const std::optional<std::string> error = impl_->Run(impl_->removeAll.get())) {
      impl_->WriteFailed("the deletion of all settings", *error);
    }
  }
  // Cleared even when the deletion failed; the rows still in the file would then load again at the
  // next open.
  impl_->cache.clear();
}

std::uint64_t Prefs::commits() const {
  return impl_->commits;
}

bool Prefs::IsPersistent() const {
  // Settled at construction: a write that fails later makes CannotSave true but leaves this as it
  // was.
  return impl_->persistent;
}

bool Prefs::CannotSave() const {
  return !impl_->cannotSave.empty();
}

}  // namespace platform
