// The pet controller in the living room: touches and swipes, multi-taps, the ray order of a press, items,
// big actions with their ad pacing, the entrance, the speech gate and the blend-shape sequence; and a bare
// pet for the sound rules and the faults it must survive.
#include "pet/pet_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "house/house_config.h"
#include "pet/pet_links.h"
#include "pet/player_prefs_key.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/core/layers.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/harness.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_widget.h"
#include "props/item_anim.h"
#include "props/item_radio.h"
#include "props/socket_appliance.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using platform::testing::Harness;

// Stands in for the props that items toggle.
class ToyProp : public platform::Behaviour,
                public PetItemAnim,
                public PetSocketAppliance,
                public PetItemRadio {
 public:
  // One counter for each interface, so a test can tell which of the three calls reached the prop
  // and that the other two did not.
  int anim = 0, socket = 0, radio = 0;
  void ToggleAnim() override { ++anim; }
  void ClickDiantai() override { ++socket; }
  void ClickRadio() override { ++radio; }
};

// The ad facade's "video" readiness, whether or not the facade has linked itself yet.
struct VideoReady {
  // Puts in the ready answer and keeps the old function, which the destructor puts back; the link
  // is global and would otherwise stay changed after the test.
  std::function<bool()> previous = std::exchange(PetLinks::isVideoAdReady2, [] { return true; });
  ~VideoReady() { PetLinks::isVideoAdReady2 = std::move(previous); }
};

// The living room after the entrance: the pet idles, the camera is in place.
class PetInHouse : public ::testing::Test {
 protected:
  Harness h;
  PetController* pet = nullptr;
  // What the pet's three events raised, in order: 'M' MoveComplete, 'P' MovePrologue, 'S' ParticleSet.
  std::vector<std::pair<char, int>> events;

  // A fatal failure here keeps gtest from running the test body, so the tests can use the pet
  // without checking it again.
  void SetUp() override {
    ASSERT_TRUE(h.LoadScene("GameScene"));
    h.StepSeconds(3.5);
    pet = h.FindObjectOfType<PetController>();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(InState("idle"));
  }

  // Called by a test only when it wants the events, so those of the scene's own entrance are not
  // in the list.
  void Record() {
    pet->MoveComplete.Add([this](platform::Object&, int code) { events.push_back({'M', code}); });
    pet->EntranceMove.Add([this](platform::Object&, int code) { events.push_back({'P', code}); });
    pet->ParticleSet.Add([this](platform::Object&, int code) { events.push_back({'S', code}); });
  }

  platform::Animator& animator() { return *pet->playerAni; }
  bool InState(std::string_view state) { return animator().GetCurrentAnimatorStateInfo(0).IsName(state); }
  platform::AudioSource& sounds() { return *pet->AudioSet; }
  // Compares the clip object and not its samples, and asks for playing too, so a clip that is
  // merely set on the source does not count.
  bool Plays(const std::shared_ptr<platform::AudioClip>& clip) {
    return sounds().isPlaying() && sounds().clip == clip;
  }
  // Whole pixels, so that the swipe distances below are exact.
  Vec2 PointOf(std::string_view name) {
    const Vec2 p = h.ScreenPointOf(name);
    return {std::round(p.x), std::round(p.y)};
  }
  Vec2 PointOfWorld(Vec3 world) {
    const Vec3 p = platform::Camera::main(h.engine())->WorldToScreenPoint(world);
    return {std::round(p.x), std::round(p.y)};
  }
  // A small toolkit widget that takes the pointer, centred on `at`.
  void ToolkitWidgetAt(Vec2 at) {
    // The widget is 40 by 40 pixels, so it reaches 20 to each side of the point. A press or
    // release 120 pixels away is clear of it, which both widget tests rely on. The step gives the
    // new widget a frame before the pointer comes.
    platform::GameObject& root = *h.Find("UI Root");
    auto* widget =
        h.engine().CreateGameObject("Tooltip", &root.transform()).AddComponent<platform::UISprite>();
    widget->rect.SetAnchored({0, 0}, {40, 40}, at);
    widget->raycastTarget = true;
    h.Step();
  }
  // The point is worked out again for every tap because the part moves with the animation. A pause
  // also follows the last tap, so time has passed when the helper returns.
  void TapTimes(std::string_view part, int times, double pause = 0) {
    for (int i = 0; i < times; ++i) {
      h.Tap(PointOf(part));
      if (pause > 0) h.StepSeconds(pause);
    }
  }
};

