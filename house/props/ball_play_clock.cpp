/*
 * Turns frame time into whole fixed steps that a running play counts down, carries the remainder
 * to the next frame, drops it once play stops, and reports the remaining share.
 */
#include "house/props/ball_play_clock.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "props/ball_play.h"
#include "props/play_dispatcher.h"

namespace scenes {

void BallPlayClock::Update() {
  BallPlay* play = ball.get();
  if (!play || !play->IsPlaying()) {
    unspent_ = 0;
    return;
  }
  unspent_ += engine().time.deltaTime;
  while (unspent_ >= kStep && play->IsPlaying()) {
    play->DecreaseTime();
    unspent_ -= kStep;
  }
  if (PlayDispatcher* panel = dispatcher.get(); panel && play->MaxMoveTime > 0)
    panel->SetProgress(std::clamp(play->CurrentTime / play->MaxMoveTime, 0.0f, 1.0f));
}

}  // namespace scenes
