// PetPoser: moves the pet's look (never its colliders or its root, which the controller, dragging and
// walking own) from the animator's current state and how the pet feels, blinks and squints its eyes, and
// opens its mouth with the level of the voice the player hears while the pet speaks.
#pragma once

#include <span>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class SkinnedMeshRenderer;
class Transform;
}  // namespace platform

class PetNeeds;

namespace scenes {

// The loudness (RMS, 0..1) of `clip` over the `window` samples that end at `atSample` (per channel).
float VoiceLevel(const platform::AudioClip& clip, int atSample, int window);

class PetPoser : public platform::Behaviour {
 public:
  // Blend shapes of the face: "MouthOpen" opens the mouth, "EyesClosed" shuts the eyes.
  static constexpr int kMouthShape = 1;
  static constexpr int kEyeShape = 4;

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::AudioSource> voice;
  platform::Ref<platform::SkinnedMeshRenderer> face;
  // The whole look (about the feet), the head's look (about its centre), and the moving face parts.
  platform::Ref<platform::Transform> look;
  platform::Ref<platform::Transform> head;
  platform::Ref<platform::Transform> earLeft;
  platform::Ref<platform::Transform> earRight;
  platform::Ref<platform::Transform> eyeLeft;
  platform::Ref<platform::Transform> eyeRight;
  platform::Ref<platform::Transform> mouth;
  // How strong, asleep or busy eating the pet is; may be empty.
  platform::Ref<PetNeeds> needs;

  void Start() override;
  void LateUpdate() override;

 private:
  void SpeakMouth(float deltaTime);

  // Rest poses of the parts, taken at Start.
  platform::Vec3 headRest_{0, 0, 0}, eyeScale_{1, 1, 1}, mouthScale_{1, 1, 1};
  platform::Vec3 earLeftEuler_{0, 0, 0}, earRightEuler_{0, 0, 0};
  float voiceOpen_ = 0;
};

}  // namespace scenes
