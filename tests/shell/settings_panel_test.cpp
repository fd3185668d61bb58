// The settings panel: volumes, mute and the microphone set from its controls are heard and kept, each
// slider's handle showing its value; the store's values come back in the next run; the game stands still
// under the panel and the pet does not listen with the microphone off; on a desktop it puts the pet there.
#include "shell/settings_panel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

#include "house/game_scene.h"
#include "pet/repeat_state_machine.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/microphone.h"
#include "platform/core/desktop_window.h"
#include "platform/prefs/prefs.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_system.h"
#include "shell/scene_names.h"

namespace shell {
namespace {

using platform::AudioGroup;

// The screen point `fraction` of the way along the named widget.
platform::Vec2 Along(platform::testing::Harness& h, const char* name, float fraction) {
  // The named object must exist and carry a RectWidget, since both lookups are used without a
  // check.
  auto* widget = h.Find(name)->GetComponent<platform::RectWidget>();
  const auto rect = h.engine().System<platform::UiSystem>().ScreenRectOf(*widget);
  // Only x moves with the fraction, while y stays at the widget's middle. For a left edge at 100
  // and a width of 200, a fraction of 0.25 gives x = 150.
  return {rect->min.x + rect->size().x * fraction, rect->center().y};
}

TEST(SoundSettings, StoredValuesAreReadClampedAndAppliedToTheEngine) {
  platform::testing::Harness h;
  platform::Prefs& prefs = h.prefs();
  // Nothing has been stored yet, so this reads the defaults: full volume for all three groups,
  // sound on and the microphone on.
  const SoundSettings defaults = SoundSettings::Load(prefs);
  EXPECT_EQ(defaults.volume, (std::array<float, 3>{1, 1, 1}));
  EXPECT_FALSE(defaults.muted);
  EXPECT_TRUE(defaults.microphone);

  // One value within the range and one beyond each end: 0.3 is kept, 7 comes down to 1 and -2
  // comes up to 0.
  prefs.SetFloat(SoundSettings::kEffectsVolumeKey, 0.3f);
  prefs.SetFloat(SoundSettings::kVoiceVolumeKey, 7.0f);  // a broken store
  prefs.SetFloat(SoundSettings::kMusicVolumeKey, -2.0f);
  prefs.SetInt(SoundSettings::kMutedKey, 1);
  prefs.SetInt(SoundSettings::kMicrophoneKey, 0);
  // Reads the store and passes the values on to the audio system and the microphone, with no scene
  // or panel needed.
  ApplySavedSoundSettings(h.engine());
  const auto& audio = h.engine().System<platform::AudioSystem>();
  EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 0.3f);
  EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Voice), 1.0f);
  EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Music), 0.0f);
  EXPECT_TRUE(audio.muted());
  EXPECT_FALSE(h.engine().System<platform::Microphone>().enabled());
  // A volume that is no number (SQLite keeps NaN as NULL) is read as none at all.
  prefs.SetFloat(SoundSettings::kEffectsVolumeKey, std::numeric_limits<float>::quiet_NaN());
  ApplySavedSoundSettings(h.engine());
  // The default of 1 replaces the 0.3 applied before, so an unreadable volume neither silences the
  // group nor leaves its old value standing.
  EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 1.0f);
}

class SettingsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
    h.StepSeconds(6);  // the entrance is over
  }
  // GoogleTest builds a new fixture object for each test, so every test gets its own harness and
  // settings do not pass from one to the next.
  platform::testing::Harness h;
};

TEST_F(SettingsPanelTest, TheKeyOpensItOverAStillGameAndClosesIt) {
  h.PressKey(SettingsKey::kKey);
  ASSERT_NE(SettingsPanel::Find(h.engine()), nullptr);
  EXPECT_EQ(h.engine().time.timeScale, 0.0f);
  // A touch on the pet under the panel goes to the panel.
  auto* machine = h.FindObjectOfType<RepeatStateMachine>();
  ASSERT_NE(machine, nullptr);
  // The point is taken from the pet's head, where a touch would reach the pet if the panel did not
  // lie over it.
  const platform::Vec2 head = h.ScreenPointOf("Head");
  h.Tap(head);
  // Gives the machine a few frames in which to react, so that Idle afterwards means the touch did
  // not reach it.
  h.Step(3);
  EXPECT_EQ(machine->currentState(), RepeatStates::Idle);
  EXPECT_EQ(*h.TextOf("SettingsMuteLabel"), "Sound: on");

  h.PressKey(SettingsKey::kKey);
  // The panel and its object are looked up one frame after closing, when the removal has taken
  // effect.
  h.Step(1);
  EXPECT_EQ(SettingsPanel::Find(h.engine()), nullptr);
  EXPECT_EQ(h.Find(SettingsPanel::kObjectName), nullptr);
  EXPECT_EQ(h.engine().time.timeScale, 1.0f);

  // Opened from code this time, to show that the escape key closes the panel and restarts the
  // clock just as its own key does.
  SettingsPanel::Open(h.engine());
  h.Step(1);
  h.PressKey("escape");
  h.Step(1);
  EXPECT_EQ(SettingsPanel::Find(h.engine()), nullptr);
  EXPECT_EQ(h.engine().time.timeScale, 1.0f);
}

