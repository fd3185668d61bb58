// The hopper's game flow: lanes, score, lives, power-ups, swipes, camera, death line, pause and the ends.
#include "minigames/hop/hop_game_controller.h"

#include <algorithm>

#include "minigames/hop/hop_player.h"
#include "minigames/hop/hop_rules.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "minigames/shared/shown_text.h"
#include "minigames/shared/tagged_call.h"
#include "pet/player_prefs_key.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/reset_registry.h"
#include "platform/math/scalar.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_widget.h"
#include "shell/mini_game_exit.h"

namespace GameHop {

// Runs a round of the lane hopper from the start screen to a result panel. Start builds the
// weighted draw lists, picks the plush, lays the first lanes and pauses; Update then reads keys or
// swipes, lays lanes ahead of the camera and moves the camera and the death line. Other objects
// drive the controller through named operations. A lost life goes through ChangeLives to either a
// rewarded video and SpawnPlayer, or GameOver. The ends meet in EndPanels and ShowResults, after
// which Update accepts just the result keys.
platform::Vec3 HopGameController::targetPosition{0, 0, 0};

namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";
// The target is static and outlives a controller, so a reset puts it back at the origin instead of
// leaving the last run's spot.
const platform::ResetHook resetScratch([] { HopGameController::targetPosition = platform::Vec3(0, 0, 0); });

// An unset or destroyed reference is passed over, which lets a scene leave out optional parts such
// as the move buttons.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}

// `who` goes on at `spot`, from the ground `from` has scored (so that only new ground scores).
void GoOnAt(platform::GameObject& who, platform::Vec3 spot, const platform::GameObject* from) {
  // Without a HopPlayer there is no progress to hand over, so moving the transform is enough.
  auto* hopper = who.GetComponent<HopPlayer>();
  if (!hopper) {
    who.transform().SetPosition(spot);
    return;
  }
  if (const HopPlayer* scored = from ? from->GetComponent<HopPlayer>() : nullptr)
    hopper->moveProgress = scored->moveProgress;
  hopper->StandAt(spot);
}
}  // namespace

void HopGameController::Start() {
  // A change of 0 is made for its side effect: it writes the current score and lives into their
  // labels.
  ChangeScore(0);
  StartCoroutine(ChangeLives(0));
  SetShown(gameOverCanvas, false);
  SetShown(victoryCanvas, false);
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  // The key carries the scene's name, so the endless game and the race keep separate high scores.
  highScoreKey_ = engine().ActiveSceneName() + "_HighScore";
  highScore = prefs.GetInt(highScoreKey_, 0);
  // Weights become repeats: lanes with chances 3 and 1 fill four entries, and an even draw picks
  // the first three times in four. A chance of 0 or less leaves the lane out.
  for (const Types::Lane& lane : lanes) {
    for (int i = 0; i < lane.laneChance; ++i) lanesList.push_back(lane);
  }
  // The same for drops. With dropInSequence the list is walked in order, so a drop with chance 2
  // comes up twice running.
  for (const Types::ObjectDrop& drop : objectDrops) {
    for (int i = 0; i < drop.dropChance; ++i) objectDropList.push_back(drop.droppedObject);
  }
  currentPlayer = prefs.GetInt("CurrentPlayer", currentPlayer);
  // A damaged or older store may name a plush this scene does not have: play the first rather than none.
  if (!playerObjects.empty() &&
      (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size()))) {
    platform::Log::Warning("HopGameController: there is no plush " + std::to_string(currentPlayer) +
                           "; playing the first");
    currentPlayer = 0;
  }
  SetPlayer(currentPlayer);
  if (!cameraObject.get()) cameraObject = engine().FindWithTag("MainCamera");
  if (!lanesList.empty()) {
    // This counts lanes, not distance. The rule is asked before each one, so a short race may lay
    // fewer than precreateLanes.
    for (int i = 0; i < precreateLanes; ++i) {
      if (LaneRuleAllows()) CreateLane();
    }
    // Spare lanes and items now, so that a long run seldom builds one mid-game.
    Pool().AddSpares();
  }
  // A record arrives with its full length in duration. That moves to durationMax, and duration
  // becomes the time left, where 0 or less means not running.
  for (Types::Powerup& p : powerups) {
    p.durationMax = p.duration;
    p.duration = 0;
    SetShown(p.icon, false);
  }
  if (swipeControls) SetShown(moveButtonsObject, false);
  // Remembers how far behind the player the line begins, for use after a respawn. With the player
  // at 0 and the line at -5 the lead is 5.
  if (platform::GameObject* line = deathLineObject.get()) {
    deathLineTargetPosX = line->transform().position().x;
    if (platform::GameObject* player = CurrentPlayerObject())
      deathLineLead_ = player->transform().position().x - deathLineTargetPosX;
  }
  // The round waits on the start screen, which is the pause panel. hasRun_ is not set until
  // Unpause, and that is how Update tells the two uses apart.
  Pause();
  const bool hasVictoryLane = static_cast<bool>(victoryLane);
  if (hasVictoryLane && lanesToVictory <= 0) {
    platform::Log::Warning(
        "If you want the victory lane to appear you must set the number of lanes to victory higher than 0");
  }
  if (!hasVictoryLane && lanesToVictory > 0) {
    platform::Log::Warning(
        "You must assign a victory lane which will appear after you passed the number of lanes to victory");
  }
  if (hasVictoryLane && lanesToVictory > 0 && !victoryCanvas.get()) {
    platform::Log::Warning(
        "You must set a victory canvas from the scene that will appear when you win the game ( similar to "
        "how "
        "the game over canvas is set )");
  }
}

