// The engine's state in scripts: the time scale, the volumes and mute the mixer applies, log lines since the
// last scene line, and the notices shown. A scene of its own changes them all when space is pressed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/scenario/scenario_runner.h"
#include "platform/services/services.h"

namespace platform {
namespace {

// Leaves the engine at its defaults until space is pressed, then changes everything the
// expectations read within a single Update. The tests depend on its exact log lines, notice text
// and values.
class StateChanger : public Behaviour {
 public:
  // Logged again at each load of the scene; the failing case for "expect no log" relies on finding
  // this line.
  void Start() override { Log::Info("Probe ready"); }
  void Update() override {
    if (!Input::Of(engine()).GetKeyDown("space")) return;
    engine().time.timeScale = 0.5f;
    AudioSystem& audio = engine().System<AudioSystem>();
    // The listener and group volumes multiply: voice becomes 0.5 * 0.75 = 0.375 and music 0.5 *
    // 0.25 = 0.125. The effects group is left at 1, so sfx shows the listener's 0.5 alone.
    audio.SetListenerVolume(0.5f);
    audio.SetGroupVolume(AudioGroup::Music, 0.25f);
    audio.SetGroupVolume(AudioGroup::Voice, 0.75f);
    // Muting does not change the volumes the script reads: voice is still expected at 0.375
    // afterwards.
    audio.SetMuted(true);
    engine().System<Services>().toasts().Push(ToastKind::Notice, "Changes cannot be saved");
    Log::Info("Probe changed");
  }
};

struct Outcome {
  int code;
  std::string message;
};

// The scene must be registered before Run, which looks it up by name. The builder runs at each
// scene line, so a reload gets a new probe.
Outcome RunScript(const std::string& script) {
  SceneRegistry::Global().Register("ScenarioStateProbe", [](Scene& scene) {
    scene.CreateGameObject("Probe").AddComponent<StateChanger>();
  });
  ScenarioRunner runner;
  std::ostringstream err;
  const int code = runner.Run(script, "state.txt", err);
  return {code, err.str()};
}

// The lines before the key press pin the defaults, so the later values can only come from the
// probe. A scale of 0.5 also satisfies 0.5009: the comparison allows a small difference, though
// 0.002 is too much, as the 0.998 case below shows.
TEST(ScenarioState, TimeScaleVolumesMuteLogAndNoticesAreWhatTheEngineHasNow) {
  const Outcome o = RunScript(
      "scene ScenarioStateProbe\n"
      "expect timescale 1\n"
      "expect volume sfx 1\n"
      "expect volume voice 1\n"
      "expect volume music 1\n"
      "expect muted false\n"
      "expect no log \"changed\"\n"
      "key space\n"
      "expect timescale 0.5\n"
      "expect timescale 0.5009\n"
      // The listener's volume scales every group.
      "expect volume sfx 0.5\n"
      "expect volume voice 0.375\n"
      "expect volume music 0.125\n"
      "expect muted true\n"
      "expect notice \"cannot be saved\"\n"
      "expect log \"Probe changed\"\n");
  EXPECT_EQ(o.code, 0) << o.message;
}

// The second scene line starts a new stretch of log for "expect no log", which therefore misses
// the earlier "Probe changed". "expect log" still finds that line, so the two commands do not look
// at the same stretch.
TEST(ScenarioState, NoLogLooksOnlyAtTheLinesSinceTheLastSceneLine) {
  const Outcome o = RunScript(
      "scene ScenarioStateProbe\n"
      "key space\n"
      "scene ScenarioStateProbe\n"
      "expect no log \"changed\"\n"
      "expect log \"Probe changed\"\n");
  EXPECT_EQ(o.code, 0) << o.message;
}

TEST(ScenarioState, EachMisuseAndFailedExpectationNamesItsLine) {
  // The cases down to "wheel 101" are malformed lines; the rest are well formed and fail against
  // the untouched probe, whose time scale and volumes are 1 and whose sound is on. The notice case
  // finds none shown, as space is never pressed here.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"expect timescale -1", "bad argument '-1' for 'expect timescale' (a time scale from 0 to 100)"},
      {"expect timescale 101", "bad argument '101' for 'expect timescale' (a time scale from 0 to 100)"},
      {"expect timescale nan", "bad argument 'nan' for 'expect timescale' (a time scale from 0 to 100)"},
      {"expect timescale", "'expect timescale' takes 1 argument(s)"},
      {"expect volume sfx 1.5", "bad argument '1.5' for 'expect volume' (a volume from 0 to 1)"},
      {"expect volume sfx -inf", "bad argument '-inf' for 'expect volume' (a volume from 0 to 1)"},
      {"expect volume effects 1", "bad argument 'effects' for 'expect volume' (sfx, voice or music)"},
      {"expect volume sfx", "'expect volume' takes 2 argument(s)"},
      {"expect muted yes", "bad argument 'yes' for 'expect muted' (true or false)"},
      {"expect no log", "'expect no log' takes 1 argument(s)"},
      {"expect no log \"\"", "bad argument '' for 'expect no log' (a word)"},
      {"expect no logs \"x\"", "unknown command 'expect no'"},
      {"expect notice", "'expect notice' takes 1 argument(s)"},
      {"expect notice \"\"", "bad argument '' for 'expect notice' (a word)"},
      {"wheel nan", "bad argument 'nan' for 'wheel' (a number of notches from -100 to 100)"},
      {"wheel 101", "bad argument '101' for 'wheel' (a number of notches from -100 to 100)"},
      {"expect timescale 0.998", "expected time scale 0.998, it is 1"},
      {"expect volume music 0.25", "expected the music volume 0.25, the mixer applies 1"},
      {"expect muted true", "expected the sound muted, it is on"},
      {"expect no log \"ready\"",
       "expected no log line with \"ready\" since the last scene line, there is \"Probe ready\""},
      {"expect notice \"saved\"", "expected a notice with \"saved\", none is shown"},
  };
  // The scene line comes first in each script, so the line under test is always number 2. The
  // whole message is compared, which also shows that nothing else was reported.
  for (const auto& c : cases) {
    const Outcome o = RunScript(std::string("scene ScenarioStateProbe\n") + c.line + "\n");
    EXPECT_EQ(o.code, 1) << c.line;
    EXPECT_EQ(o.message, std::string("state.txt:2: ") + c.message + ": " + c.line + "\n");
  }
  // These failures need the probe's changes, so space is pressed first and the failing line is the
  // third. The message quotes the whole log line, although only part of it was searched for.
  EXPECT_EQ(RunScript("scene ScenarioStateProbe\nkey space\nexpect no log \"changed\"\n").message,
            "state.txt:3: expected no log line with \"changed\" since the last scene line, there is \"Probe "
            "changed\": expect no log \"changed\"\n");
  EXPECT_EQ(RunScript("scene ScenarioStateProbe\nkey space\nexpect muted false\n").message,
            "state.txt:3: expected the sound on, it is muted: expect muted false\n");
  // When notices are up but none matches, the message lists what is shown instead of saying that
  // none is.
  EXPECT_EQ(
      RunScript("scene ScenarioStateProbe\nkey space\nexpect notice \"store\"\n").message,
      "state.txt:3: expected a notice with \"store\", shown: \"Changes cannot be saved\": expect notice "
      "\"store\"\n");
}

}  // namespace
}  // namespace platform
