/*
 * Limits each missing reference to one log line by remembering reported slots as bits in a mask
 * held by the PropWarning object.
 */
#include "props/prop_warning.h"

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void PropWarning::Missing(const platform::Behaviour& prop, int slot, std::string_view what) {
  // Slot 3 gives the mask 8. The & 31 keeps the shift within 32 bits, so slot 32 would share bit
  // 0.
  const std::uint32_t bit = 1u << (slot & 31);
  if (reported_ & bit) return;
  reported_ |= bit;
  platform::Log::Warning(std::string(prop.gameObject().name) + ": " + std::string(what) +
                         " is not set; that step is skipped");
}
