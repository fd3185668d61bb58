// Pieces the mini-game scenes build with: full-screen panels for their state screens and painted kit
// meshes drawn by an object's own renderer.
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

}  // namespace scenes::minigame_pieces
