// The frame's phases in their order, as one trace: starts, fixed steps, updates, invokes, coroutines, the
// systems' phases, late updates, visibility, deferred destroys, the scene switch and the end of the frame.
#include "platform/core/frame_loop.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace platform {
namespace {

using testing::Harness;

// Checks the order of work inside one frame through a single shared trace. A system, a behaviour
// and a scene builder each append a line when the engine calls them, and the test queues an
// invoke, a coroutine, a destroy and a scene load before stepping once. The trace is global so
// that all three can reach it, and it is cleared just before the step, so only that frame is
// compared.
std::vector<std::string> g_trace;

class PhaseSystem : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder{1000};
  explicit PhaseSystem(Engine&) {}
  void OnFixedStep(float) override { g_trace.push_back("system fixed step"); }
  void OnTweens(float) override { g_trace.push_back("system tweens"); }
  void OnAnimate(float) override { g_trace.push_back("system animate"); }
  void OnVisibility() override { g_trace.push_back("system visibility"); }
  void OnSceneUnloading() override { g_trace.push_back("system scene unloading"); }
  void OnEndOfFrame() override { g_trace.push_back("system end of frame"); }
};

class Phases : public Behaviour {
 public:
  void Start() override { g_trace.push_back("Start"); }
  void FixedUpdate() override { g_trace.push_back("FixedUpdate"); }
  void Update() override { g_trace.push_back("Update"); }
  void LateUpdate() override { g_trace.push_back("LateUpdate"); }
  void OnDestroy() override { g_trace.push_back("OnDestroy"); }
  void Ping() { g_trace.push_back("invoke"); }
  Coroutine Step() {
    co_await NextFrame{};
    g_trace.push_back("coroutine");
  }
  const OperationTable* Operations() const override {
    // Lists Ping by name so that Invoke("Ping", 0) can find it; static, so the returned pointer
    // stays valid.
    static const OperationTable table{PLATFORM_OP(Phases, Ping)};
    return &table;
  }
};

TEST(FrameLoop, OneFrameRunsItsPhasesInOrder) {
  Harness h;
  SceneRegistry::Global().Register("test.Phases.Next", [](Scene&) { g_trace.push_back("next scene built"); });
  h.engine().System<PhaseSystem>();
  auto* p = h.engine().CreateGameObject("P").AddComponent<Phases>();
  p->Invoke("Ping", 0);
  p->StartCoroutine(p->Step());
  // This and the scene load are deferred: the object still gets its full frame. OnDestroy comes
  // before the system hears of the scene unloading, so it stems from this call and not from the
  // switch.
  h.engine().Destroy(p->gameObject());
  h.engine().LoadScene("test.Phases.Next");
  g_trace.clear();
  h.Step(1);  // 1/30 s: one fixed step of 0.02 s
  EXPECT_EQ(g_trace, (std::vector<std::string>{
                         "Start", "FixedUpdate", "system fixed step", "Update", "invoke", "coroutine",
                         "system tweens", "system animate", "LateUpdate", "system visibility", "OnDestroy",
                         "system scene unloading", "next scene built", "system end of frame"}));
}

}  // namespace
}  // namespace platform
