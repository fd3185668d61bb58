// Pieces the mini-game scenes build with.
#include "minigames/shared/minigame_pieces.h"

#include <utility>

#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/ui_panel.h"

namespace scenes::minigame_pieces {

// Small builders that create or equip scene objects. FullScreenPanel makes a new child object,
// while PaintedMesh and AddBurst add a component to an object the caller already has, so calling
// either twice adds a second component.
platform::GameObject& FullScreenPanel(platform::Scene& scene, platform::GameObject& parent, const char* name,
                                      int depth) {
  platform::GameObject& go = scene.CreateGameObject(name, &parent.transform());
  auto* panel = go.AddComponent<platform::UIPanel>();
  panel->rect.SetStretch();
  panel->depth = depth;
  return go;
}

models::Paint Glossy(platform::Color color, float gloss) {
  // Filled by position, so these values must keep the order of the fields in models::Paint.
  return models::Paint{color, nullptr, {1, 1}, gloss, 0};
}

platform::MeshRenderer& PaintedMesh(platform::GameObject& go, models::MeshPtr mesh,
                                    const models::Paint& paint) {
  auto* renderer = go.AddComponent<platform::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  // Painted through the renderer's own material, so the renderer has to be added first.
  models::ApplyPaint(renderer->material(), paint);
  return *renderer;
}

void AddBurst(platform::GameObject& go, const Burst& burst) {
  auto* particles = go.AddComponent<platform::ParticleSystem>();
  // Without looping, rate and duration bound the burst: 40 a second for 0.5 seconds is about 20
  // particles.
  particles->loop = false;
  particles->duration = burst.duration;
  particles->emissionRate = burst.rate;
  particles->startLifetime = burst.lifetime;
  particles->startSpeed = burst.speed;
  particles->startSize = burst.size;
  particles->shapeAngle = burst.spread;
  particles->maxParticles = burst.most;
  particles->startColor = burst.color;
  particles->gravityModifier = burst.gravity;
}

}  // namespace scenes::minigame_pieces
