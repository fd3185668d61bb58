// The frame loop, the clock, scene switching and the object-level calls of Engine.
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace platform {
namespace {
Engine* currentEngine = nullptr;
// Fixed steps are due when the scaled clock has reached them, give or take rounding of the sums.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      registry_(options_.scenes ? options_.scenes : &SceneRegistry::Global()),
      previous_(currentEngine) {
  currentEngine = this;
  Random::InitState(options_.seed);
  screen.width = options_.screenWidth;
  screen.height = options_.screenHeight;
  application.persistentDataPath = options_.dataDir.string();
  activeScene_ = std::make_unique<Scene>(*this, "", -1);
  persistentScene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  update_.reserve(1024);
  invokes_.reserve(256);
  coroutines_.reserve(256);
}

Engine::~Engine() {
  // Objects go first: their OnDisable and OnDestroy may still talk to the systems.
  Engine* outer = currentEngine;
  currentEngine = this;
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    while (!scene->objects_.empty()) DestroyNow(scene->objects_.front()->transform().root().gameObject());
  }
  systems_.clear();
  currentEngine = outer == this ? previous_ : outer;
}

Engine* Engine::Current() {
  return currentEngine;
}

void Engine::AdvanceTime(double unscaledDelta) {
  unscaledDelta = std::max(0.0, unscaledDelta);
  double capped = std::min(unscaledDelta, static_cast<double>(time.maximumDeltaTime));
  double scaled = capped * std::max(0.0f, time.timeScale);
  time_ += scaled;
  unscaledTime_ += unscaledDelta;
  realtime_ += unscaledDelta;
  ++time.frameCount;
  time.time = static_cast<float>(time_);
  time.deltaTime = static_cast<float>(scaled);
  time.unscaledTime = static_cast<float>(unscaledTime_);
  time.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  time.realtimeSinceStartup = static_cast<float>(realtime_);
  time.timeSinceLevelLoad = static_cast<float>(time_ - levelLoadTime_);
  time.smoothDeltaTime =
      time.frameCount == 1 ? time.deltaTime : time.smoothDeltaTime * 0.8f + time.deltaTime * 0.2f;
}

void Engine::RunFixedSteps() {
  const float frameDelta = time.deltaTime;
  const double step = time.fixedDeltaTime;
  if (step <= 0) return;
  while (fixedTime_ + step <= time_ + kStepEpsilon) {
    fixedTime_ += step;
    time.inFixedTimeStep = true;
    time.time = time.fixedTime = static_cast<float>(fixedTime_);
    time.deltaTime = static_cast<float>(step);
    const std::size_t count = fixedUpdate_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Behaviour* b = fixedUpdate_[i];
      if (b && b->started_ && b->activeAndEnabled_) b->FixedUpdate();
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(static_cast<float>(step));
    ++fixedStepCount_;
    RunCoroutines(true);
  }
  time.inFixedTimeStep = false;
  time.time = static_cast<float>(time_);
  time.deltaTime = frameDelta;
}

void Engine::RunFrame(double unscaledDelta) {
  Engine* outer = currentEngine;
  currentEngine = this;
  inFrame_ = true;

  AdvanceTime(unscaledDelta);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameStart();
  RunPendingStarts();
  RunFixedSteps();
  RunPendingStarts();

  std::size_t count = update_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = update_[i];
    if (b && b->started_ && b->activeAndEnabled_) b->Update();
  }
  RunInvokes();
  RunCoroutines(false);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens(time.deltaTime);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate(time.deltaTime);
  count = lateUpdate_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = lateUpdate_[i];
    if (b && b->started_ && b->activeAndEnabled_) b->LateUpdate();
  }
  // Objects made during this frame get their Start before it ends.
  RunPendingStarts();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnVisibility();

  ProcessDestroys();
  CompactLists();
  AdvanceAsyncLoads();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    SwitchScene(name);
  }
  inFrame_ = false;
  currentEngine = outer;
}

bool Engine::LoadScene(std::string_view name) {
  if (!registry_->Has(name)) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build settings");
    return false;
  }
  pendingScene_ = std::string(name);
  return true;
}

