// "GameJump" through the harness: rows laid out and retired as the player jumps, the spawners' timing, gold,
// the freeze after a fall, landings and their score, the run's coins on restart and exit, the mute choice,
// the game-over panel, the pools over a long run and a damaged stored best.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "minigames/jumper/gold_controller.h"
#include "minigames/jumper/jump_services.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/jumper_panels.h"
#include "minigames/jumper/platform_controller.h"
#include "minigames/jumper/player_controller.h"
#include "minigames/jumper/spawner_controller.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/testing/harness.h"
#include "shell/scene_names.h"

namespace {

using namespace GameJump;
using platform::testing::Harness;

class Jumper : public ::testing::Test {
 protected:
  void SetUp() override {
    h.ads().interstitial.SetInterstitialReady(false);
    h.ads().video.SetReady("video", false);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameJump));
    manager = h.FindObjectOfType<JumperGame>();
    player = h.FindObjectOfType<PlayerController>();
    ui = h.FindObjectOfType<JumperPanels>();
    ASSERT_TRUE(manager && player && ui);
    // The first rows stand and the start panel is up.
    h.StepSeconds(1.2);
  }

  // A jump as the game sees it: the jump count and the jump flag, then the landing's bounce clears it.
  void Jump() {
    // The first step lets the game see the flag raised and the second sees it cleared, so one call
    // counts as one jump. Landing is skipped, so it neither scores nor ends the game.
    player->count += 1;
    player->isTouched = true;
    h.Step();
    player->isTouched = false;
    h.Step();
  }

  std::vector<PlatformController*> Planes(bool includeInactive = false) {
    std::vector<PlatformController*> planes;
    h.engine().FindObjectsOfType(planes, includeInactive);
    return planes;
  }

  Harness h;
  JumperGame* manager = nullptr;
  PlayerController* player = nullptr;
  JumperPanels* ui = nullptr;
};

TEST_F(Jumper, TheFirstRowsStandOnBothSidesAndEachJumpAddsOneAheadAndRetiresAnOldOne) {
  ASSERT_EQ(manager->leftSpawnerList.size(), 3u);
  ASSERT_EQ(manager->rightSpawnerList.size(), 3u);
  const float left[] = {3, 9, 15}, right[] = {6, 12, 18};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(manager->leftSpawnerList[i]->transform().position().z, left[i]);
    EXPECT_FLOAT_EQ(manager->leftSpawnerList[i]->transform().position().x, 20);
    EXPECT_FLOAT_EQ(manager->rightSpawnerList[i]->transform().position().z, right[i]);
    EXPECT_FLOAT_EQ(manager->rightSpawnerList[i]->transform().position().x, -30);
  }
  Jump();
  ASSERT_EQ(manager->leftSpawnerList.size(), 4u);
  EXPECT_FLOAT_EQ(manager->leftSpawnerList[3]->transform().position().z, 21);
  Jump();
  ASSERT_EQ(manager->rightSpawnerList.size(), 4u);
  EXPECT_FLOAT_EQ(manager->rightSpawnerList[3]->transform().position().z, 24);
  EXPECT_EQ(manager->leftCount, 0);

  platform::GameObject& oldest = *manager->leftSpawnerList[0];
  Jump();
  EXPECT_EQ(manager->leftCount, 1);
  EXPECT_FLOAT_EQ(manager->leftSpawnerList[4]->transform().position().z, 27);
  EXPECT_TRUE(oldest.GetComponent<SpawnerController>()->stopRandom);
  // 20 units a second back, and pooled at z −20 with its platforms left behind.
  const float z = oldest.transform().position().z;
  h.StepSeconds(0.5);
  EXPECT_NEAR(oldest.transform().position().z, z - 10, 0.1f);
  h.StepSeconds(0.8);
  EXPECT_LE(oldest.transform().position().z, -20);
  EXPECT_EQ(oldest.transform().childCount(), 0);
  ASSERT_FALSE(JumperGame::freeSpawners.empty());
  EXPECT_EQ(JumperGame::freeSpawners.back().get(), &oldest);
}

