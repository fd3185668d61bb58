// The runner's game flow: laying the path, turning, score and level-ups, panels, game over, the ways out
// and the rewarded continue.
#include "minigames/veer/veer_game_controller.h"

#include <limits>

#include "minigames/shared/copy_pool.h"
#include "minigames/shared/shown_text.h"
#include "minigames/shared/stored_int.h"
#include "minigames/shared/tagged_call.h"
#include "minigames/veer/veer_rules.h"
#include "pet/mini_game_data.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/math/rotation.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/services.h"
#include "platform/ui/ui_widget.h"
#include "shell/ad_show_result.h"
#include "shell/mini_game_exit.h"
#include "shell/mobile_ads_manager.h"

namespace {

// Carries one drive from the start screen to the way out. Start lays the opening stretch and
// pauses; the first Unpause begins the drive. LateUpdate tops up the path as the vehicle nears its
// end and moves the camera, and Update carries the ground along with the camera. ChangeScore leads
// to SpeedUp, whose gameSpeed Unpause puts back after each stop. GameOver waits, then shows the
// result, from which the player leaves, restarts or goes on through RewardResumeGame.
constexpr const char* kRewardedPlacement = "rewardedVideo";
constexpr float kLayAheadDistance = 10;

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}

bool IsShown(const platform::Ref<platform::GameObject>& object) {
  platform::GameObject* o = object.get();
  return o && o->activeSelf();
}

void ShowNumber(const platform::Ref<platform::UILabel>& label, int value) {
  if (platform::UILabel* l = label.get()) l->text = std::to_string(value);
}

platform::Quat Yaw(float degrees) {
  return platform::QuatFromEuler(0, degrees, 0);
}

}  // namespace

void VeerGameController::Start() {
  highScoreKey_ = engine().ActiveSceneName() + "_HighScore";
  if (!pool_.get()) {
    auto* pool = GetComponent<minigames_shared::CopyPool>();
    pool_ = pool ? pool : gameObject().AddComponent<minigames_shared::CopyPool>();
  }
  ChangeScore(0);
  SetShown(gameresultCanvas, false);
  highScore = minigames::ReadStoredInt(platform::Prefs::Of(engine()), highScoreKey_, 0, 0,
                                       std::numeric_limits<std::int32_t>::max());
  ShowLabels();
  itemDropList.clear();
  for (const GameVeer::Types::ItemDrop& drop : itemDrops) {
    // Weights by repetition: chances of 3 and 1 give four entries, so an even pick from the list
    // finds the first object three times in four. A chance of 0 or less adds nothing.
    for (int i = 0; i < drop.dropChance; ++i) itemDropList.push_back(drop.droppedObject);
  }
  SetPlayer(currentPlayer);
  if (platform::GameObject* vehicle = CurrentVehicle())
    playerPos = playerPrevPos = vehicle->transform().position();
  if (!cameraObject.get()) cameraObject = engine().FindWithTag("MainCamera");
  createSection(precreateRoads);
  pool_.get()->AddSpares();
  Pause();
}

void VeerGameController::Update() {
  if (platform::Input::Of(engine()).GetKeyDown("escape")) {
    // With the question up the key answers it as No: it closes what is on top.
    if (IsShown(gameisexitCanvas)) {
      ButtonNo();
    } else {
      ButtonIsExitGame();
    }
  }
  platform::GameObject* camera = cameraObject.get();
  platform::GameObject* ground = groundObject.get();
  if (!camera || !ground) return;
  const platform::Vec3 at = camera->transform().position();
  ground->transform().SetPosition({at.x, ground->transform().position().y, at.z});
  playerPos = at;
  if (auto* renderer = ground->GetComponent<platform::MeshRenderer>()) {
    // The ground travels with the camera, so its texture offset is tied to the position to make
    // the surface appear to pass by: at x = 5 the offset is -2.
    renderer->material().mainTextureOffset = {playerPos.x * -0.4f, playerPos.z * -0.4f};
  }
  playerPrevPos = playerPos;
}

void VeerGameController::LateUpdate() {
  platform::GameObject* vehicle = CurrentVehicle();
  if (!vehicle) return;
  const platform::Vec3 at = vehicle->transform().position();
  // At most one section per call: a corner or a whole run. The last piece laid becomes
  // nextRoadSection, so the distance is measured afresh the next time.
  if (platform::GameObject* next = nextRoadSection.get();
      next && platform::Distance(at, next->transform().position()) < kLayAheadDistance) {
    createSection(1);
  }
  if (platform::GameObject* camera = cameraObject.get()) {
    camera->transform().SetPosition({at.x, camera->transform().position().y, at.z});
  }
  if (platform::GameObject* message = messageObject.get()) message->transform().SetPosition(at);
}

