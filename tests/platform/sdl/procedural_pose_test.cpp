// Procedural poses: a state's pose family, not its name, says how it moves, and the states a touch or an
// action leads to look different from standing still.
#include "platform/sdl/procedural_pose.h"

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/testing/harness.h"

namespace platform::sdl {
namespace {

// Checks poses at two levels: EvaluatePose is called directly with a family, a progress and a
// clock value, and PoseOf reads the same kind of pose from an Animator that a harness steps. Both
// results go through PoseMatrix and are compared with the matrix of a default Pose, which stands
// for rest. Blink is checked as a field of the pose instead.
TEST(ProceduralPose, TheStatesFamilyMovesItWhateverItsName) {
  struct Case {
    const char* name;
    PoseFamily pose;
    bool moves;
  } cases[] = {
      {"Jump", PoseFamily::Rest, false},
      {"TouchHead", PoseFamily::Rest, false},
      {"State7", PoseFamily::Bounce, true},
      {"rest", PoseFamily::Wag, true},
  };
  testing::Harness h;
  std::vector<Animator*> animators;
  for (const Case& c : cases) {
    AnimatorControllerDesc desc;
    desc.states.push_back({.name = c.name, .length = 1, .loop = true, .pose = c.pose});
    auto* animator = h.engine().CreateGameObject(c.name).AddComponent<Animator>();
    animator->SetController(AnimatorController::Make(desc));
    animators.push_back(animator);
  }
  // Eight frames of 1/30 s bring the one-second states to about 0.27. That is well clear of the
  // end, where Bounce and Wag are back at rest and would look unmoved.
  h.Step(8);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const bool moved = PoseMatrix(PoseOf(*animators[i], 1.0f)) != PoseMatrix(Pose{});
    EXPECT_EQ(moved, cases[i].moves) << cases[i].name;
  }
}

TEST(ProceduralPose, ActionsMoveAwayFromRestAndComeBack) {
  const Mat4 rest = PoseMatrix(Pose{});
  for (PoseFamily family :
       {PoseFamily::Bounce, PoseFamily::Turn, PoseFamily::Squash, PoseFamily::Wag, PoseFamily::Walk}) {
    // Turn and Walk are only asked to differ from rest part of the way through; the return to rest
    // below is checked for the other three.
    EXPECT_NE(PoseMatrix(EvaluatePose(family, 0.3f, 0)), rest) << static_cast<int>(family);
  }
  // A one-shot action ends where it started, so the hand-over to the next state does not jump.
  for (PoseFamily family : {PoseFamily::Bounce, PoseFamily::Squash, PoseFamily::Wag}) {
    const Mat4 end = PoseMatrix(EvaluatePose(family, 1.0f, 0));
    for (int c = 0; c < 4; ++c) {
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(end[c][r], rest[c][r], 1e-3f) << static_cast<int>(family);
    }
  }
  EXPECT_EQ(EvaluatePose(PoseFamily::Sleep, 0.5f, 0).blink, 1.0f);
  // The progress is 0.5 here and two lines on; only the last argument differs, 0.05 against 1.0,
  // so the blink follows that clock and not the progress.
  EXPECT_EQ(EvaluatePose(PoseFamily::Breathe, 0.5f, 0.05f).blink, 1.0f)
      << "idle creatures blink now and then";
  EXPECT_EQ(EvaluatePose(PoseFamily::Breathe, 0.5f, 1.0f).blink, 0.0f);
}

TEST(ProceduralPose, FollowsTheAnimatorsCurrentState) {
  testing::Harness h;
  GameObject& go = h.engine().CreateGameObject("Pet");
  auto* animator = go.AddComponent<Animator>();
  // Has to be read before SetController below, while the animator still has no state to take a
  // family from.
  EXPECT_EQ(PoseMatrix(PoseOf(*animator, 0)), PoseMatrix(Pose{})) << "no controller: at rest";
  AnimatorControllerDesc desc;
  desc.parameters.push_back({"Jump", AnimatorParameterType::Trigger, 0});
  desc.states.push_back({.name = "Stand", .length = 1, .loop = true, .pose = PoseFamily::Breathe});
  desc.states.push_back({.name = "Jump", .length = 1, .pose = PoseFamily::Bounce});
  // "Jump" names both the target state and the trigger in the condition; the two are separate
  // lists in the description.
  desc.transitions.push_back({"Stand", "Jump", {{"Jump", AnimatorConditionMode::If, 0}}, 0, {}});
  animator->SetController(AnimatorController::Make(desc));
  h.Step(1);
  const Mat4 standing = PoseMatrix(PoseOf(*animator, 1.0f));
  animator->SetTrigger("Jump");
  h.Step(8);  // about a quarter of the jump
  const Pose jumping = PoseOf(*animator, 1.0f);
  EXPECT_GT(jumping.offset.y, 0.1f);
  EXPECT_NE(PoseMatrix(jumping), standing);
}

}  // namespace
}  // namespace platform::sdl
