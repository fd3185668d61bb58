// The living room's content: the pet's animator vocabulary, clips and wiring, and a scripted multi-tap run.
#include "house/game_scene.h"

#include <gtest/gtest.h>

#include <sstream>

#include "house/house_config.h"
#include "pet/look/pet_animator.h"
#include "pet/pet_controller.h"
#include "pet/repeat_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/testing/harness.h"
#include "platform/testing/scenario_runner.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_camera.h"

namespace {

using platform::testing::Harness;

// Checks the living room in three stages: the animator controller by itself, the references in the
// loaded scene, and the scene in motion. States and parameters are found by plain strings, so each
// name is looked up and must give an index of zero or more. The tests that inspect the scene load
// it into a harness of their own, while the last one leaves the whole run to a scenario script.
TEST(GameScene, ThePetAnimatorHasEveryNameTheControllerUses) {
  const auto controller = scenes::PetAnimatorController();
  for (const char* parameter : {"EnterGame", "EnterTouch", "EnterAction", "EnterMultType", "TouchType",
                                "ActionType", "MultTouchType", "Speak", "Listen"}) {
    EXPECT_GE(controller->FindParameter(parameter), 0) << parameter;
  }
  for (const char* state :
       {"touchHead", "touchBelly", "touchFeet1", "touchFeet2", "turnLeft", "turnRight", "turnFaceLeft",
        "turnFaceRight", "multTouchHead", "multTouchBelly", "idle", "listen", "talk", "enterGame"}) {
    EXPECT_GE(controller->FindState(state), 0) << state;
  }
  for (int n : scenes::PetActionNumbers()) {
    const int index = controller->FindState("action" + std::to_string(n));
    // Stops the test here, because a missing state's negative index would become a huge one in the
    // cast below.
    ASSERT_GE(index, 0) << n;
    EXPECT_EQ(controller->desc().states[static_cast<std::size_t>(index)].tag, "BigAction") << n;
  }
  // Expects a state that exists; the names passed to it are among those looked up above.
  auto tagOf = [&](const char* state) {
    return controller->desc().states[static_cast<std::size_t>(controller->FindState(state))].tag;
  };
  EXPECT_EQ(tagOf("idle"), "Idle");
  EXPECT_EQ(tagOf("listen"), "Idle") << "listening must not stop the voice machine";
  EXPECT_EQ(tagOf("talk"), "Talk");
  EXPECT_EQ(tagOf("enterGame"), "EnterGame");
}

TEST(GameScene, TheLivingRoomIsWiredForThePet) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  auto* pet = h.FindObjectOfType<PetController>();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->CurrentScene, PetController::SceneType::LivingRoom);
  EXPECT_EQ(pet->gameObject().name, "Pet");
  // Must hold before the slots are indexed below, so a short list ends the test.
  ASSERT_GE(pet->BigActions.size(), static_cast<std::size_t>(scenes::kPetLastAction));
  for (const auto& clip : pet->TouchActions) EXPECT_NE(clip, nullptr);
  // Action numbers start at 1 and slots at 0, so action 1 is in slot 0. Only the listed numbers
  // need a clip; other slots may be empty.
  for (int n : scenes::PetActionNumbers())
    EXPECT_NE(pet->BigActions[static_cast<std::size_t>(n - 1)], nullptr) << n;
  EXPECT_GE(pet->BlendShapes->blendShapeCount(), 5);
  EXPECT_TRUE(pet->playerAni && pet->repeatSet && pet->PlayerAgent && pet->PlayerPos && pet->ClickParticle);
  EXPECT_FALSE(pet->objItem.empty());

  // The repeated voice has a source of its own, higher than the pet's sounds.
  platform::AudioSource* voice = pet->repeatSet->AudioSouceSet.get();
  // Checked first because the pitch is read through this pointer.
  ASSERT_NE(voice, nullptr);
  EXPECT_NE(voice, pet->AudioSet.get());
  EXPECT_GT(voice->pitch, 1.0f);

  EXPECT_NE(platform::Camera::main(h.engine()), nullptr);
  EXPECT_NE(platform::UICamera::current(h.engine()), nullptr);
  EXPECT_NE(platform::EventSystem::current(h.engine()), nullptr);
  // The pet has to start on the navigation mesh for its agent to find a way from there.
  EXPECT_TRUE(h.engine().System<platform::NavMeshWorld>().IsOnMesh(pet->transform().position()));
}

TEST(GameScene, TheCameraSwingsInAndEndsWhereItWasPlaced) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(scenes::kGameSceneName));
  platform::Transform& camera = platform::Camera::main(h.engine())->transform();
  // A copy, whereas the transform above is a reference that follows the camera as it moves.
  const platform::Vec3 early = camera.position();
  // Half a second more than the prologue, so the camera has come to rest.
  h.StepSeconds(scenes::kCameraPrologueSeconds + 0.5);
  // Both checks are needed: a camera that never moved would pass the second alone, and one that
  // stopped in the wrong place could pass the first.
  EXPECT_GT(glm::distance(early, camera.position()), 1.0f);
  EXPECT_LT(glm::distance(camera.position(), platform::Vec3(0, 1.0f, -3.5f)), 1e-3f);
}

TEST(GameScene, TheMultiTapScenarioPasses) {
  platform::testing::ScenarioRunner runner;
  std::ostringstream err;
  // A result of 0 is a pass; otherwise the runner's own messages are shown with the failure.
  EXPECT_EQ(runner.RunFile(std::string(POMPOM_SOURCE_DIR) + "/assets/scenarios/game_scene_multitap.txt", err),
            0)
      << err.str();
}

}  // namespace