// The GameHop:: qualifier is needed: inside this class the plain name finds this member and not
// the free function that holds the rule.
bool HopGameController::LaneRuleAllows() const {
  return GameHop::LaneRuleAllows(static_cast<bool>(victoryLane), lanesToVictory, lanesCreated);
}

// Uses a pool already on this object or adds one at the first request, then keeps the reference,
// so lanes and items share the same pool.
minigames_shared::CopyPool& HopGameController::Pool() {
  if (!pool_) {
    auto* pool = GetComponent<minigames_shared::CopyPool>();
    pool_ = pool ? pool : gameObject().AddComponent<minigames_shared::CopyPool>();
  }
  return *pool_.get();
}

// Lays one lane at nextLanePosition, perhaps with an item. With lanesToVictory at 15, counts 0 to
// 14 draw ordinary lanes and count 15 lays the victory lane. That branch doesn't advance
// nextLanePosition, so another call would lay on the same spot; Start and Update ask
// LaneRuleAllows first.
void HopGameController::CreateLane() {
  const platform::Quat none(1, 0, 0, 0);
  if (victoryLane && lanesToVictory >= 1 && lanesCreated >= lanesToVictory) {
    Pool().Take(victoryLane, {nextLanePosition, 0, 0}, none);
    lanesCreated += 1;
    return;
  }
  if (lanesList.empty()) return;
  const Types::Lane& lane =
      lanesList[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(lanesList.size())))];
  platform::GameObject& copy = Pool().Take(lane.laneObject, {nextLanePosition, 0, 0}, none);
  const float r = platform::Random::value();
  if (r < lane.itemChance && !objectDropList.empty()) {
    const int count = static_cast<int>(objectDropList.size());
    // In sequence the index steps on and wraps: with three entries, 2 is followed by 0. Otherwise
    // each drop is an independent draw.
    currentDrop =
        dropInSequence ? (currentDrop + 1 < count ? currentDrop + 1 : 0) : platform::Random::Range(0, count);
    // The item is shifted across the lane by a whole number of units from the lane's middle.
    const int k = platform::Random::Range(-objectDropOffset, objectDropOffset);
    Pool().Take(objectDropList[static_cast<std::size_t>(currentDrop)],
                copy.transform().position() + platform::Vec3(0, 0, static_cast<float>(k)));
  }
  // Moves on by this lane's own width, so lanes of different widths lie edge to edge.
  nextLanePosition += lane.laneWidth;
  lanesCreated += 1;
}