TEST_F(PetInHouse, APressTouchesAndAReleasePastEightyPixelsSwipes) {
  // Equal press and release states mean that no swipe is expected. The limit is strict: 80 pixels
  // either way leave the touch as it is and 81 turn the pet, to the left for a negative dx. The
  // feet have no swipe, so even 120 pixels change nothing there.
  struct Case {
    const char* part;
    float dx;
    const char* pressState;
    const char* releaseState;
    int pressSound;
    int releaseSound;
  } cases[] = {
      {"Head", -81, "touchHead", "turnFaceLeft", 0, 7},
      {"Head", 81, "touchHead", "turnFaceRight", 0, 8},
      {"Head", -80, "touchHead", "touchHead", 0, 0},
      {"Head", 80, "touchHead", "touchHead", 0, 0},
      {"Belly", -81, "touchBelly", "turnLeft", 1, 4},
      {"Belly", 81, "touchBelly", "turnRight", 1, 5},
      {"Belly", 80, "touchBelly", "touchBelly", 1, 1},
      {"LeftFeet", -120, "touchFeet1", "touchFeet1", 2, 2},
      {"RightFeet", 120, "touchFeet2", "touchFeet2", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " dx " + std::to_string(c.dx));
    h.StepSeconds(2.0);  // back to idle
    // Taken once and used for both ends, since the touch animation moves the part and a second
    // reading would spoil the exact distance.
    const Vec2 press = PointOf(c.part);
    h.PointerDown(press);
    EXPECT_TRUE(InState(c.pressState));
    EXPECT_TRUE(Plays(pet->TouchActions[static_cast<std::size_t>(c.pressSound)]));
    EXPECT_EQ(pet->TouchBegin, press);
    h.PointerUp(press + Vec2(c.dx, 0));
    EXPECT_TRUE(InState(c.releaseState));
    EXPECT_TRUE(Plays(pet->TouchActions[static_cast<std::size_t>(c.releaseSound)]));
  }
}

TEST_F(PetInHouse, APressThatStartsOverAToolkitWidgetMakesNoSwipe) {
  const Vec2 press = PointOf("Head");
  ToolkitWidgetAt(press);
  h.PointerDown(press);
  EXPECT_FALSE(pet->isCanClick);
  EXPECT_TRUE(InState("idle")) << "the widget took the press";
  // The release lies outside the widget and far enough to the left for turnFaceLeft, so only the
  // refused press can be what stops the swipe.
  h.PointerUp(press - Vec2(120, 0));
  EXPECT_TRUE(InState("idle")) << "the release over the head is no swipe";
}

TEST_F(PetInHouse, TouchesDuringTheEntranceOrABigActionAreIgnoredAndNotCounted) {
  // The setup has already waited out the first entrance, so it is started again here to have one
  // to tap into.
  pet->EnterScreen();
  h.Step();
  ASSERT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsTag("EnterGame"));
  // Six taps would be enough for the multi-tap reaction if they counted. BeforeTime still at 0
  // shows that not even one was noted.
  TapTimes("Head", 6);
  EXPECT_TRUE(InState("enterGame"));
  EXPECT_EQ(pet->BeforeTime, 0.0f);
  h.StepSeconds(3.5);

  pet->ClickAniButton("1");
  h.Step();
  ASSERT_TRUE(InState("action1"));
  TapTimes("Belly", 6);
  // Longer than the half second of quiet, so a reaction wrongly pending from the taps would have
  // started by now.
  h.StepSeconds(0.6);
  EXPECT_TRUE(InState("action1"));
  EXPECT_EQ(pet->ClickNumber, 0);
  EXPECT_EQ(pet->BeforeTime, 0.0f);
  EXPECT_TRUE(Plays(pet->BigActions[0])) << "no touch sound over the action's";
}

TEST_F(PetInHouse, SixQuickHeadTapsThenHalfASecondOfQuietPlayTheMultiTapReaction) {
  // Pauses of 1 s (more than the half second, less than 2 s) keep the series going.
  TapTimes("Head", 5, 1.0);
  // The number counts the taps after the first: five taps give 4, the sixth gives 5, and 5 is what
  // the reaction needs.
  EXPECT_EQ(pet->ClickNumber, 4);
  EXPECT_FALSE(InState("multTouchHead")) << "five taps are not enough";
  h.Tap(PointOf("Head"));
  EXPECT_EQ(pet->ClickNumber, 5);
  // 0.4 s and then 0.2 s more put the checks on either side of the half second.
  h.StepSeconds(0.4);
  EXPECT_FALSE(InState("multTouchHead")) << "the reaction waits for half a second of quiet";
  h.StepSeconds(0.2);
  EXPECT_TRUE(InState("multTouchHead"));
  // The type is 1 for the head and 2 for the belly, and the same number picks the entry in
  // TouchMultAudios.
  EXPECT_EQ(animator().GetInteger("MultTouchType"), 1);
  EXPECT_EQ(pet->ClickNumber, 0);
  EXPECT_TRUE(Plays(pet->TouchMultAudios[1]));
}

