// The demo scene: one object with a tap counter.
#include "scenes/demo_scene.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace scenes {

// The delayed call finds Greet by name, so the string must match the entry in Operations.
void DemoCounter::Start() {
  Invoke("Greet", 0.5f);
}

void DemoCounter::Update() {
  platform::Engine& e = engine();
  if (platform::Input::Of(e).GetMouseButtonDown(0)) {
    ++taps;
    platform::Log::Info("Demo tap " + std::to_string(taps));
  }
  // Loads the same scene again, so a newly built counter starts from zero taps. A tap in the same
  // frame is still logged first.
  if (platform::Input::Of(e).GetKeyDown("escape")) e.LoadScene(kDemoSceneName);
}

void DemoCounter::Greet() {
  platform::Log::Info("Demo ready");
}

// The table is built once and shared by all instances; a method meant to be called by name has to
// be listed here.
const platform::OperationTable* DemoCounter::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(DemoCounter, Greet)};
  return &table;
}

void BuildDemoScene(platform::Scene& scene) {
  platform::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.tag = "MainCamera";
  // Ten units back from the counter, which stays at the origin.
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<platform::Camera>();
  platform::GameObject& counter = scene.CreateGameObject("Counter");
  counter.AddComponent<platform::MeshRenderer>()->material().SetColor(platform::Color(0.9f, 0.4f, 0.2f));
  counter.AddComponent<DemoCounter>();
}

}  // namespace scenes
