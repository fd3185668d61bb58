// The ball play in the living room: the walk-out, the throws, the jump, the re-throw, the end, the marker
// and the guards against a ball that leaves the room or a room without a ball.
#include "props/ball_play.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_progress_bar.h"
#include "props/ball_rules.h"
#include "tests/props/play_fixture.h"

namespace {

using platform::Vec3;

// In seconds; the flight-time check in the first-throw test allows two of these, 0.04 s, either
// way.
constexpr float kStep = 0.02f;

// Counts the log lines whose whole text equals `line`; a line with anything before or after it
// does not count.
int CountLogged(const platform::testing::Harness& h, std::string_view line) {
  int n = 0;
  for (const platform::LogLine& l : h.log()) n += l.text == line;
  return n;
}

TEST(BallRules, TheLaunchReachesTheTargetAfterTheFlightTime) {
  const Vec3 a{0.5f, 0.35f, -1.5f}, b{0.6f, 0.75f, 1.6f};
  const float t = 1.8f, g = -4;
  // The equations below hold for a speed of about (-0.056, 3.822, -1.722). In height, 0.35 + 3.822
  // * 1.8 - 4 * 1.8 * 1.8 / 2 comes to 0.75, which is b.y.
  const Vec3 v = ball_rules::LaunchSpeed(a, b, t, g);
  // In the ball's own axes x and z run against the world's.
  const Vec3 end{a.x - v.x * t, a.y + v.y * t + g * t * t / 2, a.z - v.z * t};
  EXPECT_NEAR(end.x, b.x, 1e-5f);
  EXPECT_NEAR(end.y, b.y, 1e-5f);
  EXPECT_NEAR(end.z, b.z, 1e-5f);
}

TEST(BallRules, TheMarkerTintGoesByDepthFromTheThrowPoint) {
  struct Row {
    float z;
    int tint;
  };
  // The rows sit on both sides of each limit: below 0 is tint 0, up to and including 0.4 is 1, up
  // to and including 1 is 2, and beyond that is 3.
  for (const Row& row : {Row{-0.1f, 0}, Row{0, 1}, Row{0.4f, 1}, Row{0.41f, 2}, Row{1, 2}, Row{1.01f, 3}}) {
    EXPECT_EQ(ball_rules::MarkerTint(row.z, 0), row.tint) << row.z;
  }
}

TEST_F(LivingRoomPlay, ATapDuringTheWalkOutDoesNothing) {
  pet->ClickAniButton("11");
  h.Step();
  h.StepSeconds(1.5);
  // The tap comes about 1.5 s into the walk-out. Half a second later the ball must still be
  // exactly at BallPos, so even a slight movement fails the test.
  TapBall();
  h.StepSeconds(0.5);
  EXPECT_FALSE(ball->IsMove);
  EXPECT_EQ(Ball().position(), ball->BallPos->position());
  h.StepSeconds(1.7);
  EXPECT_TRUE(ball->IsFirst) << "the ball can be thrown once the pet has turned back";
  EXPECT_NEAR(pet->transform().position().z, ball->TargetPlayerPos->position().z, 1e-3f);
}

TEST_F(LivingRoomPlay, TheFirstThrowLandsAtTheEndPointAfterTheFlightTimeAndThePetJumpsOnce) {
  // A non-zero offset moves the expected landing point 0.25 towards smaller x. That is five times
  // the x tolerance used below, so a throw that ignored it would fail.
  ball->OffetX = 0.25f;
  StartBallPlay();
  const Vec3 petAt = pet->transform().position();
  const Vec3 end = ball->BallEndPos->position() - Vec3(0.25f, 0, 0);
  const float started = h.engine().time.fixedTime;
  TapBall();
  ASSERT_TRUE(ball->IsMove);
  int jumps = 0;
  float jumpZ = 0;
  bool wasJump = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Counts changes from false to true, so a flag that stays set over several checks is one
        // jump, and jumpZ keeps the ball's depth at the check that first saw it.
        if (ball->IsJump && !wasJump) {
          ++jumps;
          jumpZ = Ball().position().z;
        }
        wasJump = ball->IsJump;
        return ball->IsBack;
      },
      3));
  // The bounce starts on the step the ball reaches the end point.
  EXPECT_NEAR(h.engine().time.fixedTime - started, ball->time, 2 * kStep);
  // By now pointA holds the start of the way back, which has to be the place where the throw
  // landed.
  EXPECT_NEAR(ball->pointA.x, end.x, 0.05f);
  EXPECT_NEAR(ball->pointA.y, end.y, 0.1f);
  EXPECT_NEAR(ball->pointA.z, end.z, 0.1f);
  EXPECT_EQ(jumps, 1);
  EXPECT_GE(jumpZ, end.z - 0.5f);
  EXPECT_LT(jumpZ, end.z - 0.3f);
  EXPECT_EQ(pet->transform().position(), petAt) << "the pet waits for the first throw where it is";
}

