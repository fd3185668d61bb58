// Procedural poses: a state's name picks how it moves, and the states a touch or an action leads to look
// different from standing still.
#include "platform/sdl/procedural_pose.h"

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/testing/harness.h"

namespace platform::sdl {
namespace {

TEST(ProceduralPose, NamesAndTagsPickTheFamily) {
  struct Case {
    const char* name;
    const char* tag;
    PoseKind kind;
  } cases[] = {
      {"Idle", "", PoseKind::Breathe},  {"idle_sleep", "", PoseKind::Sleep},
      {"Jump01", "", PoseKind::Bounce}, {"TouchHead", "", PoseKind::Squash},
      {"Walk", "", PoseKind::Walk},     {"Speak", "", PoseKind::Talk},
      {"Listen", "", PoseKind::Tilt},   {"EyeClose", "", PoseKind::Blink},
      {"Act3", "Turn", PoseKind::Turn}, {"rest", "", PoseKind::Rest},
      {"still", "", PoseKind::Rest},    {"", "", PoseKind::Rest},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyState(c.name, c.tag), c.kind) << c.name;
  // Unknown names still move, and always the same way.
  EXPECT_NE(ClassifyState("Action7", ""), PoseKind::Rest);
  EXPECT_EQ(ClassifyState("Action7", ""), ClassifyState("Action7", ""));
}

TEST(ProceduralPose, ActionsMoveAwayFromRestAndComeBack) {
  const Mat4 rest = PoseMatrix(Pose{});
  for (PoseKind kind : {PoseKind::Bounce, PoseKind::Turn, PoseKind::Squash, PoseKind::Wag, PoseKind::Walk}) {
    EXPECT_NE(PoseMatrix(EvaluatePose(kind, 0.3f, 0)), rest) << static_cast<int>(kind);
  }
  // A one-shot action ends where it started, so the hand-over to the next state does not jump.
  for (PoseKind kind : {PoseKind::Bounce, PoseKind::Squash, PoseKind::Wag}) {
    const Mat4 end = PoseMatrix(EvaluatePose(kind, 1.0f, 0));
    for (int c = 0; c < 4; ++c) {
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(end[c][r], rest[c][r], 1e-3f) << static_cast<int>(kind);
    }
  }
  EXPECT_EQ(EvaluatePose(PoseKind::Sleep, 0.5f, 0).blink, 1.0f);
  EXPECT_EQ(EvaluatePose(PoseKind::Breathe, 0.5f, 0.05f).blink, 1.0f) << "idle creatures blink now and then";
  EXPECT_EQ(EvaluatePose(PoseKind::Breathe, 0.5f, 1.0f).blink, 0.0f);
}

TEST(ProceduralPose, FollowsTheAnimatorsCurrentState) {
  testing::Harness h;
  GameObject& go = h.engine().CreateGameObject("Pet");
  auto* animator = go.AddComponent<Animator>();
  EXPECT_EQ(PoseMatrix(PoseOf(*animator, 0)), PoseMatrix(Pose{})) << "no controller: at rest";
  AnimatorControllerDesc desc;
  desc.parameters.push_back({"Jump", AnimatorParameterType::Trigger, 0});
  desc.states.push_back({"Stand", "", 1, true});
  desc.states.push_back({"Jump", "", 1, false});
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
