// Engine: owns the scenes, the frame loop, the clock, invokes, coroutines and the engine systems (input, the
// settings store, physics, tweens, animators, ...) that hook into the frame.
//
// One RunFrame: systems' frame start (input) → pending Starts → fixed steps (FixedUpdate, systems' fixed
// step, fixed-step waits) → pending Starts → Update → due invokes and coroutines → systems' tweens → systems'
// animators → LateUpdate → pending Starts → systems' visibility → deferred destroys → a requested scene
// switch.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"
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
  Scene& activeScene() { return *activeScene_; }
  // The objects kept through scene switches.
  Scene& persistentScene() { return *persistentScene_; }
  const std::string& ActiveSceneName() const { return activeScene_->name(); }
  const SceneRegistry& scenes() const { return *registry_; }
  // Replaces the active scene at the end of this frame; an unknown name is a logged error and returns false.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Replaces the active scene now; only between frames (the harness and the host use it).
  bool LoadSceneNow(std::string_view name);
  // Starts a background load; nullptr (and a logged error) for an unknown name.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // How far a background load gets on each frame before it holds at 0.9 (tests may replace the steps).
  std::vector<float> asyncLoadSteps{0.3f, 0.6f, 0.9f};
  // Keeps a root object (and its children) alive through scene switches.
  void DontDestroyOnLoad(GameObject& root);

  // Objects.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  // Destroys at the end of this frame (or after `delay` scaled seconds); objects take their children along.
  void Destroy(Object& target, float delay = 0);
  // Look-ups over the active scene and the surviving objects.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (auto* t = activeScene_->FindObjectOfType<T>(includeInactive)) return t;
    return persistentScene_->FindObjectOfType<T>(includeInactive);
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    activeScene_->FindObjectsOfType<T>(out, includeInactive);
    persistentScene_->FindObjectsOfType<T>(out, includeInactive);
  }

  // The system of type T (made on first use). T derives from EngineSystem and takes an Engine& to construct.
  template <class T>
  T& System();

  // Groups object creation so that Awake runs only after the whole group is configured (scene builds,
  // prefab factories). Nested scopes are allowed.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& engine);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Engine& engine_;
  };

  // Counters of the scheduler, for tests and benchmarks.
  std::size_t pendingInvokeCount() const;
  std::size_t runningCoroutineCount() const;

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class Scene;
  friend void detail::StartCoroutineFromOperation(Behaviour&, Coroutine, std::string_view);

  struct InvokeRecord {
    Behaviour* owner;
    const Operation* op;
    double due;
    double repeatRate;  // < 0: once
    bool dead;
  };
  struct CoroutineRecord {
    Behaviour* owner;
    Coroutine::Handle handle;
    std::uint64_t id;
    std::string_view name;
    WaitKind wait;
    double until;
    std::int64_t since;
    std::uint64_t awaited;
    bool running;
    bool dead;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    double due;
  };
  struct AsyncLoad {
    std::shared_ptr<AsyncOperation> op;
    std::string scene;
    std::size_t step;
  };

  // Lifecycle (lifecycle.cpp).
  void OnBehaviourAdded(Behaviour& b);
  void Wake(Behaviour& b);
  void RefreshActiveAndEnabled(Behaviour& b);
  void OnActiveInHierarchyChanged(GameObject& go, bool nowActive);
  void RunPendingStarts();
  void ProcessDestroys();
  void DestroyNow(GameObject& root);
  void DestroyComponentNow(Component& c);
  void ForgetBehaviour(Behaviour& b);
  void CompactLists();
  void EndConstruction();

  // Scheduling (scheduler.cpp).
  void AddInvoke(Behaviour& owner, std::string_view name, float delay, float repeatRate);
  void CancelInvokes(const Behaviour& owner, std::string_view name, bool all);
  bool HasInvoke(const Behaviour& owner, std::string_view name, bool any) const;
  void RunInvokes();
  CoroutineHandle StartCoroutine(Behaviour& owner, Coroutine::Handle handle, std::string_view name);
  void Resume(std::size_t index);
  void KillCoroutine(CoroutineRecord& r);
  void StopCoroutines(const Behaviour& owner, std::string_view name, bool all);
  void StopCoroutine(const Behaviour& owner, CoroutineHandle handle);
  bool IsCoroutineRunning(std::uint64_t id) const;
  void RunCoroutines(bool fixedStep);
  void KillScheduled(const Behaviour& owner);

  // Scenes (engine.cpp).
  void SwitchScene(const std::string& name);
  void BuildPrefab(const Prefab& prefab, GameObject& root);
  void AdvanceAsyncLoads();
  void AdvanceTime(double unscaledDelta);
  void RunFixedSteps();

  EngineOptions options_;
  const SceneRegistry* registry_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::string pendingScene_;
  std::vector<AsyncLoad> asyncLoads_;

  std::vector<Behaviour*> update_, fixedUpdate_, lateUpdate_;
  bool listsDirty_ = false;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<Behaviour>> wakeQueue_;
  int constructionDepth_ = 0;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;

  std::vector<InvokeRecord> invokes_;
  std::vector<CoroutineRecord> coroutines_;
  std::uint64_t nextCoroutineId_ = 1;
  std::int64_t fixedStepCount_ = 0;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::type_index> systemTypes_;

  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0, levelLoadTime_ = 0;
  bool inFrame_ = false;
  Engine* previous_;
};

template <class T>
T& Engine::System() {
  static_assert(std::is_base_of_v<EngineSystem, T>, "engine systems derive from EngineSystem");
  const std::type_index type(typeid(T));
  for (std::size_t i = 0; i < systemTypes_.size(); ++i) {
    if (systemTypes_[i] == type) return static_cast<T&>(*systems_[i]);
  }
  auto system = std::make_unique<T>(*this);
  T& ref = *system;
  systems_.push_back(std::move(system));
  systemTypes_.push_back(type);
  return ref;
}

}  // namespace platform