TEST_F(Jumper, ARowWaitsByItsSpeedAndItsFirstPlatformsStandOneIntervalApart) {
  for (const auto& row : manager->leftSpawnerList) {
    const auto* spawner = row->GetComponent<SpawnerController>();
    EXPECT_GE(spawner->planeSpeed, 4);
    EXPECT_LE(spawner->planeSpeed, 6);
    EXPECT_NEAR(spawner->waitTime, 1.3f + (0.95f - 1.3f) * (spawner->planeSpeed - 4) / 2, 1e-4f);
  }
  // A fresh row at speed 4: 1.3 s apart, its seven platforms 5.2 units apart ahead of it.
  platform::GameObject& row = *manager->rightSpawnerList[0];
  auto* spawner = row.GetComponent<SpawnerController>();
  for (platform::Transform* child : std::vector<platform::Transform*>(row.transform().children())) {
    h.engine().Destroy(child->gameObject());
  }
  spawner->stopRandom = true;
  h.Step(2);
  JumperGame* m = manager;
  m->minSpeedOfPlane = m->maxSpeedOfPlane = 4;
  spawner->GetStarted();
  EXPECT_FLOAT_EQ(spawner->waitTime, 1.3f);
  const float x0 = row.transform().position().x;
  ASSERT_EQ(row.transform().childCount(), 8);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_NEAR(row.transform().GetChild(k - 1)->position().x - x0, 5.2f * k, 1e-3f);
  }
  // The next one comes 1.3 s after the one at the spawner.
  h.StepSeconds(1.2);
  EXPECT_EQ(row.transform().childCount(), 8);
  h.StepSeconds(0.2);
  EXPECT_EQ(row.transform().childCount(), 9);
}

TEST_F(Jumper, GoldFrequencyZeroGivesNoGoldAndOneGivesEveryPlatformAPiece) {
  for (float frequency : {0.0f, 1.0f}) {
    std::vector<GoldController*> golds;
    h.engine().FindObjectsOfType(golds);
    for (GoldController* g : golds) h.engine().Destroy(g->gameObject());
    h.Step();
    manager->goldFrequency = frequency;
    const std::vector<PlatformController*> planes = Planes();
    for (PlatformController* p : planes) p->GetStarted();
    int carrying = 0;
    for (PlatformController* p : planes)
      carrying += p->gameObject().GetComponentInChildren<GoldController>() ? 1 : 0;
    EXPECT_EQ(carrying, frequency == 0 ? 0 : static_cast<int>(planes.size())) << frequency;
  }
}

TEST_F(Jumper, AFallFreezesEveryPlatformAndRowForExactlyTwoSeconds) {
  manager->playerHasFallen = true;
  h.Step();
  EXPECT_TRUE(manager->gameOver);
  EXPECT_TRUE(manager->freezeAllMovement);
  PlatformController* plane = Planes().front();
  const platform::Vec3 at = plane->transform().position();
  const std::size_t children = manager->leftSpawnerList[0]->transform().childCount();
  h.StepSeconds(1.9);
  EXPECT_TRUE(manager->freezeAllMovement);
  EXPECT_EQ(plane->transform().position(), at);
  EXPECT_EQ(manager->leftSpawnerList[0]->transform().childCount(), children);
  h.StepSeconds(0.15);
  EXPECT_FALSE(manager->freezeAllMovement);
  h.Step();
  EXPECT_NE(plane->transform().position(), at);
}