void HopGameController::Update() {
  const float dt = engine().time.deltaTime;
  const platform::Input& input = platform::Input::Of(engine());
  // The back key acts once, on what is on top: the result leaves for the menu, the pause screen goes back
  // to the run, and the start screen or the run itself returns to the hub at once, unpaid.
  const bool back = input.GetButtonDown(pauseButton);
  // One branch runs per frame. Once the game is over, this one shuts out the pause, hub and swipe
  // branches below.
  if (isGameOver) {
    if (back) {
      MainMenu();
    } else if (input.GetButtonDown(confirmButton)) {
      Restart();
    }
  } else if (back && isPaused && hasRun_) {
    Unpause();
  } else if (back) {
    MiniGameExit(engine()).ToHubNow();
  } else if (swipeControls) {
    ReadSwipes(dt);
  }
  platform::GameObject* camera = cameraObject.get();
  // Here precreateLanes is a distance from the camera: at 20, with the camera at x 4, lanes are
  // added while the next one would start before 24. At most one is added per frame.
  if (!lanesList.empty() && camera && nextLanePosition - camera->transform().position().x < precreateLanes &&
      LaneRuleAllows()) {
    CreateLane();
  }
  // The camera moves first, because the death line's target is then raised to the camera's new x.
  FollowCamera(dt);
  MoveDeathLine(dt);
}

void HopGameController::ReadSwipes(float dt) {
  if (swipeTimeoutCount > 0) swipeTimeoutCount -= dt;
  platform::Input& input = platform::Input::Of(engine());
  std::span<const platform::Touch> touches = input.touches();
  // The mouse is read just when there are no touches, so a finger is not counted twice.
  if (touches.empty()) {
    // The mouse as a finger: pressed, dragged, released.
    platform::Touch& mouse = mouseTouch_[0];
    mouse.position = input.mousePosition();
    if (input.GetMouseButtonDown(0)) {
      mouse.phase = platform::TouchPhase::Began;
    } else if (input.GetMouseButtonUp(0)) {
      mouse.phase = platform::TouchPhase::Ended;
    } else if (input.GetMouseButton(0)) {
      mouse.phase = platform::TouchPhase::Moved;
    } else {
      return;
    }
    // touches is a view and holds no data of its own. The mouse touch is a member so that it still
    // exists when the loop reads it; a local in this block would be gone.
    touches = mouseTouch_;
  }
  for (std::size_t i = 0; i < touches.size(); ++i) {
    const platform::Touch touch = touches[i];
    const platform::Vec3 at(touch.position, 0);
    if (touch.phase == platform::TouchPhase::Began) {
      // Both ends are set, so a tap without a drag measures zero length and not the distance to
      // the previous swipe's end. The time limit starts again too.
      swipeStart = swipeEnd = at;
      swipeTimeoutCount = swipeTimeout;
    } else if (touch.phase == platform::TouchPhase::Moved) {
      swipeEnd = at;
    } else if (touch.phase == platform::TouchPhase::Ended && swipeTimeoutCount > 0) {
      // A swipe slower than swipeTimeout is dropped. Its end is the last Moved position, as the
      // release position is not read.
      if (const char* direction =
              SwipeDirection(platform::Vec2(swipeStart), platform::Vec2(swipeEnd), swipeDistance))
        MovePlayer(direction);
    }
  }
}

// Each frame closes a share of the gap to the steered hopper: at dt 0.02 that is 0.06 of it. The
// cap at 1 keeps a frame longer than a third of a second from overshooting. The rig's height is
// held at 0.
void HopGameController::FollowCamera(float dt) {
  platform::GameObject* camera = cameraObject.get();
  platform::GameObject* target = SteeredObject();
  if (!camera || !target) return;
  const platform::Vec3 at = camera->transform().position();
  const platform::Vec3 to = target->transform().position();
  const float k = std::min(1.0f, 3 * dt);
  camera->transform().SetPosition({at.x + (to.x - at.x) * k, 0, at.z + (to.z - at.z) * k});
}

// Restores the starting gap between the death line and a hopper that has just come back, without
// ever pushing the line forward. With a lead of 5 and the hopper at 12, a line at 10 goes back to
// 7, while one at 3 stays.
void HopGameController::GiveBackTheLead(const platform::GameObject& hopper) {
  platform::GameObject* line = deathLineObject.get();
  if (!line || deathLineLead_ <= 0) return;
  const platform::Vec3 at = line->transform().position();
  const float x = std::min(at.x, hopper.transform().position().x - deathLineLead_);
  line->transform().SetPosition({x, at.y, at.z});
  // The target is lowered too, or the line would carry on towards the place it was heading for
  // before.
  deathLineTargetPosX = x;
}

