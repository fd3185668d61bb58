// A driver for the runner's tests: it steps the game one frame at a time and taps the corner ahead (where the
// main camera sees it) as the vehicle reaches the corner's middle, so the vehicle follows the road.
#pragma once

#include <cmath>
#include <optional>

#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_player.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"

namespace veer_test {

class Driver {
 public:
  Driver(platform::testing::Harness& h, VeerGameController& game) : h_(h), game_(game) {}

  // The middle of the next corner along the vehicle's heading, if one is laid.
  std::optional<platform::Vec3> NextCorner() const {
    platform::GameObject* vehicle = game_.CurrentVehicle();
    if (!vehicle) return std::nullopt;
    const platform::Vec3 at = vehicle->transform().position();
    const bool alongZ = game_.turnDirection < 45;
    std::optional<platform::Vec3> best;
    float nearest = 1e9f;
    for (const auto& go : h_.engine().activeScene().objects()) {
      if (go->name != "RoadTurn(Clone)" || !go->activeInHierarchy() || go->IsDestroyRequested()) continue;
      const platform::Vec3 c = go->transform().position();
      const float ahead = alongZ ? c.z - at.z : c.x - at.x;
      const float side = alongZ ? c.x - at.x : c.z - at.z;
      if (std::fabs(side) < 1 && ahead > kTapAhead && ahead < nearest) {
        nearest = ahead;
        best = c;
      }
    }
    return best;
  }

  // One frame; a tap on the corner when the vehicle is at its middle. True when it tapped.
  bool Frame() {
    platform::GameObject* vehicle = game_.CurrentVehicle();
    // The corner ahead is looked for again only when the heading changed (a turn, a continue) or none was
    // laid yet.
    if (!target_ || heading_ != game_.turnDirection) {
      target_ = NextCorner();
      heading_ = game_.turnDirection;
    }
    if (vehicle && vehicle->activeInHierarchy() && target_) {
      const platform::Vec3 at = vehicle->transform().position();
      const float ahead = heading_ < 45 ? target_->z - at.z : target_->x - at.x;
      // The turn goes in at the frame that takes the vehicle nearest the corner's middle.
      const auto* player = vehicle->GetComponent<GameVeer::VeerPlayer>();
      const float travel = player ? player->speed * h_.engine().time.deltaTime : 0;
      if (ahead < kEaseAhead + travel / 2) {
        platform::Vec2 point{640, 360};
        if (platform::Camera* camera = platform::Camera::main(h_.engine()))
          point = platform::Vec2(camera->WorldToScreenPoint(*target_));
        target_.reset();
        h_.PointerDown(point);
        h_.PointerUp(point);
        ++turns_;
        return true;
      }
    }
    h_.Step();
    return false;
  }

  // Drives until `corners` more turns are taken or `maxFrames` pass; the turns taken.
  int Through(int corners, int maxFrames = 3000) {
    const int goal = turns_ + corners;
    for (int i = 0; i < maxFrames && turns_ < goal; ++i) Frame();
    return turns_;
  }

  int turns() const { return turns_; }

 private:
  platform::testing::Harness& h_;
  VeerGameController& game_;
  // Units the vehicle runs on while its turn eases in.
  static constexpr float kEaseAhead = 0.15f;
  // Corners closer than this are being turned at already.
  static constexpr float kTapAhead = 0.35f;
  std::optional<platform::Vec3> target_;
  float heading_ = 0;
  int turns_ = 0;
};

}  // namespace veer_test
