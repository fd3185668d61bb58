// The room's button panel: the drag button with its guide hand and the drag it starts in the living room,
// the pet following the finger inside the room's box, the action buttons and the progress bar for the
// plays, and the one-time reward offer (also across a restart).
#include "pet/room_button_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pet/pet_controller.h"
#include "pet/pet_drag.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using platform::testing::Harness;
using platform::testing::HarnessOptions;

// Where the living room's drag button sits (reference pixels, the screen is 1280 x 720).
constexpr Vec2 kDragButton{80, 130};

// Each test gets a freshly loaded living room. The ASSERT in SetUp is fatal, and googletest skips
// a test's body after a fatal failure in SetUp, so the tests use panel, pet, drag and guide
// without checking them again.
class DragInLivingRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadScene("GameScene"));
    h.StepSeconds(6);
    panel = h.FindObjectOfType<RoomButtonPanel>();
    pet = h.FindObjectOfType<PetController>();
    ASSERT_TRUE(panel && pet && panel->TouchGuide && panel->DragPlayerSet);
    drag = panel->DragPlayerSet.get();
    guide = &panel->TouchGuide->transform();
  }
  Vec3 PetAt() const { return pet->transform().position(); }
  // A drag shows in four places: the enabled PetDrag, the pet's own flag, the animator's "Drag"
  // bool and the lit particle. All four must agree, and a particle that was not set counts as not
  // dragged.
  bool Dragged() const {
    return drag->enabled() && pet->IsDrag && pet->playerAni->GetBool("Drag") && drag->SelectParticle &&
           drag->SelectParticle->activeSelf();
  }
  // The opposite of Dragged(), plus the pet back at local height 0 and the panel's own flag
  // cleared. It holds as well when no drag ever began, which is how the early release test uses
  // it. The particle is looked up with inactive objects included, because it is expected to be
  // switched off here.
  void ExpectSetDown() {
    EXPECT_FALSE(drag->enabled());
    EXPECT_FALSE(pet->IsDrag);
    EXPECT_FALSE(pet->playerAni->GetBool("Drag"));
    EXPECT_FALSE(h.FindIncludingInactive("SelectParticle")->activeSelf());
    EXPECT_FLOAT_EQ(pet->transform().localPosition().y, 0);
    EXPECT_FALSE(panel->IsDrag);
  }
  // Holds the drag button and slides onto the pet's belly.
  void StartDrag() {
    // The order matters: the press on the button starts the panel's half and brings up the guide,
    // and the slide onto the belly is what then enables PetDrag and lifts the pet.
    h.PointerDown(kDragButton);
    h.PointerMove(h.ScreenPointOf("Belly"));
    ASSERT_TRUE(Dragged());
  }

  // The pointers below are borrowed from the scene loaded in this harness; nothing here deletes
  // them.
  Harness h;
  RoomButtonPanel* panel = nullptr;
  PetController* pet = nullptr;
  PetDrag* drag = nullptr;
  platform::Transform* guide = nullptr;
};

