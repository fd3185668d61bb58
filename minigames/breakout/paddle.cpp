// The brick breaker's paddle.
#include "minigames/breakout/paddle.h"

#include "minigames/breakout/breakout_rules.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

// Moves the paddle each frame from the pointer's ray on the paddle's own height, then adds the key
// movement. The launching tap moves nothing until it is released.
void Paddle::Update() {
  const platform::Input& input = platform::Input::Of(engine());
  platform::Vec3 p = transform().position();
  if (input.GetMouseButton(0) && !isFirstTap) {
    if (platform::Camera* camera = platform::Camera::main(engine())) {
      const platform::Ray ray = camera->ScreenPointToRay(input.mousePosition());
      if (auto hit = breakout_rules::HitHorizontalPlane(ray.origin, ray.direction, p.y)) p.x = hit->x;
    }
  }
  p.x += input.GetAxisRaw("Horizontal") * KeySpeed * engine().time.deltaTime;
  // Clamped after both inputs, so neither can pass the edge: 19 + 1.8 = 20.8 becomes 19.25.
  p.x = breakout_rules::ClampPaddleX(p.x, freedom);
  transform().SetPosition(p);
  if (input.GetMouseButtonUp(0) && isFirstTap) isFirstTap = false;
}