TEST_F(PetInHouse, ABellyTapSwitchesTheSeriesAndALongPauseStartsItAgain) {
  TapTimes("Head", 3);
  h.Tap(PointOf("Belly"));
  EXPECT_EQ(pet->ClickType, 2);
  // The tap that switches parts sets the number to 1, not to 0 as after a long pause. Three head
  // taps reach 2, the belly tap sets 1 and four more reach 5, so five belly taps are enough here.
  EXPECT_EQ(pet->ClickNumber, 1);
  TapTimes("Belly", 4);
  EXPECT_EQ(pet->ClickNumber, 5);
  h.StepSeconds(0.4);
  EXPECT_FALSE(InState("multTouchBelly")) << "each tap puts the reaction off by another half second";
  h.StepSeconds(0.2);
  EXPECT_TRUE(InState("multTouchBelly"));
  EXPECT_EQ(animator().GetInteger("MultTouchType"), 2);
  EXPECT_TRUE(Plays(pet->TouchMultAudios[2]));

  h.StepSeconds(3);
  TapTimes("Belly", 2);
  // The reaction put the number back to 0, and after this long wait the first tap opens a new
  // series at 0 and the second makes it 1.
  EXPECT_EQ(pet->ClickNumber, 1);
  h.StepSeconds(2.1);
  h.Tap(PointOf("Belly"));
  EXPECT_EQ(pet->ClickNumber, 0) << "more than 2 s since the last tap";
  // A foot tap cancels the pending reaction but keeps the series.
  TapTimes("Belly", 5);
  // The tap before these left the number at 0, so five more bring it to the 5 that arms the
  // reaction.
  ASSERT_EQ(pet->ClickNumber, 5);
  h.Tap(PointOf("LeftFeet"));
  h.StepSeconds(0.6);
  EXPECT_FALSE(InState("multTouchBelly"));
  EXPECT_EQ(pet->ClickNumber, 5);
}

TEST_F(PetInHouse, FloorTapsOnlyCountOutdoorsAndHideWhatStandsOnTheFloor) {
  Record();
  // A toy on the floor: in the rooms its ray meets the floor first and goes no further.
  const Vec3 toy{1.5f, 0.2f, 0.5f};
  platform::GameObject& car = h.engine().CreateGameObject("ItemCar");
  car.layer = platform::Layers::NameToLayer("Item");
  // The box is 0.4 high and centred at 0.2, so it stands exactly on the floor and the ray through
  // its middle meets the floor farther back.
  car.transform().SetPosition(toy);
  car.AddComponent<platform::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
  h.Step();
  const Vec2 at = PointOfWorld(toy);
  h.Tap(at);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(h.Logged("--------------ItemCar-------------"));
  EXPECT_EQ(pet->ClickPoint, Vec3(0));

  // Only the scene type changes; the same pixel that did nothing in the room is now a floor tap.
  pet->CurrentScene = PetController::SceneType::OutDoor;
  h.PointerDown(at);
  // The floor tap reports -2, and it does so at the press, before any release.
  EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'M', -2}}));
  EXPECT_FALSE(pet->isCanClick);
  EXPECT_NEAR(pet->ClickPoint.y, 0, 1e-4f);
  EXPECT_GT(pet->ClickPoint.z, toy.z) << "the floor behind the toy";
  platform::ParticleSystem& marker = *pet->ClickParticle;
  EXPECT_TRUE(marker.isPlaying());
  // The marker is put 0.1 above the point that was hit.
  EXPECT_LT(glm::distance(marker.transform().position(), pet->ClickPoint + Vec3(0, 0.1f, 0)), 1e-4f);
  h.PointerUp(at);
  EXPECT_FALSE(h.Logged("--------------ItemCar-------------"));
}

TEST_F(PetInHouse, EachItemDoesWhatItsNameSays) {
  // A prop is found on the tapped collider or its parents: the gift box's on a parent here.
  platform::GameObject& boxSet = h.engine().CreateGameObject("BoxSet");
  platform::GameObject* boxItem = h.Find("Box002");
  boxItem->transform().SetParent(&boxSet.transform());
  // With its own prop gone, the collider has nothing to offer and the search must climb to the
  // parent. The ToyProp is added there below.
  h.engine().Destroy(*boxItem->GetComponent<ItemAnim>());
  h.Step();
  auto* box = boxSet.AddComponent<ToyProp>();
  auto* radio = h.Find("Radio")->GetComponent<ItemRadio>();
  auto* socket = h.Find("Socket")->GetComponent<SocketAppliance>();
  ASSERT_TRUE(radio && socket);

  h.TapObject("ItemCar");
  EXPECT_TRUE(h.Logged("--------------ItemCar-------------"));
  EXPECT_EQ(pet->ActionNumber, 7);
  EXPECT_TRUE(InState("action7"));

  h.TapObject("Box002");
  // The line logged for Box002 reads "Car"; the check matches this text exactly as it is written.
  EXPECT_TRUE(h.Logged("--------------Car-------------"));
  EXPECT_EQ(box->anim, 1);

  h.TapObject("Radio");
  EXPECT_TRUE(radio->isOn());
  h.TapObject("Socket");
  EXPECT_TRUE(socket->isOn);
  // The ToyProp has all three interfaces, so this shows that neither the box tap nor the later
  // radio and socket taps called the wrong one on it.
  EXPECT_EQ(box->socket + box->radio, 0);

  h.TapObject("Ball");
  // The ball answers with its own animator, not with an action of the pet.
  EXPECT_TRUE(
      h.Find("Ball")->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("bounce"));

  h.TapObject("Action3");
  // The digit in the object's name becomes the action number.
  EXPECT_EQ(pet->ActionNumber, 3);
  EXPECT_TRUE(InState("action3"));
}

