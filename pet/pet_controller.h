// PetController: the pet in every room scene. Turns presses and releases into touches, swipes,
// multi-tap reactions, floor taps and item taps; plays big actions with their ad pacing; runs the entrance;
// owns the pet's voice and animator, and tells the voice machine when the pet may speak.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/callback_list.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class NavMeshAgent;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace platform

class RepeatStateMachine;

class PetController : public platform::Behaviour {
 public:
  enum class PlayerType { Pompom = 0 };
  enum class SceneType { OutDoor = 0, KitchenRoom = 1, LivingRoom = 2, BedRoom = 3 };
  // Raised with the controller as sender and an action code.
  using EventHandler = platform::CallbackList<platform::Object&, int>;

  // Configuration.
  PlayerType CurrentPlayerType = PlayerType::Pompom;
  SceneType CurrentScene = SceneType::OutDoor;
  std::vector<std::shared_ptr<platform::AudioClip>> BigActions;
  std::vector<std::shared_ptr<platform::AudioClip>> TouchActions;
  std::vector<std::shared_ptr<platform::AudioClip>> TouchMultAudios;
  platform::Ref<platform::AudioSource> AudioSet;
  platform::Ref<platform::SkinnedMeshRenderer> BlendShapes;
  platform::Ref<platform::Transform> PlayerPos;
  platform::Ref<platform::ParticleSystem> ClickParticle;
  // The walking component; a behaviour that implements PetWalk.
  platform::Ref<platform::Behaviour> playerMove;
  std::vector<platform::Ref<platform::GameObject>> objItem;
  // The package identifiers behind the "SmallGame" signs showing "left_000", "left_001" and "left_002".
  std::array<std::string, 3> SmallGamePackages;

  // State.
  platform::Vec3 startPosition{0, 0, 0};
  platform::Quat startRatate{1, 0, 0, 0};
  platform::Ref<platform::Animator> playerAni;
  platform::Ref<RepeatStateMachine> repeatSet;
  platform::Ref<platform::NavMeshAgent> PlayerAgent;
  platform::Vec2 TouchBegin{0, 0};
  bool isCanClick = true;
  bool isMove = false;
  bool IsDrag = false;
  platform::Vec3 ClickPoint{0, 0, 0};
  int ClickType = 0;
  int ClickNumber = 0;
  float BeforeTime = 0;
  bool isRadioPlaying = false;
  int ActionNumber = 1;
  EventHandler MoveComplete;
  EventHandler EntranceMove;
  EventHandler ParticleSet;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  const platform::OperationTable* Operations() const override;

  // Called by other subsystems. `name` is the action number in decimal digits.
  void ClickAniButton(std::string name);
  void AnimalAniSet(std::string name);
  void EnterScreen();
  void ResetPlayerIdlePos();
  void PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, bool Repeat);
  void PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, bool Repeat, bool aaaa);
  bool IsCanSpeak();
  void SetSpeakState(bool IsTalk);
  void SetListenState(bool IsListen);
  int GetCurrentPartsType();
  int GetCurrentAniType();

  // Animation events of the pet's clips.
  void IdleAnimation(int type);
  void EnterSleep(int index);
  void ExitSleep(int index);
  void EyeClose();
  void EyeOpen();

  // Scheduled by name.
  void ClickMultDelay();
  void ShowObj();

  // A touch of type 1-8 (see the touch table); ignored during a big action and the entrance.
  void ClickPartsAni(int type);
  // Plays big action `ActionNumber` (after the ad pacing of AnimalAniSet).
  void ActionAnimation();
  // The interstitial shown before an action has closed.
  void AdsCall();

 private:
  void HandlePress(platform::Vec2 pointer);
  void HandleRelease(platform::Vec2 pointer);
  void TapFloor(const platform::Vec3& point);
  void TapItem(platform::GameObject& item);
  void TapSmallGame(platform::GameObject& sign);
  void ShowActionAd();
  // The animator's current base-layer state; empty (matching no name or tag) without an animator.
  platform::AnimatorStateInfo CurrentState() const;
  void SetVoiceBusy();
  // Entry `index` of `clips`, or nullptr (with a warning) when the list is too short.
  std::shared_ptr<platform::AudioClip> ClipAt(const std::vector<std::shared_ptr<platform::AudioClip>>& clips,
                                              int index, const char* listName) const;
  platform::Coroutine BlendShapeSequence(int index, float target);
  void StartBlendShapeSequence(platform::SkinnedMeshRenderer& face, int index, float target);

  platform::CallbackHandle adsClosed_;
  platform::CoroutineHandle blendSequence_;
};
