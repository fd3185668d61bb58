// The radio and its clock.
#include "props/item_radio.h"

#include <fmt/format.h>

#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/wall_clock.h"
#include "platform/render/text_mesh.h"

// Runs a clock display and a music switch that share nothing but the object. The clock text is
// rewritten once a second from the local time. Each tap flips isOn_, and the music, the button
// object, the pet's isRadioPlaying flag and its voice state follow it.
ItemRadio::ClockText ItemRadio::FormatClock(int hour, int minute) {
  ClockText text{};
  // The limit of 6 keeps the seventh byte for the terminator: 9 and 5 give "09  05", which fills
  // all six, and longer output is cut.
  const auto end = fmt::format_to_n(text.data(), text.size() - 1, "{:02}  {:02}", hour, minute);
  *end.out = '\0';
  return text;
}

void ItemRadio::Start() {
  // The repeat first fires after a second, so the clock is filled in here at once.
  UpdataTime();
  InvokeRepeating("UpdataTime", 1, 1);
}

void ItemRadio::UpdataTime() {
  platform::TextMesh* mesh = timeMesh.get();
  if (!mesh) return;
  const platform::LocalDateTime now = platform::WallClock::Now();
  mesh->text = FormatClock(now.hour, now.minute).data();
}

void ItemRadio::ClickRadio() {
  PetController* pet = PlayerControl.get();
  RepeatStateMachine* voice = pet ? pet->repeatSet.get() : nullptr;
  if (isOn_) {
    isOn_ = false;
    if (platform::GameObject* button = RadioButton.get()) button->SetActive(false);
    if (platform::AudioSource* speaker = AudioSet.get()) speaker->Stop();
    if (pet) pet->isRadioPlaying = false;
    if (voice) voice->SetCurrentState(RepeatStates::Idle);
    return;
  }
  isOn_ = true;
  if (platform::GameObject* button = RadioButton.get()) button->SetActive(true);
  if (platform::Animator* animator = RadioAnim.get()) animator->SetTrigger("Play");
  if (pet) {
    pet->isRadioPlaying = true;
    if (platform::AudioSource* petVoice = pet->AudioSet.get()) petVoice->Stop();
  }
  if (voice) voice->SetCurrentState(RepeatStates::Stop);
  platform::AudioSource* speaker = AudioSet.get();
  // With no speaker or no clips the radio still counts as on, so the next tap takes the off branch
  // and frees the pet's voice.
  if (!speaker || Clips.empty()) return;
  speaker->clip = Clips[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(Clips.size())))];
  speaker->Play();
}

const platform::OperationTable* ItemRadio::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(ItemRadio, ClickRadio),
      PLATFORM_OP(ItemRadio, UpdataTime),
  };
  return &table;
}