TEST_F(Jumper, LandingsOnOneThreeAndTwoScoreSixAndStoreTheBestDuringPlay) {
  const PlatformType order[] = {PlatformType::One, PlatformType::Three, PlatformType::Two};
  const int totals[] = {1, 4, 6};
  for (int i = 0; i < 3; ++i) {
    PlatformController* target = nullptr;
    for (PlatformController* p : Planes()) {
      if (p->type == order[i] && std::fabs(p->transform().position().x) < 15) target = p;
    }
    ASSERT_NE(target, nullptr);
    player->transform().SetParent(nullptr);
    player->transform().SetPosition(target->transform().position());
    player->isTouched = true;
    const float top = target->transform().position().y;
    player->OnAnimationEnd();
    EXPECT_EQ(player->transform().parent(), &target->transform());
    EXPECT_TRUE(target->isBounce);
    EXPECT_EQ(ScoreManager::Instance->Score, totals[i]);
    EXPECT_EQ(h.prefs().GetInt("HIGHSCORE"), totals[i]);
    // The platform dips under the landing and comes back up; the bounce's end clears the jump flag.
    float lowest = top;
    for (int frame = 0; frame < 6; ++frame) {
      h.Step();
      lowest = std::min(lowest, target->transform().position().y);
    }
    EXPECT_NEAR(lowest, top - target->bounceLength, 0.01f);
    EXPECT_FLOAT_EQ(target->transform().position().y, top);
    EXPECT_FALSE(player->isTouched);
  }
  // A platform bounces again when it is landed on again (a pooled one comes back), and frees the next jump.
  player->isTouched = true;
  player->OnAnimationEnd();
  h.StepSeconds(0.2);
  EXPECT_FALSE(player->isTouched) << "a second landing on the same platform";
}

TEST_F(Jumper, ALandingOnNothingIsAFallThatEndsTheGame) {
  // Far beyond the last of the first rows at z 18, so there is no platform to land on.
  player->transform().SetPosition({0, 0, 200});
  player->OnAnimationEnd();
  EXPECT_TRUE(manager->playerHasFallen);
  // No longer kinematic, the body is left to physics and can drop.
  EXPECT_FALSE(player->GetComponent<platform::Rigidbody>()->isKinematic);
  // The landing just sets playerHasFallen; the manager turns it into the end of the game on the
  // next frame.
  h.Step();
  EXPECT_TRUE(manager->gameOver);
}

TEST_F(Jumper, TwoGoldPiecesAndARestartPayTwoCoinsAndTheNextGameStartsAtZero) {
  CoinManager* coins = CoinManager::Instance.get();
  ASSERT_NE(coins, nullptr);
  manager->goldFrequency = 1;
  std::vector<GoldController*> golds;
  for (PlatformController* p : Planes()) p->GetStarted();
  h.engine().FindObjectsOfType(golds);
  ASSERT_GE(golds.size(), 2u);
  auto* collider = player->GetComponent<platform::Collider>();
  golds[0]->OnTriggerEnter(*collider);
  golds[1]->OnTriggerEnter(*collider);
  EXPECT_EQ(coins->Coins, 2);
  h.Step();
  EXPECT_EQ(h.TextOf("GoldLabel"), "2");
  // A handle, not the address: the reloaded panel may be built where the old one was.
  const platform::Ref<JumperPanels> oldUi(ui);
  ui->GameMainRestart();
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 202);
  h.StepSeconds(0.3);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGameJump);
  EXPECT_FALSE(oldUi.get()) << "the old scene's panel is gone";
  EXPECT_TRUE(h.FindObjectOfType<JumperPanels>()) << "the reload made a new one";
  // The same service lives on; the copy the reload made is gone.
  EXPECT_EQ(CoinManager::Instance.get(), coins);
  std::vector<CoinManager*> services;
  h.engine().FindObjectsOfType(services);
  EXPECT_EQ(services.size(), 1u);
  EXPECT_EQ(coins->Coins, 0);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 202);
}

