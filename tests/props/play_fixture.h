// The living room after its entrance, with the play dispatcher, the ball play and the frisbee play the room
// builds, for the props' tests.
#pragma once

#include <gtest/gtest.h>

#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "pet/room_button_panel.h"
#include "platform/core/game_object.h"
#include "platform/testing/harness.h"
#include "props/ball_play.h"
#include "props/frisbee_fetch.h"
#include "props/play_dispatcher.h"

class LivingRoomPlay : public ::testing::Test {
 protected:
  platform::testing::Harness h;
  PetController* pet = nullptr;
  PlayDispatcher* dispatcher = nullptr;
  BallPlay* ball = nullptr;
  FrisbeeFetch* frisbee = nullptr;

  void SetUp() override {
    ASSERT_TRUE(h.LoadScene("GameScene"));
    // Past the entrance, after which the house menu shows its panel again.
    h.StepSeconds(6);
    pet = h.FindObjectOfType<PetController>();
    dispatcher = h.FindObjectOfType<PlayDispatcher>();
    ball = h.FindObjectOfType<BallPlay>();
    frisbee = h.FindObjectOfType<FrisbeeFetch>();
    ASSERT_TRUE(pet && dispatcher && ball && frisbee);
  }

  RepeatStates voice() const { return pet->repeatSet->currentState(); }
  bool Shown(const char* name) const {
    const platform::GameObject* go = h.engine().Find(name);
    return go && go->activeSelf();
  }
  bool ProgressShown() const { return Shown("PlayProgress"); }
  platform::Transform& Ball() const { return *ball->Ball; }
  // Steps fixed-size frames until `done` holds or `seconds` pass; true when it held.
  template <class F>
  bool StepUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) {
      if (done()) return true;
      h.Step();
    }
    return done();
  }
  // Starts a ball play and waits for the walk-out to end.
  void StartBallPlay() {
    pet->ClickAniButton("11");
    h.Step();
    h.StepSeconds(3.6);
    ASSERT_TRUE(ball->IsFirst);
  }
  void TapBall() { h.Tap(h.ScreenPointOf("ThrowBall")); }
};
