// PiecePool: the road pieces, corners, items and decorations that the runner lays ahead of the vehicle are
// parked here once they fall behind, and laid again from here, so a long drive makes no new objects.
// Templates are told apart by name. The pool is a component of the controller's object, so it and what it
// parked go with the scene; each copy it made carries a VeerPooled marker that knows its pool.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/types.h"

namespace platform {
class Engine;
}

namespace Veerway {

class PiecePool final : public platform::Behaviour {
 public:
  // A copy of `prefab` at `position` and `rotation`: a parked one woken up, else a new one.
  platform::GameObject& Take(const platform::Prefab& prefab, platform::Vec3 position,
                             platform::Quat rotation);
  // Parks `copy` (inactive) for the next Take of its template.
  void Put(platform::GameObject& copy, int shelf);
  // Parks spare copies of every template taken so far: as many as were made, and three more. Called
  // once the start of the path is laid, so that the busiest stretches later still find copies parked.
  void AddSpares();
  // Parked copies of all templates.
  int parked() const;

 private:
  struct Shelf {
    platform::Prefab prefab;
    std::vector<platform::Ref<platform::GameObject>> parked;
    int made = 0;
  };
  platform::GameObject& Make(int shelf, platform::Vec3 position, platform::Quat rotation);
  int ShelfOf(const platform::Prefab& prefab);
  std::vector<Shelf> shelves_;
};

// The marker on each copy the pool made.
class VeerPooled final : public platform::Behaviour {
 public:
  platform::Ref<PiecePool> pool;
  int shelf = -1;
};

// A copy of `prefab` from the pool `beside` came from (so effects of pooled pieces are pooled too), else a
// new one.
platform::GameObject& CopyBeside(platform::GameObject& beside, const platform::Prefab& prefab,
                                 platform::Vec3 position, platform::Quat rotation);
// Takes a piece off the path: back into its pool when it came from one that still lives, else destroyed.
void RemoveFromPath(platform::Engine& engine, platform::GameObject& piece);

}  // namespace Veerway
