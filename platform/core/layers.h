// Named physics and render layers (0-31). The game names its own layers once at start-up.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class Layers {
 public:
  static constexpr int kCount = 32;
  // Names layer `index`; an index outside 0-31 is a logged error.
  static void Define(int index, std::string name);
  // The layer's index, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int index);
  // A bit mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
};

constexpr int kAllLayers = ~0;

}  // namespace platform
