// One warning per missing scene reference of a prop, naming its object, so a badly built room says what is
// missing once instead of every frame.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Behaviour;
}

class PropWarning {
 public:
  // Logs "<object>: <what> is not set; that step is skipped" the first time `slot` (0-31) is reported.
  void Missing(const platform::Behaviour& prop, int slot, std::string_view what);

 private:
  std::uint32_t reported_ = 0;
};
