// The engine's save status.
#include "platform/core/save_status.h"

#include "platform/core/engine.h"

namespace platform {

SaveStatus& SaveStatus::Of(Engine& engine) {
  return engine.System<SaveStatus>();
}

}  // namespace platform
