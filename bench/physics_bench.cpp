// Physics costs: layered ray tests against a scattered scene, and one fixed step of a pile of bodies in a
// box. Both count heap allocations, the engine's and Bullet's, which must stay at zero once the scene is
// steady.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vec3;

// Position and layer are set before `configure` runs, so components are added to an object already
// in place. The construction scope stays open until the return and so covers everything
// `configure` adds. The engine made the object; callers may keep its address but do not own it.
GameObject& Spawn(Engine& engine, Vec3 position, int layer,
                  const std::function<void(GameObject&)>& configure) {
  Engine::ConstructionScope scope(engine);
  GameObject& go = engine.CreateGameObject("o");
  go.layer = layer;
  go.transform().SetPosition(position);
  configure(go);
  return go;
}

void BM_RaycastLayered(benchmark::State& state) {
  platform::Log::SetEcho(false);
  // Called before the engine is built, so whatever memory Bullet takes for this world is requested
  // with counting already set up.
  bench::CountBulletAllocations();
  Engine engine;
  // The fixed seed repeats the same scene and rays on every run with the same standard library,
  // which keeps timings comparable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> place(-50, 50), extent(0.5f, 3);
  for (int i = 0; i < 200; ++i) {
    // Layers 8 to 12 get 40 colliders each. The shape goes by i % 3, and 3 and 5 share no factor,
    // so each layer holds all three shapes: on layer 8, i = 0 is a box, 5 a capsule and 10 a
    // sphere.
    const int layer = 8 + i % 5;
    Spawn(engine, {place(rng), place(rng), place(rng)}, layer, [&](GameObject& go) {
      switch (i % 3) {
        case 0:
          go.AddComponent<platform::BoxCollider>()->size = {extent(rng), extent(rng), extent(rng)};
          break;
        case 1:
          go.AddComponent<platform::SphereCollider>()->radius = extent(rng);
          break;
        default:
          go.AddComponent<platform::CapsuleCollider>()->radius = extent(rng) * 0.5f;
          break;
      }
    });
  }
  // Rays from a camera-like spot into the scene, each against one layer.
  std::vector<platform::Ray> rays;
  std::vector<int> masks;
  for (int i = 0; i < 1000; ++i) {
    const Vec3 from(place(rng), place(rng), -150);
    // The target lies in the 100-unit cube of collider centres, at most about 245 units from the
    // start, so the 800 limit below never cuts a ray short of its target.
    rays.emplace_back(from, Vec3(place(rng), place(rng), place(rng)) - from);
    // A mask is one bit per layer: i = 7 gives layer 10, so 1 << 10 = 1024.
    masks.push_back(1 << (8 + i % 5));
  }
  platform::PhysicsWorld& world = engine.System<platform::PhysicsWorld>();
  platform::RaycastHit hit;
  int hits = 0;
  // An untimed pass over the same rays, so that allocations made only by first queries fall before
  // the `before` snapshot. Its hits stay in `hits`.
  for (std::size_t i = 0; i < rays.size(); ++i) hits += world.Raycast(rays[i], 800, masks[i], hit) ? 1 : 0;
  const std::uint64_t before = bench::AllocationCountWithBullet();
  for (auto _ : state) {
    for (std::size_t i = 0; i < rays.size(); ++i) hits += world.Raycast(rays[i], 800, masks[i], hit) ? 1 : 0;
  }
  const std::uint64_t allocations = bench::AllocationCountWithBullet() - before;
  benchmark::DoNotOptimize(hits);
  const double total = static_cast<double>(state.iterations()) * static_cast<double>(rays.size());
  state.SetItemsProcessed(static_cast<std::int64_t>(total));
  // The rate flag divides the ray count by the elapsed seconds and the invert flag flips the
  // result into seconds per ray: 2,000,000 rays in 0.5 s give 2.5e-7, which the console prints as
  // 250n.
  state.counters["ns_per_ray"] =
      benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The untimed pass added its hits too, so its rays join the divisor: 3 iterations of 1000 rays
  // divide by 4000.
  state.counters["hit_rate"] = static_cast<double>(hits) / (total + static_cast<double>(rays.size()));
  state.counters["allocs_per_ray"] = static_cast<double>(allocations) / total;
}
BENCHMARK(BM_RaycastLayered);

