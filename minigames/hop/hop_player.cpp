// Hops on the grid, the queue of one request, scoring on new ground, and the touch-rule entry points.
#include "minigames/hop/hop_player.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "minigames/shared/tagged_call.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "platform/math/math.h"

namespace GameHop {

// Moves the character over a grid of one-unit hops. Move turns a direction word into a facing and
// a target, or stores it while a hop or delay is running; Update reads the axes, steps towards the
// target, reports new ground on landing and then releases the stored word. Score and lives go to
// the controller as messages. The speed multiplier and the target are static, so all players share
// them, and Start sets both afresh.
float HopPlayer::speedMultiplier = 1;
platform::Vec3 HopPlayer::targetPosition{0, 0, 0};

namespace {
const platform::ResetHook resetShared([] {
  HopPlayer::speedMultiplier = 1;
  HopPlayer::targetPosition = platform::Vec3(0, 0, 0);
});

// Only the first word is lowered, so the second must already be in lower case. The cast matters
// because tolower is undefined for negative char values.
bool SameWord(std::string_view a, std::string_view lower) {
  return a.size() == lower.size() && std::equal(a.begin(), a.end(), lower.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == y;
         });
}
}  // namespace

// On an unknown word it returns false and leaves yaw and step untouched.
bool HopStep(std::string_view direction, float& yaw, platform::Vec3& step) {
  struct Entry {
    const char* name;
    float yaw;
    platform::Vec3 step;
  };
  static const Entry kSteps[] = {{"forward", 0, {1, 0, 0}},
                                 {"backward", 180, {-1, 0, 0}},
                                 {"right", 90, {0, 0, -1}},
                                 {"left", -90, {0, 0, 1}}};
  for (const Entry& e : kSteps) {
    if (SameWord(direction, e.name)) {
      yaw = e.yaw;
      step = e.step;
      return true;
    }
  }
  return false;
}

// Rounding x and z brings a player who drifted off the grid back onto it: from x 2.3 a forward hop
// aims at 3, not 3.3. The height replaces y outright.
platform::Vec3 HopTarget(platform::Vec3 position, platform::Vec3 step, float height) {
  const platform::Vec3 t = position + step;
  return {platform::Round(t.x), height, platform::Round(t.z)};
}

platform::Animation* HopPlayer::Clips() const {
  return GetComponent<platform::Animation>();
}

void HopPlayer::Start() {
  speedMultiplier = 1;
  thisTransform = transform();
  targetPosition = transform().position();
  gameController = engine().FindWithTag("GameController");
}

void HopPlayer::PlayRandom(const std::vector<std::shared_ptr<platform::AudioClip>>& sounds) {
  if (sounds.empty()) return;
  const int count = static_cast<int>(sounds.size());
  // The min covers a draw of exactly 1: with 4 sounds that would give index 4, past the end, and
  // becomes 3.
  const int pick =
      std::min(count - 1, static_cast<int>(platform::Random::value() * static_cast<float>(count)));
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, sounds[static_cast<std::size_t>(pick)]);
}

void HopPlayer::SetClipSpeed(const std::shared_ptr<const platform::AnimationClip>& clip, float clipSpeed) {
  platform::Animation* clips = Clips();
  if (!clips || !clip) return;
  clips->AddClip(clip);
  if (platform::AnimationState* state = clips->GetState(clip->name)) state->speed = clipSpeed;
}

void HopPlayer::Move(std::string moveDirection) {
  if (isVictorious) return;
  // There is room for one waiting request, so a newer one replaces it.
  if (isMoving || moveDelay > 0) {
    nextMove = std::move(moveDirection);
    return;
  }
  float yaw = 0;
  platform::Vec3 step{0, 0, 0};
  // Only the game's own four words move the character; anything else is a request for no hop.
  if (!HopStep(moveDirection, yaw, step)) return;
  currentMove = std::move(moveDirection);
  // Must come before the hop begins: Update does not advance a hop while the player is attached.
  if (attachedToObject.get()) Detach();
  isMoving = true;
  transform().SetRotation(platform::QuatFromEuler(0, yaw, 0));
  // Kept so that CancelMove can send the player back here.
  previousPosition = transform().position();
  targetPosition = HopTarget(previousPosition, step, moveHeight);
  if (platform::Animator* animator = animatorObject.get()) {
    animator->Play("Jump", 0, 0);
  } else if (platform::Animation* clips = Clips(); clips && animationMove) {
    clips->Stop();
    clips->AddClip(animationMove);
    clips->Play(animationMove->name);
    SetClipSpeed(animationMove, speed * speedMultiplier);
  }
  if (!soundSourceTag.empty()) PlayRandom(soundMove);
}

