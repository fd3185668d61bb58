// Cost of the UI's pointer tests: both families' hit tests against 200 widgets, nested a few levels deep,
// as the game's two "pointer over UI" checks make them every touch; and the UI's share of a steady frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace platform;

// 100 toolkit and 100 engine UI widgets: rows of buttons with labels under panels and groups, three or four
// widget levels deep, with plain objects between some of them.
void BuildWidgets(Engine& engine) {
  GameObject& root = engine.CreateGameObject("UI Root");
  root.AddComponent<UIRoot>();
  engine.CreateGameObject("Camera", &root.transform()).AddComponent<UICamera>();
  GameObject& canvas = engine.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();

  for (int row = 0; row < 10; ++row) {
    const float y = 40.0f + 64.0f * static_cast<float>(row);
    GameObject& panel = engine.CreateGameObject("Panel" + std::to_string(row), &root.transform());
    auto* p = panel.AddComponent<UIPanel>();
    p->rect.SetAnchored({0, 0}, {600, 60}, {320, y});
    p->clipping = row % 2 == 0;
    GameObject& group = engine.CreateGameObject("Group" + std::to_string(row), &canvas.transform());
    group.AddComponent<CanvasGroup>();
    auto* line = group.AddComponent<UiElement>();
    line->rect.SetAnchored({0, 0}, {600, 60}, {960, y});
    for (int col = 0; col < 5; ++col) {
      const Vec2 at(-240.0f + 120.0f * static_cast<float>(col), 0);
      // Toolkit: a button sprite with a label, under a plain holder on odd columns.
      Transform* holder = &panel.transform();
      if (col % 2 == 1) holder = &engine.CreateGameObject("Holder", holder).transform();
      GameObject& b = engine.CreateGameObject("TkButton", holder);
      auto* sprite = b.AddComponent<UISprite>();
      sprite->rect.SetAnchored({0.5f, 0.5f}, {100, 50}, at);
      b.AddComponent<UIButton>();
      auto* label = engine.CreateGameObject("TkLabel", &b.transform()).AddComponent<UILabel>();
      label->rect.SetAnchored({0.5f, 0.5f}, {90, 30});
      // Engine UI: an image button with a text.
      GameObject& e = engine.CreateGameObject("Button", &group.transform());
      auto* image = e.AddComponent<UiImage>();
      image->rect.SetAnchored({0.5f, 0.5f}, {100, 50}, at);
      e.AddComponent<Button>();
      auto* text = engine.CreateGameObject("Text", &e.transform()).AddComponent<Text>();
      text->rect.SetAnchored({0.5f, 0.5f}, {90, 30});
    }
  }
}

void BM_UiHitTest200(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  BuildWidgets(engine);
  engine.RunFrame(1.0 / 30.0);
  UiSystem& ui = engine.System<UiSystem>();
  UICamera* camera = UICamera::current(engine);
  EventSystem* events = EventSystem::current(engine);
  const Vec2 points[] = {{400, 300}, {1000, 430}, {640, 700}, {1100, 100}};
  std::size_t i = 0, hits = 0;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    const Vec2 p = points[i++ % 4];
    hits += camera->Raycast(p) != nullptr;
    hits += events->IsPointerOverGameObject(p);
  }
  // Read before the counters are set: adding one to the report allocates.
  const std::uint64_t allocations = bench::AllocationCount() - before;
  benchmark::DoNotOptimize(hits);
  state.counters["widgets"] = static_cast<double>(ui.widgetCount());
  state.counters["allocs_per_test"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiHitTest200);

// A frame of the same UI with the pointer held and moving: both dispatchers hit-test and deliver drags.
void BM_UiFrameDragging200(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  BuildWidgets(engine);
  engine.RunFrame(1.0 / 30.0);
  Input::Of(engine).Push(InputEvent{InputEvent::Type::PointerDown, {400, 300}, 0, {}});
  engine.RunFrame(1.0 / 30.0);
  float x = 400;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    state.PauseTiming();
    x = x > 900 ? 400 : x + 1;
    Input::Of(engine).Push(InputEvent{InputEvent::Type::PointerMove, {x, 300}, 0, {}});
    state.ResumeTiming();
    engine.RunFrame(1.0 / 30.0);
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiFrameDragging200);

}  // namespace