TEST_F(PetInHouse, TheSignOpensTheStorePageOfThePictureItShows) {
  const auto& packages = scenes::DefaultHouseConfig().smallGamePackages;
  // A reference into the renderer, so giving it another name below changes the picture that the
  // next tap reads.
  auto& sprite = h.Find("SmallGame")->GetComponent<platform::SpriteRenderer>()->sprite;
  const std::pair<const char*, int> cases[] = {
      {"left_000", 0}, {"left_001", 1}, {"left_002", 2}, {"left_003", -1}};
  for (const auto& [picture, package] : cases) {
    sprite.name = picture;
    // The links pile up over the loop, so each tap is judged by how many it adds; a package of -1
    // marks a picture that must add none.
    const std::size_t before = h.urls().storeLinks().size();
    h.TapObject("SmallGame");
    if (package < 0) {
      EXPECT_EQ(h.urls().storeLinks().size(), before) << picture;
    } else {
      ASSERT_EQ(h.urls().storeLinks().size(), before + 1) << picture;
      EXPECT_EQ(h.urls().storeLinks().back(),
                "market://details?id=" + packages[static_cast<std::size_t>(package)]);
    }
  }
}

TEST_F(PetInHouse, ARequestDuringATransitionIsDroppedButItsNumberKept) {
  h.Tap(PointOf("Head"));
  // The touch is left to run until it starts to blend into the next state, for at most 90 frames;
  // the assert then fails if no blend came.
  for (int i = 0; i < 90 && !animator().IsInTransition(0); ++i) h.Step();
  ASSERT_TRUE(animator().IsInTransition(0));
  pet->ClickAniButton("2");
  EXPECT_EQ(pet->ActionNumber, 2);
  // A dropped request does not count towards the next ad, although its number is stored above.
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 0);
  h.Step();
  EXPECT_FALSE(InState("action2"));
}

TEST_F(PetInHouse, AFreshProcessPlaysTwoActionsThenShowsAReadyInterstitialFirst) {
  Record();
  auto& interstitial = h.ads().interstitial;
  interstitial.SetInterstitialReady(true);
  // A negative time keeps the ad open until the test closes it, so the wait in between can be
  // looked at.
  interstitial.closeSeconds = -1;
  pet->ClickAniButton("1");
  h.Step();
  pet->ClickAniButton("2");
  h.Step();
  EXPECT_TRUE(InState("action2"));
  EXPECT_EQ(interstitial.interstitialShows(), 0);
  // Each action played adds 1, and the limit starts at 2, so the third request is the first to
  // bring an ad.
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 2);

  events.clear();
  pet->ClickAniButton("3");
  h.Step();
  EXPECT_TRUE(interstitial.isInterstitialShowing());
  EXPECT_TRUE(InState("action2")) << "the action waits for the ad";
  EXPECT_TRUE(events.empty());
  // Showing an ad sets the count to 1 and raises the limit from 2 to 3, at the moment it opens and
  // not when it closes.
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 1);
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 3);
  const int requests = interstitial.interstitialRequests();

  ASSERT_TRUE(interstitial.CloseInterstitial());
  h.Step();
  EXPECT_TRUE(InState("action3"));
  EXPECT_TRUE(Plays(pet->BigActions[2]));
  // The events come only after the ad has closed, together with the action: its number first, then
  // the particle event.
  EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'M', 3}, {'S', 0}}));
  EXPECT_EQ(interstitial.interstitialRequests(), requests + 1) << "the next interstitial is asked for";
  // If the pet stayed subscribed, the closing of a later ad would call the old handler again as
  // well.
  EXPECT_EQ(interstitial.interstitialClosed().size(), 0u) << "the pet unsubscribed";
}

