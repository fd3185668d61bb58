// SaveStatus: whether what the player does this run still reaches the disk, for the saved files beside the
// settings store (which keeps its own). A saver that finds it cannot save (a read-only save file, one it must
// not replace, a full disk) reports it here, and the host tells the player once.
#pragma once

#include "platform/core/engine_system.h"

namespace platform {

class Engine;

class SaveStatus final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Settings;
  static SaveStatus& Of(Engine& engine);
  explicit SaveStatus(Engine&) {}

  // Some change of this run will not be there next time. The caller logs why.
  void ReportCannotSave() { cannotSave_ = true; }
  bool CannotSave() const { return cannotSave_; }

 private:
  bool cannotSave_ = false;
};

}  // namespace platform
