// The lane's traffic: placement in slots at start, then the passes.
#include "minigames/hop/hop_lane.h"

#include <algorithm>
#include <cmath>

#include "minigames/shared/copy_pool.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/math/vector.h"

namespace GameHop {

// Lays a lane's crossing traffic and moves it from the near end to the far end. Start keeps the
// configured speed range and lays the first traffic; a later OnEnable parks the old copies,
// restores the configuration and lays again. Laying draws the direction, speed and count, and
// Update then steps the objects and sends each arrival back to the near end. The objects of a lane
// share one moveDelayCount, so an arrival starts the wait for the others too.
float LaneSlotStart(int index, int count, float length, float draw) {
  return static_cast<float>(index) * length / static_cast<float>(count) + draw;
}

// Worked out from the lane's current position on each call. With the default ends, direction 1
// enters at z -7 and direction -1 at z +7.
platform::Vec3 HopLane::NearEnd() const {
  return transform().position() + (moveDirection == 1 ? laneStart : laneEnd);
}

platform::Vec3 HopLane::FarEnd() const {
  return transform().position() + (moveDirection == 1 ? laneEnd : laneStart);
}

void HopLane::SetWarning(bool shown) {
  // Update asks for this once per object and frame, so only a real change reaches SetActive.
  platform::GameObject* warning = warningEffect.get();
  if (warning && warning->activeSelf() != shown) warning->SetActive(shown);
}

void HopLane::Awake() {
  // Room for the most traffic a lay draws, made while the lane is built (spare copies too), so laying it
  // later in play allocates nothing.
  const auto most = static_cast<std::size_t>(std::max(0.0f, std::ceil(movingObjectsNumber.y)));
  movingObjectsList.reserve(most);
  transform().ReserveChildren(most);
}

void HopLane::Start() {
  // Must come before Lay, which overwrites moveSpeed.x with the drawn speed.
  configuredSpeed_ = moveSpeed;
  started_ = true;
  Lay();
}

void HopLane::OnEnable() {
  // An enable before the first Start has no kept speed range to restore, so the first lay is left
  // to Start.
  if (!started_) return;
  // Laid again from a pool: back to the state a fresh copy starts from, its old traffic parked.
  for (const platform::Ref<platform::GameObject>& ref : movingObjectsList) {
    if (platform::GameObject* object = ref.get()) minigames_shared::RemoveCopy(engine(), *object);
  }
  movingObjectsList.clear();
  // Lay only ever sets -1, so a lane once reversed would stay reversed without this.
  moveDirection = 1;
  // Otherwise a range of 0.5 to 1 that drew 0.8 would next draw from 0.8 to 1.
  moveSpeed = configuredSpeed_;
  SetWarning(false);
  Lay();
}

void HopLane::Lay() {
  using platform::Random;
  if (forceReverse || (randomDirection && Random::value() > 0.5f)) moveDirection = -1;
  moveSpeed.x = Random::Range(moveSpeed.x, moveSpeed.y);
  const platform::Vec3 lanePosition = transform().position();
  const float length = platform::Distance(laneStart, laneEnd);
  const int count = static_cast<int>(std::floor(Random::Range(movingObjectsNumber.x, movingObjectsNumber.y)));
  if (!movingObjects.empty()) {
    for (int i = 0; i < count; ++i) {
      const platform::Prefab& kind =
          movingObjects[static_cast<std::size_t>(Random::Range(0, static_cast<int>(movingObjects.size())))];
      platform::GameObject& copy = minigames_shared::CopyBeside(gameObject(), kind, lanePosition + laneStart,
                                                                platform::Quat(1, 0, 0, 0), &transform());
      platform::Transform& t = copy.transform();
      t.SetPosition(lanePosition + laneStart);
      t.LookAt(lanePosition + laneEnd);
      const float slot = length / static_cast<float>(count);
      // The gap is kept at both ends of the slot: length 14 with 2 objects gives slots of 7, so
      // with gap 1 the second object starts between 8 and 13.
      const float draw = Random::Range(minimumObjectGap, slot - minimumObjectGap);
      t.Translate({0, 0, LaneSlotStart(i, count, length, 0)});
      t.Translate({0, 0, draw});
      movingObjectsList.emplace_back(copy);
    }
  }
  for (const platform::Ref<platform::GameObject>& ref : movingObjectsList) {
    platform::GameObject* object = ref.get();
    if (!object) continue;
    // Timed passes give up the slot placement, and every object waits at the near end.
    if (moveDelay > 0) object->transform().SetPosition(NearEnd());
    object->transform().LookAt(FarEnd());
    if (auto* clips = object->GetComponent<platform::Animation>()) {
      if (clips->clip) {
        if (platform::AnimationState* state = clips->GetState(clips->clip->name)) state->speed = moveSpeed.x;
      }
    }
  }
  moveDelayCount = moveDelay;
}

void HopLane::Update() {
  const float dt = engine().time.deltaTime;
  for (std::size_t i = 0; i < movingObjectsList.size(); ++i) {
    platform::GameObject* object = movingObjectsList[i].get();
    if (!object) continue;
    if (moveDelayCount <= 0) {
      if (!object->activeSelf()) object->SetActive(true);
      SetWarning(false);
      platform::Transform& t = object->transform();
      const platform::Vec3 far = FarEnd();
      const platform::Vec3 next = platform::MoveTowards(t.position(), far, moveSpeed.x * dt);
      t.SetPosition(next);
      if (next == far) {
        t.SetPosition(NearEnd());
        t.LookAt(far);
        // With no delay this stays at 0 and traffic runs on; otherwise objects later in this loop
        // are already hidden in the same frame.
        moveDelayCount = moveDelay;
      }
    } else {
      if (object->activeSelf()) object->SetActive(false);
      // With two objects, a delay of 5 lasts about 2.5 seconds and a warningTime of 2 shows for
      // about 1.
      if (moveDelayCount < warningTime) SetWarning(true);
      // Once per object, as the lanes have always counted: n objects count down n times as fast.
      moveDelayCount -= dt;
    }
  }
}

}  // namespace GameHop
