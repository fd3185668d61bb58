// A session's seam to the machine: a host's hooks run around every frame, its clock drives the frames, its
// screenshot stands in for Capture, and a host that stops ends a script at its line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/scenario/scenario_runner.h"

namespace platform {
namespace {

// Runs sessions and scripts on a fake host and checks when its hooks fire. The hooks write into
// the Recorder that made them through a captured pointer, so it must outlive the session or
// runner, and each test declares it first. The fixed 0.25 s frame time makes frame counts and
// clock readings exact, and framesLeft sets how many frames the host allows before it asks to
// stop.
struct Recorder {
  std::vector<std::string> calls;
  int framesLeft = 1000;
  platform::Host Host() {
    platform::Host host;
    host.attach = [this](Engine&) { calls.push_back("attach"); };
    host.detach = [this](Engine&) { calls.push_back("detach"); };
    host.beforeFrame = [this](Engine&) {
      calls.push_back("before");
      // Tests the old value, then lowers it: with 3, three calls return true and the fourth sees 0
      // and returns false. The refused frame is still recorded as "before".
      return framesLeft-- > 0;
    };
    host.frameTime = [](Engine&) { return 0.25; };
    host.afterFrame = [this](Engine&) { calls.push_back("after"); };
    host.screenshot = [](Engine&) { return Image(3, 2, 3); };
    return host;
  }
};

TEST(SessionHost, HooksRunAroundEachFrameOnTheHostsClock) {
  Recorder r;
  {
    // Lives in an inner block so that its end, which records "detach", comes before the calls are
    // checked.
    Session h(SessionOptions{.host = r.Host()});
    h.Step(2);
    EXPECT_FLOAT_EQ(h.engine().time.unscaledTime, 0.5f);
    h.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(h.engine().time.unscaledTime, 1.5f) << "four frames of the host's 0.25 s";
    EXPECT_EQ(h.Screenshot().width(), 3);
  }
  // One attach, a before and an after for each of the 2 + 4 frames, and one detach: 14 calls.
  ASSERT_EQ(r.calls.size(), 1u + 6 * 2 + 1);
  EXPECT_EQ(r.calls.front(), "attach");
  EXPECT_EQ(r.calls[1], "before");
  EXPECT_EQ(r.calls[2], "after");
  EXPECT_EQ(r.calls.back(), "detach");
}

TEST(SessionHost, WithoutAHostNothingChanges) {
  Session h;
  h.StepSeconds(1.0);
  // With no host clock, a frame lasts 1/30 s.
  EXPECT_EQ(h.engine().time.frameCount, 30);
  EXPECT_FALSE(h.closed());
}

TEST(SessionHost, AClosedWindowStopsTheScriptAtItsLine) {
  Recorder r;
  r.framesLeft = 3;
  ScenarioRunner runner(SessionOptions{.host = r.Host()});
  std::ostringstream err;
  EXPECT_EQ(runner.Run("scene Demo\nframes 1\nframes 5\nframes 1\n", "s.txt", err), 1);
  EXPECT_EQ(err.str(), "s.txt:3: the window was closed: frames 5\n");
}

TEST(SessionHost, ARestartedScriptGetsTheSameMachine) {
  Recorder r;
  ScenarioRunner runner(SessionOptions{.host = r.Host()});
  std::ostringstream err;
  ASSERT_EQ(runner.Run("seed 2\nseed 3\nscene Demo\n", "s.txt", err), 0) << err.str();
  int attached = 0, detached = 0;
  for (const std::string& c : r.calls) {
    attached += c == "attach";
    detached += c == "detach";
  }
  EXPECT_EQ(attached, 2) << "a session for each seed";
  // The first session was detached when the second seed replaced it. The runner still holds the
  // second one here.
  EXPECT_EQ(detached, 1);
}

}  // namespace
}  // namespace platform
