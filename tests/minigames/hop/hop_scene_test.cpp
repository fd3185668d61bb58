// "GameHop" as it ships: its start screen, real trigger contacts with cars, logs and the river, and the end
// of a game through the panels.
#include "minigames/hop/content/hop_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_player.h"
#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/simulated_ads.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"
#include "tests/minigames/log_warnings.h"

namespace {

using GameHop::HopGameController;
using GameHop::HopPlayer;
using platform::GameObject;
using platform::testing::Harness;

class HopScene : public ::testing::Test {
 protected:
  void SetUp() override {
    h.ads().video.SetReady("rewardedVideo", false);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
    game = h.FindObjectOfType<HopGameController>();
    ASSERT_TRUE(game);
    bunny = h.Find("Bunny");
    ASSERT_TRUE(bunny);
  }
  // The first object named `name` under a lane copy named `lane`.
  GameObject* FirstIn(const char* lane, const char* name) {
    for (const auto& go : h.engine().activeScene().objects()) {
      if (go->name != lane || !go->activeInHierarchy()) continue;
      if (platform::Transform* t = go->transform().Find(name)) return &t->gameObject();
    }
    return nullptr;
  }

  Harness h;
  HopGameController* game = nullptr;
  GameObject* bunny = nullptr;
};

TEST_F(HopScene, OpensPausedWithLanesAheadAndOnePlushChosen) {
  EXPECT_TRUE(game->isPaused);
  EXPECT_EQ(h.engine().time.timeScale, 0);
  EXPECT_EQ(game->lanesCreated, 20);
  EXPECT_EQ(game->mainMenuLevelName, SceneNames::kGames);
  EXPECT_TRUE(bunny->activeSelf());
  EXPECT_FALSE(h.Find("Bear"));
  EXPECT_EQ(h.TextOf("TextStart"), "CLICK TO START");
  EXPECT_FALSE(h.Find("GameOverPanel"));
  EXPECT_FALSE(h.Find("VictoryPanel"));
  EXPECT_FALSE(h.Find("GamePanel"));
  EXPECT_EQ(minigames_test::Warnings(), 0) << "the scene is wired as the controller expects";
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_FALSE(game->isPaused);
  EXPECT_EQ(h.engine().time.timeScale, 1);
  EXPECT_TRUE(h.Find("GamePanel"));
  EXPECT_FALSE(h.Find("PausePanel"));
  EXPECT_EQ(h.TextOf("TextLives"), "2");
  EXPECT_FALSE(h.Find("PowerupIcon")) << "shown only while a star runs";
}

// The colour of a part of a hopper's model, as the lanes draw it.
platform::Color PartColour(const GameObject& hopper, const char* part) {
  const platform::Transform* t = hopper.transform().Find(std::string("Model/Look/") + part);
  return t ? t->gameObject().GetComponent<platform::MeshRenderer>()->sharedMaterial().color()
           : platform::Color();
}

bool LongEars(const GameObject& hopper) {
  const platform::Transform* ear = hopper.transform().Find("Model/Look/EarLeft");
  const platform::Vec3 size =
      ear->gameObject().GetComponent<platform::MeshRenderer>()->DrawnMesh().bounds.size();
  return size.y > 2 * size.x;
}

TEST_F(HopScene, EachShopTileShowsAPortraitOfItsOwnPlushInItsColours) {
  ASSERT_EQ(game->playerObjects.size(), 3u);
  for (std::size_t i = 0; i < game->playerObjects.size(); ++i) {
    const GameObject& hopper = *game->playerObjects[i].get();
    SCOPED_TRACE(hopper.name);
    const GameObject* portrait = h.Find("Item" + std::to_string(i) + "/Portrait");
    ASSERT_TRUE(portrait);
    const auto* sprite = portrait->GetComponent<platform::UISprite>();
    ASSERT_TRUE(sprite && sprite->symbolPaint);
    EXPECT_EQ(sprite->symbol, LongEars(hopper) ? platform::PictureSymbol::LongEaredPlush
                                               : platform::PictureSymbol::RoundEaredPlush);
    EXPECT_EQ(sprite->symbolPaint->coat, PartColour(hopper, "Body"));
    EXPECT_EQ(sprite->symbolPaint->patch, PartColour(hopper, "Muzzle"));
    EXPECT_EQ(sprite->symbolPaint->lining, PartColour(hopper, "EarLeft"));
    EXPECT_EQ(h.TextOf("Item" + std::to_string(i) + "/TextName"), hopper.name);
  }
}

TEST_F(HopScene, AStoredChoiceShowsThatPlush) {
  h.prefs().SetInt("CurrentPlayer", 1);
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
  EXPECT_FALSE(h.Find("Bunny"));
  EXPECT_TRUE(h.Find("Bear"));
}

// A stored choice beyond the plushes (a damaged or older store) plays the first plush rather than none.
TEST_F(HopScene, AStoredChoiceBeyondThePlushesFallsBackToTheBunny) {
  for (int stored : {3, -1}) {
    h.prefs().SetInt("CurrentPlayer", stored);
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
    EXPECT_TRUE(h.Find("Bunny")) << stored;
  }
}

TEST_F(HopScene, AForwardHopScoresAndACarTakesALife) {
  game->Unpause();
  h.PressKey("up");
  h.StepSeconds(0.6);
  EXPECT_EQ(game->score, 1);
  GameObject* car = nullptr;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (go->name == "RedCar(Clone)" || go->name == "BlueCar(Clone)" || go->name == "YellowCar(Clone)") {
      car = go.get();
      break;
    }
  }
  ASSERT_TRUE(car);
  bunny->transform().SetPosition(car->transform().position());
  h.Step(2);
  EXPECT_FALSE(bunny->activeSelf()) << "run over";
  EXPECT_TRUE(h.Find("Poof(Clone)")) << "knocked over, in a puff";
  h.StepSeconds(1);
  EXPECT_TRUE(game->isGameOver) << "no video to continue with";
  EXPECT_EQ(game->lives, 1);
}

