// Opening the settings database: schema, journal mode, integrity check, loading the cache, and moving a
// corrupt file aside so a fresh store can start without losing the old bytes.
#pragma once

#include <filesystem>

#include "platform/prefs/prefs_value.h"
#include "platform/prefs/sqlite_handle.h"

namespace platform::prefs_detail {

// Opens or creates the store in `dbFile` (creating its directory) and fills `cache` from it. A corrupt file
// is moved aside and replaced by a fresh store. Returns null, with an error logged, when no file store can
// be had; the caller then keeps its settings in memory.
SqliteDb OpenStoreFile(const std::filesystem::path& dbFile, PrefsCache& cache);

// A fresh in-memory store with the same schema.
SqliteDb OpenStoreMemory();

}  // namespace platform::prefs_detail