TEST_F(Jumper, TheBackKeyPaysShowsAnAdAndOpensTheHubTheExitButtonSkipsTheAd) {
  CoinManager::Instance->AddCoins(3);
  h.ads().interstitial.SetInterstitialReady(true);
  h.ads().interstitial.closeSeconds = -1;
  h.PressKey("escape");
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 1);
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 203);
  EXPECT_EQ(CoinManager::Instance->Coins, 0);
  h.ads().interstitial.CloseInterstitial();

  ASSERT_TRUE(h.LoadScene(SceneNames::kGameJump));
  CoinManager::Instance->AddCoins(4);
  h.FindObjectOfType<JumperPanels>()->ExitLittleGame();
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
  EXPECT_EQ(h.ads().interstitial.interstitialShows(), 1);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 207);
}

TEST_F(Jumper, ToggleMuteStoresOneThenMinusOneAndAFreshInstallIsNotMuted) {
  SoundManager* sounds = SoundManager::Instance.get();
  ASSERT_NE(sounds, nullptr);
  EXPECT_FALSE(sounds->IsMuted());
  // Loading the scene must not write the key; a missing one counts as not muted.
  EXPECT_FALSE(h.prefs().HasKey("MutePreference"));
  bool told = false;
  // Listens for the change, to show that others hear of it with the new state.
  sounds->MuteStatusChanged.Add([&](bool muted) { told = muted; });
  ASSERT_TRUE(h.TapWidget("SoundButton"));
  EXPECT_EQ(h.prefs().GetInt("MutePreference"), 1);
  EXPECT_TRUE(told);
  EXPECT_TRUE(sounds->GetComponent<platform::AudioSource>()->mute);
  sounds->ToggleMute();
  // Sound switched back on is stored as -1, not 0, and the key is kept.
  EXPECT_EQ(h.prefs().GetInt("MutePreference"), -1);
  EXPECT_FALSE(sounds->IsMuted());
}

TEST_F(Jumper, ASoundBeyondSevenRunningPlaysIsDropped) {
  SoundManager* sounds = SoundManager::Instance.get();
  for (int i = 0; i < 9; ++i) sounds->PlaySound(sounds->jump);
  // Of nine requests made in the same frame, two are dropped and not queued.
  EXPECT_EQ(sounds->jump.simultaneousPlayCount, 7);
  h.StepSeconds(0.5);
  // Each finished play gives its place back, so the sound can be heard again.
  EXPECT_EQ(sounds->jump.simultaneousPlayCount, 0);
}

TEST_F(Jumper, TheGameOverPanelComesOneSecondAfterTheEnd) {
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  ASSERT_TRUE(h.TapWidget("CloseButton"));
  EXPECT_TRUE(manager->gameOver);
  // Closing ends the game without a fall, and only a fall brings the freeze.
  EXPECT_FALSE(manager->freezeAllMovement);
  h.StepSeconds(0.9);
  // The panel is still inactive here, so the plain Find would not serve.
  EXPECT_FALSE(h.FindIncludingInactive("GameOverPanel")->activeSelf());
  h.StepSeconds(0.2);
  EXPECT_TRUE(h.Find("GameOverPanel")->activeSelf());
  EXPECT_EQ(h.TextOf("YouScoreLabel"), "0");
}

