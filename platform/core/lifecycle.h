// Lifecycle: the engine's side of object lifecycles. It keeps the per-frame hook lists (Update, FixedUpdate,
// LateUpdate), the queues of pending Awakes (during a construction group) and Starts, and deferred
// destruction (OnDisable then OnDestroy, children included, then the memory).
//
// Lists are walked by index up to the size they had when the walk began; a behaviour that goes away leaves a
// null slot, compacted after the frame. A teardown works on the subtree it found: its objects cannot be
// re-parented out of it or given new children while it runs (a logged error), and they are freed together.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/frame_clock.h"
#include "platform/core/object.h"

namespace platform {

class Behaviour;
class Component;
class GameObject;
class Scheduler;
class Transform;

class Lifecycle {
 public:
  Lifecycle(const FrameClock& clock, Scheduler& scheduler);
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  // Construction groups (scene builds, prefab factories): Awake waits for the end of the outermost group.
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();

  void OnBehaviourAdded(Behaviour& b);
  // Brings isActiveAndEnabled in line with the flags, calling OnEnable or OnDisable.
  void RefreshActiveAndEnabled(Behaviour& b);
  void OnActiveInHierarchyChanged(GameObject& go, bool nowActive);

  void RunPendingStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();

  // Destroys at the end of the frame, or after `delay` scaled seconds.
  void Destroy(Object& target, float delay);
  // Runs the destroys that are due (OnDestroy may destroy more; those go in the same pass).
  void ProcessDestroys();
  // Tears `root` and its subtree down now, each object leaving its own scene.
  void DestroyNow(GameObject& root);
  // Drops the null slots that destroyed behaviours left in the hook lists.
  void CompactLists();

  // A list for one walk down a hierarchy (a nested walk gets its own), kept for reuse so that activating or
  // destroying a subtree allocates nothing once warm.
  class ChildList {
   public:
    explicit ChildList(Lifecycle& lifecycle);
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    std::vector<Ref<Transform>>& items;

   private:
    Lifecycle& lifecycle_;
  };

 private:
  struct DelayedDestroy {
    Ref<Object> target;
    double due;
  };

  template <void (Behaviour::*Hook)()>
  static void RunHook(const std::vector<Behaviour*>& list);
  void Wake(Behaviour& b);
  void DestroyComponentNow(Component& c);
  void ForgetBehaviour(Behaviour& b);

  const FrameClock& clock_;
  Scheduler& scheduler_;
  std::vector<Behaviour*> update_, fixedUpdate_, lateUpdate_;
  bool listsDirty_ = false;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<Behaviour>> wakeQueue_;
  int constructionDepth_ = 0;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<std::vector<Ref<Transform>>>> childLists_;
  std::size_t childListsInUse_ = 0;
};

}  // namespace platform
