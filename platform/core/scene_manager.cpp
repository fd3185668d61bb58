// Scene requests, background loads, switching and surviving objects.
#include "platform/core/scene_manager.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/system_list.h"

namespace platform {

// Keeps one active scene, which each switch replaces, and a persistent one that switches leave
// alone. Request and a finished background load just store a name in requested_; SwitchToRequested
// later hands it to Switch, which tears down and rebuilds. Both scenes exist from construction on,
// so active() and persistent() have something to refer to before the first switch.
SceneManager::SceneManager(Engine& engine, const SceneRegistry& registry, Lifecycle& lifecycle,
                           SystemList& systems, FrameClock& clock)
    : engine_(engine),
      registry_(registry),
      lifecycle_(lifecycle),
      systems_(systems),
      clock_(clock),
      active_(std::make_unique<Scene>(engine, "", -1)),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {}

bool SceneManager::Known(std::string_view name) const {
  if (registry_.Has(name)) return true;
  Log::Error("Scene '" + std::string(name) +
             "' couldn't be loaded because it has not been added to the build settings");
  return false;
}

bool SceneManager::Request(std::string_view name) {
  if (!Known(name)) return false;
  // One slot: a later request before the switch replaces the earlier one.
  requested_ = std::string(name);
  return true;
}

bool SceneManager::Request(int buildIndex) {
  std::string_view name = registry_.NameAt(buildIndex);
  if (name.empty()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been added to the build settings");
    return false;
  }
  return Request(name);
}

void SceneManager::SwitchToRequested() {
  if (requested_.empty()) return;
  const std::string name = std::move(requested_);
  // Emptied before the switch, so that a request made during teardown or by the builder is kept
  // for the next call and not wiped afterwards.
  requested_.clear();
  Switch(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(std::string_view name) {
  if (!Known(name)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  asyncLoads_.push_back(AsyncLoad{op, std::string(name), 0});
  return op;
}

// With steps {0.5, 1.0} the first call sets 0.5 and the second caps 1.0 to 0.9, then activates in
// that same call if allowed. With no steps the load reaches 0.9 at once.
void SceneManager::AdvanceAsyncLoads(const std::vector<float>& steps) {
  if (asyncLoads_.empty()) return;
  // Loads run one after the other, as a background loader would.
  AsyncLoad& load = asyncLoads_.front();
  if (!steps.empty() && load.op->progress_ < 0.9f) {
    // Past the end of the list the last step is reused. The max below keeps progress from going
    // backwards.
    float next = steps[std::min(load.step, steps.size() - 1)];
    load.op->progress_ = std::min(0.9f, std::max(load.op->progress_, next));
    ++load.step;
  } else if (steps.empty()) {
    load.op->progress_ = 0.9f;
  }
  if (load.op->progress_ >= 0.9f && load.op->allowSceneActivation) {
    load.op->progress_ = 1.0f;
    load.op->isDone_ = true;
    // The name is copied out first, because the erase invalidates `load`.
    requested_ = load.scene;
    asyncLoads_.erase(asyncLoads_.begin());
  }
}

bool SceneManager::Switch(std::string_view name) {
  // A switch asked for by a teardown or a build (OnDestroy, a builder, Awake) waits for this one to end.
  if (switching_) return Request(name);
  const SceneRegistry::Builder* found = registry_.Find(name);
  if (!found) {
    Known(name);
    return false;
  }
  // A copy: the builder may register scenes, itself included, while it runs.
  const SceneRegistry::Builder builder = *found;
  switching_ = true;
  systems_.Each([](EngineSystem& s) { s.OnSceneUnloading(); });
  DestroyObjectsOf(*active_);
  lifecycle_.CompactLists();
  // Loads asked for by the scene being left die with it, its teardown's included, so a held one cannot
  // block the loads after it nor replace the next scene.
  requested_.clear();
  asyncLoads_.clear();
  active_ = std::make_unique<Scene>(engine_, std::string(name), registry_.Index(name));
  clock_.levelLoadTime = clock_.time;
  lifecycle_.BeginConstruction();
  builder(*active_);
  lifecycle_.EndConstruction();
  switching_ = false;
  return true;
}

void SceneManager::DestroyObjectsOf(Scene& scene) {
  while (!scene.objects_.empty())
    lifecycle_.DestroyNow(scene.objects_.front()->transform().root().gameObject());
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
  // A child is refused, as its parent would stay behind in the scene that gets torn down.
  if (root.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects (" + root.name + ")");
    return;
  }
  persistent_->Adopt(root);
}

void SceneManager::DestroyAll() {
  // Never switched again: a load asked for from here on is a request no frame serves.
  switching_ = true;
  // An OnDestroy may make objects in either scene; they are torn down in turn.
  while (!active_->objects_.empty() || !persistent_->objects_.empty()) {
    DestroyObjectsOf(*active_);
    DestroyObjectsOf(*persistent_);
  }
}

}  // namespace platform