platform::GameObject* VeerGameController::CurrentVehicle() const {
  if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size())) return nullptr;
  return playerObjects[static_cast<std::size_t>(currentPlayer)].get();
}

void VeerGameController::ShowLabels() {
  ShowNumber(label_score, score);
  ShowNumber(label_bestscore, highScore);
  ShowNumber(youbestcoin, highScore);
  ShowNumber(label_coin, coin);
}

void VeerGameController::ChangeScore(int changeValue) {
  score += changeValue;
  coin += 1;
  // Stored the moment the best is passed, not at game over, so a run that is broken off still
  // counts; an equal score writes nothing.
  if (score > highScore) {
    highScore = score;
    platform::Prefs::Of(engine()).SetInt(highScoreKey_, highScore);
  }
  ShowLabels();
  increaseCount += changeValue;
  if (increaseCount >= levelUpEveryScore) {
    // The surplus carries over: with 500 a level, 480 plus 50 makes 530, which levels up and
    // leaves 30. The subtraction happens once per call, so one change brings at most one level.
    increaseCount -= levelUpEveryScore;
    SpeedUp();
  }
}

void VeerGameController::SpeedUp() {
  gameSpeed += levelUpSpeedIncrease;
  engine().time.timeScale = gameSpeed;
  LevelUpEffect();
}

void VeerGameController::LevelUp() {
  SpeedUp();
}

void VeerGameController::LevelUpEffect() {
  if (platform::GameObject* message = messageObject.get()) {
    if (auto* clips = message->GetComponent<platform::Animation>()) clips->Play();
    if (!levelUpMessages.empty()) {
      if (platform::GameObject* text = minigames_shared::Child(*message, "Base/Text")) {
        const int count = static_cast<int>(levelUpMessages.size());
        minigames_shared::ShowText(
            *text, levelUpMessages[static_cast<std::size_t>(platform::Random::Range(0, count))]);
      }
    }
  }
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, soundLevelUp);
}

// Corners and runs take turns through previousWasATurn: starting from false with both templates
// set, a count of 4 lays corner, run, corner, run. Without a corner template it lays runs only.
// Without a straight one it adds nothing after a corner, as only LayRun clears the flag.
void VeerGameController::createSection(int sectionCount) {
  for (int i = 0; i < sectionCount; ++i) {
    if (!nextRoadSection.get()) return;
    if (!previousWasATurn && roadTurn) {
      LayCorner();
    } else if (roadStraight) {
      LayRun();
    }
  }
}

// Steps one piece along the old heading, then switches to the other for the pieces that follow.
// With size 2 and heading 0, a last piece at (4, 0, 6) puts the corner at (4, 0, 8); the heading
// becomes 90, so the next piece lies at (6, 0, 8). Laying moves only toward +x or +z, so with a
// positive size the path does not cross itself.
void VeerGameController::LayCorner() {
  const platform::Vec3 from = nextRoadSection.get()->transform().position();
  const auto size = static_cast<float>(defaultRoadSize);
  platform::GameObject* corner = nullptr;
  if (roadDirection == 90) {
    roadDirection = 0;
    corner = &pool_.get()->Take(roadTurn, from + platform::Vec3(size, 0, 0), Yaw(180));
  } else {
    roadDirection = 90;
    corner = &pool_.get()->Take(roadTurn, from + platform::Vec3(0, 0, size), Yaw(0));
  }
  nextRoadSection = *corner;
  previousWasATurn = true;
}

void VeerGameController::LayRun() {
  const int pieces = GameVeer::RunLength(platform::Random::Range(roadSectionLength.x, roadSectionLength.y));
  // Drawn once for the whole run, so its items stand in one line instead of jumping from side to
  // side.
  const float sideways = platform::Random::Range(-itemDropOffset, itemDropOffset);
  const auto size = static_cast<float>(defaultRoadSize);
  for (int i = 0; i < pieces; ++i) {
    const platform::Vec3 from = nextRoadSection.get()->transform().position();
    platform::GameObject& piece =
        roadDirection == 0 ? pool_.get()->Take(roadStraight, from + platform::Vec3(0, 0, size), Yaw(0))
                           : pool_.get()->Take(roadStraight, from + platform::Vec3(size, 0, 0), Yaw(90));
    nextRoadSection = piece;
    LayItem(piece.transform(), sideways);
    LayDecoration(piece.transform());
  }
  // Cleared even when the run has no pieces, in which case the next corner follows the last one
  // directly.
  previousWasATurn = false;
}

