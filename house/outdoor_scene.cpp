// The yard. The grass is the "MoveLand" floor and its walkable area; the trees and the bush stand on it as
// obstacles the pet runs round. The house front closes the yard at the back, a fence at the sides.
#include "house/outdoor_scene.h"

#include "house/room_kit.h"
#include "house/room_props.h"
#include "house/room_setup.h"
#include "pet/yard_walk.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "shell/scene_names.h"

namespace scenes {
namespace {

using platform::Color;
using platform::PrimitiveType;
using platform::Transform;
using platform::Vec3;
using room_kit::Group;
using room_kit::Shape;

// The fenced yard, the part of it the pet may walk on (clear of the fence and the house), and the meadow
// round it, which still fills the view when the camera is zoomed far out.
constexpr room_kit::Box kGrass{-11, 11, -6, 12};
constexpr room_kit::Box kMeadow{-60, 60, -30, 60};
constexpr room_kit::Box kWalkable{-9, 9, -4, 10.5f};
// How far the pet keeps from a trunk or a bush: its own half width.
constexpr float kClearance = 0.5f;

const Color kBark{0.45f, 0.3f, 0.18f};
const Color kLeaves{0.25f, 0.6f, 0.25f};

platform::NavObstacle Footprint(Vec3 centre, float halfWidth) {
  const float r = halfWidth + kClearance;
  return {centre.x - r, centre.x + r, centre.z - r, centre.z + r};
}

platform::NavObstacle BuildTree(platform::Scene& scene, Vec3 at, float height) {
  Transform& tree = Group(scene, "Tree", at);
  Shape(scene, "Trunk", PrimitiveType::Cylinder, {0, height * 0.3f, 0}, {0.5f, height * 0.3f, 0.5f}, kBark,
        &tree);
  Shape(scene, "Crown", PrimitiveType::Sphere, {0, height * 0.7f, 0}, {2.2f, 1.9f, 2.2f}, kLeaves, &tree);
  Shape(scene, "CrownTop", PrimitiveType::Sphere, {0.3f, height * 0.7f + 0.8f, -0.1f}, {1.4f, 1.3f, 1.4f},
        Color(0.3f, 0.68f, 0.3f), &tree);
  Shape(scene, "Apple", PrimitiveType::Sphere, {-0.6f, height * 0.62f, -0.95f}, {0.2f, 0.2f, 0.2f},
        Color(0.9f, 0.15f, 0.1f), &tree);
  return Footprint(at, 0.25f);
}

platform::NavObstacle BuildBush(platform::Scene& scene, Vec3 at) {
  Transform& bush = Group(scene, "Bush", at);
  Shape(scene, "Leaves", PrimitiveType::Sphere, {0, 0.45f, 0}, {1.5f, 0.9f, 1.3f}, Color(0.2f, 0.5f, 0.22f),
        &bush);
  Shape(scene, "Leaves", PrimitiveType::Sphere, {0.5f, 0.35f, -0.2f}, {0.9f, 0.7f, 0.9f}, kLeaves, &bush);
  for (const Vec3& berry : {Vec3(-0.3f, 0.7f, -0.55f), Vec3(0.2f, 0.55f, -0.62f), Vec3(0.6f, 0.5f, -0.6f)}) {
    Shape(scene, "Flower", PrimitiveType::Sphere, berry, {0.14f, 0.14f, 0.14f}, Color(0.95f, 0.5f, 0.7f),
          &bush);
  }
  return Footprint(at, 0.75f);
}

void BuildHouseFront(platform::Scene& scene) {
  Transform& house = Group(scene, "HouseFront", {0, 0, kGrass.maxZ});
  // Low enough that the roof stays clear of the purse and the strength along the top of the screen.
  Shape(scene, "Wall", PrimitiveType::Box, {0, 1.85f, 0}, {10, 3.7f, 0.4f}, Color(0.95f, 0.85f, 0.7f),
        &house);
  Shape(scene, "Roof", PrimitiveType::Box, {0, 4.2f, -0.4f}, {11, 0.5f, 1.6f}, Color(0.75f, 0.3f, 0.25f),
        &house, {-20, 0, 0});
  Shape(scene, "Door", PrimitiveType::Box, {0, 1.1f, -0.21f}, {1.2f, 2.2f, 0.05f}, Color(0.55f, 0.35f, 0.2f),
        &house);
  Shape(scene, "DoorKnob", PrimitiveType::Sphere, {0.4f, 1.1f, -0.26f}, {0.1f, 0.1f, 0.1f},
        Color(0.95f, 0.8f, 0.3f), &house);
  for (float x : {-3.0f, 3.0f}) {
    Shape(scene, "WindowFrame", PrimitiveType::Box, {x, 2.4f, -0.21f}, {1.5f, 1.2f, 0.04f}, Color(1, 1, 1),
          &house);
    Shape(scene, "WindowPane", PrimitiveType::Box, {x, 2.4f, -0.24f}, {1.3f, 1.0f, 0.02f},
          Color(0.6f, 0.8f, 0.95f), &house);
  }
}

void BuildFence(platform::Scene& scene) {
  const Color white{0.97f, 0.97f, 0.95f};
  for (float x : {kGrass.minX + 0.5f, kGrass.maxX - 0.5f}) {
    for (float z = kGrass.minZ + 1; z < kGrass.maxZ; z += 1.0f) {
      Shape(scene, "FencePost", PrimitiveType::Box, {x, 0.5f, z}, {0.12f, 1.0f, 0.12f}, white);
    }
    Shape(scene, "FenceRail", PrimitiveType::Box, {x, 0.7f, (kGrass.minZ + kGrass.maxZ) / 2},
          {0.06f, 0.1f, kGrass.maxZ - kGrass.minZ}, white);
  }
}

void BuildFlowers(platform::Scene& scene) {
  const Color petals[] = {Color(1, 0.85f, 0.2f), Color(0.95f, 0.4f, 0.5f), Color(0.7f, 0.5f, 0.95f)};
  const Vec3 spots[] = {{-6, 0, 1},   {-5.4f, 0, 1.5f}, {6.5f, 0, 0.5f},
                        {7, 0, 1.2f}, {-1.5f, 0, 8},    {5.5f, 0, 9}};
  int i = 0;
  for (const Vec3& spot : spots) {
    Transform& flower = Group(scene, "Flower", spot);
    Shape(scene, "Stem", PrimitiveType::Cylinder, {0, 0.2f, 0}, {0.04f, 0.2f, 0.04f},
          Color(0.2f, 0.55f, 0.2f), &flower);
    Shape(scene, "Bloom", PrimitiveType::Sphere, {0, 0.45f, 0}, {0.22f, 0.22f, 0.22f}, petals[i++ % 3],
          &flower);
  }
  // Stepping stones from the house door to the front of the yard.
  for (float z = 1; z < kGrass.maxZ - 0.5f; z += 1.4f) {
    Shape(scene, "Stone", PrimitiveType::Cylinder, {0, 0.01f, z}, {0.8f, 0.01f, 0.6f},
          Color(0.8f, 0.78f, 0.72f));
  }
}

// The yard, its obstacles on the walkable grass, and the tap marker.
void Furnish(platform::Scene& scene) {
  BuildHouseFront(scene);
  BuildFence(scene);
  BuildFlowers(scene);
  std::vector<platform::NavObstacle> obstacles{
      BuildTree(scene, {-4, 0, 4}, 4.5f), BuildTree(scene, {5, 0, 7}, 5), BuildBush(scene, {2, 0, 2.5f})};
  platform::NavMeshWorld& nav = scene.engine().System<platform::NavMeshWorld>();
  nav.SetAreas({platform::NavArea{kWalkable.minX, kWalkable.maxX, kWalkable.minZ, kWalkable.maxZ, 0}});
  nav.SetObstacles(std::move(obstacles));
  room_kit::ClickCircle(scene, {.rate = 80, .speed = 1.0f, .size = 0.18f, .color = Color(1.0f, 1.0f, 0.6f)});
}

// The pet's walk; the yard's play dispatcher starts and ends the walks.
void GiveWalk(PetController& pet) {
  platform::NavMeshAgent* agent = pet.GetComponent<platform::NavMeshAgent>();
  agent->acceleration = 20;
  agent->angularSpeed = 540;
  auto* walk = pet.gameObject().AddComponent<YardWalk>();
  walk->PlayerControl = &pet;
  walk->PlayerAni = pet.GetComponent<platform::Animator>();
  walk->PlayerAgent = agent;
  pet.playerMove = walk;
}

}  // namespace

void BuildOutDoorScene(platform::Scene& scene) {
  BuildRoom(scene, {.name = SceneNames::kOutDoor,
                    .cameraPlace = {{0, 4.2f, -9}, {19, 0, 0}},
                    .cameraOpening = {{0, 7.5f, -15}, {28, 0, 0}},
                    .background = Color(0.55f, 0.8f, 1.0f),
                    .floor = kMeadow,
                    .floorColor = Color(0.45f, 0.75f, 0.35f),
                    .furnish = Furnish,
                    .petRoom = PetController::SceneType::OutDoor,
                    .petSpot = {0, 0, -1},
                    .dressPet = GiveWalk,
                    .dragBox = {-4, 4, -2.5f, 6},
                    .props = BuildYardProps});
}

}  // namespace scenes
