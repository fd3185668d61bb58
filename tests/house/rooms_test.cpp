// The rooms of the house and the yard as scenes: each is wired for its pet (room type, panel, drag box in
// view and on the floor, zoom, the yard's walk and marker, its roof under the status strip), its doors lead
// to every other room through the ad facade, the back key leads home, only the kitchen skips the entrance
// sound, and every ball and frisbee button plays.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pet/pet_controller.h"
#include "pet/pet_drag.h"
#include "pet/pinch_zoom.h"
#include "pet/room_button_panel.h"
#include "pet/yard_walk.h"
#include "platform/audio/audio_source.h"
#include "platform/core/layers.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/testing/harness.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_widget.h"

namespace {

using platform::Vec3;
using platform::testing::Harness;
using Room = PetController::SceneType;

struct RoomCase {
  const char* scene;
  Room type;
  // Its own door's label, and the labels of its doors.
  const char* own;
  std::vector<std::string> doors;
};

const RoomCase kRooms[] = {
    {"GameScene", Room::LivingRoom, "Living room", {"Kitchen", "Bedroom", "Yard"}},
    {"KitchenRoom", Room::KitchenRoom, "Kitchen", {"Living room", "Bedroom", "Yard"}},
    {"BedRoom", Room::BedRoom, "Bedroom", {"Living room", "Kitchen", "Yard"}},
    {"ZidodorOutDoor", Room::OutDoor, "Yard", {"Living room", "Kitchen", "Bedroom"}},
};

const char* SceneOfDoor(const std::string& label) {
  if (label == "Living room") return "GameScene";
  if (label == "Kitchen") return "KitchenRoom";
  if (label == "Bedroom") return "BedRoom";
  return "ZidodorOutDoor";
}

TEST(Rooms, EachRoomIsWiredForItsPetWithThePanelTheDragAndTheZoom) {
  for (const RoomCase& room : kRooms) {
    SCOPED_TRACE(room.scene);
    Harness h;
    ASSERT_TRUE(h.LoadScene(room.scene));
    auto* pet = h.FindObjectOfType<PetController>();
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->CurrentScene, room.type);
    EXPECT_EQ(pet->gameObject().name, "Pet");
    EXPECT_TRUE(pet->PlayerPos && pet->playerAni && pet->AudioSet);
    const auto& controller = *pet->playerAni->controller();
    for (const char* name : {"Drag", "Run"}) EXPECT_GE(controller.FindParameter(name), 0) << name;
    for (const char* name : {"drag", "run"}) EXPECT_GE(controller.FindState(name), 0) << name;

    auto* panel = h.FindObjectOfType<RoomButtonPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->Button && panel->ButtonPoint && panel->TouchGuide && panel->Progress &&
                panel->UICamera);
    EXPECT_FALSE(panel->TouchGuide->activeSelf());
    EXPECT_FALSE(panel->Progress->gameObject().activeSelf());
    if (room.type == Room::LivingRoom) {
      // The menu's panel holds the living room's action buttons: a play hides it and gives it back.
      ASSERT_EQ(panel->ActionButtons.size(), 1u);
      platform::GameObject* menu = panel->ActionButtons[0].get();
      ASSERT_TRUE(menu);
      EXPECT_EQ(menu->name, "MainPanel");
      panel->HideButton("Item1");
      EXPECT_FALSE(menu->activeSelf());
      panel->ShowButton("Item1");
      EXPECT_TRUE(menu->activeSelf());
    } else {
      ASSERT_GE(panel->ActionButtons.size(), 7u);
      EXPECT_FALSE(panel->ActionButtons[2]) << "an empty entry";
      for (int i : {4, 6}) EXPECT_TRUE(panel->ActionButtons[static_cast<std::size_t>(i)]);
    }

