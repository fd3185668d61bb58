// The pet on the desktop, headless: its window stands on the bottom of the display, follows the pointer when
// the pet is held and moved, falls back down when let go in the air (onto a second display too), sleeps when
// left alone, and remembers where it was; its menu opens on a right-click or a long press and each of its
// choices does what it says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "house/desktop_pet.h"
#include "pet/pet_controller.h"
#include "pet/pet_needs.h"
#include "platform/core/desktop_window.h"
#include "platform/core/engine.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"
#include "shell/sound_settings.h"

namespace {

using desktop_walk::Activity;
using platform::testing::Harness;
using scenes::DesktopPet;

// Runs the desktop pet's scene in a headless harness and checks the window's frame, the walk's
// activity, the pet's needs and the saved settings. Each test opens the scene through the fixture,
// then acts by pointer events, menu choices or stepped time. A carry has to keep two pointers in
// agreement: the desktop position held in DesktopWindow and the screen position sent as input. The
// frame's y grows downwards from the top of the display, so standing on the floor of a 1080-high
// one means a y of 1080 less the window's height.
constexpr int kBottom = 1080 - DesktopPet::kWindowHeight;

class DesktopPetScene : public ::testing::Test {
 protected:
  // Runs before each test, so registering the same scenes in the global registry again has to be
  // harmless.
  void SetUp() override { scenes::RegisterGameScenes(platform::SceneRegistry::Global()); }

  // Loads the scene and waits out the pet's entrance.
  DesktopPet& Open(Harness& h) {
    // EXPECT rather than ASSERT, here and below: ASSERT returns without a value, which a function
    // returning a reference cannot do.
    EXPECT_TRUE(h.LoadScene(SceneNames::kDesktopPet));
    h.StepSeconds(3.5);
    DesktopPet* pet = h.FindObjectOfType<DesktopPet>();
    EXPECT_NE(pet, nullptr);
    return *pet;
  }

  static platform::DesktopWindow& Window(Harness& h) { return platform::DesktopWindow::Of(h.engine()); }

  // The pointer on the desktop, as a desktop host reports it.
  static void PointerAt(Harness& h, platform::Vec2 desktop) {
    Window(h).pointerKnown = true;
    Window(h).pointer = desktop;
  }

  // Holds the pet by its belly, waits past a stroke, and carries it to `to` (desktop) in steps.
  void Carry(Harness& h, platform::Vec2 to) {
    const platform::Vec2 belly = h.ScreenPointOf("Belly");
    // The same spot in desktop coordinates, so that the drag can start exactly where the press
    // lands.
    const platform::Vec2 start =
        Window(h).ScreenToDesktop(belly, platform::Vec2(static_cast<float>(h.engine().screen.width),
                                                        static_cast<float>(h.engine().screen.height)));
    start_ = start;
    // Placed before the press, so the pet is taken hold of at this spot and not at an older
    // pointer position.
    PointerAt(h, start);
    h.PointerDown(belly);
    h.StepSeconds(0.3);
    for (int i = 1; i <= 10; ++i) {
      // Moves a tenth of the way each time: from (900, 900) to (700, 300), i = 5 gives (800, 600)
      // and i = 10 gives the target itself.
      PointerAt(h, start + (to - start) * (static_cast<float>(i) / 10));
      // The screen point stays the same because the window travels with the pointer; only the
      // desktop position changes.
      h.PointerMove(belly);
    }
  }

  // Where the last carry took hold, on the desktop.
  platform::Vec2 start_{0, 0};