void HopPlayer::Update() {
  if (isVictorious) return;
  const float dt = engine().time.deltaTime;
  const platform::Vec3 position = transform().position();
  if (platform::GameObject* limits = moveLimits.get()) limits->transform().SetPosition({position.x, 0, 0});
  // The delay runs at the player's speed: at multiplier 2, a delay of 0.4 is over in 0.2 seconds.
  if (moveDelay > 0) moveDelay -= dt * speedMultiplier;
  if (engine().time.timeScale > 0) {
    const platform::Input& input = platform::Input::Of(engine());
    const float horizontal = input.GetAxisRaw("Horizontal");
    const float vertical = input.GetAxisRaw("Vertical");
    // Each axis counts only while the other is at zero, so a diagonal press asks for no hop.
    if (vertical == 0) {
      if (horizontal > 0) Move("right");
      if (horizontal < 0) Move("left");
    }
    if (horizontal == 0) {
      if (vertical > 0) Move("forward");
      if (vertical < 0) Move("backward");
    }
  }
  if (isMoving && !attachedToObject.get()) {
    const platform::Vec3 here = transform().position();
    // A hop ends within 0.1 of its target without snapping to it. The leftover does not add up,
    // because the next target is rounded: 2.95 plus 1 aims at 4.
    if (platform::Distance(here, targetPosition) > 0.1f) {
      transform().SetPosition(platform::MoveTowards(here, targetPosition, dt * speed * speedMultiplier));
      return;
    }
    // Pays only for ground beyond the furthest so far. With moveProgress 3, landing at 3.95 scores
    // and raises it to 4; going back and landing at 3.95 again scores nothing.
    if (here.x > static_cast<float>(moveProgress)) {
      if (platform::GameObject* controller = gameController.get())
        controller->SendMessage("ChangeScore", moveScore);
      moveProgress += 1;
    }
    isMoving = false;
  }
  // A stored word equal to the last hop is not released here. If moveDelay is still running, Move
  // merely stores the word again and the reset below drops it.
  if (!isMoving && nextMove != "stop" && nextMove != currentMove) {
    Move(nextMove);
    nextMove = "stop";
  }
}

// Turns a running hop round: isMoving stays set, so Update carries the player back to where the
// hop began while the clip runs in reverse. The delay counts from now, overlapping the way back.
void HopPlayer::CancelMove(float moveDelayTime) {
  if (Clips() && animationMove) SetClipSpeed(animationMove, -(speed * speedMultiplier));
  targetPosition = previousPosition;
  moveDelay = moveDelayTime;
}

void HopPlayer::ChangeHeight(platform::Transform* targetHeight) {
  if (!targetHeight) return;
  moveHeight = targetHeight->position().y;
  // A hop already under way then lands at the new height as well.
  targetPosition.y = moveHeight;
}

void HopPlayer::AddCoin(int addValue) {
  // Coins use the same message as new ground, so both add to one score.
  if (platform::GameObject* controller = gameController.get())
    controller->SendMessage("ChangeScore", addValue);
  platform::Animation* clips = Clips();
  if (clips && animationCoin && animationMove) {
    clips->AddClip(animationCoin);
    if (platform::AnimationState* coin = clips->GetState(animationCoin->name)) {
      // A layer of its own at half weight lets the coin clip blend with the hop instead of
      // replacing it.
      coin->layer = 1;
      clips->Play(animationCoin->name);
      coin->weight = 0.5f;
    }
  }
  if (!soundSourceTag.empty()) PlayRandom(soundCoin);
}

