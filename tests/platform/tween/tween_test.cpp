// Tweens: short-way rotations, loops and completion, Kill, paths, delays, the time scale and dying targets.
#include "platform/tween/tween_system.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "platform/tween/tween_path.h"

namespace platform {
namespace {

using testing::Harness;

// Starts tweens on one cube, steps the harness at 30 frames a second and compares the transform,
// the callback counts and the Tween handle with what the elapsed time should give. The tween
// system moves its targets during those steps, so values are read after a step, except where Kill
// or Restart acts at once. Most expected numbers are elapsed time over duration, with a linear
// ease where a point midway has to be exact.
class TweenTest : public ::testing::Test {
 protected:
  Harness h;
  GameObject& cube = h.engine().CreateGameObject("Cube");
  Transform& t = cube.transform();
  TweenSystem& tweens = Tweens(h.engine());
};

TEST_F(TweenTest, RotateGoesTheShortWayThroughZero) {
  t.SetEulerAngles(Vec3(0, 350, 0));
  tweens.Rotate(t, Vec3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
  bool passedZero = false;
  float previous = -10;  // unwrapped angle, relative to 360
  for (int frame = 0; frame < 31; ++frame) {
    h.Step();
    const float y = t.eulerAngles().y;
    // Angles above 180 become negative, so 350 reads as -10 and the way to 10 is one rising line.
    // Going the long way round would fall below the previous value.
    const float unwrapped = y > 180 ? y - 360 : y;
    EXPECT_GE(unwrapped, previous - 1e-3f) << "frame " << frame;
    EXPECT_LE(unwrapped, 10.0f + 1e-3f);
    if (y >= 0 && y < 5) passedZero = true;
    previous = unwrapped;
  }
  EXPECT_TRUE(passedZero);
  EXPECT_NEAR(t.eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TweenTest, RotateModesForAFullTurn) {
  struct Case {
    RotateMode mode;
    float halfway;
  };
  // The short way from 0 to 360 is no turn at all, so Fast stays at 0, while FastBeyond360 is at
  // 180 after half the time.
  for (const Case c : {Case{RotateMode::Fast, 0}, Case{RotateMode::FastBeyond360, 180}}) {
    t.SetLocalEulerAngles(Vec3(0));
    tweens.LocalRotate(t, Vec3(0, 360, 0), 1.0f, c.mode).SetEase(Ease::Linear);
    h.StepSeconds(0.5);
    EXPECT_NEAR(t.localEulerAngles().y, c.halfway, 1.0f);
    h.StepSeconds(0.6);
    EXPECT_EQ(tweens.activeCount(), 0u);
  }
}

TEST_F(TweenTest, EndlessLoopRestartsAndNeverCompletes) {
  int completed = 0;
  Tween tween = tweens.LocalMove(t, Vec3(1, 0, 0), 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
    ++completed;
  });
  h.StepSeconds(0.6);
  // 0.6 s is one loop of 0.5 s and 0.1 s of the next, which is a fifth of the way.
  EXPECT_NEAR(t.localPosition().x, 0.2f, 0.02f);
  h.StepSeconds(3);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(tween.IsActive());
  // 3.6 s in all hold seven whole loops of 0.5 s.
  EXPECT_GE(tween.CompletedLoops(), 7);
}

TEST_F(TweenTest, FiniteLoopsCompleteOnceAndRelease) {
  int completed = 0;
  Tween tween =
      tweens.LocalMove(t, Vec3(0, 2, 0), 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
  h.StepSeconds(0.5);
  EXPECT_NEAR(t.localPosition().y, 2.0f, 0.01f);
  // The first of the two loops has reached the top; completion waits for the way back.
  EXPECT_EQ(completed, 0);
  h.StepSeconds(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-4f);  // the yoyo came back
  EXPECT_FALSE(tween.IsActive());
  tween.Kill();  // a released handle is harmless
  tween.SetEase(Ease::Linear).Restart();
  h.Step(10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillFreezesWithoutFurtherCallbacks) {
  int updates = 0, completed = 0;
  Tween tween =
      tweens.Move(t, Vec3(0, 0, 3), 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
  h.StepSeconds(0.4);
  tween.Kill();
  const Vec3 frozen = t.position();
  const int updatesAtKill = updates;
  // No ease is set here, so only a range is asked for.
  EXPECT_GT(frozen.z, 0.5f);
  EXPECT_LT(frozen.z, 3.0f);
  h.StepSeconds(1);
  EXPECT_EQ(t.position(), frozen);
  EXPECT_EQ(updates, updatesAtKill);
  EXPECT_EQ(completed, 0);

  // Killing with complete jumps to the end and reports completion.
  tweens.Move(t, Vec3(4, 0, 0), 1.0f).OnComplete([&] { ++completed; }).Kill(true);
  // No step in between: Kill(true) has moved the target and called the handler before it returns.
  EXPECT_EQ(t.position(), Vec3(4, 0, 0));
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTarget) {
  auto& other = h.engine().CreateGameObject("Other").transform();
  tweens.Move(t, Vec3(1), 1.0f);
  tweens.Rotate(t, Vec3(0, 90, 0), 1.0f);
  tweens.Move(other, Vec3(1), 1.0f);
  h.Step();
  // The count covers both tweens of this transform, the move and the rotation.
  EXPECT_EQ(tweens.KillByTarget(t), 2);
  EXPECT_FALSE(tweens.IsTweening(t));
  EXPECT_TRUE(tweens.IsTweening(other));
}

TEST_F(TweenTest, PathVisitsEachWaypointInOrderAtConstantSpeed) {
  const Vec3 waypoints[] = {{2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
  tweens.Path(t, waypoints, 3.0f).SetEase(Ease::Linear).SetOrientToPath();
  int next = 0;
  for (int frame = 0; frame < 95 && next < 3; ++frame) {
    h.Step();
    // The path is 6 units in 3 s, about 0.067 a frame, so a frame cannot jump across the 0.1
    // radius. A waypoint counts only after the ones before it.
    if (Distance(t.position(), waypoints[next]) < 0.1f) ++next;
    if (frame == 44) {  // 1.5 s: half of the 6 units
      // Three units along: two in x and one in z, so the cube is at (2, 0, 1) and faces along z.
      EXPECT_NEAR(t.position().x, 2.0f, 0.01f);
      EXPECT_NEAR(t.position().z, 1.0f, 0.05f);
      EXPECT_NEAR(Dot(t.forward(), Vec3(0, 0, 1)), 1.0f, 1e-3f);
    }
  }
  EXPECT_EQ(next, 3);
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartWhenItEnds) {
  tweens.LocalMove(t, Vec3(10, 0, 0), 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  h.StepSeconds(0.3);
  EXPECT_EQ(t.localPosition(), Vec3(0));
  t.SetLocalPosition(Vec3(5, 0, 0));  // where the tween will start from
  h.StepSeconds(0.7);
  // 1.0 s has passed, 0.5 s of it after the delay: halfway from 5 to 10. A start taken when the
  // tween was made would give 5 instead.
  EXPECT_NEAR(t.localPosition().x, 7.5f, 0.2f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesTweensButNotUnscaledOnes) {
  float value = 0;
  tweens.LocalMove(t, Vec3(1, 0, 0), 1.0f);
  tweens.Float(cube, 0, 1, 1.0f, [&](float v) { value = v; }).SetIgnoreTimeScale().SetEase(Ease::Linear);
  h.Step();
  const Vec3 at = t.localPosition();
  h.engine().time.timeScale = 0;
  h.StepSeconds(0.5);
  EXPECT_EQ(t.localPosition(), at);
  // The extra 1/30 is the one frame stepped before the time scale went to zero.
  EXPECT_NEAR(value, 0.5f + 1 / 30.0f, 0.02f);
  h.engine().time.timeScale = 1;
  h.StepSeconds(1);
  EXPECT_EQ(t.localPosition(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
  int calls = 0;
  Tween tween = tweens.Move(t, Vec3(1), 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  h.engine().Destroy(cube);
  h.Step();  // the object goes at the end of this frame
  // Counted only after the frame in which the object goes, since updates during that frame are
  // allowed.
  const int before = calls;
  h.Step(3);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(calls, before);
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0u);
}

TEST_F(TweenTest, ASceneSwitchDropsTheTweensOfTheSceneItLeaves) {
  SceneRegistry::Global().Register("test.Tween.Next", [](Scene&) {});
  GameObject& keeper = h.engine().CreateGameObject("Keeper");
  h.engine().DontDestroyOnLoad(keeper);
  float kept = 0;
  Tween moved = tweens.Move(t, Vec3(1), 1.0f);
  Tween valued = tweens.Float(cube, 0, 1, 1.0f, [](float) {});
  Tween survivor = tweens.Float(keeper, 0, 1, 1.0f, [&kept](float v) { kept = v; });
  h.Step();
  ASSERT_TRUE(h.engine().LoadSceneNow("test.Tween.Next"));
  // Checked without a step, so the tweens must be gone as soon as LoadSceneNow returns.
  EXPECT_FALSE(moved.IsActive());
  EXPECT_FALSE(valued.IsActive());
  EXPECT_TRUE(survivor.IsActive());
  h.Step();
  EXPECT_GT(kept, 0.0f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  // A chain: each completion starts the next move, the way sequences are written.
  int legs = 0;
  std::function<void()> leg = [&] {
    // The first completion starts the move to 1, the second the move to 2, and the third starts
    // nothing, so x ends at 2 with three legs counted.
    if (++legs < 3) tweens.LocalMove(t, Vec3(static_cast<float>(legs), 0, 0), 0.2f).OnComplete(leg);
  };
  tweens.LocalMove(t, Vec3(0, 1, 0), 0.2f).OnComplete(leg).OnUpdate([&] { tweens.KillByTarget(t); });
  h.Step();
  EXPECT_EQ(legs, 0);  // killed by its own update
  tweens.LocalMove(t, Vec3(0, 1, 0), 0.2f).OnComplete(leg);
  h.StepSeconds(1);
  EXPECT_EQ(legs, 3);
  EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayReplaceThemselvesOnTheirOwnTween) {
  const std::string label(64, 'u');
  std::string seen;
  int updates = 0, completes = 0;
  // Without this the finished tween would be released and the Restart below would do nothing.
  Tween tween = tweens.Move(t, Vec3(1, 0, 0), 0.1f).SetAutoKill(false);
  tween.OnUpdate([&, label] {
    tween.OnUpdate([&] { ++updates; });
    // Reads the captured label after the callback has replaced itself. The running callback owns
    // that string, so the tween must not destroy it before it returns; the same holds for
    // completion.
    seen = label;
  });
  tween.OnComplete([&, label] {
    tween.OnComplete([&] { ++completes; });
    seen = label + "done";
  });
  h.Step(1);
  EXPECT_EQ(seen, label);
  h.Step(5);
  EXPECT_EQ(seen, label + "done");
  EXPECT_GT(updates, 0);
  tween.Restart();
  h.Step(5);
  // The first completion ran the original callback, which only put this counter in place; the run
  // after Restart is the first to count.
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, PathComponentPausesAndRestartsFromItsFirstPoint) {
  t.SetPosition(Vec3(0, 0, -1));
  auto* path = cube.AddComponent<TweenPath>();
  path->waypoints = {{0, 0, 1}, {0, 0, 3}};
  path->duration = 2;
  path->ease = Ease::Linear;
  h.StepSeconds(1);
  // The path starts from where the cube stands: from -1 through 1 to 3 is 4 units in 2 s, so after
  // one second it is at 1.
  EXPECT_NEAR(t.position().z, 1.0f, 0.1f);
  path->Pause();
  h.StepSeconds(1);
  EXPECT_NEAR(t.position().z, 1.0f, 0.1f);
  path->Play();
  // The second spent paused does not count, so one second of the path was left.
  h.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(t.position().z, 3.0f);
  path->Restart();
  // Restart puts the cube back at once, before any frame runs.
  EXPECT_FLOAT_EQ(t.position().z, -1.0f);
  h.StepSeconds(2.1);
  EXPECT_FLOAT_EQ(t.position().z, 3.0f);
}

TEST(Ease, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    // Compared exactly, so that a tween starts and ends on its given values whatever its ease.
    EXPECT_EQ(EaseProgress(static_cast<Ease>(e), 0), 0.0f) << e;
    EXPECT_EQ(EaseProgress(static_cast<Ease>(e), 1), 1.0f) << e;
  }
  EXPECT_FLOAT_EQ(EaseProgress(Ease::Linear, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(EaseProgress(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseProgress(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseProgress(Ease::InOutCubic, 0.5f), 0.5f);
  // The Back curves leave the range 0 to 1, so a tweened value can pass its start or its target on
  // the way.
  EXPECT_LT(EaseProgress(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EaseProgress(Ease::OutBack, 0.8f), 1.0f);
}

}  // namespace
}  // namespace platform