// The mouse is a finger on the desktop: a drag up and to the right hops forward, one held past the
// second-long swipe timeout does nothing.
TEST_F(HopScene, AMouseDragHopsLikeASwipeWithinItsTimeout) {
  game->Unpause();
  h.PointerDown({600, 300});
  h.PointerMove({650, 350});
  h.PointerUp({650, 350});
  h.StepSeconds(0.6);
  EXPECT_EQ(game->score, 1);
  h.PointerDown({600, 300});
  h.StepSeconds(1.1);
  h.PointerMove({650, 350});
  h.PointerUp({650, 350});
  h.StepSeconds(0.6);
  EXPECT_EQ(game->score, 1) << "held too long";
}

// A continue: the ghost stands where the plush fell, facing its way, and can be steered; the plush comes back
// where the ghost is, facing its way, once the respawn wait (1.2 s) is over, and the ghost goes. A running
// star keeps running.
TEST_F(HopScene, AfterTheVideoTheGhostStandsInAndThePlushReturnsWhereItIs) {
  h.ads().video.SetReady("rewardedVideo", true);
  game->Unpause();
  auto* player = bunny->GetComponent<HopPlayer>();
  h.PressKey("left");
  h.StepSeconds(0.6);
  game->gameObject().SendMessage("ActivatePowerup", 0.0f);
  const platform::Vec3 fell = bunny->transform().position();
  const platform::Quat facing = bunny->transform().rotation();
  const platform::Transform& waiting = h.FindIncludingInactive("RespawnObject")->transform();
  ASSERT_GT(platform::Distance(fell, waiting.position()), 0.5f);
  ASSERT_LT(std::fabs(platform::Dot(waiting.rotation(), facing)), 0.99f) << "the hop left turned the plush";
  player->Die(0);
  player->isInvulnerable = true;
  h.Step();
  ASSERT_TRUE(h.ads().Finish(platform::ShowResult::Finished));
  h.Step();
  GameObject* ghost = h.Find("RespawnObject");
  ASSERT_TRUE(ghost);
  // On the solid ground of the grid where the plush fell, not where it was caught mid-hop.
  EXPECT_LT(platform::Distance(ghost->transform().position(), fell), 0.5f);
  EXPECT_NEAR(std::fabs(platform::Dot(ghost->transform().rotation(), facing)), 1, 1e-4f);
  h.PointerDown({600, 300});
  h.PointerMove({650, 350});
  h.PointerUp({650, 350});
  h.StepSeconds(0.3);
  EXPECT_GT(ghost->transform().position().x, fell.x + 0.5f) << "a swipe steers the ghost";
  ghost->transform().SetPosition(fell + platform::Vec3(1, 0, 0));
  const platform::Quat steered = platform::QuatFromEuler(0, 45, 0);
  ghost->transform().SetRotation(steered);
  h.StepSeconds(0.5);
  EXPECT_FALSE(bunny->activeSelf()) << "back before the wait is over";
  h.StepSeconds(0.4);
  ASSERT_TRUE(bunny->activeSelf());
  EXPECT_FALSE(h.Find("RespawnObject"));
  EXPECT_NEAR(platform::Distance(bunny->transform().position(), fell + platform::Vec3(1, 0, 0)), 0, 0.01f);
  EXPECT_NEAR(std::fabs(platform::Dot(bunny->transform().rotation(), steered)), 1, 1e-4f);
  EXPECT_EQ(game->lives, 1);
  EXPECT_TRUE(h.Find("PowerupIcon")) << "the star runs on";
  EXPECT_EQ(game->scoreMultiplier, 2);
}