// The target is at least the camera's x and also creeps on by deathLineSpeed, so it gains on a
// player who stands still: at 0.35, one idle second adds 0.35. The line itself eases after it,
// covering 0.01 of the gap in a frame of 0.02. The creep stops once the game is over.
void HopGameController::MoveDeathLine(float dt) {
  platform::GameObject* line = deathLineObject.get();
  if (!line) return;
  if (platform::GameObject* camera = cameraObject.get()) {
    deathLineTargetPosX = std::max(deathLineTargetPosX, camera->transform().position().x);
  }
  if (!isGameOver) deathLineTargetPosX += deathLineSpeed * dt;
  const platform::Vec3 at = line->transform().position();
  const float k = std::min(1.0f, 0.5f * dt);
  line->transform().SetPosition({at.x + (deathLineTargetPosX - at.x) * k, at.y, at.z});
}

// Gives null for an index outside the list as well as for a lost object, so callers need a single
// check.
platform::GameObject* HopGameController::CurrentPlayerObject() const {
  if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size())) return nullptr;
  return playerObjects[static_cast<std::size_t>(currentPlayer)].get();
}

// The hopper that input and camera follow: the player while active, otherwise the ghost during a
// respawn. With neither active it is null, moves are dropped and the camera stays put.
platform::GameObject* HopGameController::SteeredObject() const {
  if (platform::GameObject* player = CurrentPlayerObject(); player && player->activeInHierarchy())
    return player;
  if (platform::GameObject* respawn = respawnObject.get(); respawn && respawn->activeInHierarchy())
    return respawn;
  return nullptr;
}

void HopGameController::MovePlayer(std::string moveDirection) {
  if (platform::GameObject* target = SteeredObject())
    target->SendMessage("Move", std::string_view(moveDirection));
}

void HopGameController::SetPlayerSpeed(float setValue) {
  if (platform::GameObject* target = SteeredObject()) target->SendMessage("SetPlayerSpeed", setValue);
}

// The multiplier affects the score but not the level count: a change of 1 at multiplier 2 adds 2
// points and 1 step. The surplus past the threshold is kept, so 12 against 10 leaves 2. One call
// raises at most one level.
void HopGameController::ChangeScore(int changeValue) {
  score += changeValue * scoreMultiplier;
  if (platform::GameObject* text = scoreText.get()) minigames_shared::ShowText(*text, std::to_string(score));
  increaseCount += changeValue;
  if (increaseCount >= levelUpEveryCoins) {
    increaseCount -= levelUpEveryCoins;
    LevelUp();
  }
}

void HopGameController::LevelUp() {
  const float s = deathLineSpeed + deathLineSpeedIncrease;
  // A step that would reach the maximum is not taken, nor cut down to fit. From 0.35 in steps of
  // 0.1 with a maximum of 1.4, the speed stops at 1.35, as 1.45 is too much. The sound plays
  // either way.
  if (s < deathLineSpeedMax) deathLineSpeed = s;
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, soundLevelUp);
}

void HopGameController::SetScoreMultiplier(int setValue) {
  scoreMultiplier = setValue;
}

// A loss with lives left offers a rewarded video, and without one ready the run ends. At 0 lives
// or less it ends in any case. A gain just updates the label.
platform::Coroutine HopGameController::ChangeLives(int changeValue) {
  lives += changeValue;
  if (platform::GameObject* text = livesText.get()) minigames_shared::ShowText(*text, std::to_string(lives));
  if (lives <= 0) {
    StartCoroutine(GameOver(0.5f));
  } else if (CurrentPlayerObject() && changeValue < 0) {
    platform::VideoAdService& video = engine().System<platform::Services>().videoAds();
    if (video.IsReady(kRewardedPlacement)) {
      // The answer comes through a callback that may outlast this controller, for instance after a
      // scene change. It therefore holds a Ref and checks it, not a bare this.
      video.Show(kRewardedPlacement,
                 [self = platform::Ref<HopGameController>(this)](platform::ShowResult result) {
                   if (HopGameController* controller = self.get()) controller->HandleShowResult(result);
                 });
    } else {
      StartCoroutine(GameOver(0.5f));
    }
  }
  // Nothing is awaited here; this statement is what makes the function a coroutine, as its return
  // type requires.
  co_return;
}

