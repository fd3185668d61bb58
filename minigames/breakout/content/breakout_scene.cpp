// "GameBreakOut": a walled board seen from above, the paddle at the bottom, a wall of sixty bricks of five
// kinds (plain, random-coloured, sparkling, falling and coin bricks that drop a power-up), the three
// power-up capsules, the "Bottom" trigger behind the paddle, and the panels: scores, the state message, the
// leave question and the result.
#include <array>
#include <memory>
#include <string>

#include "minigames/breakout/ball.h"
#include "minigames/breakout/block.h"
#include "minigames/breakout/breakout_game.h"
#include "minigames/breakout/breakout_scene_behaviours.h"
#include "minigames/breakout/content/breakout_scene.h"
#include "minigames/breakout/hit_reactions.h"
#include "minigames/breakout/paddle.h"
#include "minigames/breakout/power_ups.h"
#include "minigames/shared/minigame_pieces.h"
#include "minigames/shared/panels/panel_card.h"
#include "minigames/shared/panels/question_panel.h"
#include "minigames/shared/panels/result_lines.h"
#include "minigames/shared/panels/score_labels.h"
#include "models/model_kit.h"
#include "models/palette.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/symbol_text.h"

namespace scenes {
namespace {

using namespace hub_widgets;
using namespace minigame_panels;
using namespace minigame_pieces;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
namespace mesh_kit = platform::mesh_kit;
namespace palette = models::palette;

// The board: the ball rolls on the plane y = kPlay between the walls. It is deep for its width, so a ball
// coming back from the bricks gives a new player time to bring the paddle under it.
constexpr float kPlay = 0.6f;
// Centre line of a side wall. The walls are 1.5 thick, so their inner faces stand at 21.75, and
// the outer bricks, which end at 19.75, leave 2 units beside them.
constexpr float kWallX = 22.5f;
constexpr float kDepth = 41;
constexpr float kTopZ = 20;
constexpr float kBottomZ = -20;
// The paddle is 1 deep, so its front is at -15.5, clear of the "Bottom" trigger, which ends at
// -19.
constexpr float kPaddleZ = -16;
// Row 0 is the one nearest the paddle. Row 5 stands at 7 + 2.2 * 5 = 18 and reaches 18.8, just
// short of the top wall's inner face at 19.25, so a larger value or another row needs a deeper
// board.
constexpr float kFirstRowZ = 7;
// A wide paddle and two balls: a first ball missed is not yet the end of the board.
constexpr float kPaddleWidth = 8;
constexpr float kBallsX[] = {-1.5f, 1.5f};
constexpr int kColumns = 10;
// Also the size of kRowColors in Brick, and KindOf deals its kinds by row number: a change here
// has to be carried into both.
constexpr int kRows = 6;

struct Sounds {
  std::shared_ptr<platform::AudioClip> start, failed, wall, brick, pickup, music;
};

// Builds the clips on the first call and hands out the same ones ever after. Walls, bricks and
// capsules share them, so a clip changed later would change for every holder.
const Sounds& SoundBank() {
  using platform::synth::Note;
  static const Sounds sounds = [] {
    Sounds s;
    const std::array<Note, 3> start{Note::Midi(72, 0.08f), Note::Midi(76, 0.08f), Note::Midi(79, 0.16f)};
    s.start = platform::synth::Melody(start, platform::synth::Waveform::Square, {}, 0.3f);
    const std::array<Note, 3> failed{Note::Midi(67, 0.15f), Note::Midi(63, 0.15f), Note::Midi(58, 0.35f)};
    s.failed = platform::synth::Melody(failed, platform::synth::Waveform::Triangle, {}, 0.4f);
    s.wall = platform::synth::Tone(platform::synth::Waveform::Square, 330, 0.05f, 0.2f);
    // The envelope is applied to the clip in place, so it belongs here, before anyone holds the
    // clip.
    platform::synth::ApplyEnvelope(*s.wall, {0.002f, 0.02f, 0.4f, 0.02f});
    s.brick = platform::synth::Tone(platform::synth::Waveform::Triangle, 660, 0.09f, 0.4f);
    platform::synth::ApplyEnvelope(*s.brick, {0.002f, 0.03f, 0.3f, 0.04f});
    s.pickup = platform::synth::Chirp(platform::synth::Waveform::Sine, 500, 1400, 0.25f, 0.4f);
    // Eight notes of 0.25 make a figure 2 long, which PlayMusic loops for the whole game.
    const std::array<Note, 8> music{Note::Midi(60, 0.25f), Note::Midi(64, 0.25f), Note::Midi(67, 0.25f),
                                    Note::Midi(64, 0.25f), Note::Midi(62, 0.25f), Note::Midi(65, 0.25f),
                                    Note::Midi(69, 0.25f), Note::Midi(65, 0.25f)};
    s.music = platform::synth::Melody(music, platform::synth::Waveform::Triangle, {}, 0.12f);
    return s;
  }();
  return sounds;
}

platform::MeshRenderer& Paint(GameObject& go, models::MeshPtr mesh, Color color, float gloss = 0.3f) {
  return PaintedMesh(go, std::move(mesh), Glossy(color, gloss));
}

// The source stays quiet until a component on the same object plays it. PlayMusic::Start and
// BreakoutGame::Play do nothing without one, so their objects need this call.
platform::AudioSource& Speaker(GameObject& go) {
  auto* source = go.AddComponent<platform::AudioSource>();
  source->playOnAwake = false;
  return *source;
}

// A symbol lying flat on top of a brick or capsule, facing the camera above.
void Icon(platform::Scene& scene, GameObject& parent, const char* symbol, Color color, float size) {
  GameObject& go = scene.CreateGameObject(parent.name + " Icon", &parent.transform());
  // A brick's top is 0.5 above its centre and a capsule's 0.7, so this height keeps the symbol
  // from sinking into either.
  go.transform().SetLocalPosition({0, 0.7f, 0});
  go.transform().SetLocalEulerAngles({90, 0, 0});
  auto* text = go.AddComponent<platform::TextMesh>();
  text->text = symbol;
  text->color = color;
  text->characterSize = size;
  text->anchor = platform::TextAnchor::MiddleCenter;
  text->alignment = platform::TextLineAlignment::Center;
}

// Callers fill this by position, as in {0.6f, 8, 0.5f, 180, ...}, so reordering the four floats
// would swap their meanings without an error.
struct BurstLook {
  float lifetime, speed, size, coneDegrees;
  Color color;
};

// A particle system that only bursts when EmitParticlesOnHit asks it to.
void Burst(GameObject& go, const BurstLook& look) {
  auto* particles = go.AddComponent<platform::ParticleSystem>();
  particles->loop = false;
  particles->playOnAwake = false;
  particles->startLifetime = look.lifetime;
  particles->startSpeed = look.speed;
  particles->startSize = look.size;
  particles->shapeAngle = look.coneDegrees;
  particles->startColor = look.color;
}

// Used by every solid collider on the board: walls, bricks, paddle and balls. The minimum with
// friction 0 is 0 and the maximum with bounciness 1 is 1, so a contact neither drags on the ball
// nor takes its speed.
platform::PhysicMaterial Bouncy() {
  platform::PhysicMaterial m;
  m.friction = 0;
  m.bounciness = 1;
  m.frictionCombine = platform::PhysicMaterialCombine::Minimum;
  m.bounceCombine = platform::PhysicMaterialCombine::Maximum;
  return m;
}

// One size serves both the mesh and the collider while the object's scale stays 1, so what is seen
// is what the ball hits. There is no rigidbody: a wall never moves.
GameObject& Wall(platform::Scene& scene, const char* name, Vec3 position, Vec3 size) {
  GameObject& go = scene.CreateGameObject(name);
  go.transform().SetPosition(position);
  Paint(go, mesh_kit::RoundedBox(size, 0.3f), palette::kWoodLight, 0.1f);
  auto* collider = go.AddComponent<platform::BoxCollider>();
  collider->size = size;
  collider->material = Bouncy();
  Speaker(go);
  go.AddComponent<PlaySoundOnHit>()->Sound = SoundBank().wall;
  return go;
}

// One recipe for the two starting balls and for those the ExtraBall capsule adds, so they all
// behave alike. The function inside runs for each ball made, not when the prefab is returned.
platform::Prefab BallPrefab() {
  return platform::Prefab{
      "Ball", [](GameObject& go) {
        go.name = "Ball";
        go.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
        auto* renderer = go.AddComponent<platform::MeshRenderer>();
        renderer->shape = platform::PrimitiveType::Sphere;
        models::ApplyPaint(renderer->material(),
                           models::Paint{palette::kWhitePaint, nullptr, {1, 1}, 0.8f, 0.2f});
        go.AddComponent<platform::SphereCollider>()->material = Bouncy();
        auto* body = go.AddComponent<platform::Rigidbody>();
        body->useGravity = false;
        body->drag = 0;
        body->angularDrag = 0;
        body->sleepThreshold = 0;
        // At 30 units a second a step of 0.1 s covers 3 units, twice the thickness of a wall;
        // continuous detection looks at the way between the two positions too.
        body->collisionDetectionMode = platform::CollisionDetectionMode::Continuous;
        // Holding y keeps the ball at the height of the walls, bricks and paddle, so a glancing
        // hit cannot lift it over them.
        body->constraints =
            platform::RigidbodyConstraints::FreezePositionY | platform::RigidbodyConstraints::FreezeRotation;
        go.AddComponent<Ball>();
      }};
}

// A capsule that falls from a coin brick; `kind` 0 widens the paddle, 1 slows time, 2 adds a ball.
platform::Prefab PowerUpPrefab(int kind) {
  // The function runs after this call has returned, so kind is captured by value. It indexes the
  // three-entry tables unchecked and has to be 0, 1 or 2.
  return platform::Prefab{
      "PowerUp", [kind](GameObject& go) {
        static constexpr const char* kNames[3] = {"PowerUpWide", "PowerUpSlow", "PowerUpBall"};
        static constexpr const char* kIcons[3] = {"\u2194", "\u2744", "+\u25CF"};
        const Color colors[3] = {palette::kToyBlue, Color(0.55f, 0.35f, 0.85f), palette::kToyGreen};
        go.name = kNames[kind];
        // Lying across the board, its icon on top.
        GameObject& body = go.scene().CreateGameObject("Capsule", &go.transform());
        // Only the child is turned, which brings the mesh's long axis from y to x. The root keeps
        // its own axes, so the icon under it still faces up.
        body.transform().SetLocalEulerAngles({0, 0, 90});
        Paint(body, mesh_kit::Capsule(0.7f, 3.2f), colors[kind], 0.6f);
        Icon(go.scene(), go, kIcons[kind], Color::White(), 1.1f);
        auto* collider = go.AddComponent<platform::CapsuleCollider>();
        collider->radius = 0.7f;
        collider->height = 3.2f;
        // Axis 0 is x: the collider sits on the unturned root and has to follow the mesh's turned
        // length by itself.
        collider->direction = 0;
        // As a trigger the capsule does not bounce the balls it falls past.
        collider->isTrigger = true;
        go.AddComponent<platform::Rigidbody>()->isKinematic = true;
        Speaker(go);
        // Whichever effect is added is kept as its shared base, so the pickup sound is set in one
        // place below.
        PowerUpBase* powerUp = nullptr;
        if (kind == 0) {
          auto* wide = go.AddComponent<ChangeSize>();
          wide->SizeIncrease = {1.5f, 0, 0};
          powerUp = wide;
        } else if (kind == 1) {
          powerUp = go.AddComponent<ChangeSpeed>();
        } else {
          auto* extra = go.AddComponent<ExtraBall>();
          // Hands over the recipe only; no ball exists until the effect makes one. This matters
          // because the game is lost when no Ball is found in the scene.
          extra->ball = BallPrefab();
          powerUp = extra;
        }
        powerUp->Sound = SoundBank().pickup;
        // Out of sight below the board well after any slow motion it runs is over.
        go.AddComponent<DestroyAfterTime>()->time = 12;
      }};
}

// KindOf deals a kind to each place in the wall and Brick turns it into components; a new kind
// needs a case in both.
enum class BrickKind { Plain, Random, Sparkle, Falling, Coin };

// Every kind gets the same body, collider, woggle, Block and hit sound; the switch at the end only
// adds to them.
void Brick(platform::Scene& scene, GameObject& wall, int row, int column, BrickKind kind) {
  static const Color kRowColors[kRows] = {palette::kToyRed,   Color(0.95f, 0.55f, 0.2f), palette::kToyYellow,
                                          palette::kToyGreen, palette::kToyBlue,         palette::kToyPink};
  GameObject& go =
      scene.CreateGameObject("Block" + std::to_string(row) + "_" + std::to_string(column), &wall.transform());
  const Vec3 size{3.5f, 1.0f, 1.6f};
  // Columns run from -18 to -18 + 4 * 9 = 18. Bricks of 3.5 by 1.6 on steps of 4 and 2.2 leave
  // gaps of 0.5 and 0.6, too narrow for a ball 1.2 across to slip between them.
  go.transform().SetPosition({-18.0f + 4.0f * column, kPlay, kFirstRowZ + 2.2f * row});
  Color color = kRowColors[row];
  if (kind == BrickKind::Coin) color = Color(1.0f, 0.84f, 0.1f);
  if (kind == BrickKind::Sparkle) color = Color(0.75f, 0.9f, 1.0f);
  Paint(go, mesh_kit::RoundedBox(size, 0.25f), color, kind == BrickKind::Coin ? 0.9f : 0.35f);
  auto* collider = go.AddComponent<platform::BoxCollider>();
  collider->size = size;
  collider->material = Bouncy();
  auto woggle = std::make_shared<platform::AnimationClip>();
  // Block::Hit looks the state up by this name and swells the brick for its length. Under another
  // name it would find no length and skip the swell. At half of 0.25 s the brick is at its widest,
  // 1.18 times its size.
  woggle->name = "Woggle";
  woggle->length = 0.25f;
  auto* animation = go.AddComponent<platform::Animation>();
  animation->clip = woggle;
  // Left to Block::Hit to play, or the clip would run at the start of the scene.
  animation->playAutomatically = false;
  auto* block = go.AddComponent<Block>();
  Speaker(go);
  go.AddComponent<PlayPitchedSoundOnHit>()->Sound = SoundBank().brick;
  switch (kind) {
    case BrickKind::Plain:
      break;
    case BrickKind::Random:
      // Its Awake replaces the row colour painted above and does nothing without a renderer, so it
      // is added after Paint.
      go.AddComponent<RandomColor>();
      break;
    case BrickKind::Sparkle: {
      Icon(scene, go, "\u2726", Color(0.3f, 0.5f, 0.9f), 0.9f);
      // Block::Hit hides a struck brick's other renderers but spares the particles, so this burst
      // outlives the brick on screen.
      Burst(go, {0.6f, 8, 0.5f, 180, Color(0.6f, 0.85f, 1.0f)});
      go.AddComponent<EmitParticlesOnHit>();
      break;
    }
    case BrickKind::Falling:
      // Makes Block::Hit throw the brick down the board instead of hiding it; it counts as
      // destroyed only after it has left the camera's view.
      block->FallDown = true;
      Icon(scene, go, "\u25BC", Color(1, 1, 1, 0.8f), 0.8f);
      break;
    case BrickKind::Coin:
      Icon(scene, go, "$", Color(0.6f, 0.4f, 0.0f), 1.0f);
      // Coin bricks stand in rows 1 and 4, columns 1, 4 and 7. Row 1 gives kinds 0, 1, 2 and row 4
      // gives 1, 2, 0, so each power-up waits in two bricks. The remainder also keeps the kind
      // within the prefab's tables.
      go.AddComponent<DropPowerUpOnHit>()->effect_obj = PowerUpPrefab((row / 3 + column / 3) % 3);
      break;
  }
}

// The coin test comes first, and what it leaves of rows 1 and 4 falls through to Plain. That makes
// 6 coin, 10 sparkling, 20 falling, 10 random-coloured and 14 plain bricks, sixty in all.
BrickKind KindOf(int row, int column) {
  if ((row == 1 || row == 4) && column % 3 == 1) return BrickKind::Coin;
  if (row == 2) return BrickKind::Sparkle;
  if (row == 5 || row == 0) return BrickKind::Falling;
  if (row == 3) return BrickKind::Random;
  return BrickKind::Plain;
}

void BuildBoard(platform::Scene& scene) {
  GameObject& camera = shell_ui::AddMainCamera(scene, Color(0.12f, 0.14f, 0.22f, 1));
  camera.transform().SetPosition({0, 40, 0});
  // Looking straight down puts +z at the top of the screen and +x at the right, the directions the
  // board's constants are written in.
  camera.transform().SetEulerAngles({90, 0, 0});
  auto* view = camera.GetComponent<platform::Camera>();
  view->orthographic = true;
  // Half the visible height: 41 / 2 + 0.5 = 21, half a unit beyond the ends of the side walls. A
  // falling brick is out of sight once it has wholly passed z = -21.
  view->orthographicSize = kDepth / 2 + 0.5f;

  GameObject& floor = scene.CreateGameObject("Board");
  // Puts the floor's top at y = 0. A ball of radius 0.6 centred at kPlay just touches it, though
  // the floor has no collider and the ball's frozen y is what holds it up.
  floor.transform().SetPosition({0, -0.05f, 0});
  Paint(floor, mesh_kit::RoundedBox({45, 0.1f, kDepth}, 0.05f), Color(0.2f, 0.28f, 0.45f), 0);

  Wall(scene, "WallLeft", {-kWallX, kPlay, 0}, {1.5f, 1.4f, kDepth});
  Wall(scene, "WallRight", {kWallX, kPlay, 0}, {1.5f, 1.4f, kDepth});
  // 46.5 is twice kWallX plus one wall's thickness, so the top wall reaches the outer faces of the
  // side walls and closes both corners.
  Wall(scene, "WallTop", {0, kPlay, kTopZ}, {46.5f, 1.4f, 1.5f});

  GameObject& bottom = scene.CreateGameObject("Bottom");
  bottom.transform().SetPosition({0, kPlay, kBottomZ});
  auto* trigger = bottom.AddComponent<platform::BoxCollider>();
  // Wider than the 46.5 across the walls and taller than the ball, so a ball that passes the
  // paddle meets it wherever it crosses.
  trigger->size = {60, 4, 2};
  trigger->isTrigger = true;

  GameObject& paddle = scene.CreateGameObject("Paddle");
  paddle.transform().SetPosition({0, kPlay, kPaddleZ});
  // The mesh is a unit box and the scale carries the width, so a change of scale widens the
  // paddle's look and its collider together.
  paddle.transform().SetLocalScale({kPaddleWidth, 1, 1});
  Paint(paddle, mesh_kit::RoundedBox({1, 1, 1}, 0.12f), palette::kToyPink, 0.5f);
  auto* paddleCollider = paddle.AddComponent<platform::BoxCollider>();
  paddleCollider->material = Bouncy();
  // Kinematic, so a ball's hit does not push the paddle away.
  paddle.AddComponent<platform::Rigidbody>()->isKinematic = true;
  paddle.AddComponent<Paddle>();
  Speaker(paddle);
  paddle.AddComponent<PlaySoundOnHit>()->Sound = SoundBank().wall;
  Burst(paddle, {0.4f, 6, 0.35f, 60, Color(1, 0.8f, 0.9f)});
  paddle.AddComponent<EmitParticlesOnHit>()->NumberOfParticles = 12;

  for (float x : kBallsX) {
    // Both balls wait above the paddle, which spans -4 to 4. Their centres are 1.5 ahead of its
    // own; less its half depth of 0.5 and their radius of 0.6, that leaves a gap of 0.4, so they
    // do not start in contact.
    scene.engine().Instantiate(BallPrefab(), {x, kPlay, kPaddleZ + 1.5f}, platform::Quat(1, 0, 0, 0));
  }

  GameObject& wall = scene.CreateGameObject("Bricks");
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) Brick(scene, wall, row, column, KindOf(row, column));
  }