// The death line creeps up from behind: a plush that stands still at the start is caught after some 2.8 s.
TEST_F(HopScene, APlushThatStandsStillIsCaughtByTheDeathLine) {
  game->Unpause();
  h.StepSeconds(2.5);
  EXPECT_TRUE(bunny->activeSelf()) << "caught too soon";
  h.StepSeconds(0.6);
  EXPECT_FALSE(bunny->activeSelf());
}

TEST_F(HopScene, LandingOnALogRidesItAndMissingEveryLogSinks) {
  game->Unpause();
  auto* player = bunny->GetComponent<HopPlayer>();
  GameObject* seat = FirstIn("RiverLane(Clone)", "ShortLog(Clone)/Seat");
  if (!seat) seat = FirstIn("RiverLane(Clone)", "LongLog(Clone)/Seat");
  ASSERT_TRUE(seat);
  bunny->transform().SetPosition(seat->transform().position() + platform::Vec3(-1, 0, 0));
  HopPlayer::targetPosition = bunny->transform().position();
  h.Step(2);
  player->Move("forward");
  h.StepSeconds(0.5);
  ASSERT_TRUE(player->attachedToObject.get()) << "landed on the log";
  EXPECT_TRUE(bunny->activeSelf());
  // Off the side of the river lane, far from any log: into the water.
  GameObject* water = FirstIn("RiverLane(Clone)", "WaterSurface");
  ASSERT_TRUE(water);
  player->Detach();
  bunny->transform().SetPosition(water->transform().position() + platform::Vec3(-0.8f, 1, 8.5f));
  HopPlayer::targetPosition = bunny->transform().position();
  player->isMoving = false;
  player->Move("forward");
  h.StepSeconds(1);
  EXPECT_FALSE(bunny->activeSelf()) << "sank or swept into the rapids";
  EXPECT_TRUE(h.Find("Splash(Clone)"));
}

TEST_F(HopScene, GameOverPanelsPayAndOfferTheWayBack) {
  h.prefs().SetInt("GameCoins", 100);
  game->Unpause();
  game->score = 9;
  game->GameOverSet();
  h.Step();
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 112);
  EXPECT_EQ(h.TextOf("TextCoin"), "Coin 3");
  ASSERT_TRUE(h.TapWidget("GameOverPanel/GamesButton"));
  h.Step();
  EXPECT_EQ(h.ActiveSceneName(), SceneNames::kGames);
}

// The HUD's pause button brings the start screen back over a stopped game; Play goes on where it was.
TEST_F(HopScene, ThePauseButtonStopsTheGameUnderTheStartScreen) {
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  h.PressKey("up");
  h.StepSeconds(0.6);
  ASSERT_TRUE(h.TapWidget("PauseButton"));
  EXPECT_TRUE(h.Find("PausePanel"));
  EXPECT_FALSE(h.Find("GamePanel"));
  EXPECT_EQ(h.engine().time.timeScale, 0);
  ASSERT_TRUE(h.TapWidget("PlayButton"));
  EXPECT_FALSE(h.Find("PausePanel"));
  EXPECT_EQ(h.engine().time.timeScale, 1);
  EXPECT_EQ(game->score, 1);
}

// The last life ends the game even with a video ready: no offer, the game-over panel half a second later.
TEST_F(HopScene, TheLastLifeEndsTheGameHalfASecondLaterWithoutAnOffer) {
  h.ads().video.SetReady("rewardedVideo", true);
  game->Unpause();
  game->lives = 1;
  bunny->GetComponent<HopPlayer>()->Die(0);
  h.Step();
  EXPECT_EQ(h.ads().showing().kind, platform::AdKind::None);
  h.StepSeconds(0.35);
  EXPECT_FALSE(game->isGameOver);
  h.StepSeconds(0.3);
  EXPECT_TRUE(game->isGameOver);
  EXPECT_TRUE(h.Find("GameOverPanel"));
}

// Enter on the game-over panel is "Hop again": a fresh game on the start screen.
TEST_F(HopScene, EnterOnTheGameOverPanelHopsAgain) {
  game->Unpause();
  game->ChangeScore(4);
  game->GameOverSet();
  h.Step();
  h.PressKey("return");
  h.Step();
  auto* fresh = h.FindObjectOfType<HopGameController>();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->isGameOver);
  EXPECT_EQ(fresh->score, 0);
  EXPECT_TRUE(h.Find("PausePanel"));
  EXPECT_FALSE(h.Find("GameOverPanel"));
}

