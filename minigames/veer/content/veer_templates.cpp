// The runner's templates: road tiles with their verges, pickups, decorations and the crash effect. A verge
// is a trigger just outside a tile's closed side; a vehicle that enters it has left the road and crashes.
#include <memory>

#include "minigames/shared/lane_block.h"
#include "minigames/shared/minigame_pieces.h"
#include "minigames/veer/content/veer_models.h"
#include "minigames/veer/content/veer_scene.h"
#include "minigames/veer/veer_game_controller.h"
#include "minigames/veer/veer_scene_behaviours.h"
#include "models/palette.h"
#include "platform/audio/synth.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"

namespace scenes::veer_scene {

using GameVeer::Types::TouchFunction;
using minigame_pieces::AddBurst;
using minigame_pieces::Burst;
using minigames_shared::LaneBlock;
using platform::Color;
using platform::GameObject;
using platform::Vec3;
namespace synth = platform::synth;

namespace {

// A pickup's sparkle shows above the road, not in it.
constexpr Vec3 kSparkleLift{0, 0.5f, 0};

// Makes `go` a trigger of `size` that runs `rules` when the vehicle enters it.
LaneBlock& BlockOn(GameObject& go, Vec3 size, std::vector<minigames_shared::TouchFunction> rules) {
  auto* zone = go.AddComponent<platform::BoxCollider>();
  zone->isTrigger = true;
  zone->size = size;
  zone->center = {0, 0.4f, 0};
  auto* block = go.AddComponent<LaneBlock>();
  block->touchFunctions = std::move(rules);
  block->deathEffectOffset = kSparkleLift;
  return *block;
}

// A trigger on its own child at `at` (tile-local).
LaneBlock& Zone(GameObject& parent, const char* name, Vec3 at, Vec3 size,
                std::vector<minigames_shared::TouchFunction> rules) {
  GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(at);
  return BlockOn(go, size, std::move(rules));
}

const TouchFunction kCrash{"Die", "Player", 0};
constexpr float kVergeOut = 1.3f;
constexpr float kVergeThick = 0.4f;

void Verge(GameObject& tile, const char* name, Vec3 at, Vec3 size) {
  Zone(tile, name, at, size, {kCrash});
}

void PathPiece(GameObject& root) {
  root.AddComponent<GameVeer::VeerRemoveAfterDistance>()->distance = 14;
}

std::shared_ptr<platform::AudioClip> Pling(float fromHz, float toHz) {
  auto clip = synth::Chirp(synth::Waveform::Triangle, fromHz, toHz, 0.14f, 0.3f);
  synth::ApplyEnvelope(*clip, {0.005f, 0.03f, 0.6f, 0.06f});
  return clip;
}

platform::Prefab Sparkle(const char* name, Color color) {
  return platform::Prefab{name, [color](GameObject& fx) {
                            // Parked once its burst is over, so that a reused copy bursts again.
                            fx.AddComponent<GameVeer::VeerRemoveAfterTime>()->removeAfter = 0.8f;
                            AddBurst(fx, Burst{0.15f, 160, 0.45f, 2.5f, 0.18f, 70, 40, color});
                          }};
}

platform::Prefab Pickup(const char* name, int points, bool gem) {
  return platform::Prefab{
      name, [points, gem](GameObject& root) {
        PathPiece(root);
        if (gem) {
          veer_models::Gem(root.scene(), root.transform());
        } else {
          veer_models::Coin(root.scene(), root.transform());
        }
        // On the root: the block takes the whole pickup off the road when touched.
        std::vector<minigames_shared::TouchFunction> rules{
            TouchFunction{"ChangeScore", "GameController", static_cast<float>(points)}};
        // A gem also pays into the garage.
        if (gem) rules.push_back(TouchFunction{"AddMoney", "GameController", static_cast<float>(kGemMoney)});
        LaneBlock& block = BlockOn(root, {0.9f, 0.8f, 0.9f}, std::move(rules));
        block.removeAfterTouches = 1;
        block.deathEffect =
            gem ? Sparkle("GemSparkle", Color(0.5f, 0.8f, 1)) : Sparkle("CoinSparkle", Color(1, 0.85f, 0.3f));
        block.soundHit = gem ? Pling(880, 1760) : Pling(990, 1480);
      }};
}

using ModelFn = GameObject& (*)(platform::Scene&, platform::Transform&);

platform::Prefab Decoration(const char* name, ModelFn model) {
  return platform::Prefab{name, [model](GameObject& root) {
                            PathPiece(root);
                            GameObject& look = model(root.scene(), root.transform());
                            // The look turns and grows at random; the root keeps the template's rotation
                            // so the controller's sideways move goes where it should when a copy is reused.
                            auto* vary = look.AddComponent<GameVeer::VeerRandomizeTransform>();
                            vary->rotationRangeX = {0, 0};
                            vary->rotationRangeZ = {0, 0};
                            vary->scaleRangeX = {1.0f, 1.6f};
                          }};
}

GameObject& RedHouse(platform::Scene& scene, platform::Transform& parent) {
  return veer_models::ToyHouse(scene, parent, models::palette::kWhitePaint, models::palette::kToyRed);
}

GameObject& BlueHouse(platform::Scene& scene, platform::Transform& parent) {
  return veer_models::ToyHouse(scene, parent, models::palette::kCushion, models::palette::kToyBlue);
}

}  // namespace

void BuildStraightRoad(GameObject& root) {
  PathPiece(root);
  veer_models::StraightTile(root.scene(), root.transform());
  Verge(root, "VergeLeft", {-kVergeOut, 0, 0}, {kVergeThick, 1, 2});
  Verge(root, "VergeRight", {kVergeOut, 0, 0}, {kVergeThick, 1, 2});
}

platform::Prefab StraightRoad() {
  return platform::Prefab{"RoadStraight", BuildStraightRoad};
}

platform::Prefab CornerRoad() {
  return platform::Prefab{
      "RoadTurn", [](GameObject& root) {
        PathPiece(root);
        veer_models::CornerTile(root.scene(), root.transform());
        // The corner is open towards -Z (in) and +X (out).
        Verge(root, "VergeFar", {0, 0, kVergeOut}, {2, 1, kVergeThick});
        Verge(root, "VergeBack", {-kVergeOut, 0, 0}, {kVergeThick, 1, 2});
        Verge(root, "VergePost", {-kVergeOut, 0, kVergeOut}, {kVergeThick, 1, kVergeThick});
      }};
}

void AddItems(VeerGameController& controller) {
  controller.itemDrops = {GameVeer::Types::ItemDrop{Pickup("CoinPickup", 100, false), 4},
                          GameVeer::Types::ItemDrop{Pickup("GemPickup", 250, true), 1}};
}

void AddDecorations(VeerGameController& controller) {
  controller.groundDetails = {Decoration("RoundTree", veer_models::RoundTree),
                              Decoration("PineTree", veer_models::PineTree),
                              Decoration("Bush", veer_models::Bush),
                              Decoration("Rock", veer_models::Rock),
                              Decoration("RedHouse", RedHouse),
                              Decoration("BlueHouse", BlueHouse),
                              Decoration("RoundTree", veer_models::RoundTree)};
}

platform::Prefab CrashEffect() {
  return platform::Prefab{
      "Crash", [](GameObject& fx) {
        fx.tag = "PLayerCrash";
        AddBurst(fx, Burst{0.4f, 90, 1.2f, 1.6f, 0.5f, 50, 60, Color(0.45f, 0.45f, 0.5f, 0.8f)});
        GameObject& stars = fx.scene().CreateGameObject("Stars", &fx.transform());
        AddBurst(stars, Burst{0.2f, 120, 0.7f, 3.5f, 0.2f, 80, 30, Color(1, 0.75f, 0.2f), 0.6f});
        auto* sound = fx.AddComponent<GameVeer::VeerPlaySound>();
        sound->audioList = {synth::Noise(0.35f, 7, 0.35f)};
      }};
}

}  // namespace scenes::veer_scene