TEST_F(Jumper, PooledPlatformsAndRowsAreReusedSoALongRunDoesNotGrow) {
  std::size_t most = 0;
  int emptyRows = 0;
  for (int jump = 0; jump < 200; ++jump) {
    // The player goes forward a row with each jump.
    player->transform().SetPosition(player->transform().position() + platform::Vec3(0, 0, 3));
    Jump();
    h.StepSeconds(0.4);
    most = std::max(most, Planes(true).size());
    // The row laid ahead, new or from the pool, has platforms to land on.
    for (const auto* rows : {&manager->leftSpawnerList, &manager->rightSpawnerList}) {
      const platform::GameObject* newest = rows->back().get();
      emptyRows += newest && newest->transform().childCount() == 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(emptyRows, 0);
  std::vector<SpawnerController*> rows;
  h.engine().FindObjectsOfType(rows, true);
  EXPECT_LE(rows.size(), 6u + 1u + static_cast<std::size_t>(JumperGame::kMaxFreeSpawners));
  EXPECT_LE(JumperGame::freePlanes.size(), static_cast<std::size_t>(JumperGame::kMaxFreePlanes));
  EXPECT_LT(most, 160u);
  EXPECT_LE(Planes(true).size(), most);
}

TEST_F(Jumper, GoldPiecesAreRecycledSoALongRunWithGoldEverywhereMakesFewPieces) {
  manager->goldFrequency = 1;
  std::set<std::int64_t> made;
  std::size_t most = 0;
  for (int jump = 0; jump < 100; ++jump) {
    player->transform().SetPosition(player->transform().position() + platform::Vec3(0, 0, 3));
    Jump();
    h.StepSeconds(0.4);
    std::vector<GoldController*> golds;
    h.engine().FindObjectsOfType(golds, true);
    for (GoldController* g : golds) made.insert(g->gameObject().GetInstanceID());
    most = std::max(most, golds.size());
    EXPECT_LE(golds.size(), Planes(true).size() + JumperGame::kMaxFreeGolds);
  }
  EXPECT_LE(JumperGame::freeGolds.size(), static_cast<std::size_t>(JumperGame::kMaxFreeGolds));
  // A new piece for every platform taken from the pool would make one per spawn, many hundreds.
  EXPECT_LE(made.size(), most + JumperGame::kMaxFreeGolds) << "most at once " << most;
}

TEST_F(Jumper, APickedUpGoldPieceIsPooledAndPaysAgainOnTheNextPlatformThatDrawsGold) {
  manager->goldFrequency = 1;
  for (PlatformController* p : Planes()) p->GetStarted();
  h.Step();
  auto carried = [](PlatformController* p) {
    return p->gameObject().GetComponentInChildren<GoldController>();
  };
  // A piece in view, as the player meets one.
  PlatformController* plane = nullptr;
  for (PlatformController* p : Planes()) {
    if (carried(p) && carried(p)->GetComponent<platform::Renderer>()->isVisible()) plane = p;
  }
  ASSERT_NE(plane, nullptr);
  GoldController* piece = carried(plane);
  auto* collider = player->GetComponent<platform::Collider>();
  JumperGame::freeGolds.clear();
  piece->OnTriggerEnter(*collider);
  EXPECT_EQ(CoinManager::Instance->Coins, 1);
  EXPECT_FALSE(piece->gameObject().activeSelf());
  EXPECT_EQ(piece->transform().parent(), nullptr);
  ASSERT_EQ(JumperGame::freeGolds.size(), 1u);
  piece->OnTriggerEnter(*collider);
  EXPECT_EQ(CoinManager::Instance->Coins, 1) << "a piece put away pays once";

  // Put away this frame, it still counts as seen: the platform drawing gold now gets a new copy, which stays.
  plane->GetStarted();
  GoldController* copy = carried(plane);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, piece);
  h.Step();
  EXPECT_EQ(carried(plane), copy);

  // A frame later the pooled piece comes back, placed as a new copy would be, stays and pays again.
  copy->OnTriggerEnter(*collider);
  std::erase_if(JumperGame::freeGolds, [&](const platform::Ref<platform::GameObject>& free) {
    return free.get() != &piece->gameObject() && free.get() != &copy->gameObject();
  });
  ASSERT_EQ(JumperGame::freeGolds.size(), 2u);
  plane->GetStarted();
  ASSERT_EQ(carried(plane), piece);
  EXPECT_EQ(JumperGame::freeGolds.back().get(), &copy->gameObject()) << "still seen, it waits";
  EXPECT_LT(
      glm::length(piece->transform().position() - plane->transform().position() - platform::Vec3(0, 1.9f, 0)),
      1e-4f);
  EXPECT_GT(std::fabs(glm::dot(piece->transform().rotation(), platform::Quat(1, 0, 0, 0))), 0.9999f);
  EXPECT_TRUE(piece->gameObject().activeInHierarchy());
  h.Step(3);
  EXPECT_EQ(carried(plane), piece);
  piece->OnTriggerEnter(*collider);
  EXPECT_EQ(CoinManager::Instance->Coins, 3);
}

// The start panel (and its Play) comes a second after the rows are laid, not before they stand.
TEST(JumperStart, PlayIsOfferedOnlyOnceTheRowsStand) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameJump));
  h.StepSeconds(0.6);
  EXPECT_FALSE(h.Find("PlayButton"));
  h.StepSeconds(0.8);
  EXPECT_TRUE(h.Find("PlayButton"));
}

