// SceneManager: the active scene and the scene of surviving objects, the scene table, requested and
// background loads, and the switch itself at the end of a frame.
//
// A switch tears the active scene down (systems first hear OnSceneUnloading), then drops the loads asked for
// until then, its teardown's included, and builds the new scene in one construction group from a copy of its
// builder (a builder may register scenes, itself included). Switches never nest: one asked for while a switch
// runs becomes a request, served at the end of the next frame.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/core/frame_clock.h"
#include "platform/core/scene.h"
#include "platform/core/scene_registry.h"

namespace platform {

class Engine;
class GameObject;
class Lifecycle;
class SystemList;

class SceneManager {
 public:
  SceneManager(Engine& engine, const SceneRegistry& registry, Lifecycle& lifecycle, SystemList& systems,
               FrameClock& clock);
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  Scene& active() const { return *active_; }
  Scene& persistent() const { return *persistent_; }
  const SceneRegistry& registry() const { return registry_; }

  // Requests a switch at the end of the frame; an unknown name is a logged error and returns false.
  bool Request(std::string_view name);
  bool Request(int buildIndex);
  // Switches now (during a switch: requests it); false (and a logged error) for an unknown name.
  bool Switch(std::string_view name);
  // Switches to the requested scene, if any (the frame loop calls this at the frame's end).
  void SwitchToRequested();

  // Starts a background load; nullptr (and a logged error) for an unknown name.
  std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
  // Moves the first background load on by one of `steps`; it requests its switch once allowed at 0.9.
  void AdvanceAsyncLoads(const std::vector<float>& steps);

  // Moves a root object and its subtree into the scene of surviving objects.
  void DontDestroyOnLoad(GameObject& root);
  // Tears both scenes down (the engine is going away).
  void DestroyAll();

 private:
  struct AsyncLoad {
    std::shared_ptr<AsyncOperation> op;
    std::string scene;
    std::size_t step;
  };

  bool Known(std::string_view name) const;
  // Tears down every object of `scene`, those its OnDestroys make included.
  void DestroyObjectsOf(Scene& scene);

  Engine& engine_;
  const SceneRegistry& registry_;
  Lifecycle& lifecycle_;
  SystemList& systems_;
  FrameClock& clock_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string requested_;
  std::vector<AsyncLoad> asyncLoads_;
  bool switching_ = false;
};

}  // namespace platform
