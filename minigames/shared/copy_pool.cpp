// Parking and reusing copies of templates.
#include "minigames/shared/copy_pool.h"

#include "platform/core/engine.h"

namespace minigames_shared {

int CopyPool::ShelfOf(const platform::Prefab& prefab) {
  for (std::size_t i = 0; i < shelves_.size(); ++i) {
    if (shelves_[i].prefab.name == prefab.name) return static_cast<int>(i);
  }
  shelves_.push_back(Shelf{prefab, {}, 0});
  // Room for what a long run parks at once, so parking does not grow the shelf mid-run.
  shelves_.back().parked.reserve(64);
  return static_cast<int>(shelves_.size()) - 1;
}

platform::GameObject* CopyPool::Unpark(int shelf) {
  auto& parked = shelves_[static_cast<std::size_t>(shelf)].parked;
  while (!parked.empty()) {
    PooledCopy* marker = parked.back().get();
    parked.pop_back();
    if (!marker || marker->gameObject().IsDestroyRequested()) continue;
    marker->parked = false;
    return &marker->gameObject();
  }
  return nullptr;
}

platform::GameObject& CopyPool::Make(int shelf, platform::GameObject& copy) {
  Shelf& s = shelves_[static_cast<std::size_t>(shelf)];
  s.made += 1;
  // Every copy made may be parked at once: the room is made now, in a frame that builds anyway.
  if (s.parked.capacity() < static_cast<std::size_t>(s.made)) s.parked.reserve(2 * s.parked.capacity());
  auto* marker = copy.AddComponent<PooledCopy>();
  marker->pool = platform::Ref<CopyPool>(this);
  marker->shelf = shelf;
  return copy;
}

platform::GameObject& CopyPool::Take(const platform::Prefab& prefab, platform::Vec3 position,
                                     platform::Quat rotation, platform::Transform* parent) {
  const int shelf = ShelfOf(prefab);
  platform::GameObject* copy = Unpark(shelf);
  if (!copy) return Make(shelf, engine().Instantiate(prefab, position, rotation, parent));
  platform::Transform& t = copy->transform();
  if (t.parent() != parent) t.SetParent(parent, true);
  // Placed before it wakes, so that its OnEnable lays it out where it now stands.
  t.SetPosition(position);
  t.SetRotation(rotation);
  copy->SetActive(true);
  return *copy;
}

platform::GameObject& CopyPool::Take(const platform::Prefab& prefab, platform::Vec3 position) {
  const int shelf = ShelfOf(prefab);
  platform::GameObject* copy = Unpark(shelf);
  if (!copy) copy = &Make(shelf, engine().Instantiate(prefab));
  copy->transform().SetPosition(position);
  copy->SetActive(true);
  return *copy;
}

void CopyPool::Park(PooledCopy& marker) {
  if (marker.shelf < 0 || marker.shelf >= static_cast<int>(shelves_.size())) return;
  marker.parked = true;
  marker.gameObject().SetActive(false);
  // Parked as a root: left under what it rode on (a lane its cars), it would stay in that parent's child
  // list, which would then grow as parked copies gather there.
  marker.gameObject().transform().SetParent(nullptr, true);
  shelves_[static_cast<std::size_t>(marker.shelf)].parked.emplace_back(&marker);
}

void CopyPool::AddSpares() {
  for (std::size_t i = 0; i < shelves_.size(); ++i) {
    const int spares = shelves_[i].made + 3;
    for (int k = 0; k < spares; ++k) {
      // Far below the ground until it is laid.
      platform::GameObject& spare =
          Make(static_cast<int>(i),
               engine().Instantiate(shelves_[i].prefab, {0, -100, 0}, platform::Quat(1, 0, 0, 0)));
      Park(*spare.GetComponent<PooledCopy>());
    }
  }
}

int CopyPool::parked() const {
  int n = 0;
  for (const Shelf& s : shelves_) n += static_cast<int>(s.parked.size());
  return n;
}

platform::GameObject& CopyBeside(platform::GameObject& beside, const platform::Prefab& prefab,
                                 platform::Vec3 position, platform::Quat rotation,
                                 platform::Transform* parent) {
  if (auto* marker = beside.GetComponent<PooledCopy>()) {
    if (CopyPool* pool = marker->pool.get()) return pool->Take(prefab, position, rotation, parent);
  }
  return beside.engine().Instantiate(prefab, position, rotation, parent);
}

void RemoveCopy(platform::Engine& engine, platform::GameObject& copy) {
  if (auto* marker = copy.GetComponent<PooledCopy>()) {
    if (CopyPool* pool = marker->pool.get()) {
      // A copy switched off in play (a train waiting for its pass) is parked all the same; one already on
      // its shelf is not parked twice.
      if (!marker->parked) pool->Park(*marker);
      return;
    }
  }
  engine.Destroy(copy);
}

}  // namespace minigames_shared