    PetDrag* drag = panel->DragPlayerSet.get();
    ASSERT_TRUE(drag);
    EXPECT_FALSE(drag->enabled());
    EXPECT_TRUE(h.FindIncludingInactive("SelectParticle"));
    // Every corner of the drag box, on the floor and lifted, is over the floor and on screen.
    platform::Camera* camera = platform::Camera::main(h.engine());
    ASSERT_TRUE(camera && camera->GetComponent<PinchZoom>());
    for (float x : {drag->MinX, drag->MaxX}) {
      for (float z : {drag->MinZ, drag->MaxZ}) {
        platform::RaycastHit hit;
        EXPECT_TRUE(platform::Physics::Raycast(h.engine(), platform::Ray{{x, 3, z}, {0, -1, 0}}, 10,
                                               platform::Layers::GetMask({"MoveLand"}), hit))
            << x << "," << z;
        for (float y : {0.0f, PetDrag::kLiftHeight + 1.7f}) {
          const Vec3 s = camera->WorldToScreenPoint({x, y, z});
          EXPECT_TRUE(s.x > 0 && s.x < 1280 && s.y > 0 && s.y < 720 && s.z > 0) << x << "," << y << "," << z;
        }
      }
    }

    // The doors: one for every other room, in the left strip's middle third.
    for (const std::string& label : room.doors) {
      platform::GameObject* door = h.Find("Door " + label);
      ASSERT_TRUE(door) << label;
      const auto rect =
          h.engine().System<platform::UiSystem>().ScreenRectOf(*door->GetComponent<platform::UISprite>());
      ASSERT_TRUE(rect);
      EXPECT_LT(rect->max.x, 140);
      EXPECT_GE(rect->min.y, 240);
      EXPECT_LE(rect->max.y, 480);
      EXPECT_EQ(h.TextOf("Door " + label + " Label"), label);
    }
    EXPECT_FALSE(h.Find(std::string("Door ") + room.own)) << "no door to the room itself";
  }
}

TEST(Rooms, ZoomedAllTheWayInThePetIsStillWholeOnScreen) {
  for (const char* scene : {"GameScene", "KitchenRoom", "BedRoom", "ZidodorOutDoor"}) {
    SCOPED_TRACE(scene);
    Harness h;
    ASSERT_TRUE(h.LoadScene(scene));
    h.StepSeconds(7);
    // Fingers spreading by 100 px a frame, for long enough to pass any limit.
    for (int frame = 0; frame < 30; ++frame) {
      const platform::Touch pair[] = {{0, {540, 360}, {-50, 0}, platform::TouchPhase::Moved, 1},
                                      {1, {740, 360}, {50, 0}, platform::TouchPhase::Moved, 1}};
      h.SetTouches(pair);
    }
    h.SetTouches({});
    const platform::Camera* camera = platform::Camera::main(h.engine());
    const Vec3 feet = h.FindObjectOfType<PetController>()->transform().position();
    for (const Vec3 at : {feet, feet + Vec3(0, 1.95f, 0)}) {
      const Vec3 s = camera->WorldToScreenPoint(at);
      EXPECT_TRUE(s.x > 0 && s.x < 1280 && s.y > 0 && s.y < 720 && s.z > 0) << s.x << "," << s.y;
    }
  }
}

TEST(Rooms, TheYardsRoofStaysBelowThePurseAndTheStrength) {
  Harness h;
  ASSERT_TRUE(h.LoadScene("ZidodorOutDoor"));
  h.StepSeconds(7);
  const platform::GameObject* roof = h.Find("Roof");
  ASSERT_TRUE(roof);
  // The strip's plates hang 8 px under the top edge and are 48 high; a little air under them.
  const float stripBottom = 720 - 8 - 48 - 6;
  const platform::Camera* camera = platform::Camera::main(h.engine());
  for (float x : {-0.5f, 0.5f}) {
    for (float y : {-0.5f, 0.5f}) {
      for (float z : {-0.5f, 0.5f}) {
        const Vec3 s = camera->WorldToScreenPoint(roof->transform().TransformPoint({x, y, z}));
        EXPECT_LT(s.y, stripBottom) << x << "," << y << "," << z;
      }
    }
  }
}