void HopGameController::HandleShowResult(platform::ShowResult result) {
  switch (result) {
    case platform::ShowResult::Finished:
      StartCoroutine(SpawnPlayer());
      break;
    case platform::ShowResult::Skipped:
      platform::Log::Info("The ad was skipped before reaching the end.");
      break;
    case platform::ShowResult::Failed:
      platform::Log::Error("The ad failed to be shown.");
      break;
  }
}

// Respawns in two stages. The ghost takes the player's place on firm ground and can be steered for
// respawnTime, then the player appears where the ghost has got to and the ghost is hidden. Score
// progress passes from player to ghost and back, so the same ground doesn't pay twice.
platform::Coroutine HopGameController::SpawnPlayer() {
  if (stopPowerupsOnDeath) StopPowerups();
  platform::GameObject* player = CurrentPlayerObject();
  // A continue the player paid for starts fairly: on firm ground, with the death line's first lead.
  const platform::Vec3 back = player ? FirmGroundBehind(player->transform().position()) : platform::Vec3(0);
  if (platform::GameObject* respawn = respawnObject.get()) {
    if (player) {
      respawn->transform().SetRotation(player->transform().rotation());
      GoOnAt(*respawn, back, player);
    }
    respawn->SetActive(true);
    respawn->SendMessage("Spawn");
    GiveBackTheLead(*respawn);
  }
  co_await platform::WaitForSeconds{respawnTime};
  // Looked up again, since the player may have changed during the wait. If Victory has already
  // made it active, the second stage is skipped.
  player = CurrentPlayerObject();
  if (player && !player->activeSelf()) {
    player->SetActive(true);
    player->SendMessage("Spawn");
    platform::GameObject* respawn = respawnObject.get();
    targetPosition = respawn ? respawn->transform().position() : back;
    if (respawn) player->transform().SetRotation(respawn->transform().rotation());
    GoOnAt(*player, targetPosition, respawn);
    if (respawn) respawn->SetActive(false);
    // Done a second time because the death line kept moving while the ghost was in play.
    GiveBackTheLead(*player);
  }
}

platform::Vec3 HopGameController::FirmGroundBehind(platform::Vec3 fell) const {
  const float x = platform::Round(fell.x);
  const platform::Transform* firm = nullptr;
  for (const auto& go : engine().activeScene().objects()) {
    if (!go->activeInHierarchy() || !go->GetComponent<HopPlatform>()) continue;
    const float laneX = go->transform().position().x;
    if (laneX <= x && (!firm || laneX > firm->position().x)) firm = &go->transform();
  }
  if (!firm) return fell;
  const float z = std::clamp(platform::Round(fell.z), -respawnSideLimit, respawnSideLimit);
  return {firm->position().x, firm->position().y, z};
}

// Sets the time left to 0 and leaves the rest to each running ActivatePowerup, which on its next
// frame leaves its loop, sends its end messages and hides its icon.
void HopGameController::StopPowerups() {
  for (Types::Powerup& p : powerups) p.duration = 0;
}

// Switches Update over to the result keys and destroys the pause and game panels, so this is a
// one-way step: after it the run can't be resumed, just reloaded or left.
void HopGameController::EndPanels() {
  isGameOver = true;
  if (platform::GameObject* pause = pauseCanvas.get()) engine().Destroy(*pause);
  if (platform::GameObject* game = gameCanvas.get()) engine().Destroy(*game);
}

// Shows the panel with the score and the (possibly new) high score.
void HopGameController::ShowResults(platform::GameObject& canvas) {
  canvas.SetActive(true);
  if (platform::GameObject* text = minigames_shared::Child(canvas, "TextScore")) {
    minigames_shared::ShowText(*text, "SCORE " + std::to_string(score));
  }
  // The record is updated before its label is written, so a new best shows at once. Equalling the
  // old one saves nothing.
  if (score > highScore) {
    highScore = score;
    platform::Prefs::Of(engine()).SetInt(highScoreKey_, highScore);
  }
  if (platform::GameObject* text = minigames_shared::Child(canvas, "TextHighScore")) {
    minigames_shared::ShowText(*text, "HIGH SCORE " + std::to_string(highScore));
  }
}