// A first game: the high score starts at nought, so even a single point is a new one and is stored.
TEST_F(HopScene, AFirstGameOverShowsItsScoreAsTheHighScoreAndStoresIt) {
  for (int points : {0, 1}) {
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
    game = h.FindObjectOfType<HopGameController>();
    game->Unpause();
    game->ChangeScore(points);
    game->StartCoroutine(game->GameOver(0));
    h.Step();
    EXPECT_EQ(h.TextOf("GameOverPanel/TextHighScore"), "HIGH SCORE " + std::to_string(points));
    EXPECT_EQ(h.prefs().GetInt("GameHop_HighScore", -1), points == 0 ? -1 : points);
  }
}

// Walks an invulnerable hopper forward until `lanes` lanes have been laid: lanes are laid ahead and parked
// behind all the while, and its touches run their rules.
void WalkUntil(Harness& h, HopGameController& game, HopPlayer& player, int lanes) {
  while (game.lanesCreated < lanes) {
    if (player.attachedToObject.get()) player.Detach();
    player.transform().SetPosition({player.transform().position().x + 1.0f / 3.0f, 0, 0});
    HopPlayer::targetPosition = player.transform().position();
    h.Step();
  }
}

// Lanes lie flat, one after another along the way; coins and the rarer stars lie on them, where a hopper
// picks them up; the camera's rig follows along the ground.
TEST(HopSceneLongRun, CoinsAndTheRarerStarsAreLaidOnFlatLanes) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
  auto* game = h.FindObjectOfType<HopGameController>();
  auto* player = h.FindObjectOfType<HopPlayer>();
  game->Unpause();
  player->isInvulnerable = true;
  std::set<std::int64_t> coins, stars;
  for (int lanes = 40; lanes <= 120; lanes += 20) {
    WalkUntil(h, *game, *player, lanes);
    EXPECT_FLOAT_EQ(game->cameraObject.get()->transform().position().y, 0) << "the rig follows on the ground";
    for (const auto& go : h.engine().activeScene().objects()) {
      if (!go->activeInHierarchy()) continue;
      const platform::Transform& t = go->transform();
      if (go->name == "CoinPickup(Clone)") coins.insert(go->GetInstanceID());
      if (go->name == "StarPickup(Clone)") stars.insert(go->GetInstanceID());
      if (go->name.ends_with("Pickup(Clone)")) {
        EXPECT_NEAR(t.position().y, 0, 1e-3f) << go->name;
      }
      if (go->name.ends_with("Lane(Clone)")) {
        EXPECT_NEAR(t.position().y, 0, 1e-3f) << go->name;
        EXPECT_NEAR(t.position().z, 0, 1e-3f) << go->name;
        EXPECT_NEAR(std::fabs(t.rotation().w), 1, 1e-4f) << go->name << " turned";
      }
    }
  }
  EXPECT_GT(stars.size(), 0u);
  EXPECT_GT(coins.size(), stars.size());
}

// Where every object in play stands, in creation order.
std::vector<std::pair<std::string, platform::Vec3>> InPlay(Harness& h) {
  std::vector<std::pair<std::string, platform::Vec3>> shown;
  for (const auto& go : h.engine().activeScene().objects()) {
    if (go->activeInHierarchy()) shown.emplace_back(go->name, go->transform().position());
  }
  return shown;
}

TEST(HopSceneLongRun, LanesAreLaidAgainFromThePoolSoTheSceneStaysBoundedAndSeededRunsRepeat) {
  std::vector<std::pair<std::string, platform::Vec3>> runs[2];
  for (auto& run : runs) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(SceneNames::kGameHop));
    auto* game = h.FindObjectOfType<HopGameController>();
    auto* player = h.FindObjectOfType<HopPlayer>();
    game->Unpause();
    player->isInvulnerable = true;
    WalkUntil(h, *game, *player, 300);
    const auto& objects = h.engine().activeScene().objects();
    const std::size_t warm = objects.size();
    const std::int64_t newest = objects.back()->GetInstanceID();
    WalkUntil(h, *game, *player, 700);
    int laneCopies = 0;
    for (const auto& go : objects) laneCopies += go->name.ends_with("Lane(Clone)") ? 1 : 0;
    EXPECT_LT(laneCopies, 100) << "700 lanes laid from a few dozen copies";
    EXPECT_LT(objects.size(), warm + warm / 5) << "the scene barely grows after it is warm";
    // 400 lanes of some 40 objects each were laid meanwhile; a few new copies were built for them.
    EXPECT_LT(objects.back()->GetInstanceID() - newest, static_cast<std::int64_t>(warm / 2));
    run = InPlay(h);
  }
  EXPECT_EQ(runs[0], runs[1]) << "the same seed lays the same lanes, traffic and items";
}

}  // namespace