TEST_F(PetInHouse, WithoutAnInterstitialTheVideoShowsAndTheActionFollowsWhateverItsResult) {
  VideoReady video;
  // The house menu's banner brought the ad facade, which has an interstitial on the way by now.
  h.ads().interstitial.SetInterstitialReady(false);
  // Starts right at the limit, so the first request already asks for an ad.
  PlayerPrefsKey::GameSceneAdsShowNum = 2;
  pet->ClickAniButton("5");
  h.Step();
  EXPECT_EQ(h.ads().video.showingPlacement(), "video");
  EXPECT_FALSE(InState("action5"));
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 1);
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 3);
  // Skipped stands for an ad that was not watched to its end; the action must still follow.
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Skipped));
  h.Step();
  EXPECT_TRUE(InState("action5"));
}

TEST_F(PetInHouse, WithNoAdReadyTheActionPlaysAndTheCounterGrows) {
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  PlayerPrefsKey::GameSceneAdsShowNum = 2;
  for (int n : {6, 1, 2}) {
    pet->ClickAniButton(std::to_string(n));
    h.Step();
    EXPECT_TRUE(InState("action" + std::to_string(n)));
  }
  // No ad puts the count back, so three actions from 2 give 5. The limit below stays at 2, since
  // only an ad that is shown raises it.
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 5);
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 2);
  EXPECT_EQ(h.ads().video.shows(), 0);
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 0);
}

TEST_F(PetInHouse, AfterElevenAdsActionsShowNoMore) {
  auto& interstitial = h.ads().interstitial;
  interstitial.SetInterstitialReady(true);
  interstitial.closeSeconds = -1;
  std::vector<int> limits;
  for (int request = 0; request < 150; ++request) {
    pet->ClickAniButton("1");
    if (interstitial.isInterstitialShowing()) {
      // The limit is noted at each ad, so the list gives both the number of ads and the growth of
      // the limit: by 1 up to 6, then by 2 up to 20.
      limits.push_back(PlayerPrefsKey::GameSceneAdsShowNumMax);
      // Closed at once, so that an open ad does not stand in the way of the next request.
      interstitial.CloseInterstitial();
    }
    h.Step();
  }
  EXPECT_EQ(limits, (std::vector<int>{3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20}));
  EXPECT_EQ(interstitial.interstitialShows(), 11);
}

TEST_F(PetInHouse, ActionFourOnlySwitchesTheSocket) {
  auto* socket = h.Find("Socket")->GetComponent<SocketAppliance>();
  Record();
  // Silence has to be certain beforehand, or the same check after the action would prove nothing.
  ASSERT_FALSE(sounds().isPlaying());
  pet->ClickAniButton("4");
  h.Step();
  EXPECT_TRUE(socket->isOn);
  EXPECT_TRUE(InState("idle"));
  EXPECT_FALSE(sounds().isPlaying());
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(pet->PlayerAgent->enabled()) << "the agent still stops, as for every action";
}

TEST_F(PetInHouse, EventsAreRaisedAsListed) {
  Record();
  h.Tap(PointOf("Head"));
  // A touch raises the particle event alone; it reports no move.
  EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'S', 0}}));
  events.clear();
  h.StepSeconds(2);
  pet->ClickAniButton("2");
  pet->IdleAnimation(9);
  pet->SetSpeakState(false);
  pet->SetListenState(false);
  pet->SetSpeakState(true);
  pet->SetListenState(true);
  // No frame runs between the calls and this check, so the events are raised inside the calls. The
  // action gives its number and then the particle event, and the four speak and listen calls add
  // no 'M'.
  EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'M', 2}, {'S', 0}, {'M', 9}, {'S', 0}, {'S', 0}}));
}

TEST_F(PetInHouse, TheEntranceRestoresThePoseSwingsTheCameraAndHidesTheItemsForFiveAndAHalfSeconds) {
  // Together with the setup's 3.5 s this makes 6 s, more than the 5.5 s delay. Otherwise the
  // showing left over from the scene start could bring the items back too early.
  h.StepSeconds(2.5);  // past the scene start's own "ShowObj"
  Record();
  const Vec3 start = pet->transform().localPosition();
  // Moves and turns the pet away first, so that a return to the starting pose can be seen.
  pet->transform().SetLocalPosition({1, 0, 1});
  pet->transform().SetLocalEulerAngles({0, 90, 0});
  pet->EnterScreen();
  EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'M', -1}, {'P', 0}, {'S', 0}}));
  EXPECT_EQ(pet->transform().localPosition(), start);
  EXPECT_NEAR(pet->transform().localEulerAngles().y, 0, 1e-3f);
  EXPECT_TRUE(Plays(pet->TouchActions[6]));
  h.Step();
  auto* cameraAnimator = platform::Camera::main(h.engine())->GetComponent<platform::Animator>();
  EXPECT_TRUE(cameraAnimator->GetCurrentAnimatorStateInfo(0).IsName("prologue"));
  EXPECT_TRUE(InState("enterGame"));
  for (const auto& item : pet->objItem) EXPECT_FALSE(item->activeSelf());
  // With the step above, the checks fall just before and just after 5.5 s: still hidden after
  // about 5.3 s, back after about 5.6 s.
  h.StepSeconds(5.3);
  for (const auto& item : pet->objItem) EXPECT_FALSE(item->activeSelf());
  h.StepSeconds(0.3);
  for (const auto& item : pet->objItem) EXPECT_TRUE(item->activeSelf());
}

