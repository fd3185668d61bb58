// The hopper's lane and item templates. Each lane carries a ground block that sets the hop height (0 on
// land, under water on the river, so a hop that misses every log sinks into the deep-water block). Logs are
// rows of one-unit segments, each a block of its own, so a sideways hop along a log lands on the next
// segment.
#include <array>

#include "minigames/hop/content/hop_models.h"
#include "minigames/hop/content/hop_scene.h"
#include "minigames/hop/hop_game_controller.h"
#include "minigames/hop/hop_lane.h"
#include "minigames/hop/hop_scene_behaviours.h"
#include "minigames/shared/lane_block.h"
#include "models/model_kit.h"
#include "models/palette.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/shape_colliders.h"

namespace scenes::hop_scene {

using GameHop::Types::TouchFunction;
using minigames_shared::LaneBlock;
using platform::GameObject;
using platform::Vec3;
using namespace models::palette;

namespace {

constexpr float kDeep = -1;

// Makes `go` a trigger block sized `size` around `center`, running `rules`.
LaneBlock& BlockOn(GameObject& go, Vec3 size, Vec3 center, std::vector<TouchFunction> rules) {
  go.layer = kHopBlockLayer;
  auto* zone = go.AddComponent<platform::BoxCollider>();
  zone->isTrigger = true;
  zone->size = size;
  zone->center = center;
  auto* block = go.AddComponent<LaneBlock>();
  block->touchFunctions = std::move(rules);
  return *block;
}

// A trigger block on its own child object at `at` (lane-local).
LaneBlock& Block(GameObject& parent, const char* name, Vec3 at, Vec3 size, Vec3 center,
                 std::vector<TouchFunction> rules) {
  GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(at);
  return BlockOn(go, size, center, std::move(rules));
}

const TouchFunction kGroundHeight{"ChangeHeight", GameHop::Types::kTouchTarget, 0};
const TouchFunction kDie{"Die", "Player", 0};
const TouchFunction kSplash{"Die", "Player", 1};
const TouchFunction kBounceBack{"CancelMove", "Player", 0};

// The parts every lane has: the traffic behaviour, removal behind the camera, the land height block.
GameHop::HopLane& LaneRoot(GameObject& root, bool land) {
  auto* lane = root.AddComponent<GameHop::HopLane>();
  root.AddComponent<GameHop::HopRemoveAfterDistance>();
  if (land) {
    Block(root, "LandHeight", {0, 0, 0}, {0.9f, 0.4f, 18}, {0, 0.1f, 0}, {kGroundHeight});
    // Firm ground: where a continue may put the player back.
    root.AddComponent<GameHop::HopPlatform>();
  }
  return *lane;
}

GameObject& TreeAt(GameObject& lane, float z) {
  GameObject& spot = lane.scene().CreateGameObject("TreeSpot", &lane.transform());
  spot.transform().SetLocalPosition({0, 0, z});
  // No two trees alike: turned, grown and tinted at random.
  GameObject& tree = hop_models::Tree(lane.scene(), spot.transform());
  auto* shape = tree.AddComponent<GameHop::HopRandomizeTransform>();
  shape->rotationRangeX = shape->rotationRangeZ = {0, 0};
  shape->scaleRangeX = {0.85f, 1.2f};
  if (platform::Transform* crown = tree.transform().Find("Crown")) {
    crown->gameObject().AddComponent<GameHop::HopRandomizeColor>()->colorList = {
        kLeaf, platform::Color(0.36f, 0.66f, 0.3f), platform::Color(0.5f, 0.72f, 0.28f)};
  }
  BlockOn(spot, {0.7f, 1, 0.7f}, {0, 0.5f, 0}, {kBounceBack});
  return spot;
}

// Up to three loose trees across the open middle of a grass lane, drawn again each time the lane is laid.
class LooseTrees final : public platform::Behaviour {
 public:
  std::array<platform::Ref<GameObject>, 3> spots;
  void Start() override {
    started_ = true;
    Scatter();
  }
  void OnEnable() override {
    if (started_) Scatter();
  }

