// Into a mini-game the way a player goes: the hub "Games" (its one-app promotion kept away, no ads
// ready), then the game's button.
#pragma once

#include <string>

#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"

namespace minigame_tests {

// True once `scene` is the active scene.
inline bool EnterFromTheHub(platform::testing::Harness& h, const std::string& scene) {
  h.ads().interstitial.SetInterstitialReady(false);
  h.ads().video.SetReady("video", false);
  PlayerPrefsKey::IsShowAdsBefore = true;
  if (!h.LoadScene(SceneNames::kGames)) return false;
  h.StepSeconds(0.6);
  if (!h.TapWidget(scene)) return false;
  h.Step(5);
  return h.ActiveSceneName() == scene;
}

}  // namespace minigame_tests