TEST_F(PetInHouse, TheKitchenEntranceIsSilent) {
  // Only the scene type is changed, on the living room's own pet, so the missing sound can come
  // from nothing else in the room.
  pet->CurrentScene = PetController::SceneType::KitchenRoom;
  pet->EnterScreen();
  EXPECT_FALSE(sounds().isPlaying());
}

TEST_F(PetInHouse, ThePetMaySpeakOnlyWhenSilentWithoutRadioAndIdleOrTalking) {
  EXPECT_TRUE(pet->IsCanSpeak());
  // The conditions are broken one at a time and mended again before the next, so each refusal has
  // a single cause.
  pet->PlayAudio(pet->BigActions[0], true);
  EXPECT_FALSE(pet->IsCanSpeak()) << "its own sound plays";
  sounds().Stop();
  EXPECT_TRUE(pet->IsCanSpeak());
  pet->isRadioPlaying = true;
  EXPECT_FALSE(pet->IsCanSpeak()) << "the radio plays";
  pet->isRadioPlaying = false;

  pet->SetSpeakState(true);
  h.StepSeconds(0.3);
  EXPECT_TRUE(InState("talk"));
  EXPECT_TRUE(pet->IsCanSpeak());
  pet->SetSpeakState(false);

  h.Tap(PointOf("Belly"));
  // Ends the sound of the tap, so that the touch state is the only thing left to forbid speaking.
  sounds().Stop();
  EXPECT_TRUE(InState("touchBelly"));
  EXPECT_FALSE(pet->IsCanSpeak()) << "a touch state is neither idle nor talking";
}

TEST_F(PetInHouse, TheBlendShapeSequenceStepsByThirtyEveryTenthOfASecond) {
  platform::SkinnedMeshRenderer& face = *pet->BlendShapes;
  ASSERT_GE(face.blendShapeCount(), 5);
  // Steps for at most 60 frames and notes each change of weight with its time, stopping once the
  // target is reached.
  auto run = [&](float target) {
    std::vector<std::pair<float, float>> changes;  // (time, weight)
    float last = face.GetBlendShapeWeight(4);
    for (int frame = 0; frame < 60; ++frame) {
      h.Step();
      const float w = face.GetBlendShapeWeight(4);
      if (w != last) changes.push_back({h.engine().time.time, w});
      last = w;
      if (w == target) break;
    }
    return changes;
  };
  pet->EnterSleep(4);
  auto up = run(100);
  ASSERT_EQ(up.size(), 4u);
  // The last step would give 120 and is held at 100.
  const float weights[] = {30, 60, 90, 100};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(up[i].second, weights[i]);
    if (i > 0) {
      // A change can be seen only at a frame, so the tenth of a second may be off by about one
      // frame of 1/30 s.
      EXPECT_NEAR(up[i].first - up[i - 1].first, 0.1f, 0.034f);
    }
  }
  pet->EnterSleep(4);
  EXPECT_TRUE(run(100).empty()) << "already at 100";
  pet->ExitSleep(4);
  auto down = run(0);
  ASSERT_EQ(down.size(), 4u);
  EXPECT_EQ(down.back().second, 0);
  // The way back is 70, 40, 10 and then 0, where the last step is cut off at the bottom.
  EXPECT_EQ(down.front().second, 70);

  pet->EyeClose();
  EXPECT_EQ(face.GetBlendShapeWeight(4), 100) << "at once";
}

TEST_F(PetInHouse, ANapOrAWinkCutShortByAnotherActionOpensTheEyesAgain) {
  // With no ad ready, every action starts at the request, so the cut falls at the time given in
  // the table.
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  platform::SkinnedMeshRenderer& face = *pet->BlendShapes;
  struct Case {
    const char* sleepy;
    double before;  // seconds into the sleepy action when the next one starts
  } cases[] = {{"8", 1.0}, {"8", 0.55}, {"5", 0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("action") + c.sleepy + " cut at " + std::to_string(c.before));
    // Leaves time for the action of the case before to finish, so each case starts with open eyes.
    h.StepSeconds(6);
    ASSERT_EQ(face.GetBlendShapeWeight(4), 0);
    pet->ClickAniButton(c.sleepy);
    h.StepSeconds(c.before);
    EXPECT_GT(face.GetBlendShapeWeight(4), 0) << "the eyes began to close";
    pet->ClickAniButton("1");
    h.StepSeconds(1.0);
    EXPECT_TRUE(InState("action1"));
    EXPECT_EQ(face.GetBlendShapeWeight(4), 0);
  }
}