 private:
  void Scatter() {
    const int trees = platform::Random::Range(0, static_cast<int>(spots.size()) + 1);
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
      GameObject* spot = spots[static_cast<std::size_t>(i)].get();
      if (!spot) continue;
      spot->SetActive(i < trees);
      if (i < trees)
        spot->transform().SetLocalPosition({0, 0, static_cast<float>(platform::Random::Range(-6, 7))});
    }
  }
  bool started_ = false;
};

void BuildGrass(GameObject& root, bool light) {
  LaneRoot(root, true);
  hop_models::GrassGround(root.scene(), root.transform(), light);
  for (float z : {-9.0f, -8.0f, 8.0f, 9.0f}) TreeAt(root, z);
  auto* loose = root.AddComponent<LooseTrees>();
  for (platform::Ref<GameObject>& spot : loose->spots) spot = TreeAt(root, 0);
}

platform::Prefab CarTemplate(const char* name, platform::Color paint, bool truck) {
  return platform::Prefab{name, [paint, truck](GameObject& root) {
                            if (truck) {
                              hop_models::Truck(root.scene(), root.transform(), paint);
                              BlockOn(root, {0.6f, 0.8f, 2.1f}, {0, 0.4f, 0}, {kDie});
                            } else {
                              hop_models::Car(root.scene(), root.transform(), paint);
                              BlockOn(root, {0.6f, 0.6f, 1.0f}, {0, 0.3f, 0}, {kDie});
                            }
                          }};
}

void BuildRoad(GameObject& root) {
  GameHop::HopLane& lane = LaneRoot(root, true);
  hop_models::RoadGround(root.scene(), root.transform());
  lane.laneStart = {0, 0, -11};
  lane.laneEnd = {0, 0, 11};
  lane.moveSpeed = {1.2f, 2.6f};
  lane.movingObjectsNumber = {1, 3};
  lane.minimumObjectGap = 1.2f;
  lane.movingObjects = {CarTemplate("RedCar", kToyRed, false), CarTemplate("BlueCar", kToyBlue, false),
                        CarTemplate("YellowCar", kToyYellow, false), CarTemplate("Truck", kToyGreen, true)};
}

// A log of `segments` one-unit pieces; each piece carries the player that lands on it. Each length has a
// name of its own: pooled copies are told apart by name.
platform::Prefab LogTemplate(const char* name, int segments) {
  return platform::Prefab{
      name, [segments](GameObject& root) {
        hop_models::Log(root.scene(), root.transform(), static_cast<float>(segments) - 0.1f);
        const float first = -(static_cast<float>(segments) - 1) / 2;
        for (int i = 0; i < segments; ++i) {
          LaneBlock& seat =
              Block(root, "Seat", {0, 0, first + static_cast<float>(i)}, {0.7f, 0.5f, 0.8f}, {0, 0.1f, 0},
                    {TouchFunction{"AttachToThis", GameHop::Types::kTouchTarget, 0}});
          // The rider, whenever one lands.
          seat.transform().ReserveChildren(1);
        }
      }};
}

void BuildRiver(GameObject& root) {
  GameHop::HopLane& lane = LaneRoot(root, false);
  hop_models::RiverGround(root.scene(), root.transform());
  Block(root, "WaterSurface", {0, kDeep, 0}, {0.9f, 0.3f, 18}, {0, -kDeep, 0}, {kGroundHeight});
  Block(root, "DeepWater", {0, 0, 0}, {1, 0.2f, 18}, {0, kDeep + 0.1f, 0}, {kSplash});
  // Riding off either bank ends in the rapids.
  Block(root, "RapidsLeft", {0, 0, 9}, {1, 1, 1}, {0, 0.3f, 0}, {kSplash});
  Block(root, "RapidsRight", {0, 0, -9}, {1, 1, 1}, {0, 0.3f, 0}, {kSplash});
  lane.laneStart = {0, 0, -11};
  lane.laneEnd = {0, 0, 11};
  lane.moveSpeed = {0.7f, 1.3f};
  lane.movingObjectsNumber = {2, 4};
  lane.minimumObjectGap = 0.2f;
  lane.movingObjects = {LogTemplate("ShortLog", 2), LogTemplate("LongLog", 3)};
}

platform::Prefab TrainTemplate() {
  return platform::Prefab{"Train", [](GameObject& root) {
                            hop_models::Train(root.scene(), root.transform());
                            BlockOn(root, {0.7f, 1, 7}, {0, 0.5f, 0}, {kDie});
                          }};
}

void BuildRail(GameObject& root) {
  GameHop::HopLane& lane = LaneRoot(root, true);
  hop_models::RailGround(root.scene(), root.transform());
  GameObject& post = root.scene().CreateGameObject("SignalSpot", &root.transform());
  post.transform().SetLocalPosition({-0.45f, 0, 7.5f});
  GameObject& lamp = hop_models::WarningLamp(root.scene(), post.transform());
  platform::Transform* light = lamp.transform().Find("Lamp");
  if (light) {
    light->gameObject().SetActive(false);
    lane.warningEffect = light->gameObject();
    // It blinks while it warns.
    auto* blink = light->gameObject().AddComponent<GameHop::HopAnimateColors>();
    blink->colorList = {kToyRed, platform::Color(0.35f, 0.05f, 0.05f)};
    blink->changeTime = 0.25f;
    blink->changeSpeed = 30;
  }
  lane.laneStart = {0, 0, -18};
  lane.laneEnd = {0, 0, 18};
  lane.moveSpeed = {14, 18};
  lane.movingObjectsNumber = {1, 1.99f};
  lane.minimumObjectGap = 0;
  lane.moveDelay = 4;
  lane.warningTime = 2;
  lane.movingObjects = {TrainTemplate()};
}

platform::Prefab LanePrefab(const char* name, void (*build)(GameObject&)) {
  return platform::Prefab{name, build};
}

// A pickup that removes itself on the first touch and leaves a sparkle.
platform::Prefab Pickup(const char* name, bool coin) {
  return platform::Prefab{
      name, [coin](GameObject& root) {
        root.AddComponent<GameHop::HopRemoveAfterDistance>();
        if (coin) {
          hop_models::Coin(root.scene(), root.transform());
        } else {
          hop_models::Star(root.scene(), root.transform());
        }
        LaneBlock& block = BlockOn(root, {0.6f, 0.8f, 0.6f}, {0, 0.4f, 0},
                                   {coin ? TouchFunction{"AddCoin", "Player", 1}
                                         : TouchFunction{"ActivatePowerup", "GameController", 0}});
        block.removeAfterTouches = 1;
        block.deathEffect = platform::Prefab{
            "Sparkle", [](GameObject& fx) {
              fx.AddComponent<GameHop::HopRemoveAfter>()->removeAfter = 0.4f;
              models::ModelBuilder look(fx.scene(), fx);
              look.Part("Sparkle", platform::mesh_kit::Torus(0.3f, 0.04f),
                        models::Paint{kToyYellow, nullptr, {1, 1}, 0.5f, 0.9f}, {0, 0.4f, 0});
            }};
      }};
}

}  // namespace

