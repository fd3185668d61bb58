// The house's rooms in the window, end to end: drag the pet across the living room with the drag button,
// go out to the yard by its door, tap the grass and watch the pet run there, zoom out with Ctrl + wheel,
// go back with the back key, and visit the kitchen and the bedroom. The screenshots show the pet where a
// headless run of the same steps puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

using platform::Vec2;
using platform::Vec3;

// The drag button, the living room's door to the yard and to the kitchen, the kitchen's to the bedroom.
constexpr Vec2 kDragButton{80, 130};
constexpr Vec2 kYardDoor{68, 296}, kKitchenDoor{68, 420}, kBedroomDoor{68, 358};
// Where the finger carries the pet, from where it grabbed it.
constexpr Vec2 kDragBy{250, 40};
const Vec3 kYardTarget{-3, 0, 3};

std::string Point(Vec2 p) {
  return std::to_string(static_cast<int>(std::lround(p.x))) + " " +
         std::to_string(static_cast<int>(std::lround(p.y)));
}

// The pet's belly on screen in the living room before and after the drag, and in the yard before and
// after the walk, with the yard's tap point, from headless runs of the same steps.
struct Expected {
  Vec2 roomBefore, roomAfter, yardBefore, yardAfter, yardTap, kitchen, bedroom;
};

Vec2 BellyIn(const char* scene) {
  platform::testing::Harness h;
  h.LoadScene(scene);
  h.StepSeconds(4);
  return h.ScreenPointOf("Belly");
}

Expected Headless() {
  Expected e;
  {
    platform::testing::Harness h;
    h.LoadScene("GameScene");
    h.StepSeconds(4);
    e.roomBefore = h.ScreenPointOf("Belly");
    h.PointerDown(kDragButton);
    h.Step(2);
    h.PointerMove(e.roomBefore);
    h.Step(2);
    h.PointerMove(e.roomBefore + kDragBy);
    h.StepSeconds(3);
    e.roomAfter = h.ScreenPointOf("Belly");
  }
  platform::testing::Harness h;
  h.LoadScene("ZidodorOutDoor");
  h.StepSeconds(4);
  e.yardBefore = h.ScreenPointOf("Belly");
  const Vec3 tap = platform::Camera::main(h.engine())->WorldToScreenPoint(kYardTarget);
  e.yardTap = {tap.x, tap.y};
  h.Tap(e.yardTap);
  h.StepSeconds(4);
  e.yardAfter = h.ScreenPointOf("Belly");
  e.kitchen = BellyIn("KitchenRoom");
  e.bedroom = BellyIn("BedRoom");
  return e;
}

