// BallPlayClock: the ball play's time budget, run by the room. While the ball is out it spends the budget
// in the ball's own steps of 0.01 s (so a play nobody ends finishes after MaxMoveTime) and shows the share
// that is left on the play progress bar.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

class BallPlay;
class PlayDispatcher;

namespace scenes {

class BallPlayClock : public platform::Behaviour {
 public:
  platform::Ref<BallPlay> ball;
  platform::Ref<PlayDispatcher> dispatcher;

  static constexpr float kStep = 0.01f;

  void Update() override;

 private:
  float unspent_ = 0;
};

}  // namespace scenes
