// SpawnerController: one row of the jumper. It fills its lane with platforms ahead of it and then sends out
// a new one every `waitTime`, which is shorter for faster rows; frozen rows wait.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/math/types.h"

namespace GameJump {

class JumperGame;

class SpawnerController : public platform::Behaviour {
 public:
  int initialPlanes = 7;

  platform::Vec3 planeMoveDirection{0, 0, 0};
  bool stopRandom = true;
  float planeSpeed = 0;
  float waitTime = 0;
  platform::Ref<JumperGame> gameManager;

  void Start() override;

  void GetStarted();
  platform::Coroutine SpawnPlanes(int initialPlanes);
  void SpawnNewPlane(platform::Vec3 planePosition);

 private:
  // The running SpawnPlanes: a row restarted from the pool while its old wait is still running must not
  // spawn twice as often.
  platform::CoroutineHandle spawning_;
};

}  // namespace GameJump
