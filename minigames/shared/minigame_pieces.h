// Pieces the mini-game scenes build with: full-screen panels for their state screens, painted kit meshes
// drawn by an object's own renderer, and one-off bursts of particles.
#pragma once

#include "models/model_kit.h"
#include "platform/core/scene.h"
#include "platform/math/color.h"

namespace platform {
class MeshRenderer;
}

namespace scenes::minigame_pieces {

// A toolkit panel over the whole screen under `parent`; `depth` orders the panels.
platform::GameObject& FullScreenPanel(platform::Scene& scene, platform::GameObject& parent, const char* name,
                                      int depth);
// A plain paint: `color`, 0 matt .. 1 shiny.
models::Paint Glossy(platform::Color color, float gloss = 0.4f);
// A renderer on `go` itself drawing `mesh` in `paint`.
platform::MeshRenderer& PaintedMesh(platform::GameObject& go, models::MeshPtr mesh,
                                    const models::Paint& paint);

// A one-off burst: seconds it emits, particles a second, their life, speed, size, the cone's spread in
// degrees, how many at most, their colour and how much gravity pulls them.
struct Burst {
  float duration, rate, lifetime, speed, size, spread;
  int most;
  platform::Color color;
  float gravity = 0;
};
void AddBurst(platform::GameObject& go, const Burst& burst);

}  // namespace scenes::minigame_pieces