platform::Coroutine HopGameController::GameOver(float delay) {
  // Stopped before the wait, so that the power-ups' end messages have time to run before the
  // panels go.
  StopPowerups();
  co_await platform::WaitForSeconds{delay};
  EndPanels();
  PlayerPrefsKey::AddGameCoins(score);
  if (platform::GameObject* canvas = gameOverCanvas.get()) {
    ShowResults(*canvas);
    if (platform::GameObject* text = minigames_shared::Child(*canvas, "TextCoin")) {
      // Only shown: the third is paid on the quit path alone.
      minigames_shared::ShowText(*text, "Coin " + std::to_string(highScore / 3));
    }
  }
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, soundGameOver);
}

// The ending without a delay, which pays a third on top of the score. The division drops the
// remainder: a score of 100 pays 100 and then 33. The extra third depends on the game over panel
// being there.
void HopGameController::GameOverSet() {
  StopPowerups();
  EndPanels();
  PlayerPrefsKey::AddGameCoins(score);
  if (platform::GameObject* canvas = gameOverCanvas.get()) {
    ShowResults(*canvas);
    PlayerPrefsKey::AddGameCoins(score / 3);
    if (platform::GameObject* text = minigames_shared::Child(*canvas, "TextCoin")) {
      minigames_shared::ShowText(*text, "Coin " + std::to_string(score / 3));
    }
  }
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, soundGameOver);
}

platform::Coroutine HopGameController::Victory(float delay) {
  StopPowerups();
  platform::GameObject* player = CurrentPlayerObject();
  if (player) player->SetActive(true);
  platform::GameObject* respawn = respawnObject.get();
  // The flag may be reached by the ghost in mid-respawn. The player then takes its place and
  // rotation, so the win is played by the real hopper.
  if (player && respawn && respawn->activeInHierarchy()) {
    player->transform().SetPosition(respawn->transform().position());
    player->transform().SetRotation(respawn->transform().rotation());
    respawn->SetActive(false);
  }
  if (player) player->SendMessage("Victory");
  co_await platform::WaitForSeconds{delay};
  EndPanels();
  PlayerPrefsKey::AddGameCoins(score);
  if (platform::GameObject* canvas = victoryCanvas.get()) ShowResults(*canvas);
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, soundVictory);
}

platform::Coroutine HopGameController::ActivatePowerup(int powerupIndex) {
  if (powerupIndex < 0 || powerupIndex >= static_cast<int>(powerups.size())) {
    platform::Log::Warning("ActivatePowerup: there is no power-up " + std::to_string(powerupIndex));
    co_return;
  }
  const auto index = static_cast<std::size_t>(powerupIndex);
  // Picking up a running power-up refills its time and returns. The first coroutine keeps
  // counting, so the start messages are not sent twice and the time isn't drained twice as fast.
  if (powerups[index].duration > 0) {
    powerups[index].duration = powerups[index].durationMax;
    co_return;
  }
  SetShown(powerups[index].icon, true);
  // The messages may reach this controller's own operations: read the record again after each.
  if (!powerups[index].startFunctionA.empty()) {
    gameObject().SendMessage(powerups[index].startFunctionA, powerups[index].startParamaterA);
  }
  if (!powerups[index].startFunctionB.empty()) {
    gameObject().SendMessage(powerups[index].startFunctionB, powerups[index].startParamaterB);
  }
  powerups[index].duration = powerups[index].durationMax;
  while (powerups[index].duration > 0) {
    // A wait as long as the last frame is the next frame.
    co_await platform::NextFrame{};
    // The reference is taken anew after each wait and not held across it, as the list could have
    // changed in between.
    Types::Powerup& p = powerups[index];
    p.duration -= engine().time.deltaTime;
    if (platform::GameObject* icon = p.icon.get()) {
      if (platform::GameObject* fill = minigames_shared::Child(*icon, "FillAmount")) {
        // The share left, such as 3 of 10 seconds giving 0.3. durationMax can't be 0 here, because
        // the loop is entered just when the duration copied from it is above 0.
        const float left = p.duration / p.durationMax;
        if (auto* image = fill->GetComponent<platform::UiImage>()) image->SetFillAmount(left);
        if (auto* sprite = fill->GetComponent<platform::UISprite>()) sprite->SetFillAmount(left);
      }
    }
  }
  // Reached both when the time runs out and after StopPowerups, so whatever the start messages
  // changed can be undone here.
  if (!powerups[index].endFunctionA.empty()) {
    gameObject().SendMessage(powerups[index].endFunctionA, powerups[index].endParamaterA);
  }
  if (!powerups[index].endFunctionB.empty()) {
    gameObject().SendMessage(powerups[index].endFunctionB, powerups[index].endParamaterB);
  }
  SetShown(powerups[index].icon, false);
}

