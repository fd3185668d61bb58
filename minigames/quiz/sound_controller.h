// GameMath::SoundController: the quiz's clips and its mute switch, which persists in "sound" and sets the
// engine's listener volume.
#pragma once

#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace platform {
class AudioClip;
class AudioSource;
class Text;
}  // namespace platform

namespace GameMath {

class SoundController : public platform::Behaviour {
 public:
  // The scene's one sound controller, once it has started.
  static platform::Ref<SoundController> sound;

  std::shared_ptr<platform::AudioClip> wrong, levelUp, bestScore, gameover;
  // The mute button's icon text and the glyphs it shows.
  platform::Ref<platform::Text> soundIcon;
  std::string mutedGlyph = "\uF026";
  std::string soundOnGlyph;

  void Awake() override;
  void Start() override;
  const platform::OperationTable* Operations() const override;

  void switchSound();
  // Plays `clip` once at volume 1.
  void Play(const std::shared_ptr<platform::AudioClip>& clip);

 private:
  void ApplyVolume();

  platform::Ref<platform::AudioSource> audio_;
};

}  // namespace GameMath
