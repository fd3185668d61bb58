// The lane hopper's small scene behaviours: timed and distance removal, button selection, the platform
// marker, clickable 3D buttons, colour cycling, and the shared sound and decoration pieces under this game's
// names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/shared/decorations.h"
#include "minigames/shared/game_sounds.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/color.h"

namespace platform {
class AudioClip;
}

namespace GameHop {

class HopPlaySound final : public minigames_shared::PlaySound {};
class HopToggleSound final : public minigames_shared::ToggleSound {};
class HopRandomizeColor final : public minigames_shared::RandomizeColor {};
class HopRandomizeTransform final : public minigames_shared::RandomizeTransform {};

// Removes its object after `removeAfter` seconds of game time: back to its pool when it came from one (and
// laid again, it counts from the start), else destroyed.
class HopRemoveAfter final : public platform::Behaviour {
 public:
  float removeAfter = 1;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool started_ = false;
  float removeAfterAtStart_ = 0;
};

// Removes its object once it is `distance` units behind the camera (lanes and items left behind): back to its
// pool when it came from one, else destroyed.
class HopRemoveAfterDistance final : public platform::Behaviour {
 public:
  float distance = 20;
  void Start() override;
  void Update() override;

 private:
  platform::Ref<platform::GameObject> camera_;
};

// Makes its button the selected UI element when enabled, for key and pad navigation.
class HopSelectButton final : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> selectedButton;
  void OnEnable() override;
};

// A marker: this object is a platform the player can stand on.
class HopPlatform final : public platform::Behaviour {};

// A 3D button: while the primary mouse button is held over its collider, it clicks and sends its message,
// every frame.
class HopButtonFunction final : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> functionTarget;
  std::string functionName;
  std::string functionParameter;
  std::shared_ptr<platform::AudioClip> soundClick;
  platform::Ref<platform::GameObject> soundSource;
  void Update() override;
};

// Cycles the colour of its text mesh and sprite (or its renderer) through a list.
class HopAnimateColors final : public platform::Behaviour {
 public:
  std::vector<platform::Color> colorList;
  int colorIndex = 0;
  float changeTime = 1;
  float changeTimeCount = 0;
  float changeSpeed = 1;
  bool isPaused = false;
  bool isLooping = true;
  void Start() override;
  void Update() override;
};

}  // namespace GameHop
