// CopyPool: copies of templates that leave play (lanes, path pieces and items left behind, picked-up items,
// spent effects) are parked here, inactive, and laid again from here, so a long run makes no new objects once
// warm. Templates are told apart by name. The pool is a component of the controller's object, so it and what
// it parked go with the scene; each copy it made carries a PooledCopy marker that knows its pool.
//
// A copy comes back through SetActive(true): its behaviours put back the state a fresh copy starts with in
// OnEnable, once they have started.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"

namespace platform {
class Engine;
class Transform;
}  // namespace platform

namespace minigames_shared {

class PooledCopy;

class CopyPool final : public platform::Behaviour {
 public:
  // A copy of `prefab` at the world `position` and `rotation`, under `parent` when given: a parked one woken
  // up, else a new one.
  platform::GameObject& Take(const platform::Prefab& prefab, platform::Vec3 position, platform::Quat rotation,
                             platform::Transform* parent = nullptr);
  // The same at `position`, keeping the template's own rotation.
  platform::GameObject& Take(const platform::Prefab& prefab, platform::Vec3 position);
  // Parks spare copies of every template taken so far: as many as were made, and three more. Called once
  // the start of a run is laid, so that its busiest stretches later still find copies parked.
  void AddSpares();
  // Copies parked now, all templates together.
  int parked() const;

 private:
  friend void RemoveCopy(platform::Engine& engine, platform::GameObject& copy);
  struct Shelf {
    platform::Prefab prefab;
    std::vector<platform::Ref<PooledCopy>> parked;
    int made = 0;
  };
  int ShelfOf(const platform::Prefab& prefab);
  // The last copy parked on `shelf`, taken off it (still inactive), or nullptr.
  platform::GameObject* Unpark(int shelf);
  // A new copy for `shelf`, marked as this pool's.
  platform::GameObject& Make(int shelf, platform::GameObject& copy);
  void Park(PooledCopy& marker);
  std::vector<Shelf> shelves_;
};

// The marker on each copy a pool made.
class PooledCopy final : public platform::Behaviour {
 public:
  platform::Ref<CopyPool> pool;
  int shelf = -1;
  // On its shelf, waiting to be taken again.
  bool parked = false;
};

// A copy of `prefab` from the pool that `beside` came from (so what pooled copies make is pooled too), else
// a new one.
platform::GameObject& CopyBeside(platform::GameObject& beside, const platform::Prefab& prefab,
                                 platform::Vec3 position, platform::Quat rotation,
                                 platform::Transform* parent = nullptr);
// Takes `copy` out of play: back into its pool when it came from one that still lives, else destroyed.
void RemoveCopy(platform::Engine& engine, platform::GameObject& copy);

}  // namespace minigames_shared
