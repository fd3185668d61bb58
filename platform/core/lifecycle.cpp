// The engine's side of object lifecycles: Awake, OnEnable/OnDisable, Start, and deferred destruction.
#include "platform/core/lifecycle.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"

namespace platform {

// Takes each behaviour from registration to teardown through flags kept on the behaviour itself:
// Wake runs Awake once, RefreshActiveAndEnabled fires OnEnable or OnDisable when the combined
// state flips, and an enable before Start queues that Start. The hook lists hold raw pointers and
// each behaviour remembers its slot in them, while the queues hold Refs, so an entry whose target
// has died reads null and is skipped. Hooks can re-enter this class, which is why the loops go by
// index and the flags are set before a hook is called.
Lifecycle::Lifecycle(const FrameClock& clock, Scheduler& scheduler) : clock_(clock), scheduler_(scheduler) {
  update_.reserve(1024);
  destroyQueue_.reserve(256);
  delayedDestroys_.reserve(256);
}

void Lifecycle::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  // Awake may build further objects, which join the queue and wake in this same loop.
  for (std::size_t i = 0; i < wakeQueue_.size(); ++i) {
    if (Behaviour* b = wakeQueue_[i].get()) Wake(*b);
  }
  wakeQueue_.clear();
}

// The slot saved for each list lets ForgetBehaviour clear the entry without searching; a behaviour
// lacking a hook takes no slot in that list.
void Lifecycle::OnBehaviourAdded(Behaviour& b) {
  auto slot = [](std::vector<Behaviour*>& list, Behaviour& item) {
    list.push_back(&item);
    return static_cast<int>(list.size() - 1);
  };
  if (b.hasUpdate_) b.updateSlot_ = slot(update_, b);
  if (b.hasFixedUpdate_) b.fixedSlot_ = slot(fixedUpdate_, b);
  if (b.hasLateUpdate_) b.lateSlot_ = slot(lateUpdate_, b);
  if (constructionDepth_ > 0) {
    wakeQueue_.emplace_back(&b);
  } else {
    Wake(b);
  }
}

void Lifecycle::Wake(Behaviour& b) {
  if (b.dying_) return;
  if (!b.awoken_ && b.gameObject().activeInHierarchy()) {
    // Set before the call, so an Awake that leads back here does not run a second time. An
    // inactive object's behaviour stays unawoken until activation calls Wake again.
    b.awoken_ = true;
    b.Awake();
  }
  RefreshActiveAndEnabled(b);
}

void Lifecycle::RefreshActiveAndEnabled(Behaviour& b) {
  bool now = b.awoken_ && b.enabled_ && b.gameObject().activeInHierarchy() && !b.dying_;
  // Hooks fire on a change only; the new state is stored first, so a hook that toggles the
  // behaviour is compared with the current state.
  if (now == b.activeAndEnabled_) return;
  b.activeAndEnabled_ = now;
  if (now) {
    b.OnEnable();
    // Enabling, disabling and enabling again before the queue runs leaves one entry, not two.
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      pendingStart_.emplace_back(&b);
    }
  } else {
    b.OnDisable();
  }
}

void Lifecycle::OnActiveInHierarchyChanged(GameObject& go, bool nowActive) {
  const auto& components = go.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components[i].get());
    if (!b) continue;
    if (nowActive) {
      // During a scene build or prefab factory, Awake waits for the end of the group.
      if (!b->awoken_ && constructionDepth_ > 0) {
        wakeQueue_.emplace_back(b);
        continue;
      }
      Wake(*b);
    } else {
      RefreshActiveAndEnabled(*b);
      // Runs even for a behaviour that was already disabled, where the refresh above returns
      // early.
      scheduler_.StopCoroutines(*b, {}, true);
    }
  }
}

template <void (Behaviour::*Hook)()>
void Lifecycle::RunHook(const std::vector<Behaviour*>& list) {
  // Behaviours added by the hooks wait for the next frame: their slots are past `count`.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = list[i];
    // The slot is read afresh each step, since an earlier hook may have grown the list or nulled
    // this entry. A behaviour whose Start has not run yet is passed over.
    if (b && b->started_ && b->activeAndEnabled_) (b->*Hook)();
  }
}

void Lifecycle::RunFixedUpdates() {
  RunHook<&Behaviour::FixedUpdate>(fixedUpdate_);
}
void Lifecycle::RunUpdates() {
  RunHook<&Behaviour::Update>(update_);
}
void Lifecycle::RunLateUpdates() {
  RunHook<&Behaviour::LateUpdate>(lateUpdate_);
}

void Lifecycle::RunPendingStarts() {
  // Start may create objects whose Starts join the queue and run in this same loop.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i].get();
    if (!b) continue;
    // Cleared before the test below, so a behaviour skipped because it is disabled can queue again
    // at its next enable.
    b->startQueued_ = false;
    if (b->started_ || !b->activeAndEnabled_) continue;
    b->started_ = true;
    b->Start();
  }
  pendingStart_.clear();
}

void Lifecycle::Destroy(Object& target, float delay) {
  if (delay > 0) {
    // The target is not marked yet: at time 10 a delay of 2.5 gives due 12.5, and it reads as
    // destroy-requested only once ProcessDestroys reaches that time.
    delayedDestroys_.push_back(DelayedDestroy{Ref<Object>(&target), clock_.time + delay});
    return;
  }
  if (dynamic_cast<Transform*>(&target)) {
    Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
    return;
  }
  // A second request, or one for a child already marked through its parent, adds no queue entry.
  if (target.IsDestroyRequested()) return;
  target.MarkDestroyRequested();
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    // Children go with their parent; they read as destroy-requested from now on.
    ChildList stack(*this);
    stack.items.assign(go->transform().children().begin(), go->transform().children().end());
    while (!stack.items.empty()) {
      Transform* t = stack.items.back().get();
      stack.items.pop_back();
      t->gameObject().MarkDestroyRequested();
      stack.items.insert(stack.items.end(), t->children().begin(), t->children().end());
    }
  }
  destroyQueue_.emplace_back(&target);
}