TEST_F(PetInHouse, WhileThePetWalksItsOwnWayThePointerIsIgnored) {
  pet->isMove = true;
  h.Tap(PointOf("Head"));
  EXPECT_TRUE(InState("idle"));
  EXPECT_EQ(pet->BeforeTime, 0.0f);
  pet->isMove = false;
  // The same tap now works, so the flag alone had held it back.
  h.Tap(PointOf("Head"));
  EXPECT_TRUE(InState("touchHead"));
}

TEST_F(PetInHouse, AReleaseOverAToolkitWidgetIsNoSwipe) {
  const Vec2 press = PointOf("Head");
  // Far enough left for a swipe, and far enough from the press that the widget does not cover both
  // points.
  const Vec2 release = press - Vec2(120, 0);
  ToolkitWidgetAt(release);
  h.PointerDown(press);
  ASSERT_TRUE(InState("touchHead"));
  h.PointerUp(release);
  EXPECT_FALSE(pet->isCanClick);
  EXPECT_TRUE(InState("touchHead")) << "the widget took the release";
}

TEST_F(PetInHouse, APointerOverTheEngineUiReachesNoPart) {
  const Vec2 press = PointOf("Head");
  platform::GameObject& canvas = h.engine().CreateGameObject("Overlay");
  canvas.AddComponent<platform::Canvas>();
  // The same guard for the other kind of interface: a canvas image in place of a toolkit widget,
  // laid over the head.
  auto* image = h.engine().CreateGameObject("Panel", &canvas.transform()).AddComponent<platform::UiImage>();
  image->rect.SetAnchored({0, 0}, {40, 40}, press);
  image->raycastTarget = true;
  h.Step();
  h.Tap(press);
  EXPECT_TRUE(InState("idle"));
  EXPECT_EQ(pet->BeforeTime, 0.0f);
}

TEST_F(PetInHouse, TouchesMultiTapsActionsAndTheEntranceKeepTheVoiceMachineFromListening) {
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  RepeatStateMachine& voice = *pet->repeatSet;
  // The steps are stored as functions and run later in the loop, so the head's point is worked out
  // for the pose of that moment.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"touch", [&] { h.PointerDown(PointOf("Head")); }},
      {"multi-tap",
       [&] {
         TapTimes("Head", 6);
         // The taps have themselves set PlayAction, so the machine is put back to Idle; only the
         // reaction can set it again.
         voice.SetCurrentState(RepeatStates::Idle);  // the series ends in the quiet half second
         h.StepSeconds(0.6);
       }},
      {"action", [&] { pet->ClickAniButton("2"); }},
      {"entrance", [&] { pet->EnterScreen(); }},
  };
  for (const auto& [name, act] : cases) {
    SCOPED_TRACE(name);
    // The touch case leaves the pointer down, so it is let go here, in a corner of the screen,
    // before the next case begins.
    h.PointerUp(Vec2(1, 1));
    h.StepSeconds(6);
    // A sound still playing or a state left from the case before could decide the result, so both
    // are reset and Idle is confirmed.
    sounds().Stop();
    voice.SetCurrentState(RepeatStates::Idle);
    h.Step();
    ASSERT_EQ(voice.currentState(), RepeatStates::Idle);
    act();
    EXPECT_EQ(voice.currentState(), RepeatStates::PlayAction);
  }
}

TEST_F(PetInHouse, AnActionStopsAWalkAndReportsItsNumber) {
  // A walk that is under way from the start and ends only when the pet calls Stop.
  class Walker : public platform::Behaviour, public PetWalk {
   public:
    bool moving = true;
    bool IsMoving() const override { return moving; }
    void Stop() override { moving = false; }
  };
  auto* walker = h.engine().CreateGameObject("Walker").AddComponent<Walker>();
  pet->playerMove = walker;
  EXPECT_EQ(pet->GetCurrentAniType(), 0);
  pet->ClickAniButton("3");
  h.Step();
  EXPECT_FALSE(walker->moving);
  EXPECT_EQ(pet->GetCurrentAniType(), 3);
  // Long enough for action 3 to end; the type follows the state being played, so it falls back to
  // 0.
  h.StepSeconds(3.5);
  EXPECT_EQ(pet->GetCurrentAniType(), 0) << "back to idle";
}