TEST_F(DragInLivingRoom, TheGuideSlidesToThePetEveryOneAndAHalfSecondsAndAnEarlyReleaseShowsNoDrag) {
  ASSERT_FALSE(panel->TouchGuide->activeSelf());
  EXPECT_FALSE(drag->enabled()) << "the drag is off until the finger reaches the pet";
  // Kept for the end of the test, where the release has to put the guide back on exactly this
  // point.
  const Vec3 start = guide->localPosition();
  EXPECT_EQ(start, panel->GuideStartPos);

  h.PointerDown(kDragButton);
  EXPECT_TRUE(panel->IsDrag);
  EXPECT_TRUE(panel->TouchGuide->activeSelf());
  // One slide lasts 1.5 s, so 1.4 s is just before its end. The 0.2 s added below makes 1.6 s,
  // which is 0.1 s into the second slide. The limits of 40 and 120 pixels leave room for the bit
  // still missing and the bit already made.
  h.StepSeconds(1.4);
  const Vec3 nearPet = guide->localPosition();
  const Vec2 petOnScreen = h.ScreenPointOf("Pet");
  // The guide is laid out from the bottom-left corner, so its local position is its screen point.
  EXPECT_LT(std::hypot(nearPet.x - petOnScreen.x, nearPet.y - petOnScreen.y), 40) << "almost at the pet";
  h.StepSeconds(0.2);
  EXPECT_LT(std::hypot(guide->localPosition().x - start.x, guide->localPosition().y - start.y), 120)
      << "started over from the button";
  EXPECT_TRUE(platform::Tweens(h.engine()).IsTweening(*guide));

  // The finger comes up while still on the button, so the pet was not reached and no part of the
  // drag may be left switched on.
  h.PointerUp(kDragButton);
  EXPECT_FALSE(panel->TouchGuide->activeSelf());
  EXPECT_EQ(guide->localPosition(), start);
  // The position alone would not be enough: a tween still running would carry the hidden guide
  // away from its start point again in the following frames.
  EXPECT_FALSE(platform::Tweens(h.engine()).IsTweening(*guide));
  ExpectSetDown();
  EXPECT_FALSE(pet->playerAni->GetCurrentAnimatorStateInfo(0).IsName("drag"));
}

