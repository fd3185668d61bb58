// Cost of the animator step (100 animators on a small controller with a clip event) and of the tween step,
// with the heap allocations each makes per frame (both should make none).
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/tween/tween_system.h"

namespace {

using platform::AnimatorConditionMode;
using platform::AnimatorParameterType;

// Receiver for the Jump clip's event. The controller knows the operation only by the text
// "Footstep", and the table in Operations ties that text to the method, so the two names must
// change together.
class StepCounter : public platform::Behaviour {
 public:
  int steps = 0;
  void Footstep(int n) { steps += n; }
  const platform::OperationTable* Operations() const override {
    // Static, so the table is built once, on the first call, and shared by all hundred components
    // instead of being made again for each event.
    static const platform::OperationTable table{PLATFORM_OP(StepCounter, Footstep)};
    return &table;
  }
};

// Speed moves an animator between Idle and Walk around the 0.1 threshold, and the Jump trigger
// sends it through Jump and Land back to Idle. The event time is normalized: 0.5 of a 0.5 s clip
// puts the footstep 0.25 s in.
std::shared_ptr<const platform::AnimatorController> SmallController() {
  return platform::AnimatorController::Make({
      .parameters = {{"Jump", AnimatorParameterType::Trigger},
                     {"Speed", AnimatorParameterType::Float},
                     {"Grounded", AnimatorParameterType::Bool, 1}},
      .states = {{.name = "Idle", .tag = "Idle", .length = 1, .loop = true},
                 {.name = "Walk", .tag = "Move", .length = 0.8f, .loop = true},
                 {.name = "Jump",
                  .tag = "BigAction",
                  .length = 0.5f,
                  .events = {{.time = 0.5f, .operation = "Footstep", .arg = 1, .normalized = true}}},
                 {.name = "Land", .length = 0.3f}},
      .transitions =
          {{.to = "Jump", .conditions = {{"Jump"}}, .duration = 0.1f},
           {.from = "Idle", .to = "Walk", .conditions = {{"Speed", AnimatorConditionMode::Greater, 0.1f}}},
           {.from = "Walk", .to = "Idle", .conditions = {{"Speed", AnimatorConditionMode::Less, 0.1f}}},
           {.from = "Jump", .to = "Land", .conditions = {{"Grounded"}}, .exitTime = 1.0f},
           {.from = "Land", .to = "Idle", .duration = 0.1f, .exitTime = 1.0f}},
  });
}

// Calls the animation system's step directly, so the time covers the parameter writes, the tag
// query and the step, without the rest of an engine frame.
void BM_AnimatorStep100(benchmark::State& state) {
  platform::Log::SetEcho(false);
  platform::Engine engine;
  auto controller = SmallController();
  std::vector<platform::Animator*> animators;
  std::vector<StepCounter*> counters;
  for (int i = 0; i < 100; ++i) {
    auto& go = engine.CreateGameObject("pet");
    counters.push_back(go.AddComponent<StepCounter>());
    auto* a = go.AddComponent<platform::Animator>();
    a->SetController(controller);
    animators.push_back(a);
  }
  auto& system = engine.System<platform::AnimationSystem>();
  const int jump = platform::Animator::StringToHash("Jump");
  const int speed = platform::Animator::StringToHash("Speed");
  std::int64_t frame = 0;
  auto drive = [&] {
    // Every animator jumps now and then and walks in between, by name and by id.
    for (std::size_t i = 0; i < animators.size(); ++i) {
      // Adding the index staggers the jumps: each animator triggers once in 45 frames, and any one
      // frame triggers two or three of the hundred. At frame 0 these are animators 0, 45 and 90;
      // at frame 44 they are 1, 46 and 91.
      if ((frame + static_cast<std::int64_t>(i)) % 45 == 0) animators[i]->SetTrigger(jump);
      // Integer division holds the value for 20 frames, and the index puts neighbours in opposite
      // phase: in frames 0 to 19 the odd animators get 1 and the even ones 0, then they swap. Both
      // values lie clear of the 0.1 threshold.
      animators[i]->SetFloat(speed, (frame / 20 + static_cast<std::int64_t>(i)) % 2 ? 1.0f : 0.0f);
      benchmark::DoNotOptimize(animators[i]->GetCurrentAnimatorStateInfo(0).IsTag("BigAction"));
    }
    system.OnAnimate(1.0f / 30.0f);
    ++frame;
  };
  auto events = [&] {
    int total = 0;
    for (const StepCounter* c : counters) total += c->steps;
    return total;
  };
  // 120 frames cover more than two 45-frame jump rounds, so every animator has been triggered
  // before the baselines are taken and first-use allocations stay out of the count.
  for (int i = 0; i < 120; ++i) drive();
  const int eventsBefore = events();
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) drive();
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] = static_cast<double>(bench::AllocationCount() - before) / iterations;
  // Shows that the events really fire. Triggers average 100 / 45, about 2.2 a step, which is the
  // figure to compare this with.
  state.counters["events_per_step"] = (events() - eventsBefore) / iterations;
}
BENCHMARK(BM_AnimatorStep100)->Unit(benchmark::kMicrosecond);

void BM_TweenStep100(benchmark::State& state) {
  platform::Log::SetEcho(false);
  platform::Engine engine;
  auto& tweens = platform::Tweens(engine);
  const platform::Vec3 path[] = {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  int updates = 0;
  for (int i = 0; i < 100; ++i) {
    auto& t = engine.CreateGameObject("cube").transform();
    // Gives 25 tweens of each kind, all looping without end so that the load stays the same
    // however many iterations run.
    switch (i % 4) {
      case 0:
        tweens.Move(t, platform::Vec3(1, 2, 3), 1.0f).SetLoops(-1, platform::LoopType::Yoyo);
        break;
      case 1:
        tweens.Rotate(t, platform::Vec3(0, 350, 0), 2.0f).SetLoops(-1);
        break;
      case 2:
        tweens.Path(t, path, 3.0f).SetLoops(-1).SetOrientToPath();
        break;
      default:
        tweens.Float(t, 0, 1, 0.5f, [&updates](float) { ++updates; }).SetLoops(-1);
        break;
    }
  }
  // One second of tween time: the 0.5 s floats have wrapped and the 1 s moves have reached their
  // turn, while the 2 s rotations and 3 s paths first wrap in later steps.
  for (int i = 0; i < 30; ++i) tweens.OnTweens(1.0f / 30.0f);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) tweens.OnTweens(1.0f / 30.0f);
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_TweenStep100)->Unit(benchmark::kMicrosecond);

}  // namespace
