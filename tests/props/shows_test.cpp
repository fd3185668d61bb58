// The prop shows, the path walk and the entrance, on the rooms that carry them.
#include <gtest/gtest.h>

#include "house/props/room_shows.h"
#include "pet/pet_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "platform/tween/tween_path.h"
#include "props/delayed_prop_show.h"
#include "props/entrance_move.h"
#include "props/path_walk.h"
#include "props/timed_prop_show.h"

namespace {

using platform::Vec3;

class RoomShow : public ::testing::Test {
 protected:
  platform::testing::Harness h;
  PetController* pet = nullptr;

  // Tests name their own room, so this is a helper and not SetUp. It may be called again in the
  // same test: each call loads the room anew and replaces `pet`, so pointers taken from the room
  // before must not be used afterwards.
  void Open(const char* room) {
    ASSERT_TRUE(h.LoadScene(room));
    h.StepSeconds(3.5);
    pet = h.FindObjectOfType<PetController>();
    ASSERT_NE(pet, nullptr);
  }
  platform::Transform& camera() { return platform::Camera::main(h.engine())->transform(); }
  // Goes through the pet's button entry, which takes the action number as text.
  void Press(int action) { pet->ClickAniButton(std::to_string(action)); }
};

class GiftShow : public RoomShow {
 protected:
  TimedPropShow* show = nullptr;
  void SetUp() override {
    Open("GameScene");
    show = h.FindObjectOfType<TimedPropShow>();
    ASSERT_NE(show, nullptr);
  }
  bool PropShown() const { return show->ChildItem->activeSelf(); }
};

// The bedroom's spotlight show flies the camera to a close-up of the pet.
class CloseUpShow : public RoomShow {
 protected:
  DelayedPropShow* show = nullptr;
  void SetUp() override {
    Open("BedRoom");
    show = h.FindObjectOfType<DelayedPropShow>();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->IsCameraMove);
    // Without a start delay the prop is out one frame after the press, so the times in the tests
    // count from the press itself.
    show->DelayStart = 0;
  }
  bool PropShown() const { return show->ChildItem->activeSelf(); }
};

// MoveTime is cut to 1 s so that the prop hides while the camera is still away. At 1.1 s the prop
// is gone and the camera is more than 0.5 from home. The flight back must therefore not depend on
// the prop still being shown.
TEST_F(CloseUpShow, APropHiddenBeforeTheCameraFlightEndsStillSeesTheFlightBack) {
  show->MoveTime = 1;
  const Vec3 home = camera().position();
  Press(scenes::kSpotlightShowAction);
  h.Step();
  EXPECT_TRUE(PropShown());
  EXPECT_TRUE(show->IsMove);
  h.StepSeconds(1.1);
  EXPECT_FALSE(PropShown()) << "hidden by MoveTime while the camera is still out";
  EXPECT_GT(glm::distance(camera().position(), home), 0.5f);
  // The sum of the show's own delays and one camera flight is enough for the return, whatever
  // values the room sets.
  h.StepSeconds(show->DelayTime + show->DelayBackTime + show->MoveCameraTime);
  EXPECT_LT(glm::distance(camera().position(), home), 1e-3f) << "the flight back ran";
}

// The position is compared exactly, since an interrupted show must put the stored position back at
// once rather than fly there. The rotation gets a small tolerance.
TEST_F(CloseUpShow, AnotherActionDuringTheShowHidesThePropAndSnapsTheCameraBack) {
  const Vec3 home = camera().position();
  const platform::Quat turn = camera().rotation();
  Press(scenes::kSpotlightShowAction);
  h.StepSeconds(1.0);
  ASSERT_GT(glm::distance(camera().position(), home), 0.1f);
  Press(2);
  h.Step();
  EXPECT_FALSE(PropShown());
  EXPECT_FALSE(show->IsMove);
  EXPECT_EQ(camera().position(), home);
  EXPECT_LT(platform::Angle(camera().rotation(), turn), 0.01f);
  // Long enough for a delayed flight left over from the show to start and move the camera off its
  // place.
  h.StepSeconds(8);
  EXPECT_EQ(camera().position(), home) << "nothing of the show is left to run";
}

// ClipTime holds each clip's start counted from the press: just after ClipTime[1] the second clip
// is on. After the second press the count begins again, so just after ClipTime[0] the first clip
// is back, and the prop is still out.
TEST_F(GiftShow, TheSameActionTwiceRestartsTheClipsFromTheFirst) {
  platform::AudioSource& voice = *pet->AudioSet;
  Press(scenes::kGiftShowAction);
  h.StepSeconds(show->ClipTime[1] + 0.1f);
  ASSERT_EQ(voice.clip, show->Clips[1]);
  Press(scenes::kGiftShowAction);
  h.StepSeconds(show->ClipTime[0] + 0.05f);
  EXPECT_EQ(voice.clip, show->Clips[0]);
  EXPECT_TRUE(PropShown());
}