TEST_F(DragInLivingRoom, SlidingOntoThePetLiftsItOnceAndReleasingSetsItDown) {
  // Taken before the lift, since the drag's start values are compared with the height and depth of
  // the pet standing on the floor.
  const Vec3 before = PetAt();
  StartDrag();
  EXPECT_FALSE(panel->TouchGuide->activeSelf()) << "the guide has done its job";
  // The finger rests for ten frames. The pet moves a part of the way to its target in each frame,
  // so a grab offset that was slightly off would add up to a visible drift by now.
  h.Step(10);
  EXPECT_NEAR(PetAt().x, before.x, 1e-4f) << "held where it was grabbed, it does not jump";
  EXPECT_NEAR(PetAt().z, before.z, 1e-4f);
  EXPECT_FLOAT_EQ(pet->transform().localPosition().y, PetDrag::kLiftHeight);
  // startY is the height from before the lift, although the pet already hangs at kLiftHeight.
  // Later finger heights are measured from it.
  EXPECT_FLOAT_EQ(drag->startY, before.y);
  EXPECT_FLOAT_EQ(drag->startZ, before.z);
  // The "Drag" bool was already set in StartDrag; the animator's state is checked only after these
  // frames, so the transition into the pose has time to finish.
  h.Step(4);
  EXPECT_TRUE(pet->playerAni->GetCurrentAnimatorStateInfo(0).IsName("drag"));

  // Still over the pet while it moves away: the drag is not started again (its start point stays).
  const Vec3 grabbedAt = drag->screenSpace;
  const Vec2 belly = h.ScreenPointOf("Belly");
  // The finger moves 20 pixels up. Upward movement is turned into depth, so z is expected to grow
  // below.
  h.PointerMove(belly + Vec2(0, 20));
  h.Step(5);
  EXPECT_EQ(drag->screenSpace, grabbedAt);
  EXPECT_GT(PetAt().z, before.z);

  // The release happens over the pet, far from the button that was pressed, and must end the drag
  // all the same.
  h.PointerUp(belly + Vec2(0, 20));
  ExpectSetDown();
  h.Step(8);
  EXPECT_TRUE(pet->playerAni->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(DragInLivingRoom, ThePetFollowsTheFingerByThreeTimesTheFrameTimeWithinTheRoomsBox) {
  StartDrag();
  platform::Camera& camera = *platform::Camera::main(h.engine());
  const Vec2 grab = h.ScreenPointOf("Belly");
  const Vec2 to = grab + Vec2(60, 30);
  // Read after the lift, so from.y is the lifted height that the follow step has to keep.
  const Vec3 from = PetAt();
  h.PointerMove(to);
  // One frame: a tenth of the way (3 x 1/30 s) to the target of the rule.
  const Vec3 p = camera.ScreenToWorldPoint({to.x, to.y, drag->screenSpace.z}) + drag->offset;
  // Sideways movement goes straight into x, while the rise of the finger over startY goes into z
  // four times as large: a point 0.5 above startY aims at startZ + 2. Both are held to the room's
  // box before the step is taken, so the pet slows down towards the edge of the box.
  const Vec3 target{std::clamp(p.x, drag->MinX, drag->MaxX), from.y,
                    std::clamp(drag->startZ + 4 * (p.y - drag->startY), drag->MinZ, drag->MaxZ)};
  EXPECT_NEAR(drag->addY, p.y - drag->startY, 1e-4f);
  const Vec3 expected = from + (target - from) * 0.1f;
  EXPECT_NEAR(PetAt().x, expected.x, 1e-3f);
  EXPECT_NEAR(PetAt().y, from.y, 1e-5f) << "the lifted height stays";
  EXPECT_NEAR(PetAt().z, expected.z, 1e-3f);

  struct Far {
    Vec2 pointer;
    bool checkX;
    float limit;
  };
  // Each pointer lies one pixel inside an edge of the 1280 x 720 screen and in the middle of the
  // other axis. Screen y counts from the bottom, so 719 is the top edge and belongs to MaxZ. Only
  // the axis being pushed is compared.
  for (const Far far : {Far{{1279, 360}, true, drag->MaxX}, Far{{1, 360}, true, drag->MinX},
                        Far{{640, 719}, false, drag->MaxZ}, Far{{640, 1}, false, drag->MinZ}}) {
    h.PointerMove(far.pointer);
    // Four seconds are 120 frames of 1/30 s. Each leaves nine tenths of the distance, so about
    // 0.000003 of it remains (0.9 to the power of 120) and the tolerance of 0.02 is easily met.
    h.StepSeconds(4);
    EXPECT_NEAR(far.checkX ? PetAt().x : PetAt().z, far.limit, 0.02f)
        << far.pointer.x << "," << far.pointer.y;
  }
}

TEST_F(DragInLivingRoom, APointerThatVanishesWithoutARelease_SetsThePetDown) {
  // A touch that the system takes away (no release reaches the button): the next frame sees nothing held.
  const platform::Touch held[] = {{0, kDragButton, {0, 0}, platform::TouchPhase::Began, 1}};
  // The finger keeps id 0 in both lists, so the press on the button and the move onto the pet
  // belong to one touch.
  h.SetTouches(held);
  const platform::Touch onPet[] = {
      {0, h.ScreenPointOf("Belly"), h.ScreenPointOf("Belly") - kDragButton, platform::TouchPhase::Moved, 1}};
  h.SetTouches(onPet);
  ASSERT_TRUE(Dragged());
  // The list becomes empty without an Ended phase. No Step follows, so the pet must already be
  // down when SetTouches returns.
  h.SetTouches({});
  ExpectSetDown();
}

// A panel of seven action buttons, entries 2 and 5 empty, without a progress bar.
class PanelButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GameObject& go = h.engine().CreateGameObject("ButtonPanel");
    panel = go.AddComponent<RoomButtonPanel>();
    for (int i = 0; i < 7; ++i) {
      if (i == 2 || i == 5) {
        // An empty entry is still appended, so the buttons after it keep their index in
        // ActionButtons. Showing and hiding must step over it.
        panel->ActionButtons.emplace_back();
        continue;
      }
      buttons.push_back(&h.engine().CreateGameObject("Action" + std::to_string(i)));
      panel->ActionButtons.emplace_back(buttons.back());
    }
    h.Step();
  }
  // Which entries are visible, as a string of 1s and 0s for the five real ones (0, 1, 3, 4, 6).
  std::string Visible() const {
    std::string out;
    // The position in the string is not the entry's index, because the empty entries are left out:
    // "00010" means that entry 4 is visible, and "00001" means entry 6.
    for (platform::GameObject* b : buttons) out += b->activeSelf() ? '1' : '0';
    return out;
  }

  Harness h;
  RoomButtonPanel* panel = nullptr;
  std::vector<platform::GameObject*> buttons;
};

