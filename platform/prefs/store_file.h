// Opening the settings database: schema, journal mode, integrity check, loading the cache, and moving a
// corrupt file aside so a fresh store can start without losing the old bytes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/prefs_value.h"
#include "platform/prefs/sqlite_handle.h"
#include "platform/prefs/store_lock_wait.h"

namespace platform::prefs_detail {

struct OpenedStore {
  // How the database waits for other processes' locks; it must outlive `db`.
  std::unique_ptr<StoreLockWait> lockWait;
  // The database writes go to; null when changes cannot be saved.
  SqliteDb db;
  // Why changes cannot be saved (a read-only folder or file, another program's database, no file at all);
  // empty when they can. Already logged.
  std::string cannotSave;
};

// Opens or creates the store in `dbFile` (creating its directory, private) and fills `cache` from it. A
// corrupt file is moved aside and replaced by a fresh store. A store that cannot be written is still read
// (without leaving files beside it) and comes back without a database; so does one that is another program's
// database, which is never modified and not read, and a store file that is no regular file (a FIFO, a
// folder), which is not opened at all. A fresh store that cannot be made leaves nothing behind.
OpenedStore OpenStoreFile(const std::filesystem::path& dbFile, PrefsCache& cache);

// A fresh in-memory store with the same schema.
SqliteDb OpenStoreMemory();

}  // namespace platform::prefs_detail