  GameObject& music = scene.CreateGameObject("Music");
  // The music has an object of its own because PlayMusic rewrites its source's pitch each frame;
  // on the manager's source it would bend the start and fail sounds too.
  Speaker(music).group = platform::AudioGroup::Music;
  music.AddComponent<PlayMusic>()->BackgroundMusic = SoundBank().music;
}

// A score box in the column right of the board: its caption over its number.
const ScoreLabelLook kCounter{.plate = {"", {140, 100}, Color(0.1f, 0.1f, 0.16f, 0.75f)},
                              .caption = {{0, 24}, {140, 36}, 24, Color::White()},
                              .number = {{0, -16}, {140, 50}, 40, Color(1, 0.9f, 0.45f)},
                              .depth = 1};

// Builds the panels and hands the manager its references. The manager's Start then fills the
// labels and hides the question and the result, so all of them have to be set before it runs; one
// left out is skipped silently.
void BuildUi(platform::Scene& scene, BreakoutGame& manager) {
  GameObject& root = shell_ui::AddToolkitRoot(scene);
  GameObject& target = manager.gameObject();
  const Color card{1, 0.97f, 0.9f};

  GameObject& main = FullScreenPanel(scene, root, "InGamePanel", 0);
  manager._objmain = &main;
  // The three boxes stand 120 apart, at 250, 130 and 10; with plates 100 high that leaves 20
  // between them.
  manager.label_score = &AddScoreLabel(scene, main, {"ScoreLabelTile", "ScoreLabelCaption", "ScoreLabel"},
                                       "Score", {565, 250}, kCounter);
  manager.label_best_score = &AddScoreLabel(scene, main, {"BestLabelTile", "BestLabelCaption", "BestLabel"},
                                            "Best", {565, 130}, kCounter);
  manager.label_coin = &AddScoreLabel(scene, main, {"CoinLabelTile", "CoinLabelCaption", "CoinLabel"},
                                      symbol_text::kCoins, {565, 10}, kCounter);
  Button(scene, main, "ExitButton", "", "\u25C0 Exit", "", {-565, 310}, {140, 64}, Color(0.85f, 0.6f, 1.0f),
         2, Call(target, "ButtonIsExitGame"));

  // Above every panel, so the result card shows how the game ended.
  GameObject& message = FullScreenPanel(scene, root, "MessagePanel", 50);
  // Starts empty because the manager writes the text for each state, beginning with its own Start.
  manager.FeedbackText =
      &Caption(scene, message, "FeedbackText", "", {0, -135}, {900, 60}, 40, Color(0.95f, 0.55f, 0.1f), 0);

  // Its depth of 20 lies over the play panel at 0 and under the result at 30, so a game ended by
  // Yes shows its result on top.
  GameObject& question = FullScreenPanel(scene, root, "QuestionPanel", 20);
  manager._objissure = &question;
  AddQuestion(scene, question, target,
              {.veil = {"QuestionVeil", Color(0, 0, 0, 0.55f)},
               .tile = {"QuestionCard", "", {0, 0}, {560, 300}, card},
               .depth = 1},
              {{"QuestionText", "Leave the game?", {0, 70}, {520, 60}, 40},
               {"QuestionNote", "Leaving ends it and pays your coins.", {0, 20}, {520, 36}, 22}},
              {.left = {"YesButton", "tile_getit", "Yes", Color::White(), "ButtonYes"},
               .right = {"NoButton", "tile_leave", "No", Color::White(), "ButtonNo"},
               .at = {-120, -70},
               .size = {200, 72},
               .depth = 2});

  GameObject& result = FullScreenPanel(scene, root, "ResultPanel", 30);
  manager._objresult = &result;
  AddPanelCard(scene, result,
               {.veil = {"ResultVeil", Color(0, 0, 0, 0.5f)},
                .tile = {"ResultCard", "", {0, 40}, {620, 420}, card},
                .depth = 1},
               {{"ResultTitle", "Game over", {0, 200}, {560, 60}, 44}});
  const ScoreLabelLook line{
      .caption = {{-90, 0}, {200, 48}, 32, kInk}, .number = {{90, 0}, {200, 48}, 36, kInk}, .depth = 2};
  // The rows go down from y = 120 in steps of 55: 120, 65 and 10. The numbers are read back below
  // by index, so the order of this list decides which value each label shows.
  const auto numbers = AddResultLines(scene, result, {.first = {0, 120}, .step = {0, -55}, .look = line},
                                      {{"ResultScore", "ResultScoreValue", "Score"},
                                       {"ResultCoins", "ResultCoinsValue", "Coins"},
                                       {"ResultBest", "ResultBestValue", "Best"}});
  manager.win_you_score = numbers[0];
  manager.win_you_coin = numbers[1];
  manager.win_best_score = numbers[2];
  Button(scene, result, "RestartButton", "tile_getit", "Play again", "", {-140, -60}, {240, 76},
         Color::White(), 2, Call(target, "Restart"));
  Button(scene, result, "BackButton", "tile_leave", "\u25C0 Games", "", {140, -60}, {240, 76}, Color::White(),
         2, Call(target, "BackTOSelectGameScene"));
}

}  // namespace

// The order matters in the second half: the manager has to exist before BuildUi, which stores
// labels in it and points the buttons at its object. Its texts and sounds are set here too, since
// its Start shows the NotStarted message at once. The Speaker on its object is what
// BreakoutGame::Play uses.
void BuildBreakOutScene(platform::Scene& scene) {
  BuildBoard(scene);
  GameObject& go = scene.CreateGameObject("GameBreakManager");
  auto* manager = go.AddComponent<BreakoutGame>();
  Speaker(go);
  const Sounds& sounds = SoundBank();
  // The start screen's how-to.
  manager->GameNotStartedText = "Tap to launch, then drag the paddle!";
  manager->StartSound = sounds.start;
  manager->FailedSound = sounds.failed;
  BuildUi(scene, *manager);
}

}  // namespace scenes