TEST_F(RoomShow, TheSpotlightShowStandsWhereThePetStandsAfterItsDelay) {
  Open("KitchenRoom");
  auto* show = h.FindObjectOfType<DelayedPropShow>();
  ASSERT_NE(show, nullptr);
  pet->transform().SetPosition({1.2f, 0, 0.3f});
  // Raising MoveComplete directly skips the pet's walk, so it stays at the position just set and
  // the show has to take its place from there.
  pet->MoveComplete.Invoke(*pet, scenes::kSpotlightShowAction);
  EXPECT_TRUE(show->IsMove);
  EXPECT_FALSE(show->ChildItem->activeSelf()) << "not before DelayStart";
  h.StepSeconds(show->DelayStart + 0.05f);
  EXPECT_TRUE(show->ChildItem->activeSelf());
  EXPECT_EQ(show->transform().position(), Vec3(1.2f, 0, 0.3f));
  // The 0.05 s already waited past DelayStart carries over, so this ends just after the hide and
  // not right on it.
  h.StepSeconds(show->MoveTime);
  EXPECT_FALSE(show->ChildItem->activeSelf());
  EXPECT_FALSE(show->IsMove);
}

TEST_F(RoomShow, AnInterruptedPathWalkLeavesThePetWhereItStopped) {
  Open("ZidodorOutDoor");
  auto* walk = h.FindObjectOfType<PathWalk>();
  ASSERT_NE(walk, nullptr);
  pet->ClickAniButton(std::to_string(scenes::kPathWalkAction));
  h.StepSeconds(2);
  EXPECT_TRUE(walk->IsMove);
  EXPECT_TRUE(pet->isMove);
  EXPECT_TRUE(pet->playerAni->GetBool("Walk"));
  // Code 5 starts no walk of its own here, so what the checks below see is only the stop of the
  // path walk.
  pet->MoveComplete.Invoke(*pet, 5);
  // Position and facing are read after the stop and compared exactly 10 s later, so any tween left
  // running on the pet would show.
  const Vec3 stopped = pet->transform().position();
  const Vec3 facing = pet->transform().localEulerAngles();
  EXPECT_FALSE(walk->IsMove);
  EXPECT_FALSE(pet->isMove);
  EXPECT_FALSE(pet->playerAni->GetBool("Walk"));
  h.StepSeconds(10);
  EXPECT_EQ(pet->transform().position(), stopped);
  EXPECT_EQ(pet->transform().localEulerAngles(), facing) << "no turn back after a stop";
}

TEST_F(RoomShow, AFinishedPathWalkTurnsThePetBackAndGivesItBack) {
  Open("ZidodorOutDoor");
  auto* walk = h.FindObjectOfType<PathWalk>();
  pet->ClickAniButton(std::to_string(scenes::kPathWalkAction));
  // Half a second past the end of the path the walk still counts as moving, because the turn back
  // belongs to it. With 0.6 s more, 1.1 s after the path's end, the turn is over and the pet is
  // free.
  h.StepSeconds(walk->tweenPath->duration + 0.5f);
  EXPECT_TRUE(walk->IsMove) << "turning back";
  h.StepSeconds(0.6);
  EXPECT_FALSE(walk->IsMove);
  EXPECT_FALSE(pet->isMove);
  EXPECT_LT(platform::Angle(pet->transform().localRotation(), platform::QuatIdentity()), 0.5f);
}

TEST_F(RoomShow, TheEntranceStartsSixBehindAndEndsInPlaceWhateverThePose) {
  for (const char* room : {"GameScene", "KitchenRoom", "BedRoom", "ZidodorOutDoor"}) {
    SCOPED_TRACE(room);
    Open(room);
    auto* entrance = h.FindObjectOfType<EntranceMove>();
    ASSERT_NE(entrance, nullptr);
    platform::Transform& plane = entrance->transform();
    // An arbitrary pose before the entrance shows that EnterScreen sets the start outright instead
    // of adding to what it finds. From z -6 the plane travels 7.7 forward to 1.7 within the 1.5 s.
    plane.SetLocalPosition({3, 2, 1});
    plane.SetLocalEulerAngles({10, 20, 30});
    pet->EnterScreen();
    EXPECT_EQ(plane.localPosition(), Vec3(0, 0, -6));
    EXPECT_EQ(plane.localEulerAngles(), Vec3(0, 0, 0));
    h.StepSeconds(1.5);
    const Vec3 end = plane.localPosition();
    EXPECT_NEAR(end.x, 0, 1e-4f);
    EXPECT_NEAR(end.y, -0.1666667f, 1e-4f);
    EXPECT_NEAR(end.z, 1.7f, 1e-4f);
  }
}

}  // namespace
