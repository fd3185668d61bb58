// The runner's small scene behaviours: a fixed world rotation, timed and distance removal (back into the
// path's pool when the object came from it), the platform's start line, panel scene switches, the tap
// surface that turns the vehicle, and the lane games' shared sound and decoration pieces under this game's
// names.
#pragma once

#include <string>

#include "minigames/shared/decorations.h"
#include "minigames/shared/game_sounds.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"
#include "platform/ui/pointer.h"

namespace GameVeer {

class VeerPlaySound final : public minigames_shared::PlaySound {};
class VeerToggleSound final : public minigames_shared::ToggleSound {};
class VeerRandomizeTransform final : public minigames_shared::RandomizeTransform {};

// Keeps the world rotation its object had when it started (a label above a turning vehicle stays upright).
class VeerLockRotation final : public platform::Behaviour {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  platform::Quat rotation_{1, 0, 0, 0};
};

// Takes its object away after `removeAfter` seconds of game time.
class VeerRemoveAfterTime final : public platform::Behaviour {
 public:
  float removeAfter = 1;
  void OnEnable() override;
  void Update() override;

 private:
  float configured_ = -1;
};

// Takes its object away once its x is `distance` units behind the camera's.
class VeerRemoveAfterDistance final : public platform::Behaviour {
 public:
  float distance = 10;
  void Start() override;
  void Update() override;

 private:
  platform::Ref<platform::GameObject> camera_;
};

// The start line of the start screen for the platform the game runs on.
class VeerTextByPlatform final : public platform::Behaviour {
 public:
  std::string mobileText = "TAP TO START";
  std::string computerText = "CLICK TO START";
  // Kept for a console build; not shown.
  std::string consoleText = "PRESS 'A' TO START";
  void Start() override;
};

// Panel buttons that open a web address or switch scenes.
class VeerLoadLevel final : public platform::Behaviour {
 public:
  const platform::OperationTable* Operations() const override;
  void LoadURL(std::string urlName);
  void LoadLevel(std::string levelName);
  void RestartLevel();
};

// The surface over the road that the player taps: a press on it (mouse or touch), or Space, sends
// `functionName` to `target`.
class VeerTapSurface final : public platform::Behaviour, public platform::UiPointerHandler {
 public:
  platform::Ref<platform::GameObject> target;
  std::string functionName = "TurnPlayer";
  std::string key = "space";

  void Update() override;
  platform::UiFamily pointerFamily() const override { return platform::UiFamily::Toolkit; }
  void OnUiPress(bool pressed, platform::Vec2 screenPos) override;

 private:
  void Tap();
};

}  // namespace GameVeer
