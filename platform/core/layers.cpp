// The table of layer names; the engine's built-in ones are there from the start.
#include "platform/core/layers.h"

#include <array>

#include "platform/core/log.h"

namespace platform {
namespace {

// Keeps the layer names in one function-local array, filled with the built-in names on first use,
// so callers in other static initialisers find it ready; Define overwrites a slot and the lookups
// scan it.
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

void Layers::Define(int index, std::string name) {
  if (index < 0 || index >= kCount) {
    Log::Error("Layers.Define: layer index " + std::to_string(index) + " is outside 0-31");
    return;
  }
  Names()[static_cast<size_t>(index)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match slot 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string_view Layers::LayerToName(int index) {
  if (index < 0 || index >= kCount) return {};
  return Names()[static_cast<size_t>(index)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // "Default" and "UI" give 1 | 32 = 33; the -1 of an unknown name must not reach the shift.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace platform
