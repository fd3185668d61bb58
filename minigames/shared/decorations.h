// Scene decorations of the lane games: a random colour, and a random turn, size and colour, picked once when
// the object starts so that copies of one template do not all look alike.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/color.h"
#include "platform/math/types.h"

namespace minigames_shared {

// Sets one colour, picked uniformly from `colors`, on every renderer of `root` and its children; an empty
// list changes nothing.
void PaintRandomColor(platform::GameObject& root, const std::vector<platform::Color>& colors);

class RandomizeColor : public platform::Behaviour {
 public:
  std::vector<platform::Color> colorList;
  void Start() override;
};

class RandomizeTransform : public platform::Behaviour {
 public:
  // Degrees.
  platform::Vec2 rotationRangeX{0, 360}, rotationRangeY{0, 360}, rotationRangeZ{0, 360};
  platform::Vec2 scaleRangeX{1, 1.3f}, scaleRangeY{1, 1.3f}, scaleRangeZ{1, 1.3f};
  // The Y and Z scale ranges take the X range (each axis still draws its own value).
  bool uniformScale = true;
  std::vector<platform::Color> colorList;
  void Start() override;
};

}  // namespace minigames_shared
