// The play dispatcher: what each event code starts, what the end of a play restores, and what disabling it
// stops.
#include "props/play_dispatcher.h"

#include "platform/core/engine.h"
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

}  // namespace