void VeerGameController::LayItem(const platform::Transform& piece, float sideways) {
  if (itemDropList.empty()) return;
  const int count = static_cast<int>(itemDropList.size());
  const platform::Prefab& item = itemDropList[static_cast<std::size_t>(platform::Random::Range(0, count))];
  platform::GameObject& copy = pool_.get()->Take(item, piece.position(), Yaw(0));
  // The copy is laid with yaw 0, so its own axes match the world's and the piece's right vector
  // serves for a move in Self space. Giving the copy the piece's yaw would turn the shift twice.
  copy.transform().Translate(piece.right() * sideways, platform::Space::Self);
}

void VeerGameController::LayDecoration(const platform::Transform& piece) {
  if (groundDetails.empty()) return;
  const int count = static_cast<int>(groundDetails.size());
  const platform::Prefab& detail = groundDetails[static_cast<std::size_t>(platform::Random::Range(0, count))];
  const platform::GameObject* ground = groundObject.get();
  const platform::Vec3 at = piece.position();
  const float groundY = ground ? ground->transform().position().y : 0;
  platform::GameObject& copy = pool_.get()->Take(detail, {at.x, at.y + groundY, at.z}, Yaw(0));
  const auto size = static_cast<float>(defaultRoadSize);
  // Starts one piece length from the piece's centre to keep details off the road: with size 2 and
  // offset 4 the distance is 2 to 6 units.
  const float far = platform::Random::Range(size, size + detailsOffset);
  copy.transform().Translate(piece.right() * (roadDirection == 0 ? far : -far), platform::Space::Self);
}

void VeerGameController::AdvanceHeading() {
  turnDirection = GameVeer::NextHeading(turnDirections, turnDirectionIndex, turnDirection);
}

void VeerGameController::TurnPlayer() {
  // A crashed (inactive) vehicle takes no turn: the continue turns it where it crashed.
  platform::GameObject* vehicle = CurrentVehicle();
  if (!gameStart || isPaused || !vehicle || !vehicle->activeInHierarchy()) return;
  AdvanceHeading();
  vehicle->SendMessage("SetTurn", turnDirection);
}

// Freezes game time and puts the pause panel in place of the game panels and the video offer. It
// serves the start screen, the exit question and the halt after a rewarded continue.
void VeerGameController::Pause() {
  isPaused = true;
  engine().time.timeScale = 0;
  SetShown(pauseCanvas, true);
  SetShown(gameCanvas, false);
  SetShown(canvesgame, false);
  SetShown(adsCanvase, false);
}

void VeerGameController::Unpause() {
  isPaused = false;
  engine().time.timeScale = gameSpeed;
  SetShown(pauseCanvas, false);
  SetShown(gameCanvas, true);
  SetShown(canvesgame, true);
  // The first resume is the start of the drive: it lets TurnPlayer through and pops a message.
  // Later ones only lift the pause.
  if (!gameStart) {
    gameStart = true;
    LevelUpEffect();
  }
}

platform::Coroutine VeerGameController::GameOver(float delay) {
  // Takes a new number and, after the wait, goes on only if it is still the latest. If a second
  // game over starts during the first one's wait, the first wakes with 1 against 2 and ends, so
  // one result is shown.
  const int ticket = ++gameOverTicket_;
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (ads && ads->isVideoAdReady()) ads->ShowVideoAd();
  co_await platform::WaitForSeconds{delay};
  if (ticket != gameOverTicket_) co_return;
  isGameOver = true;
  SetShown(canvesgame, false);
  if (gameresultCanvas.get()) {
    // The interstitial is tried only while the count is 0. The count goes up whether or not an ad
    // was ready, so a later game over that finds it above 0 shows none.
    if (MiniGameData::Game_Car_Ads_Num == 0) {
      ads = MobileAdsManager::Instance();
      if (ads && ads->IsInterstitialReady()) ads->ShowInterstitialAds("");
    }
    MiniGameData::Game_Car_Ads_Num += 1;
    SetShown(gameresultCanvas, true);
    SetShown(gameCanvas, false);
    ShowNumber(youscore, score);
    ShowNumber(youcoin, coin);
  }
  minigames_shared::PlayOnTagged(engine(), soundSourceTag, soundGameOver);
}

void VeerGameController::ButtonIsExitGame() {
  // The video offer stands in the result's place: back leaves from it as from the result.
  if (IsShown(gameresultCanvas) || IsShown(adsCanvase)) {
    ExitLittleGame();
    return;
  }
  if (!gameresultCanvas.get() || !gameisexitCanvas.get()) return;
  // Noted only when the question first opens. Pause below sets isPaused, so a second press would
  // otherwise record true and No would leave a running game halted.
  if (!IsShown(gameisexitCanvas)) askedWhilePaused_ = isPaused;
  SetShown(gameisexitCanvas, true);
  Pause();
}

