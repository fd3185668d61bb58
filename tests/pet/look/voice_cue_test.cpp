// The voice bubble in the house: beside the pet's head it says the pet listens, with a meter that follows
// the player's voice and the pet's ears up, then shows a note while the pet answers, and goes; with the
// microphone off or missing it says so, once a run.
#include "pet/look/voice_cue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "platform/audio/microphone.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"
#include "tests/scenes/layout_faults.h"

namespace {

using platform::testing::Harness;
using scenes::VoiceCue;

// Runs whole scenes through the harness and judges the bubble by what a player would see: whether
// the object is active, its words, its lit bars and the turn of the left ear. Enter has to come
// first, because it loads the scene, finds the voice machine and waits for Idle; StepUntil then
// moves time on until the machine reaches a state, and the small readers look their objects up
// again on every call. The notice test makes a harness of its own for each case.
class VoiceBubble : public ::testing::Test {
 protected:
  Harness h;
  RepeatStateMachine* machine = nullptr;

  void Enter(const char* scene) {
    ASSERT_TRUE(h.LoadScene(scene));
    machine = h.FindObjectOfType<RepeatStateMachine>();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(StepUntil([&] { return machine->currentState() == RepeatStates::Idle; }, 10));
  }
  template <class F>
  bool StepUntil(F done, double seconds) {
    // The condition is tested before each step, so a state already reached costs no frame. The
    // return asks again, so running out of time reads as false.
    for (double t = 0; t < seconds && !done(); t += 1.0 / 30) h.Step();
    return done();
  }
  bool Shown() const {
    // The search includes inactive objects, and a missing bubble also reads as not shown.
    const platform::GameObject* bubble = h.FindIncludingInactive("VoiceCue");
    return bubble && bubble->activeInHierarchy();
  }
  std::string Words() const { return h.TextOf("VoiceCueWords").value_or(""); }
  int LitBars() const {
    int lit = 0;
    const auto* cue = h.FindObjectOfType<VoiceCue>();
    for (const auto& bar : cue->bars) lit += bar->color == cue->lit ? 1 : 0;
    return lit;
  }
  float EarTurn() const {
    // Folds the angle into -180 to 180, so 350 reads as -10 and a small turn across zero stays
    // small.
    return std::remainder(h.Find("EarLeft")->transform().localEulerAngles().z, 360.0f);
  }
};

TEST_F(VoiceBubble, SaysThePetListensBesideItsHeadThenThatItAnswersThenGoes) {
  Enter("GameScene");
  EXPECT_FALSE(Shown());
  const float earsAtRest = EarTurn();
  // One second of voice, then silence, which lets the machine go on from Listen to Speak.
  h.microphone().SetSignal([](double t) { return t < 1.0 ? 0.3f : 0.0f; });
  ASSERT_TRUE(StepUntil([&] { return machine->currentState() == RepeatStates::Listen; }, 1));
  h.StepSeconds(0.5);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Words(), VoiceCue::kListening);
  EXPECT_EQ(LitBars(), VoiceCue::kBars) << "a loud voice fills the meter";
  EXPECT_GT(std::fabs(EarTurn() - earsAtRest), 15) << "the ears are up";
  // Beside the head, where the player looks.
  const auto bubble =
      h.engine().System<platform::UiSystem>().ScreenRectOf(*h.FindObjectOfType<VoiceCue>()->bubble);
  ASSERT_TRUE(bubble);
  const platform::Vec2 head = h.ScreenPointOf("Head");
  EXPECT_LT(std::fabs(bubble->min.x - head.x), 200);
  EXPECT_LT(std::fabs(bubble->min.y - head.y), 200);
  for (const std::string& fault : screen_checks::LayoutFaults(h.engine())) ADD_FAILURE() << fault;

  ASSERT_TRUE(StepUntil([&] { return machine->currentState() == RepeatStates::Speak; }, 3));
  // StepUntil stops as soon as the machine has changed; one more frame lets the bubble follow,
  // whichever of the two updates first.
  h.Step();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Words(), VoiceCue::kAnswering);
  ASSERT_TRUE(StepUntil([&] { return machine->currentState() == RepeatStates::Idle; }, 3));
  h.Step();
  EXPECT_FALSE(Shown());
}

TEST(VoiceBubbleNotice, AMicrophoneOffOrMissingIsSaidOnceARun) {
  struct Case {
    const char* name;
    void (*set)(platform::Microphone&);
    const char* words;
  };
  for (const Case c :
       {Case{"off", [](platform::Microphone& m) { m.SetEnabled(false); }, VoiceCue::kMicrophoneOff},
        Case{"missing", [](platform::Microphone& m) { m.SetSource(nullptr); }, VoiceCue::kNoMicrophone}}) {
    SCOPED_TRACE(c.name);
    Harness run;
    // Set before the scene loads, so the cue finds the microphone in this state from its start.
    c.set(run.engine().System<platform::Microphone>());
    ASSERT_TRUE(run.LoadScene("KitchenRoom"));
    run.StepSeconds(1);
    const platform::GameObject* bubble = run.FindIncludingInactive("VoiceCue");
    ASSERT_TRUE(bubble && bubble->activeInHierarchy());
    EXPECT_EQ(run.TextOf("VoiceCueWords"), c.words);
    for (const std::string& fault : screen_checks::LayoutFaults(run.engine())) ADD_FAILURE() << fault;
    run.StepSeconds(VoiceCue::kNoticeSeconds);
    EXPECT_FALSE(bubble->activeInHierarchy());
    // The same run goes on in another room, so what was already said must outlast a scene change.
    ASSERT_TRUE(run.LoadScene("BedRoom"));
    run.StepSeconds(1);
    const platform::GameObject* again = run.FindIncludingInactive("VoiceCue");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->activeInHierarchy()) << "said once a run";
  }
}

}  // namespace
