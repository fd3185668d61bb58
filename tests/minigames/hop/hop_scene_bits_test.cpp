// The small scene behaviours the shipped scene does not lean on: the sound toggle, colour and transform
// randomisers, removal behind the camera.
#include "minigames/hop/hop_scene_behaviours.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/testing/harness.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::testing::Harness;

// Builds a small scene by hand for each test and checks how behaviours act on the objects around
// them. The sound toggle keeps its own state, the audio source's volume and the stored
// "SoundVolume" in step. The randomisers and the distance check need their fields and positions
// set first and show their effect once frames are stepped.
TEST(HopToggleSound, StartsFromTheStoredVolumeOrTheSoundsOwnAndTogglesAndStoresIt) {
  Harness h;
  GameObject& music = h.engine().CreateGameObject("Music");
  auto* source = music.AddComponent<platform::AudioSource>();
  source->volume = 1;
  GameObject& button = h.engine().CreateGameObject("SoundButton");
  GameHop::HopToggleSound* toggle = nullptr;
  {
    // The sound object is assigned while the scope is open. No frame is stepped before the checks
    // below, so the toggle's start-up work is done by the time the scope closes and needs the
    // reference by then.
    platform::Engine::ConstructionScope scope(h.engine());
    toggle = button.AddComponent<GameHop::HopToggleSound>();
    toggle->soundObject = music;
  }
  // The fallback of -1 is no possible volume here, so it tells a missing key from a stored 0.
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("SoundVolume", -1), 1) << "absent: the sound's volume, stored back";
  button.SendMessage("ToggleSound");
  EXPECT_FLOAT_EQ(toggle->currentState, 0);
  EXPECT_FLOAT_EQ(source->volume, 0);
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("SoundVolume", -1), 0);
  // The next scene's toggle starts muted.
  GameObject& again = h.engine().CreateGameObject("SoundButton2");
  {
    platform::Engine::ConstructionScope scope(h.engine());
    again.AddComponent<GameHop::HopToggleSound>()->soundObject = music;
  }
  EXPECT_FLOAT_EQ(again.GetComponent<GameHop::HopToggleSound>()->currentState, 0);
}

TEST(HopRandomize, ColoursComeFromTheListAndAnEmptyListPaintsNothing) {
  Harness h;
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  GameObject& painted = h.engine().CreateGameObject("Painted");
  // The mesh sits on a child, while the randomiser goes on the parent: the colour has to reach
  // down the hierarchy.
  GameObject& part = h.engine().CreateGameObject("Part", &painted.transform());
  auto* mesh = part.AddComponent<platform::MeshRenderer>();
  painted.AddComponent<GameHop::HopRandomizeColor>()->colorList = {red, blue};
  GameObject& plain = h.engine().CreateGameObject("Plain");
  auto* plainMesh = plain.AddComponent<platform::MeshRenderer>();
  const Color before = plainMesh->material().color();
  plain.AddComponent<GameHop::HopRandomizeColor>();
  GameObject& turned = h.engine().CreateGameObject("Turned");
  auto* randomize = turned.AddComponent<GameHop::HopRandomizeTransform>();
  // The X and Y ranges do not overlap, so an axis drawn from the Y range would be at least 5 and
  // break the upper limit of 3.
  randomize->scaleRangeX = {2, 3};
  randomize->scaleRangeY = {5, 6};
  h.Step();
  const Color got = mesh->material().color();
  // The draw is random, so either listed colour is right.
  EXPECT_TRUE(got == red || got == blue);
  EXPECT_EQ(plainMesh->material().color(), before);
  const platform::Vec3 scale = turned.transform().localScale();
  for (float axis : {scale.x, scale.y, scale.z}) {
    EXPECT_GE(axis, 2) << "uniform scale: every axis draws from the X range";
    EXPECT_LE(axis, 3);
  }
}

TEST(HopRemoveAfterDistance, ObjectsTwentyUnitsBehindTheCameraGo) {
  Harness h;
  GameObject& camera = h.engine().CreateGameObject("Camera");
  // The object's name differs from its tag; the tag is what marks it as the main camera.
  camera.tag = "MainCamera";
  camera.transform().SetPosition({30, 0, 0});
  GameObject& behind = h.engine().CreateGameObject("Behind");
  // With the camera at x 30 this object is 20.5 behind and goes, while the other, at 10.5, is 19.5
  // behind and stays. The pair closes in on the limit of 20 from both sides.
  behind.transform().SetPosition({9.5f, 0, 0});
  behind.AddComponent<GameHop::HopRemoveAfterDistance>();
  GameObject& near = h.engine().CreateGameObject("Near");
  near.transform().SetPosition({10.5f, 0, 0});
  near.AddComponent<GameHop::HopRemoveAfterDistance>();
  h.Step(2);
  EXPECT_FALSE(h.Find("Behind"));
  EXPECT_TRUE(h.Find("Near"));
}

}  // namespace
