// Posing the pet's parts and its lip flap.
#include "pet/look/pet_poser.h"

#include <algorithm>
#include <cmath>

#include "pet/look/pet_motion.h"
#include "pet/pet_needs.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace scenes {
namespace {

// The mouth follows a window of a frame's length, so each frame shows the sound heard in it.
constexpr float kLevelWindowSeconds = 1.0f / 30.0f;
// Speech at an RMS of about 0.15 opens the mouth fully; below the floor it stays shut.
constexpr float kLevelFloor = 0.01f, kLevelGain = 7.0f;
// It opens at once and closes over about a tenth of a second, as lips do.
constexpr float kCloseRate = 10.0f;
// A shut eye and a closed mouth keep a sliver of their size.
constexpr float kShutEye = 0.1f, kClosedMouth = 0.25f;

}  // namespace

float VoiceLevel(const platform::AudioClip& clip, int atSample, int window) {
  const std::span<const float> data = clip.data();
  const int channels = std::max(1, clip.channels());
  const int end = std::clamp(atSample, 0, clip.samples());
  const int begin = std::max(0, end - std::max(1, window));
  if (end <= begin) return 0;
  double sum = 0;
  for (std::size_t i = static_cast<std::size_t>(begin) * channels;
       i < static_cast<std::size_t>(end) * channels; ++i) {
    sum += static_cast<double>(data[i]) * data[i];
  }
  return static_cast<float>(std::sqrt(sum / (static_cast<double>(end - begin) * channels)));
}

void PetPoser::Start() {
  if (platform::Transform* h = head.get()) headRest_ = h->localEulerAngles();
  if (platform::Transform* e = eyeLeft.get()) eyeScale_ = e->localScale();
  if (platform::Transform* m = mouth.get()) mouthScale_ = m->localScale();
  if (platform::Transform* e = earLeft.get()) earLeftEuler_ = e->localEulerAngles();
  if (platform::Transform* e = earRight.get()) earRightEuler_ = e->localEulerAngles();
}

void PetPoser::SpeakMouth(float deltaTime) {
  float level = 0;
  const platform::AudioSource* source = voice.get();
  if (source && source->isPlaying() && source->clip) {
    const platform::AudioClip& clip = *source->clip;
    const int window = static_cast<int>(static_cast<float>(clip.frequency()) * kLevelWindowSeconds *
                                        std::max(0.1f, source->pitch));
    level = VoiceLevel(clip, source->timeSamples(), window);
  }
  const float target = std::clamp((level - kLevelFloor) * kLevelGain, 0.0f, 1.0f);
  voiceOpen_ = target >= voiceOpen_ ? target : std::max(target, voiceOpen_ - kCloseRate * deltaTime);
}

void PetPoser::LateUpdate() {
  platform::Engine& e = engine();
  SpeakMouth(e.time.deltaTime);
  PetMotion m;
  int state = 0;
  if (const platform::Animator* a = animator.get(); a && a->controller() && a->isActiveAndEnabled()) {
    const platform::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    if (info.valid) {
      state = info.shortNameHash;
      m = EvaluatePetMotion(state, info.normalizedTime, e.time.unscaledTime);
    }
  }
  if (const PetNeeds* n = needs.get()) ApplyNeeds(m, state, n->Look(), e.time.unscaledTime);
  if (platform::Transform* t = look.get()) {
    t->SetLocalPosition(m.offset);
    t->SetLocalEulerAngles(m.euler);
    t->SetLocalScale(m.scale);
  }
  if (platform::Transform* t = head.get()) t->SetLocalEulerAngles(headRest_ + m.head);
  if (platform::Transform* t = earLeft.get())
    t->SetLocalEulerAngles(earLeftEuler_ + platform::Vec3(0, 0, m.ears));
  if (platform::Transform* t = earRight.get())
    t->SetLocalEulerAngles(earRightEuler_ - platform::Vec3(0, 0, m.ears));

  platform::SkinnedMeshRenderer* f = face.get();
  float shut = m.eyesShut;
  if (f && f->blendShapeCount() > kEyeShape)
    shut = std::max(shut, f->GetBlendShapeWeight(kEyeShape) / 100.0f);
  const float eyeY = eyeScale_.y * (kShutEye + (1 - kShutEye) * (1 - std::clamp(shut, 0.0f, 1.0f)));
  for (platform::Transform* t : {eyeLeft.get(), eyeRight.get()}) {
    if (t) t->SetLocalScale(platform::Vec3(eyeScale_.x, eyeY, eyeScale_.z));
  }

  // The voice writes the face's "MouthOpen" blend shape, and the mouth opens by that shape's weight.
  float open = std::max(voiceOpen_, m.mouth);
  if (f && f->blendShapeCount() > kMouthShape) {
    f->SetBlendShapeWeight(kMouthShape, open * 100);
    open = f->GetBlendShapeWeight(kMouthShape) / 100.0f;
  }
  if (platform::Transform* t = mouth.get()) {
    // Built open; closed it keeps a line of its height and most of its width.
    t->SetLocalScale(platform::Vec3(mouthScale_.x * (0.8f + 0.2f * open),
                                    mouthScale_.y * (kClosedMouth + (1 - kClosedMouth) * open),
                                    mouthScale_.z));
  }
}

}  // namespace scenes
