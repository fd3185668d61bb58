// HopLane: a lane copy that sends its crossing objects (cars, logs, trains) from one end to the other, in
// continuous traffic or in timed passes announced by a warning. A pooled lane laid again starts afresh: it
// draws its direction, speed and traffic anew from its configuration.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"

namespace GameHop {

// Where object `index` of `count` starts along a crossing path of `length`: its slot's start plus `draw`
// (a value in [gap, length / count - gap]).
float LaneSlotStart(int index, int count, float length, float draw);

class HopLane : public platform::Behaviour {
 public:
  // Lane-local offsets of the two ends of the crossing path.
  platform::Vec3 laneStart{0, 0, -7};
  platform::Vec3 laneEnd{0, 0, 7};
  std::vector<platform::Prefab> movingObjects;
  // (min, max) number of objects; the count is the floor of a draw in that range.
  platform::Vec2 movingObjectsNumber{1, 3};
  float minimumObjectGap = 1;
  // (min, max) units/s; x holds the chosen speed after start.
  platform::Vec2 moveSpeed{0.5f, 1};
  bool randomDirection = true;
  bool forceReverse = false;
  // Seconds between passes; 0 for continuous traffic.
  float moveDelay = 0;
  platform::Ref<platform::GameObject> warningEffect;
  float warningTime = 2;

  int moveDirection = 1;
  std::vector<platform::Ref<platform::GameObject>> movingObjectsList;
  float moveDelayCount = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Lay();
  platform::Vec3 NearEnd() const;
  platform::Vec3 FarEnd() const;
  void SetWarning(bool shown);

  bool started_ = false;
  // The speed range as configured; moveSpeed.x holds the chosen speed while the lane runs.
  platform::Vec2 configuredSpeed_{0, 0};
};

}  // namespace GameHop