void AddLanes(GameHop::HopGameController& controller) {
  using GameHop::Types::Lane;
  controller.lanes = {
      Lane{LanePrefab("GrassLane", [](GameObject& r) { BuildGrass(r, false); }), 2, 1, 0.35f},
      Lane{LanePrefab("MeadowLane", [](GameObject& r) { BuildGrass(r, true); }), 1, 1, 0.35f},
      Lane{LanePrefab("RoadLane", BuildRoad), 4, 1, 0.25f},
      Lane{LanePrefab("RiverLane", BuildRiver), 2, 1, 0},
      Lane{LanePrefab("RailLane", BuildRail), 1, 1, 0.1f},
  };
}

void AddItems(GameHop::HopGameController& controller) {
  controller.objectDrops = {GameHop::Types::ObjectDrop{Pickup("CoinPickup", true), 4},
                            GameHop::Types::ObjectDrop{Pickup("StarPickup", false), 1}};
}

platform::Prefab VictoryLane() {
  return platform::Prefab{"VictoryLane", [](GameObject& root) {
                            LaneRoot(root, true);
                            hop_models::GrassGround(root.scene(), root.transform(), true);
                            Block(root, "Goal", {0, 0, 0}, {0.8f, 1, 18}, {0, 0.5f, 0},
                                  {TouchFunction{"Victory", "GameController", 1}});
                            models::ModelBuilder flag(root.scene(), &root.transform(), "Flag");
                            flag.Part("Pole", platform::mesh_kit::Cylinder(0.04f, 0.04f, 1.6f),
                                      models::Paint{kChrome}, {0, 0, 1});
                            flag.Part("Cloth", platform::mesh_kit::RoundedBox({0.05f, 0.4f, 0.6f}, 0.02f),
                                      models::Paint{kToyRed}, {0, 1.4f, 1.3f});
                          }};
}

}  // namespace scenes::hop_scene