void HopPlayer::Die(int deathType) {
  if (isInvulnerable) return;
  // Frees the player from the object being ridden, so that it is not left as that object's child
  // while inactive.
  if (attachedToObject.get()) Detach();
  if (platform::GameObject* controller = gameController.get()) controller->SendMessage("ChangeLives", -1);
  if (!deathEffect.empty()) {
    // Out-of-range types use the nearest effect: with 2 effects, 5 picks index 1 and -1 picks
    // index 0. The clamp needs the non-empty check above.
    const int index = std::clamp(deathType, 0, static_cast<int>(deathEffect.size()) - 1);
    engine().Instantiate(deathEffect[static_cast<std::size_t>(index)], transform().position(),
                         transform().rotation());
  }
  gameObject().SetActive(false);
}

void HopPlayer::Spawn() {
  // Comes first because Die left the object inactive, and the clip has to play on an active one.
  gameObject().SetActive(true);
  if (platform::Animation* clips = Clips(); clips && animationSpawn) {
    clips->AddClip(animationSpawn);
    clips->Play(animationSpawn->name);
  }
}

void HopPlayer::SetPlayerSpeed(float setValue) {
  speedMultiplier = setValue;
  // Without clips the new multiplier still counts, since Update uses it for the movement itself.
  if (!Clips()) return;
  SetClipSpeed(animationMove, speed * speedMultiplier);
  SetClipSpeed(animationCoin, speed * speedMultiplier);
}

// Puts the player exactly on the carrier's origin and ends any hop without scoring it. From then
// on the carrier moves the player, until the next Move or a death detaches it.
void HopPlayer::AttachToThis(platform::Transform* attachedObject) {
  if (!attachedObject) return;
  attachedToObject = attachedObject;
  transform().SetParent(attachedObject, false);
  transform().SetLocalPosition({0, 0, 0});
  isMoving = false;
}

platform::Coroutine HopPlayer::AttachAnimation(platform::Transform* attachTarget) {
  platform::Ref<platform::Transform> target(attachTarget);
  // The reference is looked up again on each pass, so the glide ends if the target goes away
  // between waits.
  while (platform::Transform* t = target.get()) {
    const platform::Vec3 here = transform().position();
    if (platform::Distance(here, t->position()) <= 0.1f) {
      transform().SetPosition(t->position());
      co_return;
    }
    // Covers a share of the remaining distance: at a deltaTime of 0.02 about a fifth, so a gap of
    // 1 shrinks to roughly 0.8, then 0.64, until the snap within 0.1.
    transform().SetPosition(platform::Slerp(here, t->position(), engine().time.deltaTime * 10));
    co_await platform::WaitForFixedUpdate{};
  }
}

void HopPlayer::Detach() {
  attachedToObject = nullptr;
  // Keeps the world position, so the player stays where the carrier had brought it.
  transform().SetParent(nullptr, true);
}

// Height and target are set along with the position, so no earlier hop pulls the player away and
// the next one keeps this height.
void HopPlayer::StandAt(platform::Vec3 spot) {
  if (attachedToObject.get()) Detach();
  isMoving = false;
  moveHeight = spot.y;
  transform().SetPosition(spot);
  targetPosition = spot;
}

void HopPlayer::Victory() {
  // From here on both Move and Update return at once, so input and any unfinished hop stop.
  isVictorious = true;
  if (platform::Animation* clips = Clips(); clips && animationVictory) {
    clips->AddClip(animationVictory);
    clips->Play(animationVictory->name);
  }
}

const platform::OperationTable* HopPlayer::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(HopPlayer, Move),
      PLATFORM_OP(HopPlayer, CancelMove),
      PLATFORM_OP(HopPlayer, ChangeHeight),
      PLATFORM_OP(HopPlayer, AddCoin),
      PLATFORM_OP(HopPlayer, Die),
      PLATFORM_OP(HopPlayer, Spawn),
      PLATFORM_OP(HopPlayer, SetPlayerSpeed),
      PLATFORM_OP(HopPlayer, AttachToThis),
      PLATFORM_OP(HopPlayer, AttachAnimation),
      PLATFORM_OP(HopPlayer, Detach),
      PLATFORM_OP(HopPlayer, Victory),
  };
  return &table;
}

}  // namespace GameHop