TEST_F(SettingsPanelTest, OnADesktopItPutsThePetOnItAndInABrowserItDoesNotOffer) {
  SettingsPanel::Open(h.engine());
  h.Step(1);
  EXPECT_EQ(h.Find("SettingsDesktopPet"), nullptr) << "no host here can open the pet's own window";
  SettingsPanel::Find(h.engine())->Close();
  h.Step(1);

  // Set while no panel is open, so the next one opens with the button that the first one lacked.
  platform::DesktopWindow::Of(h.engine()).petWindowAvailable = true;
  SettingsPanel::Open(h.engine());
  h.Step(1);
  ASSERT_TRUE(h.TapWidget("SettingsDesktopPet"));
  h.Step(2);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kDesktopPet);
  // The panel stopped the clock when it opened. Leaving through this button has to start it again,
  // or the desktop scene would stand still.
  EXPECT_EQ(h.engine().time.timeScale, 1.0f);
  EXPECT_TRUE(platform::DesktopWindow::Of(h.engine()).wantsPetWindow());
}

TEST_F(SettingsPanelTest, ControlsAreHeardAtOnceAndKeptInTheStore) {
  SettingsPanel::Open(h.engine());
  h.Step(1);
  const auto& audio = h.engine().System<platform::AudioSystem>();
  // Each row ties a slider to its stored key and its audio group. The three fractions differ from
  // each other and from the default of 1, so a slider wired to the wrong group or key shows up.
  const struct {
    const char* slider;
    const char* key;
    AudioGroup group;
    float fraction;
  } sliders[] = {{"SettingsEffects", SoundSettings::kEffectsVolumeKey, AudioGroup::Effects, 0.25f},
                 {"SettingsVoice", SoundSettings::kVoiceVolumeKey, AudioGroup::Voice, 0.5f},
                 {"SettingsMusic", SoundSettings::kMusicVolumeKey, AudioGroup::Music, 0.0f}};
  for (const auto& s : sliders) {
    // A tap on the track sets the value at that point, so a quarter of the way along gives a
    // volume of about 0.25. The tolerance below leaves room for the handle's and the track's sizes
    // in pixels.
    h.Tap(Along(h, s.slider, s.fraction));
    EXPECT_NEAR(audio.groupVolume(s.group), s.fraction, 0.02f) << s.slider;
    // The fallback of -1 is far from every fraction, even the 0 of the music slider, so a key that
    // was not written fails the check.
    EXPECT_NEAR(h.prefs().GetFloat(s.key, -1), s.fraction, 0.02f) << s.slider;
    // The value is heard and stored at once, but the handle is checked a frame later, once the
    // layout has caught up.
    h.Step(1);
    // A fraction of 0.5 along the knob is its centre, which must lie within 3 pixels of the tapped
    // point.
    EXPECT_NEAR(Along(h, (std::string(s.slider) + "Knob").c_str(), 0.5f).x, Along(h, s.slider, s.fraction).x,
                3)
        << "the handle stands at the value";
  }
  EXPECT_EQ(*h.TextOf("SettingsVoicePercent"), "50%");

  h.TapWidget("SettingsMute");
  EXPECT_TRUE(audio.muted());
  EXPECT_EQ(h.prefs().GetInt(SoundSettings::kMutedKey), 1);
  EXPECT_EQ(*h.TextOf("SettingsMuteLabel"), "Sound: muted");

  h.TapWidget("SettingsMicrophone");
  EXPECT_FALSE(h.engine().System<platform::Microphone>().enabled());
  // The fallback is 1 here, since a missing key that read as 0 would look just like a stored off.
  EXPECT_EQ(h.prefs().GetInt(SoundSettings::kMicrophoneKey, 1), 0);
  EXPECT_EQ(*h.TextOf("SettingsMicrophoneLabel"), "Microphone: off");

  h.TapWidget("SettingsClose");
  h.Step(1);
  EXPECT_EQ(SettingsPanel::Find(h.engine()), nullptr);
}

TEST_F(SettingsPanelTest, WithTheMicrophoneOffThePetDoesNotListen) {
  auto* machine = h.FindObjectOfType<RepeatStateMachine>();
  ASSERT_NE(machine, nullptr);
  SettingsPanel::Open(h.engine()).ToggleMicrophone();
  // The game stands still under the panel, so it has to be closed before the pet can have a chance
  // to listen.
  h.TapWidget("SettingsClose");
  // The same level at every moment, so the sound goes on through both halves of the test and only
  // the switch differs.
  h.microphone().SetSignal([](double) { return 0.5f; });  // someone talks loudly
  h.StepSeconds(2);
  EXPECT_NE(machine->currentState(), RepeatStates::Listen);
  SettingsPanel::Open(h.engine()).ToggleMicrophone();
  h.TapWidget("SettingsClose");
  h.StepSeconds(2);
  EXPECT_EQ(machine->currentState(), RepeatStates::Listen) << "on again, it hears at once";
}

TEST(SettingsPanelRuns, TheNextRunStartsWithTheSettingsOfTheLast) {
  const auto dir = std::filesystem::temp_directory_path() / ("pompom-settings-" + std::to_string(getpid()));
  // Settings left by an earlier run under the same process id would otherwise count as the first
  // run's.
  std::filesystem::remove_all(dir);
  {
    // The inner block ends this harness before the next one opens the same folder, as one process
    // ends before another starts.
    platform::testing::Harness h({.dataDir = dir});
    ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
    SettingsPanel& panel = SettingsPanel::Open(h.engine());
    panel.SetVolume(AudioGroup::Music, 0.4f);
    panel.ToggleMute();
  }
  platform::testing::Harness h({.dataDir = dir});
  // Applied before a scene is loaded, so the checks below show values that come from the store and
  // not from a panel.
  ApplySavedSoundSettings(h.engine());
  const auto& audio = h.engine().System<platform::AudioSystem>();
  EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Music), 0.4f);
  EXPECT_TRUE(audio.muted());
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  // The panel must show the stored values as well as the engine using them. Index 2 is the music
  // volume.
  EXPECT_FLOAT_EQ(SettingsPanel::Open(h.engine()).settings().volume[2], 0.4f);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace shell