TEST_F(PanelButtons, HideButtonFollowsItsTableRowByRow) {
  // Two starting states tell hiding apart from switching on. "Item5_1" gives "11101" from all and
  // "00000" from none, so it hides entry 4 and shows nothing. "Item5" ends at "00010" from both,
  // so it also switches entry 4 on. "Item12" does the same with entry 6, and an unknown type acts
  // like "Default" and hides them all.
  struct Row {
    const char* type;
    const char* fromAll;   // starting with every button shown
    const char* fromNone;  // starting with every button hidden
  };
  for (const Row row :
       {Row{"Item1", "00000", "00000"}, Row{"Item2", "00000", "00000"}, Row{"Item3", "00000", "00000"},
        Row{"Item4", "00000", "00000"}, Row{"Item5_1", "11101", "00000"}, Row{"Item5", "00010", "00010"},
        Row{"Item12", "00001", "00001"}, Row{"Default", "00000", "00000"}, Row{"whatever", "00000", "00000"},
        Row{"", "00000", "00000"}}) {
    panel->ShowButton("");
    panel->HideButton(row.type);
    EXPECT_EQ(Visible(), row.fromAll) << row.type;
    // The buttons are switched off directly, so the second starting state does not depend on what
    // HideButton did before.
    for (platform::GameObject* b : buttons) b->SetActive(false);
    panel->HideButton(row.type);
    EXPECT_EQ(Visible(), row.fromNone) << row.type;
  }
}

TEST_F(PanelButtons, ShowButtonShowsThemAllWhateverItsNameAndTheProgressNeedsABar) {
  for (const char* name : {"", "Item1", "Item12", "nonsense"}) {
    // Everything is hidden first, so the "11111" below can only come from ShowButton.
    panel->HideButton("Default");
    panel->ShowButton(name);
    EXPECT_EQ(Visible(), "11111") << name;
  }
  // Without a bar the progress operations do nothing.
  panel->ShowProgerss();
  panel->SetProgress(0.3f);
  panel->HideProgerss();

  platform::GameObject& bar = h.engine().CreateGameObject("Bar");
  auto* progress = bar.AddComponent<platform::UIProgressBar>();
  // The bar starts inactive, so ShowProgerss has to switch it on as well as fill it to 1.
  bar.SetActive(false);
  panel->Progress = progress;
  panel->ShowProgerss();
  EXPECT_TRUE(bar.activeSelf());
  EXPECT_FLOAT_EQ(progress->value(), 1);
  panel->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(progress->value(), 0.25f);
  panel->HideProgerss();
  EXPECT_FALSE(bar.activeSelf());
}

TEST(RewardOffer, EachRefusalShowsNoVideo) {
  // Each case has a single obstacle while the other conditions would allow a video, so a refusal
  // can be put down to that one check.
  struct Case {
    const char* name;
    bool earned, ready, markerShown;
  };
  for (const Case c : {Case{"already earned", true, true, true}, Case{"no video ready", false, false, true},
                       Case{"marker hidden", false, true, false}}) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("GameScene"));
    // Stored after the scene has loaded, and the marker is set to shown further down, so the click
    // itself has to notice that the reward is already earned.
    if (c.earned) h.prefs().SetInt("HaveBuyBall", 1);
    h.ads().video.SetReady("rewardedVideo", c.ready);
    auto* panel = h.FindObjectOfType<RoomButtonPanel>();
    ASSERT_TRUE(panel && panel->ButtonPoint);
    panel->ButtonPoint->SetActive(c.markerShown);
    panel->ClickButton();
    EXPECT_FALSE(h.services().videoAds().isShowing()) << c.name;
  }
}

