// Random colour, turn and size at start.
#include "minigames/shared/decorations.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"

namespace minigames_shared {

namespace {
// Walked in place rather than gathered: a pooled copy's first start in mid-play then allocates nothing.
void Paint(platform::GameObject& object, platform::Color color) {
  for (const auto& component : object.components()) {
    if (auto* renderer = dynamic_cast<platform::Renderer*>(component.get()))
      renderer->material().SetColor(color);
  }
  // Depth first through the whole hierarchy, handing down the one colour already drawn, so a
  // grandchild matches its root.
  for (platform::Transform* child : object.transform().children()) Paint(child->gameObject(), color);
}
}  // namespace

void PaintRandomColor(platform::GameObject& root, const std::vector<platform::Color>& colors) {
  if (colors.empty()) return;
  const int count = static_cast<int>(colors.size());
  // Relies on the integer Range leaving out its upper bound: with three colours the index is 0, 1
  // or 2.
  Paint(root, colors[static_cast<std::size_t>(platform::Random::Range(0, count))]);
}

void RandomizeColor::Start() {
  PaintRandomColor(gameObject(), colorList);
}

void RandomizeTransform::Start() {
  using platform::Random;
  // The drawn angles replace the local rotation the object had rather than adding to it.
  transform().SetLocalEulerAngles({Random::Range(rotationRangeX.x, rotationRangeX.y),
                                   Random::Range(rotationRangeY.x, rotationRangeY.y),
                                   Random::Range(rotationRangeZ.x, rotationRangeZ.y)});
  // With uniformScale set, the Y and Z ranges are ignored, yet the shape can still stretch: a
  // shared range of 1 to 1.3 may give 1.05, 1.28 and 1.1.
  const platform::Vec2 y = uniformScale ? scaleRangeX : scaleRangeY;
  const platform::Vec2 z = uniformScale ? scaleRangeX : scaleRangeZ;
  transform().SetLocalScale(
      {Random::Range(scaleRangeX.x, scaleRangeX.y), Random::Range(y.x, y.y), Random::Range(z.x, z.y)});
  PaintRandomColor(gameObject(), colorList);
}

}  // namespace minigames_shared