platform::Rgba8 PixelAt(const platform::Image& image, Vec2 p) {
  return image.GetPixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// The pet left `from` and stands at `to`: both pixels changed between the two pictures.
void ExpectMoved(const platform::Image& before, const platform::Image& after, Vec2 from, Vec2 to) {
  EXPECT_GT(PixelDistance(PixelAt(before, from), PixelAt(after, from)), 20) << "still at " << Point(from);
  EXPECT_GT(PixelDistance(PixelAt(before, to), PixelAt(after, to)), 20) << "not at " << Point(to);
}

// The share of sampled pixels that differ between two pictures.
double ChangedShare(const platform::Image& a, const platform::Image& b) {
  int changed = 0, samples = 0;
  for (int y = 0; y < a.height(); y += 8) {
    for (int x = 0; x < a.width(); x += 8) {
      ++samples;
      if (PixelDistance(a.GetPixel(x, y), b.GetPixel(x, y)) > 20) ++changed;
    }
  }
  return static_cast<double>(changed) / samples;
}

TEST(RoomsInTheWindow, DragTheYardWalkTheZoomAndTheOtherRooms) {
  const Expected e = Headless();
  // The pet moves far enough for the pictures to tell.
  ASSERT_GT(std::hypot(e.roomAfter.x - e.roomBefore.x, e.roomAfter.y - e.roomBefore.y), 150);
  ASSERT_GT(std::hypot(e.yardAfter.x - e.yardBefore.x, e.yardAfter.y - e.yardBefore.y), 150);

  TempFolder folder("rooms");
  auto shot = [&](const char* name) { return (folder / name).string(); };
  const std::string script =
      "scene GameScene\n"
      "seconds 4\n"
      "screenshot " +
      shot("room_before.png") +
      "\n"
      "down " +
      Point(kDragButton) +
      "\n"
      "frames 2\n"
      "move " +
      Point(e.roomBefore) +
      "\n"
      "frames 2\n"
      "move " +
      Point(e.roomBefore + kDragBy) +
      "\n"
      "seconds 3\n"
      "expect state @Pet drag\n"
      "screenshot " +
      shot("room_drag.png") +
      "\n"
      "up " +
      Point(e.roomBefore + kDragBy) +
      "\n"
      "frames 3\n"
      "expect active @SelectParticle false\n"
      "tap " +
      Point(kYardDoor) +
      "\n"
      "frames 3\n"
      "expect scene ZidodorOutDoor\n"
      "seconds 4\n"
      "screenshot " +
      shot("yard_before.png") +
      "\n"
      "tap " +
      Point(e.yardTap) +
      "\n"
      "seconds 0.3\n"
      "expect state @Pet run\n"
      "seconds 4\n"
      "screenshot " +
      shot("yard_after.png") +
      "\n"
      "wheel -2 ctrl\n"
      "wheel -2 ctrl\n"
      "seconds 1\n"
      "screenshot " +
      shot("yard_zoom.png") +
      "\n"
      "key escape\n"
      "frames 3\n"
      "expect scene GameScene\n"
      "seconds 1\n"
      "tap " +
      Point(kKitchenDoor) +
      "\n"
      "frames 3\n"
      "expect scene KitchenRoom\n"
      "seconds 4\n"
      "screenshot " +
      shot("kitchen.png") +
      "\n"
      "tap " +
      Point(kBedroomDoor) +
      "\n"
      "frames 3\n"
      "expect scene BedRoom\n"
      "seconds 4\n"
      "screenshot " +
      shot("bedroom.png") +
      "\n"
      "key escape\n"
      "frames 3\n"
      "expect scene GameScene\n";
  const RunResult r = RunPompom(folder, "--no-ads --script " + folder.Write("rooms.txt", script).string());
  ASSERT_EQ(r.code, 0) << r.output;

  auto load = [&](const char* name) {
    std::optional<platform::Image> image = platform::LoadPng(folder / name);
    EXPECT_TRUE(image) << name;
    return image.value_or(platform::Image{});
  };
  const platform::Image roomBefore = load("room_before.png"), roomDrag = load("room_drag.png");
  const platform::Image yardBefore = load("yard_before.png"), yardAfter = load("yard_after.png");
  const platform::Image yardZoom = load("yard_zoom.png");
  ASSERT_EQ(roomBefore.width(), 1280);
  ExpectMoved(roomBefore, roomDrag, e.roomBefore, e.roomAfter);
  ExpectMoved(yardBefore, yardAfter, e.yardBefore, e.yardAfter);
  EXPECT_GT(ChangedShare(yardAfter, yardZoom), 0.2) << "the zoom changed the picture";
  // The kitchen and the bedroom are rooms of their own, with the pet where it stands there: its belly
  // patch looks as it does in the living room.
  const platform::Rgba8 belly = PixelAt(roomBefore, e.roomBefore);
  for (const auto& [room, at] : {std::pair{"kitchen.png", e.kitchen}, std::pair{"bedroom.png", e.bedroom}}) {
    const platform::Image picture = load(room);
    ASSERT_EQ(picture.width(), 1280) << room;
    EXPECT_GT(ChangedShare(picture, roomBefore), 0.3) << room;
    EXPECT_LT(PixelDistance(PixelAt(picture, at), belly), 40) << room << " at " << Point(at);
  }
}

}  // namespace
}  // namespace e2e