// Uses a bare harness and not the Jumper fixture, because the bad value has to be stored before
// the scene loads.
TEST(JumperBadSave, AStoredBestOfTheWrongTypeOrBelowZeroReadsAsZeroWithOneWarning) {
  for (int bad = 0; bad < 2; ++bad) {
    Harness h;
    if (bad == 0) {
      h.prefs().SetFloat("HIGHSCORE", 12.5f);
    } else {
      h.prefs().SetInt("HIGHSCORE", -3);
    }
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameJump));
    ASSERT_NE(ScoreManager::Instance.get(), nullptr);
    EXPECT_EQ(ScoreManager::Instance->HighScore, 0);
    // Both passes expect exactly one warning, so the count has to start over with each new
    // harness.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1u);
  }
}

// The bunny waits 15 units above the start until Play, drops straight down half a second after
// and takes taps from 1.3 s on, one at a time: the body goes straight ahead while the model arcs 1.2 units
// over it, neither sinking into the platform nor leaving the body's line, and is back on the body after.
TEST_F(Jumper, AfterPlayTheBunnyDropsInAndTakesTapsOnlyOnceItHasLanded) {
  EXPECT_NEAR(platform::Distance(player->transform().position(), platform::Vec3(0, 15, 0)), 0, 1e-4f);
  h.StepSeconds(1);
  EXPECT_FLOAT_EQ(player->transform().position().y, 15) << "dropped before Play";
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  h.Step(12);
  EXPECT_FLOAT_EQ(player->transform().position().y, 15);
  h.Step(8);
  EXPECT_LT(player->transform().position().y, 14);
  h.Step(16);
  h.PressKey("space");
  EXPECT_EQ(player->count, 0) << "a tap 1.23 s after Play";
  const platform::Vec3 landed = player->transform().position();
  EXPECT_NEAR(landed.x, 0, 1e-3f);
  EXPECT_NEAR(landed.z, 0, 1e-3f);
  h.Step(4);
  h.PressKey("space");
  ASSERT_EQ(player->count, 1) << "a tap 1.43 s after Play";
  h.PressKey("space");
  EXPECT_EQ(player->count, 1) << "a second tap during the jump";
  float peak = 0, lowest = 0, aside = 0;
  bool between = false;
  for (int i = 0; i < 15; ++i) {
    h.Step();
    const platform::Vec3 m = player->model.get()->localPosition();
    peak = std::max(peak, m.y);
    lowest = std::min(lowest, m.y);
    aside = std::max({aside, std::fabs(m.x), std::fabs(m.z)});
    const float z = player->transform().position().z - landed.z;
    between = between || (z > 0.5f && z < 2.5f);
  }
  EXPECT_NEAR(peak, 1.2f, 0.1f);
  EXPECT_GE(lowest, -1e-3f);
  EXPECT_LT(aside, 1e-3f);
  EXPECT_TRUE(between) << "the body went across, not in one step";
  EXPECT_NEAR(player->transform().position().z, landed.z + 3, 1e-3f);
  EXPECT_NEAR(platform::Distance(player->model.get()->localPosition(), platform::Vec3(0, 0, 0)), 0, 1e-4f);
}

}  // namespace
