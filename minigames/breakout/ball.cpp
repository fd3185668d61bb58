// The brick breaker's ball.
#include "minigames/breakout/ball.h"

#include <cmath>
#include <optional>

#include "minigames/breakout/breakout_rules.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

void Ball::Awake() {
  body_ = GetComponent<platform::Rigidbody>();
}

// Without a body nothing happens and the ball stays unlaunched, so Update keeps ignoring it.
void Ball::Launch() {
  platform::Rigidbody* body = body_.get();
  if (!body) return;
  const platform::Vec3 position = transform().position();
  // Stays empty when there is no main camera or the ray misses the ball's plane; the random values
  // then matter.
  std::optional<platform::Vec3> target;
  if (platform::Camera* camera = platform::Camera::main(engine())) {
    const platform::Ray ray = camera->ScreenPointToRay(platform::Input::Of(engine()).mousePosition());
    target = breakout_rules::HitHorizontalPlane(ray.origin, ray.direction, position.y);
  }
  const float randomX = platform::Random::Range(-1.0f, 1.0f);
  // Never negative, so the random direction cannot point towards negative z.
  const float randomZ = platform::Random::Range(0.0f, 1.0f);
  body->SetVelocity(breakout_rules::LaunchVelocity(position, target, MinimumSpeed, randomX, randomZ));
  hasBeenLaunched_ = true;
}

void Ball::Update() {
  if (!hasBeenLaunched_) return;
  const platform::Vec3 p = transform().position();
  // Tested before steering, and on each axis separately: x = 41 is lost, x = 39 with z = 39 is
  // not.
  if (std::fabs(p.x) > EscapeDistance || std::fabs(p.z) > EscapeDistance) {
    engine().Destroy(gameObject());
    return;
  }
  // Repeated every frame because collisions can change the speed and direction at any step.
  if (platform::Rigidbody* body = body_.get()) {
    body->SetVelocity(
        breakout_rules::SteerVelocity(body->velocity(), MinimumSpeed, MaximumSpeed, MinimumVerticalMovement));
  }
}

void Ball::OnTriggerEnter(platform::Collider& other) {
  // Matched by object name, so renaming that trigger would let balls pass it.
  if (other.gameObject().name == "Bottom") engine().Destroy(gameObject());
}
