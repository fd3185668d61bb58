// The play dispatcher: what each event code starts, what the end of a play restores, what disabling it
// stops, and that a play holds the pet whatever else was walking it.
#include "props/play_dispatcher.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/nav/nav_mesh.h"
#include "platform/render/camera.h"
#include "platform/tween/tween_path.h"
#include "props/path_walk.h"
#include "tests/props/play_fixture.h"

namespace {

struct EventRow {
  const char* name;
  int code;
  int moveType;
  bool isMove;
  RepeatStates voice;
  bool progress;
};

class DispatcherRows : public LivingRoomPlay, public ::testing::WithParamInterface<EventRow> {};

TEST_P(DispatcherRows, EachEventCodeStartsItsPlayOrNothingAndHidesTheItem) {
  const EventRow& row = GetParam();
  platform::GameObject& item = h.engine().CreateGameObject("Hidden item");
  dispatcher->itemObj = &item;
  pet->repeatSet->SetCurrentState(RepeatStates::Idle);
  pet->MoveComplete.Invoke(*pet, row.code);
  EXPECT_FALSE(item.activeSelf());
  EXPECT_EQ(dispatcher->moveType(), row.moveType);
  EXPECT_EQ(pet->isMove, row.isMove);
  EXPECT_EQ(voice(), row.voice);
  EXPECT_EQ(ProgressShown(), row.progress);
  EXPECT_EQ(ball->IsPlaying(), row.code == 11);
  EXPECT_EQ(frisbee->IsMove, row.code == 12);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DispatcherRows,
    ::testing::Values(EventRow{"FloorTap", -2, PlayDispatcher::kWalkType, true, RepeatStates::Idle, false},
                      EventRow{"Ball", 11, PlayDispatcher::kBallType, true, RepeatStates::Stop, true},
                      EventRow{"Frisbee", 12, PlayDispatcher::kFrisBeeType, true, RepeatStates::Stop, false},
                      EventRow{"OtherAction", 5, 0, false, RepeatStates::Idle, false},
                      EventRow{"RoomEntered", -1, 0, false, RepeatStates::Idle, false}),
    [](const ::testing::TestParamInfo<EventRow>& info) { return std::string(info.param.name); });

TEST_F(LivingRoomPlay, TheEndOfAPlayRestoresThePetByTheTypeLastStarted) {
  pet->MoveComplete.Invoke(*pet, 12);
  ASSERT_FALSE(Shown("MainPanel"));
  dispatcher->MoveItemEnd();
  EXPECT_FALSE(pet->isMove);
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_EQ(voice(), RepeatStates::Idle);

  // The floor walk only gives the input back; the buttons stay as they are.
  pet->MoveComplete.Invoke(*pet, -2);
  dispatcher->HideSpecialButton("Item1");
  dispatcher->MoveItemEnd();
  EXPECT_FALSE(pet->isMove);
  EXPECT_FALSE(Shown("MainPanel"));
}

TEST_F(LivingRoomPlay, DisablingDuringABallPlayStopsItCleanly) {
  StartBallPlay();
  ASSERT_TRUE(Ball().gameObject().activeSelf());
  ASSERT_FALSE(Shown("MainPanel"));
  dispatcher->SetEnabled(false);
  EXPECT_FALSE(Ball().gameObject().activeSelf());
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_FALSE(ProgressShown());
  EXPECT_EQ(voice(), RepeatStates::Idle);
  EXPECT_FALSE(pet->isMove);
}

TEST_F(LivingRoomPlay, DisablingAfterAPlayEndedRunsThatPlaysStopAgain) {
  pet->MoveComplete.Invoke(*pet, 11);
  ball->Stop();
  dispatcher->SetEnabled(true);
  pet->repeatSet->SetCurrentState(RepeatStates::Stop);
  dispatcher->HideSpecialButton("Item1");
  dispatcher->SetEnabled(false);
  EXPECT_EQ(dispatcher->moveType(), PlayDispatcher::kBallType);
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_EQ(voice(), RepeatStates::Idle);
}

// The yard's Ball pressed while its Dance walk runs: the walk stops, and the pet is the ball play's until
// the play ends. Its grass sends it nowhere meanwhile, the progress bar stays up, and the buttons come back.
TEST(YardPlay, TheBallPressedDuringTheDanceWalkHoldsThePetForTheWholePlay) {
  platform::testing::Harness h;
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  ASSERT_TRUE(h.LoadScene("ZidodorOutDoor"));
  h.StepSeconds(6);
  auto* pet = h.FindObjectOfType<PetController>();
  auto* dispatcher = h.FindObjectOfType<PlayDispatcher>();
  auto* walk = h.FindObjectOfType<PathWalk>();
  auto* ball = h.FindObjectOfType<BallPlay>();
  ASSERT_TRUE(pet && dispatcher && walk && ball);
  const auto shown = [&h](const char* name) {
    const platform::GameObject* go = h.Find(name);
    return go && go->activeSelf();
  };

  ASSERT_TRUE(h.TapWidget("ActionDance"));
  h.StepSeconds(1);
  ASSERT_TRUE(walk->IsMove);
  ASSERT_TRUE(h.TapWidget("ActionBall"));
  EXPECT_FALSE(walk->IsMove);
  EXPECT_TRUE(pet->isMove);
  EXPECT_EQ(dispatcher->moveType(), PlayDispatcher::kBallType);

  // Past the walk-out and past where the walk would have ended.
  h.StepSeconds(std::max(4.0f, walk->tweenPath->duration + 1.5f));
  EXPECT_TRUE(pet->isMove);
  EXPECT_TRUE(shown("PlayProgress"));
  const platform::NavArea& grass = h.engine().System<platform::NavMeshWorld>().areas().at(0);
  const platform::Vec3 lawn((grass.minX + grass.maxX) / 2, 0, grass.minZ + 0.5f);
  const platform::Vec3 screen = platform::Camera::main(h.engine())->WorldToScreenPoint(lawn);
  h.Tap({screen.x, screen.y});
  EXPECT_EQ(dispatcher->moveType(), PlayDispatcher::kBallType) << "the grass is no walk target meanwhile";

  ASSERT_TRUE(ball->IsFirst);
  h.Tap(h.ScreenPointOf("ThrowBall"));
  ASSERT_FALSE(ball->IsFirst) << "thrown";
  for (double t = 0; t < 15 && !shown("ActionBall"); t += 1.0 / 30) h.Step();
  EXPECT_TRUE(shown("ActionBall")) << "the buttons come back at the end";
  EXPECT_FALSE(shown("PlayProgress"));
  EXPECT_FALSE(pet->isMove);
}

}  // namespace