// Args: the bin's width (6: a deep pile about eight bodies high, 12: two layers), and whether resting bodies
// may fall asleep (0: kept awake with a sleep threshold of 0, the worst case).
void BM_PhysicsStep200Bodies(benchmark::State& state) {
  platform::Log::SetEcho(false);
  bench::CountBulletAllocations();
  Engine engine;
  const auto width = static_cast<float>(state.range(0));
  const bool maySleep = state.range(1) != 0;
  auto box = [&](Vec3 position, Vec3 size) {
    Spawn(engine, position, 0,
          [&](GameObject& go) { go.AddComponent<platform::BoxCollider>()->size = size; });
  };
  // Walls are 1 thick, so the extra 0.5 puts their inner faces at width / 2: for width 6 the
  // centre is at 3.5 and the face at 3. The floor's top is at y = 0.
  const float wall = width * 0.5f + 0.5f;
  box({0, -0.5f, 0}, {width + 2, 1, width + 2});
  box({-wall, 5, 0}, {1, 10, width + 2});
  box({wall, 5, 0}, {1, 10, width + 2});
  box({0, 5, -wall}, {width + 2, 10, 1});
  box({0, 5, wall}, {width + 2, 10, 1});
  std::vector<platform::Rigidbody*> bodies;
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
  // Width 12 gives 11 columns, the outer ones centred 5 * 1.1 = 5.5 out; with 0.05 jitter and a
  // 0.45 radius they reach 6.0, just the wall's face. Wider spacing would start bodies inside the
  // walls.
  const int columns = static_cast<int>(width) - 1;
  for (int i = 0; i < 200; ++i) {
    // Fills a grid row by row, then upwards. With 5 columns, i = 37 gives layer 1, x = 2, z = 2,
    // the centre of the second layer; 200 bodies make 8 layers, or 2 with 11 columns.
    const int layer = i / (columns * columns);
    const int x = i % columns;
    const int z = (i / columns) % columns;
    const Vec3 cell(static_cast<float>(x) - static_cast<float>(columns - 1) * 0.5f, static_cast<float>(layer),
                    static_cast<float>(z) - static_cast<float>(columns - 1) * 0.5f);
    // Centres start at least 1.0 apart even with opposite jitter, and no body is wider than 0.9,
    // so none overlap at the start.
    Spawn(engine, cell * 1.1f + Vec3(jitter(rng), 0.6f, jitter(rng)), 0, [&](GameObject& go) {
      if (i % 2 == 0) {
        go.AddComponent<platform::BoxCollider>()->size = Vec3(0.8f);
      } else {
        go.AddComponent<platform::SphereCollider>()->radius = 0.45f;
      }
      bodies.push_back(go.AddComponent<platform::Rigidbody>());
      if (!maySleep) bodies.back()->sleepThreshold = 0;
    });
  }
  // Each frame is given exactly one fixed step of time, which is what lets the per-iteration
  // figures be read as per step.
  const double step = engine.time.fixedDeltaTime;
  // Let the pile fall and settle.
  for (int i = 0; i < 500; ++i) engine.RunFrame(step);
  platform::PhysicsWorld& world = engine.System<platform::PhysicsWorld>();
  const std::uint64_t before = bench::AllocationCountWithBullet();
  for (auto _ : state) engine.RunFrame(step);
  const std::uint64_t allocations = bench::AllocationCountWithBullet() - before;
  int asleep = 0;
  for (auto* b : bodies) asleep += b->IsSleeping() ? 1 : 0;
  state.counters["asleep"] = asleep;
  state.counters["contact_pairs"] = static_cast<double>(world.contactPairCount());
  state.counters["allocs_per_step"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep200Bodies)->Args({6, 0})->Args({12, 0})->Args({12, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

// Pooled objects going out and back in: a row of platforms (static boxes, kinematic bodies, trigger pieces on
// top) with balls resting on them, each deactivated, moved and reactivated every frame in turn.
void BM_PhysicsReactivate(benchmark::State& state) {
  platform::Log::SetEcho(false);
  bench::CountBulletAllocations();
  Engine engine;
  Spawn(engine, {0, -0.5f, 0}, 0, [](GameObject& go) {
    go.AddComponent<platform::BoxCollider>()->size = {80, 1, 8};
  });
  std::vector<GameObject*> pooled;
  for (int i = 0; i < 24; ++i) {
    // Platforms stand every 3 units from x = -36 to 33, leaving gaps of 1, with their undersides
    // on the ground's top at y = 0.
    const Vec3 at(static_cast<float>(i * 3 - 36), 0.5f, 0);
    pooled.push_back(&Spawn(engine, at, 0, [&](GameObject& go) {
      go.AddComponent<platform::BoxCollider>()->size = {2, 1, 2};
      if (i % 2 == 1) go.AddComponent<platform::Rigidbody>()->isKinematic = true;
      if (i % 3 == 0) {
        Engine::ConstructionScope scope(engine);
        GameObject& piece = engine.CreateGameObject("piece");
        // The piece ends up exactly where the ball above this platform starts, so it has to be a
        // trigger; a solid one would push the ball away.
        piece.AddComponent<platform::SphereCollider>()->isTrigger = true;
        piece.transform().SetParent(&go.transform());
        // Set after parenting, so the offset counts from the platform's centre.
        piece.transform().SetLocalPosition({0, 1.5f, 0});
      }
    }));
    Spawn(engine, at + Vec3(0, 1.5f, 0), 0, [](GameObject& go) {
      go.AddComponent<platform::SphereCollider>()->radius = 0.4f;
      go.AddComponent<platform::Rigidbody>();
    });
  }
  const double step = engine.time.fixedDeltaTime;
  std::size_t next = 0;
  float lift = 0;
  // One cycle is two frames, one with the platform out and one with it back, so the time and
  // allocations reported cover both.
  auto cycle = [&] {
    GameObject& go = *pooled[next];
    next = (next + 1) % pooled.size();
    go.SetActive(false);
    engine.RunFrame(step);
    lift = lift > 0 ? 0.0f : 0.01f;
    go.transform().SetPosition(go.transform().position() + Vec3(0, lift, 0));
    go.SetActive(true);
    engine.RunFrame(step);
  };
  // 200 cycles over 24 platforms take each one out and back at least 8 times before counting
  // starts.
  for (int i = 0; i < 200; ++i) cycle();
  const std::uint64_t before = bench::AllocationCountWithBullet();
  for (auto _ : state) cycle();
  state.counters["allocs_per_cycle"] = static_cast<double>(bench::AllocationCountWithBullet() - before) /
                                       static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsReactivate)->Unit(benchmark::kMicrosecond);