TEST(RewardOffer, SaysWhatItGaveOrWhyNotAndTheBallComesOutToPlay) {
  struct Case {
    const char* name;
    bool ready;
    platform::ShowResult result;
    const char* notice;
  };
  // The first case delivers no result. Its empty value only takes part in the ball check at the
  // end, where it has to differ from Finished.
  for (const Case c :
       {Case{"no video ready", false, {}, RoomButtonPanel::kNoVideoNotice},
        Case{"skipped", true, platform::ShowResult::Skipped, RoomButtonPanel::kUnfinishedNotice},
        Case{"finished", true, platform::ShowResult::Finished, RoomButtonPanel::kRewardNotice}}) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("KitchenRoom"));
    h.StepSeconds(6);
    h.ads().video.SetReady("rewardedVideo", c.ready);
    // The tap goes through the widget on the screen, not straight to ClickButton, so the button's
    // wiring in the kitchen is tested too.
    ASSERT_TRUE(h.TapWidget("RewardBall"));
    if (c.ready) h.ads().Finish(c.result);
    h.Step();
    const auto& toasts = h.services().toasts().items();
    ASSERT_FALSE(toasts.empty()) << c.name;
    EXPECT_EQ(toasts.back().text, c.notice) << c.name;
    const platform::GameObject* ball = h.Find("ThrowBall");
    // A ball that is missing and one that is inactive both count as not out.
    EXPECT_EQ(ball && ball->activeSelf(), c.result == platform::ShowResult::Finished) << c.name;
  }
}

TEST(RewardOffer, AFinishedVideoEarnsItForGoodAndASkippedOrFailedOneChangesNothing) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pompom-reward-offer";
  // Clears what an interrupted run may have left; a stored reward from it would make the first
  // click refuse.
  std::filesystem::remove_all(dir);
  {
    Harness h{HarnessOptions{.dataDir = dir}};
    ASSERT_TRUE(h.LoadScene("GameScene"));
    auto* panel = h.FindObjectOfType<RoomButtonPanel>();
    h.ads().video.SetReady("rewardedVideo", true);
    // Both unsuccessful results come first in the same session, so the finished video afterwards
    // also proves that they do not block a later reward.
    for (platform::ShowResult result : {platform::ShowResult::Skipped, platform::ShowResult::Failed}) {
      panel->ClickButton();
      ASSERT_TRUE(h.services().videoAds().isShowing());
      h.ads().Finish(result);
      h.Step();
      EXPECT_EQ(h.prefs().GetInt("HaveBuyBall", 0), 0);
      EXPECT_TRUE(panel->ButtonPoint->activeSelf());
      // Made ready again, so the next click does not depend on whether the last showing used the
      // video up.
      h.ads().video.SetReady("rewardedVideo", true);
    }
    panel->ClickButton();
    h.ads().Finish(platform::ShowResult::Finished);
    h.Step();
    EXPECT_EQ(h.prefs().GetInt("HaveBuyBall", 0), 1);
    EXPECT_FALSE(panel->ButtonPoint->activeSelf());
  }
  {
    // The first harness is gone at the end of its block, so this one stands for a restart on the
    // same data folder. It opens a different room, so the earned reward has to come from the
    // stored data.
    Harness again{HarnessOptions{.dataDir = dir}};
    ASSERT_TRUE(again.LoadScene("KitchenRoom"));
    auto* panel = again.FindObjectOfType<RoomButtonPanel>();
    ASSERT_TRUE(panel && panel->ButtonPoint);
    EXPECT_FALSE(panel->ButtonPoint->activeSelf()) << "not offered again after a restart";
    // With a video ready, a refusal cannot be blamed on a missing one.
    again.ads().video.SetReady("rewardedVideo", true);
    panel->ClickButton();
    EXPECT_FALSE(again.services().videoAds().isShowing());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