TEST_F(LivingRoomPlay, AReThrowStartsWhereTheBallIsAndThePetRunsSidewaysToMeetIt) {
  StartBallPlay();
  TapBall();
  ASSERT_TRUE(StepUntil([&] { return ball->IsBack; }, 3));
  h.StepSeconds(0.8);
  // Both positions are read before the tap, because the tap starts a new flight and sets the pet
  // running.
  const Vec3 from = Ball().position();
  const Vec3 petAt = pet->transform().position();
  TapBall();
  ASSERT_FALSE(ball->IsBack) << "the tap hits the returning ball";
  EXPECT_NEAR(ball->pointA.z, from.z, 0.3f);
  EXPECT_NEAR(ball->pointB.z, ball->BallEndPos->position().z, 1e-5f);
  EXPECT_TRUE(pet->playerAni->GetBool("Run"));
  // The pet is on the landing line 0.2 s before the ball lands there.
  h.StepSeconds(ball->time - 0.2f + 0.05f);
  // The wait ends 0.15 s before the landing, 0.05 s after the pet is due; a flight of 1.8 s would
  // be checked at 1.65 s. Only x may have changed, since the run is purely sideways.
  EXPECT_NEAR(pet->transform().position().x, ball->SetPos.x, 1e-3f);
  EXPECT_EQ(pet->transform().position().y, petAt.y);
  EXPECT_EQ(pet->transform().position().z, petAt.z);
  EXPECT_FALSE(ball->IsBack) << "the ball is still on its way";
  EXPECT_FALSE(pet->playerAni->GetBool("Run"));
}

TEST_F(LivingRoomPlay, AnUntappedReturnEndsThePlayOnceAndTheMarkerTintsOnTheWay) {
  StartBallPlay();
  // Held by reference, so each reading below sees the tint set by that moment.
  auto& marker = ball->CircleRender->material();
  TapBall();
  ASSERT_TRUE(StepUntil([&] { return ball->IsBack; }, 3));
  ASSERT_TRUE(StepUntil([&] { return ball->Circle->activeSelf(); }, 3)) << "the marker shows for a far ball";
  const platform::Color far = marker.GetColor("_TintColor");
  EXPECT_GT(far.r, far.g) << "far: towards the red of Color3";
  ASSERT_TRUE(StepUntil([&] { return ball->IsBackIdle; }, 3));
  const platform::Color near = marker.GetColor("_TintColor");
  EXPECT_GT(near.g, near.r) << "near: towards the green of Color1";
  EXPECT_FALSE(Ball().gameObject().activeSelf());
  h.StepSeconds(2.2);
  // Ending the play logs this line, so a count of one shows that the end did not run twice.
  EXPECT_EQ(CountLogged(h, "----------MoveToIdlePos-----------"), 1);
  EXPECT_FALSE(pet->isMove);
  EXPECT_EQ(voice(), RepeatStates::Idle);
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_FALSE(ProgressShown());
  EXPECT_NEAR(glm::distance(pet->transform().position(), pet->PlayerPos->position()), 0, 1e-3f);
}

TEST_F(LivingRoomPlay, ABallThatLeavesTheRoomEndsThePlayAsAMissedReturn) {
  StartBallPlay();
  TapBall();
  h.Step();
  // Lifts the ball far above the room in mid-flight; one step must be enough to end the play and
  // hide the ball.
  Ball().SetPosition({0, 50, 0});
  h.Step();
  EXPECT_TRUE(ball->IsBackIdle);
  EXPECT_FALSE(Ball().gameObject().activeSelf());
  h.StepSeconds(2.2);
  EXPECT_FALSE(pet->isMove);
}

TEST_F(LivingRoomPlay, ThePlayTimeBudgetEndsAPlayNobodyEndsAndTheBarShowsWhatIsLeft) {
  StartBallPlay();
  // Nobody throws here, so only the clock can end the play. Half a second on, 1.5 of 2 s are used
  // and the bar shows (2 - 1.5) / 2 = 0.25; another 0.6 s takes the clock to 2.1, past the budget.
  ball->CurrentTime = 1;
  ball->MaxMoveTime = 2;
  h.StepSeconds(0.5);
  const float share = h.FindObjectOfType<RoomButtonPanel>()->Progress->value();
  EXPECT_NEAR(share, 0.25f, 0.03f);
  h.StepSeconds(0.6);
  EXPECT_TRUE(ball->IsBackIdle);
  h.StepSeconds(2.1);
  EXPECT_FALSE(pet->isMove);
}

TEST(BallPlayWithoutABall, StartingSkipsTheMissingStepsWithOneWarning) {
  platform::testing::Harness h;
  ASSERT_TRUE(h.LoadScene("GameScene"));
  platform::GameObject& host = h.engine().CreateGameObject("Bare play");
  auto* play = host.AddComponent<BallPlay>();
  h.Step();
  play->StartMove();
  // The second start meets the same missing ball and must not add another warning.
  play->StartMove();
  h.StepSeconds(4);
  int warnings = 0;
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix and leaves the rest of the message free.
  for (const platform::LogLine& l : h.log())
    warnings += l.text.rfind("Bare play: MoveItemBall.Ball ", 0) == 0;
  EXPECT_EQ(warnings, 1);
  // The start sequence still runs to its end without a ball, leaving the play ready for a throw.
  EXPECT_TRUE(play->IsFirst);
}

}  // namespace
