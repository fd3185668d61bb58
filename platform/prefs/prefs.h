// The persistent key-value settings store: 32-bit ints, floats and strings by key, kept in SQLite.
// Every Set is its own committed transaction, so a process killed after a Set returns keeps the value.
// Reads come from an in-memory copy loaded at open: they never touch the database and never allocate.
// An engine keeps its store as a system, opened on first use under the application's persistent data path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine_system.h"

namespace platform {

class Engine;

class Prefs : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Settings;
  // The engine's store: "prefs.db" in its persistent data path, or in memory when it has none.
  static Prefs& Of(Engine& engine);
  explicit Prefs(Engine& engine);

  // A store that lives and dies with this object (unit tests; fallback when no file can be used).
  static Prefs OpenInMemory();
  // The store in `dbFile`, created (private to the player) with its directory when missing. A corrupt file
  // is moved aside to "<dbFile>.corrupt-<YYYYMMDD-HHMMSS>" and a fresh store started. A store that cannot be
  // written (a read-only folder or file) is read, and changes are kept in memory for this run; another
  // program's database, or a FIFO or folder in its place, is left untouched and not read; a fresh store that
  // cannot be made (a full disk) leaves nothing behind. All of these are logged, never exceptions.
  static Prefs OpenFile(const std::filesystem::path& dbFile);

  // A moved-from store may only be assigned to or destroyed.
  Prefs(Prefs&&) noexcept;
  Prefs& operator=(Prefs&&) noexcept;
  ~Prefs();

  // Each Set replaces any value under `key`, of whatever type. Another process's lock is waited for while
  // the store's files change. A write that fails (a full disk, a file size limit, a lock kept for two
  // seconds by a process that writes nothing) still changes the value for this run, and the first one is a
  // warning.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Holds the writes until the matching CommitBatch and commits them as one transaction, so a process killed
  // in between keeps all of them or none (a purchase: the price and the unlock). Batches may nest.
  void BeginBatch();
  void CommitBatch();

  // The stored value, or `defaultValue` when the key is missing or holds another type.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  // The same text in place, without a copy: valid until the store next changes.
  std::string_view PeekString(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  // The stored value as text (ints in decimal, floats in their shortest form), or nothing when absent.
  std::optional<std::string> ValueText(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // False for an in-memory store, including one that fell back to memory after an error.
  bool IsPersistent() const;
  // True when a file was asked for but changes cannot reach it (it is read-only or not ours, or a write
  // failed): they are kept for this run only. The game tells the player once.
  bool CannotSave() const;
  // Transactions committed so far (each Set, deletion or outermost batch). A host that must copy the file
  // somewhere after each change (the browser's storage) watches it.
  std::uint64_t commits() const;

 private:
  struct Impl;
  explicit Prefs(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

// BeginBatch for the lifetime of a scope.
class PrefsBatch {
 public:
  explicit PrefsBatch(Prefs& prefs) : prefs_(prefs) { prefs_.BeginBatch(); }
  ~PrefsBatch() { prefs_.CommitBatch(); }
  PrefsBatch(const PrefsBatch&) = delete;
  PrefsBatch& operator=(const PrefsBatch&) = delete;

 private:
  Prefs& prefs_;
};

}  // namespace platform
