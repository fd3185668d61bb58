// A brick of the brick breaker's wall.
#include "minigames/breakout/block.h"

#include <cmath>
#include <vector>

#include "minigames/breakout/ball.h"
#include "minigames/breakout/breakout_game.h"
#include "minigames/breakout/breakout_rules.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"

namespace {
// How far the woggle swells the block, as a share of its size.
constexpr float kWoggleSwell = 0.18f;
}  // namespace

void Block::OnCollisionExit(const platform::Collision& collision) {
  if (hit_ || !collision.gameObject().GetComponent<Ball>()) return;
  hit_ = true;
  StartCoroutine(Hit(collision.relativeVelocity));
}

platform::Coroutine Block::Hit(platform::Vec3 relativeVelocity) {
  if (BreakoutGame* manager = BreakoutGame::instance.get()) {
    manager->SetScore(breakout_rules::ChainScore(BreakoutGame::is_touched, BreakoutGame::touch_count));
  }
  BreakoutGame::touch_count += 1;
  BreakoutGame::is_touched = true;

  if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
  float woggle = 0;
  if (auto* animation = GetComponent<platform::Animation>()) {
    animation->Play();
    if (platform::AnimationState* state = animation->GetState("Woggle")) woggle = state->length();
  }
  // The clip carries no pose: the block swells and settles over the clip's length.
  const platform::Vec3 size = transform().localScale();
  for (float t = 0; t < woggle; t += engine().time.deltaTime) {
    const float swell = 1 + kWoggleSwell * std::sin(t / woggle * 3.14159265f);
    transform().SetLocalScale(size * swell);
    co_await platform::NextFrame{};
  }
  transform().SetLocalScale(size);

  if (FallDown) {
    velocity = relativeVelocity * platform::Random::Range(1.0f, 2.0f) + platform::Vec3(0, 0, -30);
    flying_ = true;
  } else {
    // The brick and what is drawn on it go; a burst of its particles plays on.
    std::vector<platform::Renderer*> renderers;
    gameObject().GetComponentsInChildren(renderers);
    for (platform::Renderer* r : renderers) {
      if (r->kind() != platform::RendererKind::Particles) r->SetEnabled(false);
    }
  }
}

void Block::Update() {
  if (flying_) transform().SetPosition(transform().position() + velocity * engine().time.deltaTime);
}

// Only the brick's own shape counts: its particles coming and going say nothing about it.
void Block::OnBecameInvisible() {
  const auto* brick = GetComponent<platform::MeshRenderer>();
  if (hit_ && (!brick || !brick->isVisible())) BlockIsDestroyed = true;
}