void VeerGameController::ButtonYes() {
  SetShown(gameisexitCanvas, false);
  // The run is over: its result stands alone, not over the screen the question paused on.
  SetShown(pauseCanvas, false);
  StartCoroutine(GameOver(0));
}

void VeerGameController::ButtonNo() {
  SetShown(gameisexitCanvas, false);
  if (!askedWhilePaused_) Unpause();
}

void VeerGameController::BackTOSelectGameScene() {
  ExitLittleGame();
}

void VeerGameController::ExitLittleGame() {
  EarnCoin();
  AddHappyValue();
  MiniGameExit(engine()).ToHubAfterAd();
}

void VeerGameController::EarnCoin() {
  if (coinsPaid_) return;
  coinsPaid_ = true;
  MiniGameExit(engine()).AddCoins(coin);
}

void VeerGameController::AddHappyValue() {
  MiniGameExit(engine()).StampTime();
}

void VeerGameController::GameMainRestart() {
  Restart();
  EarnCoin();
}

void VeerGameController::Restart() {
  engine().LoadScene(engine().ActiveSceneName());
}

void VeerGameController::MainMenu() {
  engine().LoadScene(mainMenuLevelName);
}

void VeerGameController::SetPlayer(int playerNumber) {
  // A refused number changes nothing: the current vehicle stays and no object is switched.
  if (playerNumber < 0 || playerNumber >= static_cast<int>(playerObjects.size())) {
    platform::Log::Warning("SetPlayer: there is no vehicle " + std::to_string(playerNumber));
    return;
  }
  currentPlayer = playerNumber;
  for (std::size_t i = 0; i < playerObjects.size(); ++i)
    SetShown(playerObjects[i], static_cast<int>(i) == playerNumber);
}

void VeerGameController::ShowRewardedAd() {
  platform::VideoAdService& video = engine().System<platform::Services>().videoAds();
  if (!video.IsReady(kRewardedPlacement)) return;
  video.Show(kRewardedPlacement,
             [self = platform::Ref<VeerGameController>(this)](platform::ShowResult result) {
               if (VeerGameController* controller = self.get()) controller->HandleShowResult(result);
             });
}

void VeerGameController::HandleShowResult(platform::ShowResult result) {
  if (LogShowResult(result)) RewardResumeGame();
}

void VeerGameController::RewardResumeGame() {
  // Raising the ticket drops a game over that is still waiting, which would otherwise show its
  // result over the resumed run.
  ++gameOverTicket_;
  AdvanceHeading();
  if (platform::GameObject* vehicle = CurrentVehicle()) {
    vehicle->SetActive(true);
    vehicle->SendMessage("SetRestartposition", turnDirection);
  }
  if (platform::GameObject* crash = engine().FindWithTag("PLayerCrash")) engine().Destroy(*crash);
  // Also hides the video offer. Time stays stopped until Unpause runs, which goes on at the speed
  // already reached.
  Pause();
}

// Undoes VeerResultPanel's OpenOffer: the result comes back in the offer's place.
void VeerGameController::VedioAdsClose() {
  SetShown(adsCanvase, false);
  SetShown(gameresultCanvas, true);
}

const platform::OperationTable* VeerGameController::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(VeerGameController, ChangeScore),
      PLATFORM_OP(VeerGameController, createSection),
      PLATFORM_OP(VeerGameController, LevelUp),
      PLATFORM_OP(VeerGameController, LevelUpEffect),
      PLATFORM_OP(VeerGameController, Pause),
      PLATFORM_OP(VeerGameController, Unpause),
      PLATFORM_OP(VeerGameController, TurnPlayer),
      PLATFORM_OP(VeerGameController, GameOver),
      PLATFORM_OP(VeerGameController, ButtonIsExitGame),
      PLATFORM_OP(VeerGameController, ButtonYes),
      PLATFORM_OP(VeerGameController, ButtonNo),
      PLATFORM_OP(VeerGameController, BackTOSelectGameScene),
      PLATFORM_OP(VeerGameController, ExitLittleGame),
      PLATFORM_OP(VeerGameController, EarnCoin),
      PLATFORM_OP(VeerGameController, AddHappyValue),
      PLATFORM_OP(VeerGameController, GameMainRestart),
      PLATFORM_OP(VeerGameController, Restart),
      PLATFORM_OP(VeerGameController, MainMenu),
      PLATFORM_OP(VeerGameController, SetPlayer),
      PLATFORM_OP(VeerGameController, ShowRewardedAd),
      PLATFORM_OP(VeerGameController, RewardResumeGame),
      PLATFORM_OP(VeerGameController, VedioAdsClose),
  };
  return &table;
}