bool Engine::LoadScene(int buildIndex) {
  std::string_view name = registry_->NameAt(buildIndex);
  if (name.empty()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) +
               " couldn't be loaded because it has not been added to the build settings");
    return false;
  }
  return LoadScene(name);
}

bool Engine::LoadSceneNow(std::string_view name) {
  if (inFrame_) {
    Log::Error("LoadSceneNow is for use between frames; loading '" + std::string(name) +
               "' at the frame's end");
    return LoadScene(name);
  }
  if (!registry_->Has(name)) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build settings");
    return false;
  }
  Engine* outer = currentEngine;
  currentEngine = this;
  SwitchScene(std::string(name));
  currentEngine = outer;
  return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
  if (!registry_->Has(name)) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build settings");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  asyncLoads_.push_back(AsyncLoad{op, std::string(name), 0});
  return op;
}

void Engine::AdvanceAsyncLoads() {
  if (asyncLoads_.empty()) return;
  // Loads run one after the other, as a background loader would.
  AsyncLoad& load = asyncLoads_.front();
  if (!asyncLoadSteps.empty() && load.op->progress_ < 0.9f) {
    float next = asyncLoadSteps[std::min(load.step, asyncLoadSteps.size() - 1)];
    load.op->progress_ = std::min(0.9f, std::max(load.op->progress_, next));
    ++load.step;
  } else if (asyncLoadSteps.empty()) {
    load.op->progress_ = 0.9f;
  }
  if (load.op->progress_ >= 0.9f && load.op->allowSceneActivation) {
    load.op->progress_ = 1.0f;
    load.op->isDone_ = true;
    pendingScene_ = load.scene;
    asyncLoads_.erase(asyncLoads_.begin());
  }
}

void Engine::SwitchScene(const std::string& name) {
  const SceneRegistry::Builder* builder = registry_->Find(name);
  if (!builder) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloading();
  while (!activeScene_->objects_.empty()) {
    DestroyNow(activeScene_->objects_.front()->transform().root().gameObject());
  }
  CompactLists();
  activeScene_ = std::make_unique<Scene>(*this, name, registry_->Index(name));
  levelLoadTime_ = time_;
  ConstructionScope scope(*this);
  (*builder)(*activeScene_);
}

void Engine::DontDestroyOnLoad(GameObject& root) {
  if (root.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects (" + root.name + ")");
    return;
  }
  Scene& from = root.scene();
  if (&from == persistentScene_.get()) return;
  std::vector<GameObject*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
  }
  for (GameObject* go : subtree) {
    auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                           [go](const std::unique_ptr<GameObject>& owned) { return owned.get() == go; });
    if (it == from.objects_.end()) continue;
    persistentScene_->objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    go->scene_ = persistentScene_.get();
  }
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
  return activeScene_->CreateGameObject(std::move(name), parent);
}

GameObject& Engine::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
  ConstructionScope scope(*this);
  GameObject& go = activeScene_->CreateGameObject(prefab.name + "(Clone)");
  go.transform().SetPosition(position);
  go.transform().SetRotation(rotation);
  if (parent) go.transform().SetParent(parent, true);
  BuildPrefab(prefab, go);
  return go;
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent) {
  ConstructionScope scope(*this);
  GameObject& go = activeScene_->CreateGameObject(prefab.name + "(Clone)", parent);
  BuildPrefab(prefab, go);
  return go;
}

void Engine::BuildPrefab(const Prefab& prefab, GameObject& root) {
  if (prefab.build) {
    prefab.build(root);
  } else {
    Log::Error("Instantiate: prefab '" + prefab.name + "' has no factory");
  }
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
  if (GameObject* go = activeScene_->Find(nameOrPath)) return go;
  return persistentScene_->Find(nameOrPath);
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
  if (GameObject* go = activeScene_->FindWithTag(tag)) return go;
  return persistentScene_->FindWithTag(tag);
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  activeScene_->FindGameObjectsWithTag(tag, out);
  persistentScene_->FindGameObjectsWithTag(tag, out);
}

}  // namespace platform