// A time scale of 0 holds the run while Update goes on being called, which is how the back key can
// still resume it.
void HopGameController::Pause() {
  isPaused = true;
  engine().time.timeScale = 0;
  SetShown(pauseCanvas, true);
  SetShown(gameCanvas, false);
}

void HopGameController::Unpause() {
  isPaused = false;
  hasRun_ = true;
  // Goes back to gameSpeed and not to 1, so a speed set by a power-up survives a pause.
  engine().time.timeScale = gameSpeed;
  SetShown(pauseCanvas, false);
  SetShown(gameCanvas, true);
}

void HopGameController::SetGameSpeed(float setValue) {
  gameSpeed = setValue;
  engine().time.timeScale = setValue;
  // The pitch flips between 1 and 0.5 on each call, whatever the value, so calls belong in pairs:
  // one to change the speed and one to restore it.
  if (auto* music = GetComponent<platform::AudioSource>()) music->pitch = music->pitch == 1 ? 0.5f : 1.0f;
}

// Moves the target alone; the line itself then eases there in MoveDeathLine.
void HopGameController::ResetDeathLine() {
  if (deathLineObject.get() && cameraObject.get())
    deathLineTargetPosX = cameraObject.get()->transform().position().x;
}

// Hides the ghost and shows the one plush whose index matches; a number outside the list hides
// them all. currentPlayer is not changed here, so the caller has to keep it in step.
void HopGameController::SetPlayer(int playerNumber) {
  SetShown(respawnObject, false);
  for (std::size_t i = 0; i < playerObjects.size(); ++i)
    SetShown(playerObjects[i], static_cast<int>(i) == playerNumber);
}

void HopGameController::Restart() {
  // Reloading by the active scene's name keeps the variant: a race starts again as a race.
  engine().LoadScene(engine().ActiveSceneName());
}

void HopGameController::MainMenu() {
  engine().LoadScene(mainMenuLevelName);
}

// The operations that can be called by name, from panel buttons, touch rules or power-up records.
// Those callers hold plain strings such as "Pause", so renaming a method means changing them too;
// the compiler won't point them out.
const platform::OperationTable* HopGameController::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(HopGameController, ChangeScore),
      PLATFORM_OP(HopGameController, ChangeLives),
      PLATFORM_OP(HopGameController, SetPlayer),
      PLATFORM_OP(HopGameController, CreateLane),
      PLATFORM_OP(HopGameController, Pause),
      PLATFORM_OP(HopGameController, Unpause),
      PLATFORM_OP(HopGameController, Restart),
      PLATFORM_OP(HopGameController, MainMenu),
      PLATFORM_OP(HopGameController, MovePlayer),
      PLATFORM_OP(HopGameController, LevelUp),
      PLATFORM_OP(HopGameController, SetScoreMultiplier),
      PLATFORM_OP(HopGameController, SpawnPlayer),
      PLATFORM_OP(HopGameController, GameOver),
      PLATFORM_OP(HopGameController, GameOverSet),
      PLATFORM_OP(HopGameController, Victory),
      PLATFORM_OP(HopGameController, SetGameSpeed),
      PLATFORM_OP(HopGameController, SetPlayerSpeed),
      PLATFORM_OP(HopGameController, ResetDeathLine),
      PLATFORM_OP(HopGameController, ActivatePowerup),
  };
  return &table;
}

}  // namespace GameHop