  // Pushes raw events to set the button number, with a frame after each so that press and release
  // are seen apart.
  static void RightClick(Harness& h) {
    platform::InputEvent down;
    down.type = platform::InputEvent::Type::PointerDown;
    down.mouseButton = 1;
    down.position = h.ScreenPointOf("Belly");
    platform::Input::Of(h.engine()).Push(down);
    h.Step();
    // The copy keeps the button and the position of the press; only the type changes.
    platform::InputEvent up = down;
    up.type = platform::InputEvent::Type::PointerUp;
    platform::Input::Of(h.engine()).Push(up);
    h.Step();
  }
};

TEST_F(DesktopPetScene, StandsOnTheBottomOfTheDisplayInAWindowOfItsOwn) {
  Harness h;
  DesktopPet& pet = Open(h);
  EXPECT_TRUE(Window(h).wantsPetWindow());
  EXPECT_EQ(Window(h).frame.width, DesktopPet::kWindowWidth);
  EXPECT_EQ(Window(h).frame.height, DesktopPet::kWindowHeight);
  EXPECT_EQ(Window(h).frame.y, kBottom);
  EXPECT_EQ(h.prefs().GetInt(DesktopPet::kModeKey), 1);
  // It walks on its own now and then.
  const int x = Window(h).frame.x;
  // Long enough for at least one walk, which may change x but must leave y on the floor.
  h.StepSeconds(20);
  EXPECT_NE(Window(h).frame.x, x);
  EXPECT_EQ(Window(h).frame.y, kBottom);
  EXPECT_FALSE(pet.menuOpen());
}

TEST_F(DesktopPetScene, HeldAndMovedItFollowsThePointerAndLetGoItFallsBackDown) {
  Harness h;
  DesktopPet& pet = Open(h);
  auto* controller = h.FindObjectOfType<PetController>();
  ASSERT_NE(controller, nullptr);
  // Taken once the entrance is over and before the carry, as the base for the window's
  // displacement.
  const platform::DesktopRect before = Window(h).frame;
  const platform::Vec2 to(700, 300);
  Carry(h, to);
  EXPECT_EQ(pet.walk().activity, Activity::Held);
  EXPECT_TRUE(controller->isMove) << "the pet's touch rules wait while it is carried";
  // The spot the pet was held by stays under the pointer: the window moved as far as the pointer did.
  const platform::DesktopRect held = Window(h).frame;
  // Compares displacements, not positions: a pointer that goes up by 600 must take the window up
  // by 600. The margin allows for whole-pixel frames.
  EXPECT_NEAR(static_cast<float>(held.x - before.x), to.x - start_.x, 1.5f);
  EXPECT_NEAR(static_cast<float>(held.y - before.y), to.y - start_.y, 1.5f);
  h.PointerUp(h.ScreenPointOf("Belly"));
  EXPECT_EQ(pet.walk().activity, Activity::Fall);
  h.StepSeconds(1.5);
  EXPECT_EQ(Window(h).frame.y, kBottom);
  EXPECT_FALSE(controller->isMove);
  // The default of -1 makes a value that was never saved fail the check.
  EXPECT_EQ(h.prefs().GetInt(DesktopPet::kYKey, -1), kBottom) << "it remembers where it landed";
}

TEST_F(DesktopPetScene, DroppedOverASecondDisplayItLandsOnThatDisplaysBottom) {
  Harness h;
  // Each area is x, y, width, height. The second display spans x 1920 to 3200 and y 300 to 1200,
  // so its floor is 120 lower than the first one's.
  Window(h).workAreas = {{0, 0, 1920, 1080}, {1920, 300, 1280, 900}};
  DesktopPet& pet = Open(h);
  Carry(h, {2600, 500});
  h.PointerUp(h.ScreenPointOf("Belly"));
  h.StepSeconds(1.5);
  EXPECT_EQ(Window(h).frame.y, 1200 - DesktopPet::kWindowHeight);
  EXPECT_GE(Window(h).frame.x, 1920);
  EXPECT_NE(pet.walk().activity, Activity::Fall);
}

TEST_F(DesktopPetScene, LeftAloneItFallsAsleepAndATouchWakesIt) {
  Harness h;
  Open(h);
  auto* needs = h.FindObjectOfType<PetNeeds>();
  ASSERT_NE(needs, nullptr);
  // With the 3.5 seconds spent in Open, this check comes 6.5 seconds before kSleepAfter has passed
  // since loading, and the next one 5.5 seconds after it.
  h.StepSeconds(desktop_walk::kSleepAfter - 10);
  EXPECT_FALSE(needs->sleeping());
  h.StepSeconds(12);
  EXPECT_TRUE(needs->sleeping());
  EXPECT_EQ(h.engine().application.targetFrameRate, DesktopPet::kSleepFrameRate) << "asleep, it draws slowly";
  h.Tap(h.ScreenPointOf("Belly"));
  h.Step(2);
  EXPECT_FALSE(needs->sleeping());
}

TEST_F(DesktopPetScene, ARightClickOrALongPressOpensTheMenuAndEscapeClosesIt) {
  Harness h;
  DesktopPet& pet = Open(h);
  RightClick(h);
  EXPECT_TRUE(pet.menuOpen());
  // The same click closes an open menu.
  RightClick(h);
  EXPECT_FALSE(pet.menuOpen());
  h.PointerDown(h.ScreenPointOf("Belly"));
  h.StepSeconds(DesktopPet::kLongPressSeconds + 0.1f);
  EXPECT_TRUE(pet.menuOpen());
  // Letting go ends the long press and must not close the menu it has just opened.
  h.PointerUp(h.ScreenPointOf("Belly"));
  EXPECT_TRUE(pet.menuOpen());
  h.PressKey("escape");
  EXPECT_FALSE(pet.menuOpen());
}

TEST_F(DesktopPetScene, TheMenusChoicesDoWhatTheySay) {
  Harness h;
  // Set before the scene opens; one meal must then take the count from 2 to 1.
  h.prefs().SetInt("Owned_Apple", 2);
  DesktopPet& pet = Open(h);
  auto* needs = h.FindObjectOfType<PetNeeds>();
  ASSERT_NE(needs, nullptr);

  pet.OpenMenu();
  ASSERT_TRUE(h.TapWidget("Feed"));
  h.Step();
  EXPECT_TRUE(needs->eating());
  EXPECT_EQ(h.prefs().GetInt("Owned_Apple"), 1);
  EXPECT_FALSE(pet.menuOpen()) << "a choice closes the menu";

  pet.OpenMenu();
  ASSERT_TRUE(h.TapWidget("Sleep"));
  h.Step(2);
  EXPECT_TRUE(needs->sleeping());

  pet.OpenMenu();
  ASSERT_TRUE(h.TapWidget("Mute"));
  h.Step();
  EXPECT_EQ(h.prefs().GetInt(shell::SoundSettings::kMutedKey), 1);
  // The label names what the next tap would do, so it changes once the sound is muted.
  EXPECT_EQ(h.TextOf("Mute Label").value_or(""), "Unmute");

  pet.OpenMenu();
  ASSERT_TRUE(h.TapWidget("Quit"));
  h.Step();
  EXPECT_TRUE(h.engine().application.quitRequested);
}

TEST_F(DesktopPetScene, WithNothingToEatItSaysSoForAWhile) {
  Harness h;
  DesktopPet& pet = Open(h);
  // Makes the choice directly, without opening the menu; this test stores no food beforehand.
  pet.Menu("Feed");
  h.Step();
  EXPECT_TRUE(h.Logged("Desktop pet: Pompom has no food: the store sells it."));
  EXPECT_EQ(h.TextOf("DesktopPetNote Label").value_or(""), "Pompom has no food: the store sells it.");
  EXPECT_TRUE(h.FindIncludingInactive("DesktopPetNote")->activeSelf());
  h.StepSeconds(4);
  // Looked up with inactive objects included, since the note is expected to be hidden by now.
  EXPECT_FALSE(h.FindIncludingInactive("DesktopPetNote")->activeSelf())
      << "the line goes after a few seconds";
}

TEST_F(DesktopPetScene, OpenTheHouseGoesHomeAndTheNextStartStaysThere) {
  Harness h;
  DesktopPet& pet = Open(h);
  pet.OpenMenu();
  ASSERT_TRUE(h.TapWidget("OpenHouse"));
  h.Step(2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameScene);
  // Read with a default of -1, so the 0 must really have been written and not merely be absent.
  EXPECT_EQ(h.prefs().GetInt(DesktopPet::kModeKey, -1), 0);
  EXPECT_FALSE(Window(h).wantsPetWindow()) << "the house has the game's own window";
}

TEST_F(DesktopPetScene, TheNextRunFindsThePetWhereItWas) {
  // The process number keeps test processes running at the same time out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("pompom-desktop-pet-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  int x = 0;
  {
    // The block ends the first run before the second opens the same folder, so the position can
    // only come from what was saved.
    Harness h({.dataDir = dir});
    Open(h);
    Carry(h, {400, 200});
    h.PointerUp(h.ScreenPointOf("Belly"));
    h.StepSeconds(1.5);
    x = Window(h).frame.x;
  }
  Harness h({.dataDir = dir});
  Open(h);
  // The pet may already walk during the 3.5 seconds of the second Open, so x may differ by that
  // time at walking speed, plus one pixel for rounding.
  EXPECT_NEAR(Window(h).frame.x, x, 3.5f * desktop_walk::kWalkSpeed + 1);
  EXPECT_EQ(Window(h).frame.y, kBottom);
  std::filesystem::remove_all(dir);
}

}  // namespace
