// ItemRadio: the radio with its live clock. A tap on it switches a random piece of music on or off; while
// the music plays the pet neither listens nor repeats.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "pet/pet_links.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class TextMesh;
}  // namespace platform

class PetController;

class ItemRadio : public platform::Behaviour, public PetItemRadio {
 public:
  platform::Ref<PetController> PlayerControl;
  platform::Ref<platform::GameObject> RadioButton;
  platform::Ref<platform::Animator> RadioAnim;
  platform::Ref<platform::AudioSource> AudioSet;
  platform::Ref<platform::TextMesh> timeMesh;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;

  // "HH  MM" and its terminator.
  using ClockText = std::array<char, 7>;
  static ClockText FormatClock(int hour, int minute);

  void Start() override;
  const platform::OperationTable* Operations() const override;

  void ClickRadio() override;
  void UpdataTime();
  bool isOn() const { return isOn_; }

 private:
  bool isOn_ = false;
};