void Lifecycle::ProcessDestroys() {
  for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
    if (delayedDestroys_[i].due > clock_.time) continue;
    if (Object* o = delayedDestroys_[i].target.get()) Destroy(*o, 0);
    // An empty target marks the entry for removal below, which also drops entries whose object
    // died before its time came.
    delayedDestroys_[i].target.reset();
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });

  // OnDestroy may destroy more; those go in this same pass.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* o = destroyQueue_[i].get();
    // An object queued on its own may already have been freed with an ancestor earlier in this
    // pass.
    if (!o) continue;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      DestroyNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      DestroyComponentNow(*c);
    }
  }
  destroyQueue_.clear();
}

// Lists are handed out like a stack, so nested walks must end in reverse order. Each vector sits
// behind its own pointer, which keeps `items` valid when a nested walk grows the pool.
Lifecycle::ChildList::ChildList(Lifecycle& lifecycle)
    : items([&lifecycle]() -> std::vector<Ref<Transform>>& {
        auto& lists = lifecycle.childLists_;
        if (lifecycle.childListsInUse_ == lists.size()) {
          lists.push_back(std::make_unique<std::vector<Ref<Transform>>>());
        }
        return *lists[lifecycle.childListsInUse_++];
      }()),
      lifecycle_(lifecycle) {}

Lifecycle::ChildList::~ChildList() {
  items.clear();
  --lifecycle_.childListsInUse_;
}

// Works in passes over the whole subtree, parents before children: mark, disable, OnDestroy,
// forget, unlink, free. Every OnDisable therefore comes before the first OnDestroy, and both can
// still reach any object of the subtree.
void Lifecycle::DestroyNow(GameObject& root) {
  // The subtree as it stands now; its objects are freed only at the end, so every entry stays valid.
  ChildList walk(*this);
  std::vector<Ref<Transform>>& subtree = walk.items;
  subtree.emplace_back(&root.transform());
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    const Transform* t = subtree[i].get();
    subtree.insert(subtree.end(), t->children().begin(), t->children().end());
  }
  auto each = [&subtree](auto&& fn) {
    for (const Ref<Transform>& t : subtree) fn(t->gameObject());
  };
  each([](GameObject& go) {
    go.MarkDestroyRequested();
    go.deleting_ = true;
  });
  auto behaviours = [](GameObject& go, auto&& fn) {
    const auto& components = go.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (auto* b = dynamic_cast<Behaviour*>(components[i].get())) fn(*b);
    }
  };
  each([&](GameObject& go) {
    behaviours(go, [this](Behaviour& b) {
      // Forces the refresh to a disabled result, so an enabled behaviour gets its OnDisable, and
      // keeps Wake from reviving it later.
      b.dying_ = true;
      RefreshActiveAndEnabled(b);
    });
  });
  each([&](GameObject& go) {
    behaviours(go, [](Behaviour& b) {
      // A behaviour that never had its Awake gets no OnDestroy either.
      if (b.awoken_) b.OnDestroy();
    });
  });
  // Comes after the OnDestroy pass, so anything those hooks scheduled is killed too.
  each([&](GameObject& go) { behaviours(go, [this](Behaviour& b) { ForgetBehaviour(b); }); });
  root.transform().DetachFromParent();
  each([](GameObject& go) { go.transform().children_.clear(); });
  // Each object leaves its own scene.
  Scene* scenes[2] = {&root.scene(), nullptr};
  each([&scenes](GameObject& go) {
    if (&go.scene() != scenes[0]) scenes[1] = &go.scene();
  });
  for (Scene* scene : scenes) {
    if (scene)
      std::erase_if(scene->objects_, [](const std::unique_ptr<GameObject>& go) { return go->deleting_; });
  }
}

void Lifecycle::DestroyComponentNow(Component& c) {
  GameObject& go = c.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    b->dying_ = true;
    RefreshActiveAndEnabled(*b);
    if (b->awoken_) b->OnDestroy();
    ForgetBehaviour(*b);
  }
  std::erase_if(go.components_, [&c](const std::unique_ptr<Component>& owned) { return owned.get() == &c; });
}

void Lifecycle::ForgetBehaviour(Behaviour& b) {
  scheduler_.KillScheduled(b);
  auto clear = [this](std::vector<Behaviour*>& list, int& slot) {
    if (slot < 0) return;
    // Nulled rather than erased, because a RunHook walk may be in progress and relies on its
    // indexes and count.
    list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    listsDirty_ = true;
  };
  clear(update_, b.updateSlot_);
  clear(fixedUpdate_, b.fixedSlot_);
  clear(lateUpdate_, b.lateSlot_);
}

void Lifecycle::CompactLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  auto compact = [](std::vector<Behaviour*>& list, int Behaviour::*slot) {
    // Closing the gaps moves entries, so slots are renumbered: [A, null, C] becomes [A, C] and C's
    // slot goes from 2 to 1. This must not run during a hook walk.
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
  };
  compact(update_, &Behaviour::updateSlot_);
  compact(fixedUpdate_, &Behaviour::fixedSlot_);
  compact(lateUpdate_, &Behaviour::lateSlot_);
}

}  // namespace platform
