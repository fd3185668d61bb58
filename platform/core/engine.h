// Engine: the composition of the engine's pieces and the entry points game code calls. The pieces:
//   Lifecycle     (lifecycle.h)      Awake/OnEnable/Start, the per-frame hook lists, deferred destruction;
//   Scheduler     (scheduler.h)      invokes and coroutines;
//   SceneManager  (scene_manager.h)  the scenes, the scene table, loads, DontDestroyOnLoad;
//   SystemList    (system_list.h)    the engine systems (physics, tweens, ...) in their fixed order;
//   FrameLoop     (frame_loop.h)     one frame over all of them (the frame's order is written there).
//
// Changes made from callbacks. Every user callback (behaviour hooks, coroutines and their wait conditions,
// invokes, contacts and triggers, UI handlers, tween and animation events, service results, scene builders
// and prefab factories) may, at any point of the frame: create objects and components, destroy anything
// (itself included), activate or deactivate, re-parent, enable or disable, subscribe or replace callbacks
// (its own included), start or stop coroutines and invokes, and load a scene. The engine keeps that safe,
// never the caller:
//   - Walks are by index up to the size the list had when the walk began, with every element looked up
//     again after user code; nothing holds an iterator or element reference across a call. What a callback
//     adds waits for the next pass (a new Update next frame, a new invoke or tween from the next pass, a
//     system first used mid-phase from the next phase), except Starts, which run before the frame ends.
//   - Destruction is deferred: Destroy marks the object, and the teardown (OnDisable, then OnDestroy,
//   children
//     included) runs at the end of the frame, so every object a callback can reach lives until its walk is
//     over. A teardown keeps the subtree it found: re-parenting into or out of it is refused with an error.
//   - Activation and deactivation walk a snapshot of the children, so a child that re-parents itself in
//     OnEnable or OnDisable neither skips its siblings nor is visited twice. Objects activated inside a scene
//     build or a prefab factory wake with the rest of the group when it ends.
//   - Re-parenting moves the subtree into its new parent's scene, so a scene switch takes or keeps it whole.
//   - Callbacks stored in plain members are called from a local copy (callback_call.h) or a CallbackList;
//     a tween's callbacks are moved out while they run and go back unless replaced. Coroutine frames stopped
//     while they run (their wait condition included) are destroyed once they return.
//   - Every closure the engine keeps has an owner it dies with: a tween its target or the owner a value
//     tween takes (and its link), a wait condition its coroutine. Wait conditions own nothing, so that a
//     compiler destroying a co_await operand twice frees nothing (wait_condition.h).
//   - A message send walks the receivers its object had when it began and stops once the object is inactive.
//   - References that may outlive their target are Ref<T> (they read null once it is gone); tween handles and
//     coroutine handles are generation- or id-checked, so a stale one does nothing.
//   - A scene switch happens at the end of the frame (LoadSceneNow only between frames) and never nests: a
//     switch asked for while one runs is a request for the end of the next frame. It drops the loads and
//     tweens of the scene it leaves, those its teardown asked for included, and runs the builder from a copy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine_system.h"
#include "platform/core/frame_clock.h"
#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/prefab.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_registry.h"
#include "platform/core/scheduler.h"
#include "platform/core/system_list.h"
#include "platform/core/time.h"

namespace platform {

struct EngineOptions {
  // Where the settings store and saved files live (the application's persistent data path); empty keeps the
  // settings in memory.
  std::filesystem::path dataDir;
  std::uint32_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  // The scene table; nullptr means SceneRegistry::Global().
  const SceneRegistry* scenes = nullptr;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that game code without an object at hand talks to: the most recently made one still alive.
  static Engine* Current();

  // Advances one frame by `unscaledDelta` real seconds.
  void RunFrame(double unscaledDelta);
  bool inFrame() const { return inFrame_; }

  Time time;
  ApplicationInfo application;
  ScreenInfo screen;

  // Scenes.
  Scene& activeScene() { return scenes_.active(); }
  // The objects kept through scene switches.
  Scene& persistentScene() { return scenes_.persistent(); }
  const std::string& ActiveSceneName() const { return scenes_.active().name(); }
  const SceneRegistry& scenes() const { return scenes_.registry(); }
  // Replaces the active scene at the end of this frame; an unknown name is a logged error and returns false.
  bool LoadScene(std::string_view name) { return scenes_.Request(name); }
  bool LoadScene(int buildIndex) { return scenes_.Request(buildIndex); }
  // Replaces the active scene now; only between frames (the harness and the host use it). Asked for during
  // a switch (from a builder, Awake or OnDestroy), it becomes a request like LoadScene.
  bool LoadSceneNow(std::string_view name);
  // Starts a background load; nullptr (and a logged error) for an unknown name.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) { return scenes_.LoadAsync(name); }
  // How far a background load gets on each frame before it holds at 0.9 (tests may replace the steps).
  std::vector<float> asyncLoadSteps{0.3f, 0.6f, 0.9f};
  // Keeps a root object (and its children) alive through scene switches.
  void DontDestroyOnLoad(GameObject& root) { scenes_.DontDestroyOnLoad(root); }

  // Objects.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // The factory runs first, then the pose and the parent are applied, so the caller's pose wins.
  GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Destroys at the end of this frame (or after `delay` scaled seconds); objects take their children along.
  void Destroy(Object& target, float delay = 0) { lifecycle_.Destroy(target, delay); }
  // Look-ups over the active scene and the surviving objects.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (auto* t = scenes_.active().FindObjectOfType<T>(includeInactive)) return t;
    return scenes_.persistent().FindObjectOfType<T>(includeInactive);
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    scenes_.active().FindObjectsOfType<T>(out, includeInactive);
    scenes_.persistent().FindObjectsOfType<T>(out, includeInactive);
  }

  // The system of type T (made on first use). T derives from EngineSystem, names its place in the frame
  // (`static constexpr SystemOrder kOrder`) and takes an Engine& to construct.
  template <class T>
  T& System() {
    return systems_.Get<T>(*this);
  }

  // Groups object creation so that Awake runs only after the whole group is configured (scene builds,
  // prefab factories). Nested scopes are allowed.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& engine) : engine_(engine) { engine_.lifecycle_.BeginConstruction(); }
    ~ConstructionScope() { engine_.lifecycle_.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Engine& engine_;
  };

  // Counters of the scheduler, for tests and benchmarks.
  std::size_t pendingInvokeCount() const { return scheduler_.pendingInvokeCount(); }
  std::size_t runningCoroutineCount() const { return scheduler_.runningCoroutineCount(); }

 private:
  friend class Behaviour;
  friend class GameObject;
  friend void detail::StartCoroutineFromOperation(Behaviour&, Coroutine, std::string_view);

  EngineOptions options_;
  FrameClock clock_;
  // Declared in the order they depend on each other; destroyed the other way round.
  SystemList systems_;
  Scheduler scheduler_;
  Lifecycle lifecycle_;
  SceneManager scenes_;
  FrameLoop loop_;
  bool inFrame_ = false;
  Engine* previous_;
};

}  // namespace platform