TEST(Rooms, TheYardWalksOnItsGrassRoundItsObstaclesAndMarksTheTap) {
  Harness h;
  ASSERT_TRUE(h.LoadScene("ZidodorOutDoor"));
  auto* pet = h.FindObjectOfType<PetController>();
  ASSERT_TRUE(pet && pet->ClickParticle);
  EXPECT_EQ(pet->ClickParticle->gameObject().name, "ClickCircle");
  auto* walk = pet->GetComponent<YardWalk>();
  ASSERT_TRUE(walk && walk->PlayerAgent && walk->PlayerAni && walk->MoveControl);
  const platform::NavMeshWorld& nav = h.engine().System<platform::NavMeshWorld>();
  ASSERT_EQ(nav.areas().size(), 1u);
  EXPECT_GE(nav.obstacles().size(), 3u);
  // The walkable area lies on the grass, and the pet starts on it.
  const platform::NavArea& area = nav.areas()[0];
  for (float x : {area.minX, area.maxX}) {
    for (float z : {area.minZ, area.maxZ}) {
      platform::RaycastHit hit;
      EXPECT_TRUE(platform::Physics::Raycast(h.engine(), platform::Ray{{x, 3, z}, {0, -1, 0}}, 10,
                                             platform::Layers::GetMask({"MoveLand"}), hit));
    }
  }
  EXPECT_TRUE(nav.IsOnMesh(pet->transform().position()));
  for (const platform::NavObstacle& o : nav.obstacles()) {
    EXPECT_TRUE(o.minX > area.minX && o.maxX < area.maxX && o.minZ > area.minZ && o.maxZ < area.maxZ);
  }
}

TEST(Rooms, EveryDoorLeadsToItsRoomThroughTheAdFacade) {
  for (const RoomCase& room : kRooms) {
    for (const std::string& label : room.doors) {
      SCOPED_TRACE(std::string(room.scene) + " -> " + label);
      Harness h;
      ASSERT_TRUE(h.LoadScene(room.scene));
      h.StepSeconds(1);
      h.ads().interstitial.SetInterstitialReady(true);
      ASSERT_TRUE(h.TapWidget("Door " + label));
      h.Step();
      EXPECT_EQ(h.ActiveSceneName(), room.scene) << "the ad shows first";
      h.ads().Finish(platform::ShowResult::Finished);
      h.Step(2);
      EXPECT_EQ(h.ActiveSceneName(), SceneOfDoor(label));
    }
  }
}

TEST(Rooms, TheBackKeyLeadsHomeFromEveryOtherRoom) {
  for (const char* scene : {"KitchenRoom", "BedRoom", "ZidodorOutDoor"}) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(scene));
    h.StepSeconds(1);
    h.PressKey("escape");
    h.Step();
    // An ad first, when one is ready; home when it closes.
    if (h.ads().showing().kind != platform::AdKind::None) h.ads().Finish(platform::ShowResult::Finished);
    h.Step(2);
    EXPECT_EQ(h.ActiveSceneName(), "GameScene") << scene;
  }
}

TEST(Rooms, OnlyTheKitchenSkipsTheEntranceSound) {
  for (const RoomCase& room : kRooms) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(room.scene));
    auto* pet = h.FindObjectOfType<PetController>();
    const bool entrance = pet->AudioSet->isPlaying() && pet->AudioSet->clip == pet->TouchActions[6];
    EXPECT_EQ(entrance, room.type != Room::KitchenRoom) << room.scene;
  }
}

// Every room button that asks for the ball or the frisbee gets its play: the toy comes out, and a fetched
// frisbee comes home, after which the buttons show again.
TEST(Rooms, EveryBallAndFrisbeeButtonOfARoomPlaysAndTheFrisbeeComesHome) {
  for (const RoomCase& room : kRooms) {
    for (const auto& [code, toy] : {std::pair{"11", "ThrowBall"}, std::pair{"12", "FrisBee"}}) {
      Harness h;
      ASSERT_TRUE(h.LoadScene(room.scene));
      h.StepSeconds(6);
      auto* panel = h.FindObjectOfType<RoomButtonPanel>();
      ASSERT_TRUE(panel);
      platform::GameObject* asking = nullptr;
      for (const platform::Ref<platform::GameObject>& entry : panel->ActionButtons) {
        const auto* button = entry ? entry->GetComponent<platform::UIButton>() : nullptr;
        if (button && button->binding.operation == "ClickAniButton" && button->binding.parameter == code)
          asking = entry.get();
      }
      if (!asking) continue;
      SCOPED_TRACE(std::string(room.scene) + " " + toy);
      ASSERT_TRUE(h.TapWidget(asking->name));
      h.Step();
      platform::GameObject* shown = h.Find(toy);
      ASSERT_TRUE(shown) << "no " << toy << " comes out";
      if (std::string_view(code) == "11") continue;
      for (int frame = 0; frame < 900 && !asking->activeSelf(); ++frame) h.Step();
      EXPECT_TRUE(asking->activeSelf()) << "the frisbee never comes home";
    }
  }
}

}  // namespace
