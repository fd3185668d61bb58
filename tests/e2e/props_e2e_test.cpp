// The living room's plays in the window, end to end: throw the frisbee; press the ball button, throw the
// ball by clicking it, throw it again on its way back and let it come home; start the gift box show and
// switch the radio on. The screenshots show the ball in flight, the frisbee in the pet's mouth, the jack out
// of its box and the radio playing, where a headless run of the same steps puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/render/png.h"
#include "platform/testing/harness.h"
#include "tests/e2e/e2e_support.h"

namespace e2e {
namespace {

using platform::Vec2;

// The same steps, one a line, for the window and for the headless run; "shot NAME" marks a screenshot. The
// house menu's second group holds the surprise button, whose first press is the ball play (11) and whose
// second the frisbee play (12), and the Spin button (6) of the gift box show.
constexpr const char* kSteps[] = {
    "scene GameScene",   "seconds 6.5",       "shot room",      "tap @ChangeButton", "seconds 4.5",
    "tap @RandomAction", "seconds 3.8",       "shot waiting",   "tap @ThrowBall",    "seconds 0.7",
    "shot flight",       "seconds 1.4",       "tap @ThrowBall", "seconds 0.5",       "shot rethrow",
    "seconds 10",        "tap @RandomAction", "seconds 2.3",    "shot mouth",        "seconds 10",
    "tap @Action6",      "seconds 1.5",       "shot show",      "tap @Radio",        "seconds 1",
    "shot radio"};

// Where the headless run sees the props at each screenshot.
struct Expected {
  Vec2 ballInFlight, mouth, jack, radioLight;
};

Expected Headless() {
  Expected e;
  platform::testing::Harness h;
  // As the window's run with --no-ads: no ad holds an action back.
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  for (const std::string step : kSteps) {
    if (step.rfind("scene ", 0) == 0) h.LoadScene(step.substr(6));
    if (step.rfind("seconds ", 0) == 0) h.StepSeconds(std::stod(step.substr(8)));
    // A widget where the UI lays it out, another object where the camera sees it, as the runner does.
    if (step.rfind("tap @", 0) == 0 && !h.TapWidget(step.substr(5))) h.TapObject(step.substr(5));
    if (step == "shot flight") e.ballInFlight = h.ScreenPointOf("ThrowBall");
    if (step == "shot mouth") e.mouth = h.ScreenPointOf("MouthFrisBee");
    if (step == "shot show") e.jack = h.ScreenPointOf("Jack");
    if (step == "shot radio") e.radioLight = h.ScreenPointOf("RadioOn");
  }
  return e;
}

platform::Rgba8 PixelAt(const platform::Image& image, Vec2 p) {
  return image.GetPixel(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// Pixels of the frisbee's blue in the square of `half` pixels round `p`: the window poses the pet's head,
// so the disc is near, not at, where the headless run puts it.
int BluePixelsNear(const platform::Image& image, Vec2 p, int half) {
  int count = 0;
  for (int y = static_cast<int>(p.y) - half; y <= static_cast<int>(p.y) + half; ++y) {
    for (int x = static_cast<int>(p.x) - half; x <= static_cast<int>(p.x) + half; ++x) {
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      const platform::Rgba8 c = image.GetPixel(x, y);
      count += c.b > c.r + 60 && c.b > c.g + 20;
    }
  }
  return count;
}

TEST(PropsInTheWindow, BallFrisbeeShowAndRadio) {
  const Expected e = Headless();
  TempFolder folder("props");
  std::string script;
  for (const std::string step : kSteps) {
    script +=
        step.rfind("shot ", 0) == 0 ? "screenshot " + (folder / (step.substr(5) + ".png")).string() : step;
    script += "\n";
    if (step == "shot waiting") script += "expect active @ThrowBall true\n";
    if (step == "shot flight") script += "expect active @ThrowBall true\n";
    if (step == "shot rethrow") script += "expect active @MainPanel false\n";
    if (step == "tap @Action6") script += "expect log \"----------MoveToIdlePos-----------\"\n";
    if (step == "shot mouth") script += "expect active @MouthFrisBee true\n";
    if (step == "shot show") script += "expect active @Jack true\n";
    if (step == "shot radio") script += "expect active @RadioOn true\n";
  }
  const RunResult r = RunPompom(folder, "--no-ads --script " + folder.Write("props.txt", script).string());
  ASSERT_EQ(r.code, 0) << r.output;

  auto load = [&](const char* name) {
    std::optional<platform::Image> image = platform::LoadPng(folder / (std::string(name) + ".png"));
    EXPECT_TRUE(image) << name;
    return image.value_or(platform::Image{});
  };
  const platform::Image room = load("room"), waiting = load("waiting"), flight = load("flight");
  const platform::Image mouth = load("mouth"), show = load("show"), radio = load("radio");
  ASSERT_EQ(room.width(), 1280);
  // Each prop stands out where the headless run puts it.
  EXPECT_GT(PixelDistance(PixelAt(waiting, e.ballInFlight), PixelAt(flight, e.ballInFlight)), 30)
      << "the ball";
  EXPECT_GT(BluePixelsNear(mouth, e.mouth, 80), BluePixelsNear(room, e.mouth, 80) + 400)
      << "the frisbee in the mouth near " << e.mouth.x << " " << e.mouth.y;
  EXPECT_GT(PixelDistance(PixelAt(room, e.jack), PixelAt(show, e.jack)), 30) << "the jack";
  EXPECT_GT(PixelDistance(PixelAt(show, e.radioLight), PixelAt(radio, e.radioLight)), 30)
      << "the radio's light";
}

}  // namespace
}  // namespace e2e
