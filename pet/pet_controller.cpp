// PetController: pointer handling, touches and multi-taps, big actions with their ad pacing, the
// entrance, the speech gate and the blend-shape sequence of the pet.
#include "pet/pet_controller.h"

#include <algorithm>

#include "pet/pet_links.h"
#include "pet/pet_touch_rules.h"
#include "pet/player_prefs_key.h"
#include "pet/repeat_state_machine.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"
#include "platform/ui/pointer.h"

namespace {

using platform::HashName;

constexpr float kRayLength = 800.0f;
// Seconds from the start of the entrance until the objects in objItem come back.
constexpr float kShowObjDelay = 5.5f;
constexpr int kEyeShape = 4;
// With one step each kBlendInterval, a shape goes from 0 to 100 in four steps: 30, 60, 90, 100.
constexpr float kBlendStep = 30.0f;
constexpr float kBlendInterval = 0.1f;
constexpr int kEntranceSound = 6;
constexpr const char* kStorePrefix = "market://details?id=";

// States are recognised by the hash of their tag, so these spellings must match the tags in the
// animator controller exactly.
constexpr int kTagBigAction = HashName("BigAction");
constexpr int kTagEnterGame = HashName("EnterGame");
constexpr int kTagIdle = HashName("Idle");
constexpr int kTagTalk = HashName("Talk");

// Touch types 1-8, in the order GetCurrentPartsType reports them.
constexpr int kPartStates[] = {HashName("touchHead"),    HashName("touchBelly"),   HashName("touchFeet1"),
                               HashName("touchFeet2"),   HashName("turnLeft"),     HashName("turnRight"),
                               HashName("turnFaceLeft"), HashName("turnFaceRight")};
constexpr int kActionStates[] = {HashName("action1"), HashName("action2"), HashName("action3"),
                                 HashName("action4"), HashName("action5"), HashName("action6"),
                                 HashName("action7"), HashName("action8")};

bool HasTag(const platform::AnimatorStateInfo& info, int tagHash) {
  return info.valid && info.tagHash == tagHash;
}

// Returns the position counted from 1, which leaves 0 for "none of these": "touchFeet1" is third
// in kPartStates and gives 3.
template <std::size_t N>
int IndexOfState(const platform::AnimatorStateInfo& info, const int (&names)[N]) {
  if (!info.valid) return 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (info.shortNameHash == names[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

int LayerMask(std::string_view layer) {
  return platform::Layers::GetMask({layer});
}

}  // namespace

// Engine hooks.

void PetController::Awake() {
  engine().screen.sleepTimeout = platform::ScreenInfo::kNeverSleep;
  playerAni = GetComponent<platform::Animator>();
  repeatSet = GetComponent<RepeatStateMachine>();
  PlayerAgent = GetComponent<platform::NavMeshAgent>();
  // Has to follow the lookup of repeatSet, through which it reaches the voice machine.
  SetVoiceBusy();
  // The pose to which EnterScreen returns the pet, so it must be taken before Start runs the first
  // entrance.
  startPosition = transform().localPosition();
  startRatate = transform().localRotation();
}

void PetController::Start() {
  if (playerAni) playerAni->SetEnabled(true);
  EnterScreen();
  // A marker set in the configuration is kept. If none is found either, floor taps still work,
  // only without the effect.
  if (!ClickParticle) {
    if (platform::GameObject* circle = engine().Find("ClickCircle")) {
      ClickParticle = circle->GetComponent<platform::ParticleSystem>();
    }
  }
}

void PetController::OnDisable() {
  if (playerAni) playerAni->SetEnabled(false);
}

void PetController::Update() {
  // While this is set, presses and releases are both dropped.
  if (isMove) return;
  platform::Engine& e = engine();
  const platform::PointerState pointer = platform::ReadPointer(platform::Input::Of(e));
  if ((pointer.down || pointer.up) && PlayerPrefsKey::IsMouseOverUI()) {
    // A press on the interface also disarms its release, so sliding from a button onto the pet is
    // not taken for a swipe.
    isCanClick = false;
    return;
  }
  if (PlayerPrefsKey::IsMouseOveUGUI()) return;
  // The press goes first: when both fall in one frame, it sets the start point and the flag that
  // the release depends on.
  if (pointer.down) HandlePress(pointer.position);
  if (pointer.up && isCanClick) HandleRelease(pointer.position);
}

// Pointer handling.

void PetController::HandlePress(platform::Vec2 pointer) {
  platform::Engine& e = engine();
  platform::Camera* camera = platform::Camera::main(e);
  if (!camera) return;
  // Armed before the layers are tested, because TapFloor clears the flag again.
  isCanClick = true;
  TouchBegin = pointer;
  const platform::Ray ray = camera->ScreenPointToRay(pointer);
  platform::RaycastHit hit;
  // One layer at a time, in this order: the first layer hit decides.
  if (platform::Physics::Raycast(e, ray, kRayLength, LayerMask("PlayerAni"), hit)) {
    const int type = pet_rules::PressTouchType(hit.gameObject()->name);
    if (type != 0) ClickPartsAni(type);
    // Returns for type 0 as well, so a part without a press touch still shields whatever lies
    // behind it.
    return;
  }
  if (platform::Physics::Raycast(e, ray, kRayLength, LayerMask("MoveLand"), hit)) {
    // Only the outdoor scene reacts to floor taps. In the other rooms the floor still ends the
    // search, and items behind it are not tapped.
    if (CurrentScene == SceneType::OutDoor) TapFloor(hit.point);
    return;
  }
  if (platform::Physics::Raycast(e, ray, kRayLength, LayerMask("Item"), hit)) {
    TapItem(*hit.gameObject());
    return;
  }
  if (platform::Physics::Raycast(e, ray, kRayLength, LayerMask("ItemGame"), hit)) {
    TapSmallGame(*hit.gameObject());
  }
}

void PetController::HandleRelease(platform::Vec2 pointer) {
  platform::Engine& e = engine();
  platform::Camera* camera = platform::Camera::main(e);
  if (!camera) return;
  platform::RaycastHit hit;
  // Only the end of the gesture has to lie on the pet. The part under the release gives the base
  // type, and the horizontal distance from TouchBegin decides whether it was a swipe.
  if (!platform::Physics::Raycast(e, camera->ScreenPointToRay(pointer), kRayLength, LayerMask("PlayerAni"),
                                  hit))
    return;
  const int base = pet_rules::SwipeBase(hit.gameObject()->name);
  const int type = pet_rules::SwipeTouchType(base, pointer.x - TouchBegin.x);
  if (type != 0) ClickPartsAni(type);
}

void PetController::TapFloor(const platform::Vec3& point) {
  // Stored before MoveComplete is raised, so a listener can read the target from it.
  ClickPoint = point;
  if (platform::ParticleSystem* marker = ClickParticle.get()) {
    // Raised 0.1 above the hit point, so the effect does not lie in the floor surface itself.
    marker->transform().SetPosition(point + platform::Vec3(0, 0.1f, 0));
    marker->Play();
  }
  // MoveComplete carries several kinds of code: -2 for a floor tap, -1 for the entrance, the
  // action number for a big action, and whatever number an idle clip passes to IdleAnimation.
  MoveComplete.Invoke(*this, -2);
  // The release of this same tap must not be read as a swipe.
  isCanClick = false;
}

void PetController::TapItem(platform::GameObject& item) {
  const std::string_view name = item.name;
  if (name == "ItemCar") {
    platform::Log::Info("--------------ItemCar-------------");
    // Goes through AnimalAniSet rather than ActionAnimation, so actions started from items obey
    // the same state checks and ad pacing as those from buttons.
    AnimalAniSet("7");
  } else if (name == "Box002") {
    platform::Log::Info("--------------Car-------------");
    // The ray may hit a child of the appliance, so the component is looked up through the parents.
    if (auto* anim = item.GetComponentInParent<PetItemAnim>()) anim->ToggleAnim();
  } else if (name == "Action3") {
    AnimalAniSet("3");
  } else if (name == "Socket") {
    if (auto* socket = item.GetComponentInParent<PetSocketAppliance>()) socket->ClickDiantai();
  } else if (name == "Radio") {
    if (auto* radio = item.GetComponentInParent<PetItemRadio>()) radio->ClickRadio();
  } else if (name == "Ball") {
    if (auto* animator = item.GetComponent<platform::Animator>()) animator->SetTrigger("Play");
  }
}

void PetController::TapSmallGame(platform::GameObject& sign) {
  if (sign.name != "SmallGame") return;
  auto* sprite = sign.GetComponent<platform::SpriteRenderer>();
  if (!sprite) return;
  // The order must match SmallGamePackages: a sign showing "left_001" is at index 1 and opens the
  // second package. The sprite shown at the moment of the tap decides.
  static constexpr std::string_view kSigns[] = {"left_000", "left_001", "left_002"};
  for (std::size_t i = 0; i < std::size(kSigns); ++i) {
    if (sprite->sprite.name == kSigns[i]) {
      engine().System<platform::Services>().urls().OpenURL(kStorePrefix + SmallGamePackages[i]);
      return;
    }
  }
}

// Touches and multi-taps.

void PetController::ClickPartsAni(int type) {
  const platform::AnimatorStateInfo state = CurrentState();
  if (HasTag(state, kTagBigAction) || HasTag(state, kTagEnterGame)) return;
  // Set before the trigger, so the type is already in place when the transition out of the trigger
  // picks a state.
  if (playerAni) playerAni->SetInteger("TouchType", type);
  SetVoiceBusy();
  ResetPlayerIdlePos();
  if (playerAni) playerAni->SetTrigger("EnterTouch");
  // A touch whose state still plays keeps its sound going.
  if (type != GetCurrentPartsType())
    PlayAudio(ClipAt(TouchActions, pet_rules::TouchSoundIndex(type), "TouchActions"), true);
  ParticleSet.Invoke(*this, 0);
  // Only types 1 and 2 have a multi-tap reaction.
  if (type == 1 || type == 2) {
    if (type != ClickType) {
      ClickType = type;
      ClickNumber = 0;
    }
    const float now = engine().time.time;
    // A BeforeTime of 0 means no tap yet. ClickNumber counts follow-up taps: an isolated tap gives
    // 0, the next one inside the window 1, the one after that 2.
    if (BeforeTime != 0 && now - BeforeTime <= pet_rules::kMultiTapWindow) {
      ++ClickNumber;
    } else {
      ClickNumber = 0;
    }
    // Each tap replaces the pending check, so the series is judged once, after its last tap, and
    // not once per tap.
    CancelInvoke("ClickMultDelay");
    Invoke("ClickMultDelay", pet_rules::kMultiTapDelay);
    BeforeTime = now;
  } else {
    // Any other touch calls off a reaction that is still waiting, which would otherwise cut into
    // this touch.
    CancelInvoke("ClickMultDelay");
  }
}

void PetController::ClickMultDelay() {
  if (ClickNumber < pet_rules::kMultiTapCount) return;
  // Cleared once used, so the same series cannot set off a second reaction.
  ClickNumber = 0;
  if (playerAni) {
    playerAni->SetTrigger("EnterMultType");
    playerAni->SetInteger("MultTouchType", ClickType);
  }
  SetVoiceBusy();
  // The type is used as the index without subtracting 1, so the clips sit at entries 1 and 2 and
  // the list needs at least three entries.
  PlayAudio(ClipAt(TouchMultAudios, ClickType, "TouchMultAudios"), true);
}

// Big actions.

void PetController::ClickAniButton(std::string name) {
  AnimalAniSet(std::move(name));
}

void PetController::AnimalAniSet(std::string name) {
  // A valid number lands in ActionNumber right here, even when the state check below then drops
  // the request.
  if (!pet_rules::ParseDecimal(name, ActionNumber)) {
    platform::Log::Warning("PlayerAniController: action '" + name + "' is not a decimal number");
    return;
  }
  // The entrance must play out, and a trigger set during a transition could fire later than it was
  // asked for.
  if (HasTag(CurrentState(), kTagEnterGame) || (playerAni && playerAni->IsInTransition(0))) return;
  int& shown = PlayerPrefsKey::GameSceneAdsShowNum;
  int& limit = PlayerPrefsKey::GameSceneAdsShowNumMax;
  // From this limit on actions play without ads, and neither counter moves any more.
  if (limit >= pet_rules::kAdLimitCeiling) {
    ActionAnimation();
    return;
  }
  // With a limit of 3 and a count of 0, three actions play freely and the fourth goes to
  // ShowActionAd.
  if (shown < limit) {
    ActionAnimation();
    ++shown;
    return;
  }
  ShowActionAd();
}

void PetController::ShowActionAd() {
  platform::Services& services = engine().System<platform::Services>();
  platform::AdService& ads = services.ads();
  // Tries an interstitial, then a video, then no ad at all. In the first two cases the action
  // waits until the ad is over.
  if (ads.IsInterstitialReady()) {
    // One subscription at a time, however many actions were asked for meanwhile.
    if (adsClosed_) ads.interstitialClosed().Remove(adsClosed_);
    // The action starts from AdsCall when the ad closes, not here, so it is not played behind the
    // ad.
    adsClosed_ = ads.interstitialClosed().Add(*this, [this] { AdsCall(); });
    ads.ShowInterstitial();
  } else if (PetLinks::isVideoAdReady2 && PetLinks::isVideoAdReady2()) {
    // The pet may be destroyed while the video runs, so the callback holds a Ref and checks it.
    // The result is ignored: the action follows however the video ended.
    services.videoAds().Show("video", [self = platform::Ref<PetController>(this)](platform::ShowResult) {
      if (PetController* pet = self.get()) pet->ActionAnimation();
    });
  } else {
    // Without an ad the limit stays and the count is not reset, so it remains at or above the
    // limit and the next action looks for an ad again.
    ActionAnimation();
    ++PlayerPrefsKey::GameSceneAdsShowNum;
    return;
  }
  int& limit = PlayerPrefsKey::GameSceneAdsShowNumMax;
  // The count restarts at 0 and is raised below for the action behind this ad. If the new limit is
  // 5, four free actions follow before the next ad.
  PlayerPrefsKey::GameSceneAdsShowNum = 0;
  limit = pet_rules::NextAdLimit(limit);
  ++PlayerPrefsKey::GameSceneAdsShowNum;
}

void PetController::AdsCall() {
  platform::AdService& ads = engine().System<platform::Services>().ads();
  // Unsubscribes first, so an interstitial that closes later for another reason does not start an
  // action.
  if (adsClosed_) ads.interstitialClosed().Remove(adsClosed_);
  adsClosed_ = {};
  // Asks for the next interstitial now, to give it time to load before the limit is reached again.
  ads.RequestInterstitial();
  ActionAnimation();
}

void PetController::ActionAnimation() {
  SetVoiceBusy();
  // Reads ActionNumber only when it runs. After an ad it therefore plays the latest action asked
  // for, which may differ from the one that brought up the ad.
  if (auto* walk = dynamic_cast<PetWalk*>(playerMove.get()); walk && walk->IsMoving()) walk->Stop();
  // Walking and the agent are stopped before the pet is put on its spot, so that neither moves it
  // away again during the action.
  if (platform::NavMeshAgent* agent = PlayerAgent.get()) {
    agent->angularSpeed = 0;
    agent->SetEnabled(false);
  }
  ResetPlayerIdlePos();
  // Action 4 belongs to the socket appliance: the pet gets no trigger, no clip and no MoveComplete
  // from here.
  if (ActionNumber == 4) {
    if (auto* socket = engine().FindObjectOfType<PetSocketAppliance>()) socket->ClickDiantai();
    return;
  }
  if (playerAni) {
    playerAni->SetTrigger("EnterAction");
    playerAni->SetInteger("ActionType", ActionNumber);
  }
  // Actions count from 1 and the list from 0, so action 3 plays entry 2. Action 0 would ask for
  // entry -1, which ClipAt turns into a warning and silence.
  PlayAudio(ClipAt(BigActions, ActionNumber - 1, "BigActions"), true);
  MoveComplete.Invoke(*this, ActionNumber);
  ParticleSet.Invoke(*this, 0);
}

// Entrance.

void PetController::EnterScreen() {
  MoveComplete.Invoke(*this, -1);
  transform().SetLocalPosition(startPosition);
  transform().SetLocalRotation(startRatate);
  if (playerAni) playerAni->SetTrigger("EnterGame");
  if (platform::Camera* camera = platform::Camera::main(engine())) {
    if (auto* cameraAni = camera->GetComponent<platform::Animator>()) cameraAni->SetTrigger("Prologue");
  }
  // Hidden for the length of the entrance; ShowObj brings them back.
  for (const platform::Ref<platform::GameObject>& item : objItem) {
    if (item) item->SetActive(false);
  }
  Invoke("ShowObj", kShowObjDelay);
  // This hook may be unset, and calling an empty one would fail.
  if (PetLinks::resetCameraAnim) PetLinks::resetCameraAnim();
  EntranceMove.Invoke(*this, 0);
  ParticleSet.Invoke(*this, 0);
  // The kitchen entrance has no sound of its own; the clip already set in the source is left
  // alone.
  if (CurrentScene != SceneType::KitchenRoom)
    PlayAudio(ClipAt(TouchActions, kEntranceSound, "TouchActions"), true);
  SetVoiceBusy();
}

void PetController::ShowObj() {
  for (const platform::Ref<platform::GameObject>& item : objItem) {
    if (item) item->SetActive(true);
  }
}

void PetController::ResetPlayerIdlePos() {
  // Without a PlayerPos the pet simply stays where it is.
  if (platform::Transform* spot = PlayerPos.get()) {
    transform().SetPosition(spot->position());
    transform().SetLocalRotation(spot->localRotation());
  }
}

// Sound.

void PetController::PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, bool Repeat) {
  platform::AudioSource* source = AudioSet.get();
  if (!clip || !source) return;
  // With Repeat false, a clip that is already playing runs on; with true, it starts again from the
  // beginning. A different clip replaces the current one either way.
  if (!Repeat && source->isPlaying() && source->clip == clip) return;
  source->Stop();
  source->clip = clip;
  source->Play();
}

// The last argument has no effect; the result is that of the overload with two arguments.
void PetController::PlayAudio(const std::shared_ptr<platform::AudioClip>& clip, bool Repeat, bool aaaa) {
  (void)aaaa;
  PlayAudio(clip, Repeat);
}

std::shared_ptr<platform::AudioClip> PetController::ClipAt(
    const std::vector<std::shared_ptr<platform::AudioClip>>& clips, int index, const char* listName) const {
  // A negative index counts as a missing entry, which lets callers subtract 1 without checking
  // first.
  if (index >= 0 && static_cast<std::size_t>(index) < clips.size())
    return clips[static_cast<std::size_t>(index)];
  platform::Log::Warning("PlayerAniController: " + std::string(listName) + " has no entry " +
                         std::to_string(index) + " (" + gameObject().name + ")");
  return nullptr;
}

// Speech gate.

bool PetController::IsCanSpeak() {
  // The pet's own sounds and the radio rule out speech before the animator is asked. After that
  // only states tagged Idle or Talk allow it, so without an animator the answer is false.
  if (platform::AudioSource* source = AudioSet.get(); source && source->isPlaying()) return false;
  if (isRadioPlaying) return false;
  const platform::AnimatorStateInfo state = CurrentState();
  return HasTag(state, kTagIdle) || HasTag(state, kTagTalk);
}

void PetController::SetSpeakState(bool IsTalk) {
  if (playerAni) playerAni->SetBool("Speak", IsTalk);
  // Raised only when speech begins; ending it leaves the particles as they are.
  if (IsTalk) ParticleSet.Invoke(*this, 0);
}

void PetController::SetListenState(bool IsListen) {
  if (playerAni) playerAni->SetBool("Listen", IsListen);
  if (IsListen) ParticleSet.Invoke(*this, 0);
}

int PetController::GetCurrentPartsType() {
  // Gives 1 to 8, or 0 outside the touch states. ClickPartsAni compares this with the new touch to
  // decide whether the sound restarts.
  return IndexOfState(CurrentState(), kPartStates);
}

int PetController::GetCurrentAniType() {
  return IndexOfState(CurrentState(), kActionStates);
}

platform::AnimatorStateInfo PetController::CurrentState() const {
  return playerAni ? playerAni->GetCurrentAnimatorStateInfo(0) : platform::AnimatorStateInfo{};
}

void PetController::SetVoiceBusy() {
  if (RepeatStateMachine* voice = repeatSet.get()) voice->SetCurrentState(RepeatStates::PlayAction);
}

// Animation events.

void PetController::IdleAnimation(int type) {
  // Passes the clip's number on unchanged, so it shares its range with the other MoveComplete
  // codes.
  MoveComplete.Invoke(*this, type);
}

void PetController::EnterSleep(int index) {
  platform::SkinnedMeshRenderer* face = BlendShapes.get();
  // Weight 100 is the fully closed shape and 0 the open one. A negative index from the clip is
  // ignored.
  if (index >= 0 && face) StartBlendShapeSequence(*face, index, 100);
}

void PetController::ExitSleep(int index) {
  platform::SkinnedMeshRenderer* face = BlendShapes.get();
  if (index >= 0 && face) StartBlendShapeSequence(*face, index, 0);
}

void PetController::StartBlendShapeSequence(platform::SkinnedMeshRenderer& face, int index, float target) {
  // The newest request wins, even one for where the shape already is: a closing sequence left running would
  // shut the eyes that an opening request found still open.
  StopCoroutine(blendSequence_);
  // The old handle is dropped even when no new sequence starts, so it never refers to a stopped
  // one.
  blendSequence_ = {};
  if (face.GetBlendShapeWeight(index) != target)
    blendSequence_ = StartCoroutine(BlendShapeSequence(index, target));
}

void PetController::EyeClose() {
  platform::SkinnedMeshRenderer* face = BlendShapes.get();
  // Jumps to the full weight at once, with no blend steps.
  if (face && face->GetBlendShapeWeight(kEyeShape) != 100) face->SetBlendShapeWeight(kEyeShape, 100);
}

void PetController::EyeOpen() {}

platform::Coroutine PetController::BlendShapeSequence(int index, float target) {
  co_await platform::NextFrame{};
  platform::SkinnedMeshRenderer* face = BlendShapes.get();
  // A shape the mesh does not have would never reach the target.
  if (!face || index >= face->blendShapeCount()) co_return;
  float value = face->GetBlendShapeWeight(index);
  // The renderer is fetched again after each wait, because it can be destroyed while the coroutine
  // is suspended.
  while ((face = BlendShapes.get()) && face->GetBlendShapeWeight(index) != target) {
    co_await platform::WaitForSeconds{kBlendInterval};
    if (!(face = BlendShapes.get())) co_return;
    // Closing from 0 gives 30, 60, 90, 100; opening from 100 gives 70, 40, 10, 0. The clamp lands
    // exactly on the target, which the loop's test for equality needs in order to end.
    value = target >= 100 ? std::min(value + kBlendStep, target) : std::max(value - kBlendStep, 0.0f);
    face->SetBlendShapeWeight(index, value);
  }
}

// Makes these methods reachable by name. The two passed to Invoke, ClickMultDelay and ShowObj,
// must stay listed under the same spelling.
const platform::OperationTable* PetController::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(PetController, ClickAniButton),  PLATFORM_OP(PetController, AnimalAniSet),
      PLATFORM_OP(PetController, EnterScreen),     PLATFORM_OP(PetController, ResetPlayerIdlePos),
      PLATFORM_OP(PetController, IdleAnimation),   PLATFORM_OP(PetController, EnterSleep),
      PLATFORM_OP(PetController, ExitSleep),       PLATFORM_OP(PetController, EyeClose),
      PLATFORM_OP(PetController, EyeOpen),         PLATFORM_OP(PetController, ClickMultDelay),
      PLATFORM_OP(PetController, ShowObj),         PLATFORM_OP(PetController, ClickPartsAni),
      PLATFORM_OP(PetController, ActionAnimation), PLATFORM_OP(PetController, AdsCall),
  };
  return &table;
}
