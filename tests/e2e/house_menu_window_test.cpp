// The window, end to end, through the house menu: start-up into the house, the menu's mini-games button to
// the hub through a full-screen ad, a game and back, the hub's exit home, then a picture taken, shown and
// saved. Each step is checked by the scene it reaches and by what the window shows there.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/render/png.h"
#include "platform/sdl/sprite_look.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

// Where a tile of `scene` sits on a 1280 x 720 window and the colour the desktop paints it.
struct TileLook {
  platform::UiRect rect;
  platform::Rgba8 color;
};

TileLook LookOf(const char* scene, double settle, const char* widget) {
  platform::testing::Harness h;
  EXPECT_TRUE(h.LoadScene(scene));
  h.StepSeconds(settle);
  TileLook look{};
  platform::GameObject* go = h.Find(widget);
  auto* sprite = go ? go->GetComponent<platform::UISprite>() : nullptr;
  EXPECT_NE(sprite, nullptr) << widget;
  if (!sprite) return look;
  look.rect = h.engine().System<platform::UiSystem>().ScreenRectOf(*sprite).value_or(platform::UiRect{});
  look.color = platform::ToRgba8(platform::sdl::SpriteBaseColor(sprite->spriteName) * sprite->color);
  return look;
}

// A point of the tile clear of its symbol, its caption and its rounded corner: along its top edge.
platform::Vec2 FaceOf(const platform::UiRect& r) {
  return {r.min.x + 20, r.max.y - 6};
}

std::optional<platform::Image> Shot(const std::filesystem::path& file) {
  std::optional<platform::Image> image = platform::LoadPng(file);
  EXPECT_TRUE(image) << file << " is no PNG";
  if (image) {
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
  }
  return image;
}

platform::Rgba8 At(const platform::Image& image, platform::Vec2 p) {
  return image.GetPixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

void ExpectTileShown(const platform::Image& image, const TileLook& tile, const char* what) {
  EXPECT_LE(PixelDistance(At(image, FaceOf(tile.rect)), tile.color), 12) << what;
}

TEST(HouseMenuWindow, FromTheHouseToTheHubAndAGameAndBackThenAPictureSaved) {
  TempFolder folder("house-menu");
  const auto data = folder.path() / "data";
  auto shot = [&](const char* name) { return (folder / name).string(); };
  const auto script = folder.Write("menu.txt", "data-dir " + data.string() +
                                                   "\n"
                                                   "scene Logo\n"
                                                   "seconds 3\n"
                                                   "expect scene Main\n"
                                                   "seconds 6\n"
                                                   "expect scene GameScene\n"
                                                   // The menu comes back once the camera has swung in.
                                                   "seconds 6.5\n"
                                                   "expect active @MainPanel true\n"
                                                   "screenshot " +
                                                   shot("house.png") +
                                                   "\n"
                                                   "ads interstitial ready\n"
                                                   // The loading screen showed the first.
                                                   "tap @GamesButton\n"
                                                   "frames 2\n"
                                                   "expect ads 2\n"
                                                   "expect scene GameScene\n"
                                                   "screenshot " +
                                                   shot("ad.png") +
                                                   "\n"
                                                   "seconds 2.5\n"
                                                   "expect scene Games\n"
                                                   "screenshot " +
                                                   shot("hub.png") +
                                                   "\n"
                                                   "tap @GameMemory\n"
                                                   "seconds 2\n"
                                                   "expect scene GameMemory\n"
                                                   "screenshot " +
                                                   shot("game.png") +
                                                   "\n"
                                                   "ads interstitial unready\n"
                                                   "ads video unready\n"
                                                   "tap @BackButton\n"
                                                   "frames 3\n"
                                                   "expect scene Games\n"
                                                   "seconds 1\n"
                                                   "tap @ExitButton\n"
                                                   "frames 3\n"
                                                   "expect scene GameScene\n"
                                                   "seconds 6.5\n"
                                                   "tap @ScreenShotButton\n"
                                                   "frames 3\n"
                                                   "expect active @ScreenShotPanel true\n"
                                                   "screenshot " +
                                                   shot("panel.png") +
                                                   "\n"
                                                   "tap @SaveShot\n"
                                                   "frames 3\n"
                                                   "expect active @ScreenShotPanel false\n");
  const RunResult r = RunPompom(folder, "--script " + script.string());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("scenario passed"), std::string::npos) << r.output;

  std::optional<platform::Image> house = Shot(folder / "house.png");
  ASSERT_TRUE(house);
  ExpectTileShown(*house, LookOf("GameScene", 6, "GamesButton"), "the house's mini-games button");
  ExpectTileShown(*house, LookOf("GameScene", 6, "ScreenShotButton"), "the house's photo button");

  // The ad card covers the window with its own colour.
  if (std::optional<platform::Image> ad = Shot(folder / "ad.png")) {
    EXPECT_LE(PixelDistance(At(*ad, {640, 400}), platform::ToRgba8(platform::Color(0.16f, 0.2f, 0.36f))), 12)
        << "the ad card";
  }
  if (std::optional<platform::Image> hub = Shot(folder / "hub.png")) {
    ExpectTileShown(*hub, LookOf("Games", 0.5, "GameMemory"), "the hub's memory game button");
    ExpectTileShown(*hub, LookOf("Games", 0.5, "ExitButton"), "the hub's way home");
  }
  if (std::optional<platform::Image> game = Shot(folder / "game.png"))
    ExpectTileShown(*game, LookOf("GameMemory", 0.5, "BackButton"), "the game's way back");

  // The panel shows the camera's picture at half size, left of its buttons (from 160, 160): a spot of the
  // wall appears inside it as in the room.
  std::optional<platform::Image> panel = Shot(folder / "panel.png");
  ASSERT_TRUE(panel);
  const platform::Vec2 wall{300, 450};
  const platform::Vec2 inPanel{160 + wall.x / 2, 160 + wall.y / 2};
  EXPECT_LE(PixelDistance(At(*panel, inPanel), At(*house, wall)), 16) << "the picture on the panel";

  // The saved picture is the camera's, at the window's size, under the data folder's files.
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(data / "files")) saved.push_back(entry.path());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].extension(), ".png");
  EXPECT_EQ(saved[0].filename().string().rfind("Pompom_2", 0), 0u)
      << "named after the game and the date, not the camera: " << saved[0];
  std::optional<platform::Image> picture = Shot(saved[0]);
  ASSERT_TRUE(picture);
  EXPECT_LE(PixelDistance(At(*picture, wall), At(*house, wall)), 12) << "the saved picture shows the room";
}

}  // namespace
}  // namespace e2e
