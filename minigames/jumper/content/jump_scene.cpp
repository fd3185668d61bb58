// "GameJump": the start platform, the three platform kinds (wide green for 1 point, blue for 2, narrow
// orange for 3, their points shown as studs), the row and gold templates, the bunny with its jump
// animation and event, the following camera, the three panels and the score, coin and sound services.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/jumper/camera_controller.h"
#include "minigames/jumper/content/jump_scene.h"
#include "minigames/jumper/gold_controller.h"
#include "minigames/jumper/jump_services.h"
#include "minigames/jumper/jumper_game.h"
#include "minigames/jumper/jumper_panels.h"
#include "minigames/jumper/platform_controller.h"
#include "minigames/jumper/player_controller.h"
#include "minigames/jumper/spawner_controller.h"
#include "minigames/jumper/start_platform_controller.h"
#include "minigames/shared/minigame_pieces.h"
#include "minigames/shared/panels/panel_card.h"
#include "minigames/shared/panels/result_lines.h"
#include "minigames/shared/panels/score_labels.h"
#include "models/model_kit.h"
#include "models/palette.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/symbol_text.h"

namespace scenes {
namespace {

using namespace hub_widgets;
using namespace minigame_panels;
using namespace minigame_pieces;
using GameJump::PlatformType;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
namespace mesh_kit = platform::mesh_kit;
namespace palette = models::palette;

// The jump clip: its name is the animator's trigger, its length the time of a jump.
constexpr float kJumpSeconds = 0.35f;
// The slab mesh and the box collider both take their depth from here, so what is seen and what can
// be stood on stay the same size.
constexpr float kPlaneDepth = 2.2f;
// Slabs and colliders hang down from y 0 by this much. Changing it moves their undersides and
// leaves the tops where they are.
constexpr float kPlaneHeight = 0.5f;

// A triangle tone sliding from one frequency to the other. Equal frequencies give a steady tone,
// as the tick uses; a higher second one makes the rising sounds of the jump and the gold.
std::shared_ptr<platform::AudioClip> Blip(float fromHz, float toHz, float seconds) {
  auto clip = platform::synth::Chirp(platform::synth::Waveform::Triangle, fromHz, toHz, seconds, 0.4f);
  platform::synth::ApplyEnvelope(*clip, {0.005f, 0.03f, 0.6f, 0.05f});
  return clip;
}

void AddSounds(GameJump::SoundManager& sounds) {
  using platform::synth::Note;
  sounds.button.clip = Blip(700, 900, 0.08f);
  sounds.hitItem.clip = Blip(900, 1800, 0.18f);
  sounds.jump.clip = Blip(300, 700, 0.16f);
  sounds.tick.clip = Blip(1200, 1200, 0.04f);
  // MIDI notes G4, E4, C4 and G3: a falling line whose last note is held longer than the others.
  const std::array<Note, 4> over{Note::Midi(67, 0.14f), Note::Midi(64, 0.14f), Note::Midi(60, 0.14f),
                                 Note::Midi(55, 0.4f)};
  sounds.gameOver.clip = platform::synth::Melody(over, platform::synth::Waveform::Square, {}, 0.25f);
}

// A rounded slab `width` x `depth` whose top is at y 0, made once per size.
models::MeshPtr SlabMesh(float width, float depth) {
  // The cache outlives the scene, so a rebuilt scene gets the same meshes again and nobody may
  // alter a returned mesh. A linear search is enough for the few sizes, and sizes compare equal
  // because callers pass the same constants.
  static std::vector<std::pair<platform::Vec2, models::MeshPtr>> made;
  for (const auto& [size, mesh] : made) {
    if (size == platform::Vec2(width, depth)) return mesh;
  }
  const models::MeshPtr box = mesh_kit::RoundedBox({width, kPlaneHeight, depth}, 0.18f);
  // The vertices are shifted on a copy, leaving the mesh that RoundedBox returned as it was.
  auto slab = std::make_shared<platform::Mesh>(*box);
  // The box is centred on its origin, from -0.25 to 0.25 in height; moving it down by half its
  // height makes that -0.5 to 0.
  for (Vec3& p : slab->positions) p.y -= kPlaneHeight / 2;
  // The bounds are stored apart from the positions, so they need the same shift to keep enclosing
  // the slab.
  slab->bounds.center.y -= kPlaneHeight / 2;
  made.emplace_back(platform::Vec2(width, depth), slab);
  return slab;
}

// `count` studs in a row on a platform's top, as one mesh so a platform draws with two renderers.
models::MeshPtr Studs(int count) {
  // One slot per stud count, filled on first use. The count must be 1 to 3, since count - 1 is the
  // index and is not checked.
  static std::array<models::MeshPtr, 3> made;
  models::MeshPtr& studs = made[static_cast<std::size_t>(count - 1)];
  if (studs) return studs;
  const models::MeshPtr one = mesh_kit::Cylinder(0.17f, 0.17f, 0.1f);
  auto merged = std::make_shared<platform::Mesh>();
  for (int i = 0; i < count; ++i) {
    // Centres the row on x 0: two studs stand at -0.275 and 0.275, three at -0.55, 0 and 0.55.
    const Vec3 offset{(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 0.55f, 0, 0};
    // Must be read before this stud's vertices are appended. Each stud's indices count from 0, so
    // they are raised by the vertices already merged: after a first stud of 40 vertices, index 5
    // of the second becomes 45.
    const auto base = static_cast<std::uint32_t>(merged->positions.size());
    for (const Vec3& p : one->positions) merged->positions.push_back(p + offset);
    // Moving a stud changes neither its normals nor its texture coordinates, so these are appended
    // unchanged, in the same order as the positions.
    merged->normals.insert(merged->normals.end(), one->normals.begin(), one->normals.end());
    merged->uvs.insert(merged->uvs.end(), one->uvs.begin(), one->uvs.end());
    for (std::uint32_t index : one->indices) merged->indices.push_back(base + index);
  }
  // From the middle of the row to the outer edge of the last stud: 0.55 + 0.17 = 0.72 for three
  // studs, and just the radius 0.17 for one.
  const float half = static_cast<float>(count - 1) / 2 * 0.55f + 0.17f;
  merged->bounds = platform::Bounds::FromMinMax({-half, 0, -0.17f}, {half, 0.1f, 0.17f});
  studs = merged;
  return studs;
}

// A platform of `type`: its top at the object's y, its points as studs on it.
platform::Prefab PlanePrefab(PlatformType type) {
  // The type is captured by value because the builder runs when a copy is made, after this
  // function has returned.
  return platform::Prefab{
      "Plane", [type](GameObject& go) {
        static constexpr float kWidths[3] = {3.2f, 2.4f, 1.7f};
        const Color colors[3] = {palette::kToyGreen, palette::kToyBlue, Color(0.98f, 0.55f, 0.18f)};
        // The enum value is the index into both tables, so their order must follow PlatformType.
        // The same number plus one gives the studs, which is how the points shown match the type.
        const int t = static_cast<int>(type);
        const float width = kWidths[t];
        go.name = "Plane";
        go.tag = "Plane";
        // The slab is the platform's own renderer: it tells the platform when it
        // leaves the view.
        PaintedMesh(go, SlabMesh(width, kPlaneDepth), Glossy(colors[t]));
        models::ModelBuilder model(go.scene(), go);
        // Moved towards the camera, near the front edge at z -1.1, which leaves the middle of the
        // platform clear.
        model.Part("Studs", Studs(t + 1), Glossy(palette::kToyYellow, 0.7f), {0, 0, -0.6f});
        auto* collider = go.AddComponent<platform::BoxCollider>();
        collider->size = {width, kPlaneHeight, kPlaneDepth};
        // Puts the top of the box at y 0, level with the top of the slab mesh.
        collider->center = {0, -kPlaneHeight / 2, 0};
        // Kinematic, so neither gravity nor the player's landing pushes the platform away.
        go.AddComponent<platform::Rigidbody>()->isKinematic = true;
        go.AddComponent<GameJump::PlatformController>()->type = type;
      }};
}

platform::Prefab SpawnerPrefab() {
  return platform::Prefab{"Spawner", [](GameObject& go) {
                            go.name = "Spawner";
                            go.AddComponent<GameJump::SpawnerController>();
                          }};
}

platform::Prefab GoldPrefab() {
  return platform::Prefab{"Gold", [](GameObject& go) {
                            go.name = "Gold";
                            auto* renderer = go.AddComponent<platform::MeshRenderer>();
                            renderer->mesh = mesh_kit::Cylinder(0.45f, 0.45f, 0.14f);
                            models::ApplyPaint(
                                renderer->material(),
                                models::Paint{Color(1, 0.82f, 0.15f), nullptr, {1, 1}, 0.9f, 0.25f});
                            // Stands the flat disc on its edge, its face turned along z towards
                            // the camera behind the player.
                            go.transform().SetLocalEulerAngles({90, 0, 0});
                            auto* trigger = go.AddComponent<platform::SphereCollider>();
                            // Wider than the coin's own 0.45, so passing close by is enough to
                            // touch it. As a trigger it reports the touch without stopping the
                            // player.
                            trigger->radius = 0.8f;
                            trigger->isTrigger = true;
                            go.AddComponent<GameJump::GoldController>();
                          }};
}

platform::Prefab SparklePrefab() {
  return platform::Prefab{"Sparkle", [](GameObject& go) {
                            go.name = "Sparkle";
                            auto* particles = go.AddComponent<platform::ParticleSystem>();
                            // A single burst that waits to be started: 0.2 s at 120 per second is
                            // about 24 particles, and the last fade by about 0.7 s.
                            particles->loop = false;
                            particles->playOnAwake = false;
                            particles->duration = 0.2f;
                            particles->emissionRate = 120;
                            particles->startLifetime = 0.5f;
                            particles->startSpeed = 3;
                            particles->startSize = 0.25f;
                            particles->shapeAngle = 60;
                            particles->startColor = Color(1, 0.9f, 0.3f);
                          }};
}

std::shared_ptr<const platform::AnimatorController> JumpAnimator() {
  platform::AnimatorControllerDesc desc;
  desc.parameters.push_back({"Jump", platform::AnimatorParameterType::Trigger, 0});
  platform::AnimatorState idle;
  idle.name = "Idle";
  idle.loop = true;
  idle.pose = platform::PoseFamily::Breathe;
  platform::AnimatorState jump;
  jump.name = "Jump";
  // The same constant sets the length of the clip handed to the player, so the animation and the
  // time of the jump stay equal.
  jump.length = kJumpSeconds;
  jump.pose = platform::PoseFamily::Bounce;
  // The receiver is named by a string, so this text and the method's name have to change together.
  jump.events.push_back(platform::AnimationEvent{1, "OnAnimationEnd", {}, true});
  desc.states = {idle, jump};
  desc.defaultState = "Idle";
  platform::AnimatorTransition toJump;
  // Starting from any state and allowing a transition to itself, the trigger restarts a jump that
  // is still playing instead of having to wait for Idle.
  toJump.from = std::string(platform::AnimatorTransition::kAnyState);
  toJump.to = "Jump";
  toJump.conditions.push_back({"Jump", platform::AnimatorConditionMode::If, 0});
  toJump.canTransitionToSelf = true;
  platform::AnimatorTransition toIdle;
  toIdle.from = "Jump";
  toIdle.to = "Idle";
  // There is no condition here: the jump plays its whole length once and then falls back to Idle
  // by itself.
  toIdle.exitTime = 1;
  desc.transitions = {toJump, toIdle};
  return platform::AnimatorController::Make(std::move(desc));
}

// A plush bunny seen from behind as it hops away: body, head, long ears, a pompom tail.
void Bunny(platform::Scene& scene, GameObject& player) {
  // The parts hang under a child called "Model", which BuildPlayer looks up by that name.
  models::ModelBuilder bunny(scene, &player.transform(), "Model");
  const models::Paint fur = Glossy(palette::kToyPink, 0.1f);
  const models::Paint pale = Glossy(palette::kWhitePaint, 0.1f);
  bunny.Shape("Body", platform::PrimitiveType::Sphere, fur, {0, 0.5f, 0}, {0.9f, 0.95f, 0.85f});
  bunny.Shape("Head", platform::PrimitiveType::Sphere, fur, {0, 1.15f, 0.05f}, {0.7f, 0.65f, 0.65f});
  // The opposite angles lean the tips of the two ears outwards.
  bunny.Part("EarLeft", mesh_kit::Capsule(0.11f, 0.7f), fur, {-0.17f, 1.65f, 0.05f}, {0, 0, 12});
  bunny.Part("EarRight", mesh_kit::Capsule(0.11f, 0.7f), fur, {0.17f, 1.65f, 0.05f}, {0, 0, -12});
  // Set 0.1 nearer the camera than the ears, the thinner strips reach z -0.11 where the ears end
  // at -0.06, so the pale colour shows on the side the camera sees.
  bunny.Part("EarInLeft", mesh_kit::Capsule(0.06f, 0.5f), pale, {-0.17f, 1.65f, -0.05f}, {0, 0, 12});
  bunny.Part("EarInRight", mesh_kit::Capsule(0.06f, 0.5f), pale, {0.17f, 1.65f, -0.05f}, {0, 0, -12});
  bunny.Shape("Tail", platform::PrimitiveType::Sphere, pale, {0, 0.4f, -0.45f}, {0.32f, 0.32f, 0.32f});
  bunny.Shape("FootLeft", platform::PrimitiveType::Sphere, pale, {-0.22f, 0.08f, 0.1f}, {0.3f, 0.16f, 0.42f});
  bunny.Shape("FootRight", platform::PrimitiveType::Sphere, pale, {0.22f, 0.08f, 0.1f}, {0.3f, 0.16f, 0.42f});
}

GameJump::PlayerController& BuildPlayer(platform::Scene& scene) {
  GameObject& go = scene.CreateGameObject("Player");
  go.tag = "Player";
  go.layer = platform::Layers::NameToLayer("Player");
  auto* body = go.AddComponent<platform::Rigidbody>();
  // Physics may move the bunny but not turn it; otherwise the capsule could topple on landing.
  body->freezeRotation = true;
  // Keeps the body from falling asleep while the bunny stands still between jumps.
  body->sleepThreshold = 0;
  auto* collider = go.AddComponent<platform::CapsuleCollider>();
  collider->radius = 0.45f;
  collider->height = 1.4f;
  // Half the height, so the capsule's lower end is at the object's y 0, where the feet of the
  // model also end.
  collider->center = {0, 0.7f, 0};
  go.AddComponent<platform::Animator>()->SetController(JumpAnimator());
  Bunny(scene, go);
  auto* player = go.AddComponent<GameJump::PlayerController>();
  // The clip carries a name and a length but no motion; what is seen comes from the Bounce pose of
  // the animator state.
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = "Jump";
  clip->length = kJumpSeconds;
  player->playerJump = clip;
  player->particle = SparklePrefab();
  // The result of Find is used unchecked, so Bunny must have run before this line and must keep
  // the child's name.
  player->model = &go.transform().Find("Model")->gameObject().transform();
  return *player;
}

GameObject& BuildFirstPlane(platform::Scene& scene, GameJump::PlayerController& player) {
  GameObject& go = scene.CreateGameObject("FirstPlane");
  // The size is written out again for the collider below; the two must be changed together. The
  // object is not moved from where it was created, and neither is the player, so the bunny starts
  // on it.
  PaintedMesh(go, SlabMesh(3.4f, 3.0f), Glossy(palette::kWoodLight, 0.2f));
  auto* collider = go.AddComponent<platform::BoxCollider>();
  collider->size = {3.4f, kPlaneHeight, 3.0f};
  collider->center = {0, -kPlaneHeight / 2, 0};
  go.AddComponent<platform::Rigidbody>()->isKinematic = true;
  go.AddComponent<GameJump::StartPlatformController>()->playerController = &player;
  return go;
}

void BuildUi(platform::Scene& scene, GameJump::JumperPanels& ui) {
  GameObject& root = shell_ui::AddToolkitRoot(scene);
  // The buttons send their messages to this object by method name. The compiler does not check
  // these strings, so renaming a handler of JumperPanels means changing them here as well.
  GameObject& target = ui.gameObject();
  const Color card{1, 0.97f, 0.9f, 0.96f};
  const Color dim{0, 0, 0, 0.45f};
  const Color tile{0, 0, 0, 0.35f};
  const Color gold{1, 0.85f, 0.3f};

  GameObject& start = FullScreenPanel(scene, root, "StartPanel", 10);
  AddPanelCard(scene, start,
               {.veil = {"StartVeil", dim}, .tile = {"StartCard", "", {0, 20}, {620, 420}, card}, .depth = 1},
               {{"StartTitle", "Platform Jumper", {0, 170}, {600, 70}, 52},
                {"StartHint", "Tap, click or press Space to hop forward.", {0, 100}, {600, 36}, 24},
                {"StartPoints", "Green 1 \u2022 Blue 2 \u2022 Orange 3 points", {0, 60}, {600, 36}, 24}});
  Button(scene, start, "PlayButton", "tile_getit", "\u25B6 Play", "", {0, -30}, {260, 90}, Color::White(), 2,
         Call(target, "HandlePlayButton"));
  Button(scene, start, "SoundButton", "", "\u266A Sound on/off", "", {-150, -140}, {260, 60},
         Color(0.8f, 0.85f, 1), 2, Call(target, "ToggleSound"));
  Button(scene, start, "StartExitButton", "tile_leave", "\u25C0 Games", "", {150, -140}, {260, 60},
         Color::White(), 2, Call(target, "ExitLittleGame"));
  // The start panel fills the panelpause reference; no separate pause panel is built.
  ui.panelpause = &start;

  GameObject& main = FullScreenPanel(scene, root, "MainPanel", 0);
  ui.score = &AddScoreLabel(
      scene, main, {"ScoreTile", "", "ScoreLabel"}, "", {0, 300},
      {.plate = {"", {220, 100}, tile}, .number = {{0, 0}, {220, 90}, 72, Color::White()}, .depth = 1});
  ScoreLabelLook beside{.plate = {"", {220, 70}, tile},
                        .caption = {{-50, 0}, {100, 50}, 26, Color::White()},
                        .number = {{40, 0}, {120, 60}, 40, Color::White()},
                        .depth = 1};
  ui.bestScore =
      &AddScoreLabel(scene, main, {"BestTile", "BestCaption", "BestLabel"}, "Best", {-500, 310}, beside);
  // The look is altered only after the best score label has been built from it, so that one stays
  // white and the gold label alone gets the wider caption and the gold colour.
  beside.caption.size = {110, 50};
  beside.caption.color = beside.number.color = gold;
  ui.gold = &AddScoreLabel(scene, main, {"GoldTile", "GoldCaption", "GoldLabel"}, symbol_text::kGold,
                           {-500, 230}, beside);
  Button(scene, main, "CloseButton", "btn_close", "", "", {580, 310}, {80, 80}, Color::White(), 2,
         Call(target, "GameMainClose"), platform::PictureSymbol::Close);
  ui.panelmain = &main;

  GameObject& over = FullScreenPanel(scene, root, "GameOverPanel", 20);
  AddPanelCard(scene, over,
               {.veil = {"OverVeil", dim}, .tile = {"OverCard", "", {0, 20}, {600, 420}, card}, .depth = 1},
               {{"OverTitle", "Game over", {0, 170}, {560, 70}, 52}});
  const ScoreLabelLook line{
      .caption = {{-90, 0}, {200, 50}, 32, kInk}, .number = {{90, 0}, {200, 50}, 40, kInk}, .depth = 2};
  // The rows run downwards from y 90 in steps of 60, which puts the score at 90 and the coins at
  // 30. The returned numbers are in row order, and the two assignments below depend on it.
  const auto numbers = AddResultLines(scene, over, {.first = {0, 90}, .step = {0, -60}, .look = line},
                                      {{"OverScoreCaption", "YouScoreLabel", "Score"},
                                       {"OverCoinCaption", "YouCoinLabel", symbol_text::kGold}});
  ui.youscore = numbers[0];
  ui.youcoin = numbers[1];
  Button(scene, over, "RestartButton", "tile_getit", "\u21BB Again", "", {-140, -90}, {240, 80},
         Color::White(), 2, Call(target, "GameMainRestart"));
  Button(scene, over, "ExitButton", "tile_leave", "\u25C0 Games", "", {140, -90}, {240, 80}, Color::White(),
         2, Call(target, "ExitLittleGame"));
  ui.panelgameover = &over;
}

void BuildServices(platform::Scene& scene) {
  scene.CreateGameObject("ScoreManager").AddComponent<GameJump::ScoreManager>();
  scene.CreateGameObject("CoinManager").AddComponent<GameJump::CoinManager>();
  GameObject& sound = scene.CreateGameObject("SoundManager");
  // The source stays silent when the scene loads.
  sound.AddComponent<platform::AudioSource>()->playOnAwake = false;
  AddSounds(*sound.AddComponent<GameJump::SoundManager>());
}

}  // namespace

void BuildJumpScene(platform::Scene& scene) {
  // The order of building follows the references: the first platform needs the player, the manager
  // needs both, and the links back to the manager and the panels are filled in once those exist.
  BuildServices(scene);
  GameObject& camera = shell_ui::AddMainCamera(scene, Color(0.75f, 0.9f, 1.0f, 1));
  camera.transform().SetPosition({0, 9, -8});
  // Pitched down 42 degrees from a height of 9, the middle of the view meets y 0 about 10 units
  // ahead, at z 2, slightly in front of the starting bunny.
  camera.transform().SetEulerAngles({42, 0, 0});
  camera.GetComponent<platform::Camera>()->fieldOfView = 55;

  GameObject& water = scene.CreateGameObject("Water");
  // The surface lies at about -3.9, well below the first platform. The water gets a renderer and
  // no collider, so a bunny that misses a platform falls through it.
  water.transform().SetPosition({0, -4, 60});
  auto* waves = water.AddComponent<platform::MeshRenderer>();
  waves->mesh = mesh_kit::RoundedBox({400, 0.2f, 400}, 0.05f);
  models::ApplyPaint(waves->material(), models::Paint{Color(0.08f, 0.3f, 0.45f), nullptr, {1, 1}, 0.3f, 0});

  GameJump::PlayerController& player = BuildPlayer(scene);
  GameObject& first = BuildFirstPlane(scene, player);

  GameObject& managerObject = scene.CreateGameObject("GameManager");
  managerObject.tag = "GameManager";
  auto* manager = managerObject.AddComponent<GameJump::JumperGame>();
  manager->playerController = &player;
  manager->spawner = SpawnerPrefab();
  manager->gold = GoldPrefab();
  manager->firstPlane = &first;
  manager->planes = {PlanePrefab(PlatformType::One), PlanePrefab(PlatformType::Two),
                     PlanePrefab(PlatformType::Three)};
  manager->goldFrequency = 0.3f;
  manager->reuseObjects = true;
  // Set afterwards because player and manager refer to each other, and the manager did not exist
  // when the player was built.
  player.gameManager = manager;

  GameObject& uiObject = scene.CreateGameObject("UIManager");
  auto* ui = uiObject.AddComponent<GameJump::JumperPanels>();
  ui->gameManager = manager;
  manager->uiManager = ui;
  player.JumperPanels = ui;
  // Needs the panels component to exist, since it fills that component's references and aims the
  // buttons at its object.
  BuildUi(scene, *ui);

  // The camera was placed at z -8 above and the player is at 0, so the offset this controller
  // measures at its start is -8. Moving the camera there also changes how far behind it follows.
  auto* follow = camera.AddComponent<GameJump::CameraController>();
  follow->parentPlayer = &player.transform();
  follow->gameManager = manager;
}

}  // namespace scenes