TEST_F(PetInHouse, TextThatIsNoNumberIsWarnedAboutAndChangesNothing) {
  // "7x" shows that a leading digit is not enough: the whole text has to be a number.
  for (const char* bad : {"abc", "7x", ""}) {
    pet->ClickAniButton(bad);
    pet->AnimalAniSet(bad);
    EXPECT_TRUE(h.Logged(std::string("PlayerAniController: action '") + bad + "' is not a decimal number"));
  }
  h.Step();
  // Still 1, the value from before the bad requests, so neither call stored anything.
  EXPECT_EQ(pet->ActionNumber, 1);
  EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 0);
  EXPECT_TRUE(InState("idle"));
}

TEST_F(PetInHouse, MissingClipsAreSkipped) {
  // Keeps entries 0 and 1, the press sounds of the head and the belly; the swipe sounds and the
  // entrance sound at 6 are gone.
  pet->TouchActions.resize(2);
  pet->BigActions.clear();
  // The head's reaction uses entry 1, so with only entry 0 left it must play its animation without
  // a sound.
  pet->TouchMultAudios.resize(1);
  const Vec2 head = PointOf("Head");
  h.PointerDown(head);
  h.PointerUp(head - Vec2(100, 0));
  EXPECT_TRUE(InState("turnFaceLeft"));
  EXPECT_TRUE(Plays(pet->TouchActions[0])) << "touch 7 has no sound, the press's goes on";
  TapTimes("Head", 6);
  h.StepSeconds(0.6);
  EXPECT_TRUE(InState("multTouchHead"));
  pet->ClickAniButton("2");
  h.Step();
  EXPECT_TRUE(InState("action2"));
  pet->EnterScreen();
  // Clips are counted from 0 and actions from 1, so action 2 misses entry 1. The name in brackets
  // is that of the pet's object.
  EXPECT_TRUE(h.Logged("PlayerAniController: BigActions has no entry 1 (Pet)"));
  EXPECT_TRUE(h.Logged("PlayerAniController: TouchActions has no entry 6 (Pet)"));
}

// A pet with nothing around it: no camera, no animator, no voice machine.
class BarePet : public ::testing::Test {
 protected:
  // Members are set up in the order they stand here, so the harness has to come before the object,
  // and the source before the pet that uses it.
  Harness h;
  platform::GameObject& go = h.engine().CreateGameObject("Pet");
  platform::AudioSource* source = go.AddComponent<platform::AudioSource>();
  PetController* pet = [this] {
    // Keeps the source quiet by itself, so whatever plays was started by PlayAudio.
    source->playOnAwake = false;
    auto* p = go.AddComponent<PetController>();
    p->AudioSet = source;
    return p;
  }();
  // One second each, longer than the waits in the test, so a clip cannot run out before its
  // position is compared.
  std::shared_ptr<platform::AudioClip> a = platform::synth::Tone(platform::synth::Waveform::Sine, 440, 1);
  std::shared_ptr<platform::AudioClip> b = platform::synth::Tone(platform::synth::Waveform::Sine, 660, 1);
};

TEST_F(BarePet, PlayAudioRestartsOnlyWhenAskedToOrOnAnotherClip) {
  pet->PlayAudio(a, false);
  h.StepSeconds(0.5);
  const float halfway = source->time();
  pet->PlayAudio(a, false);
  EXPECT_EQ(source->time(), halfway) << "the same clip goes on";
  // The third argument asks for the restart; without it the same clip kept its position above.
  pet->PlayAudio(a, true, true);
  EXPECT_EQ(source->time(), 0.0f) << "Repeat starts it again";
  h.StepSeconds(0.2);
  // Another clip starts from the beginning even though no restart is asked for.
  pet->PlayAudio(b, false);
  EXPECT_EQ(source->clip, b);
  EXPECT_EQ(source->time(), 0.0f);
  pet->PlayAudio(nullptr, true);
  EXPECT_EQ(source->clip, b) << "an unset clip plays nothing";
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(BarePet, WithoutACameraOrAnAnimatorPressesAndRequestsDoNoHarm) {
  h.StepSeconds(1);
  h.Tap({640, 360});
  // Nothing of the interface lies under the pointer, so the press is not blocked; it goes no
  // further because there is no camera to cast a ray from.
  EXPECT_TRUE(pet->isCanClick);
  EXPECT_EQ(pet->TouchBegin, Vec2(0)) << "no press was accepted";
  pet->ClickAniButton("3");
  pet->ClickPartsAni(1);
  pet->EnterSleep(4);
  h.Step(3);
  // The number is stored even when no animator can play the action, just as for a request dropped
  // during a transition.
  EXPECT_EQ(pet->ActionNumber, 3);
  EXPECT_EQ(pet->GetCurrentPartsType(), 0);
  EXPECT_FALSE(pet->IsCanSpeak()) << "no idle state to speak from";
}

}  // namespace
