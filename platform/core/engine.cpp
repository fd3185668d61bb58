// The composition of the engine's pieces, and the entry points that need more than one of them.
#include "platform/core/engine.h"

#include "platform/core/random.h"

namespace platform {
namespace {
// The engine that Current() returns. The constructor, destructor, RunFrame and LoadSceneNow all
// set it, so a callback reaches the engine that is running it even when several are alive.
Engine* currentEngine = nullptr;
}  // namespace

// Members initialise in the header's declaration order, not the order written here: options_ is
// filled before scenes_ reads the scene table from it, and previous_ saves the current engine
// before the body replaces it.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      scheduler_(clock_),
      lifecycle_(clock_, scheduler_),
      scenes_(*this, options_.scenes ? *options_.scenes : SceneRegistry::Global(), lifecycle_, systems_,
              clock_),
      loop_(time, clock_, lifecycle_, scheduler_, scenes_, systems_),
      previous_(currentEngine) {
  currentEngine = this;
  Random::InitState(options_.seed);
  screen.width = options_.screenWidth;
  screen.height = options_.screenHeight;
  application.persistentDataPath = options_.dataDir.string();
}

Engine::~Engine() {
  // Objects go first: their OnDisable and OnDestroy may still talk to the systems.
  Engine* outer = currentEngine;
  // Teardown callbacks that ask for Current() must get this engine, even if another one was
  // current.
  currentEngine = this;
  scenes_.DestroyAll();
  systems_.Clear();
  // If this engine was current, the one it replaced takes over; otherwise the current engine stays
  // as it was.
  currentEngine = outer == this ? previous_ : outer;
}

Engine* Engine::Current() {
  return currentEngine;
}

void Engine::RunFrame(double unscaledDelta) {
  Engine* outer = currentEngine;
  currentEngine = this;
  // While this is set, LoadSceneNow defers its switch instead of tearing down a scene whose
  // callbacks are still running.
  inFrame_ = true;
  loop_.AdvanceTime(unscaledDelta);
  loop_.RunPhases(asyncLoadSteps);
  inFrame_ = false;
  currentEngine = outer;
}

bool Engine::LoadSceneNow(std::string_view name) {
  if (inFrame_) {
    Log::Error("LoadSceneNow is for use between frames; loading '" + std::string(name) +
               "' at the frame's end");
    // Here true means the request was accepted, not that the scene has already switched.
    return LoadScene(name);
  }
  Engine* outer = currentEngine;
  currentEngine = this;
  const bool switched = scenes_.Switch(name);
  currentEngine = outer;
  return switched;
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
  return scenes_.active().CreateGameObject(std::move(name), parent);
}

GameObject& Engine::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
  // The inner Instantiate opens a nested scope; this outer one holds Awake back until pose and
  // parent are set as well.
  ConstructionScope scope(*this);
  GameObject& go = Instantiate(prefab);
  // The caller's pose wins over whatever the factory set.
  go.transform().SetPosition(position);
  go.transform().SetRotation(rotation);
  if (parent) go.transform().SetParent(parent, true);
  return go;
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  ConstructionScope scope(*this);
  GameObject& go = scenes_.active().CreateGameObject(prefab.name + "(Clone)", parent);
  if (prefab.build) {
    prefab.build(go);
  } else {
    Log::Error("Instantiate: prefab '" + prefab.name + "' has no factory");
  }
  return go;
}

// The active scene is searched first, so its match hides one of the same name among the persistent
// objects.
GameObject* Engine::Find(std::string_view nameOrPath) const {
  if (GameObject* go = scenes_.active().Find(nameOrPath)) return go;
  return scenes_.persistent().Find(nameOrPath);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  if (GameObject* go = scenes_.active().FindWithTag(tag)) return go;
  return scenes_.persistent().FindWithTag(tag);
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  scenes_.active().FindGameObjectsWithTag(tag, out);
  scenes_.persistent().FindGameObjectsWithTag(tag, out);
}

}  // namespace platform
