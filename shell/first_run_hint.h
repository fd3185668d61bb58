// FirstRunHint: on a player's first visit to the house, a short line tells them what to do ("Touch the pet
// — talk to it!"). It goes away at the first touch of the pet, and the store remembers that, so it is only
// ever shown until then.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class Animator;
class GameObject;
class Scene;
}  // namespace platform

namespace shell {

class FirstRunHint final : public platform::Behaviour {
 public:
  static constexpr const char* kText = "Touch the pet \u2014 talk to it!";
  // Set to 1 once the pet has been touched.
  static constexpr const char* kShownKey = "TouchHintDone";

  // Adds the hint under the toolkit root `uiRoot`, watching the pet's animator for its first touch.
  static FirstRunHint& Add(platform::Scene& scene, platform::GameObject& uiRoot, platform::Animator& pet);

  // Configuration.
  platform::Ref<platform::Animator> pet;

  void Start() override;
  void Update() override;

 private:
  void Dismiss();
};

}  // namespace shell
