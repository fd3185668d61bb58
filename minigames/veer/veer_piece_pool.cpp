// Parking and reusing the path's pieces.
#include "minigames/veer/veer_piece_pool.h"

#include "platform/core/engine.h"

namespace Veerway {

// Keeps used copies switched off on shelves, one per template name, and hands them out again
// before making new ones. ShelfOf gives a template its index, Make marks each new copy with its
// pool and index, and RemoveFromPath uses that mark to send the copy home. Shelves are not
// removed, so a stored index stays valid; a pointer to a shelf might not, because adding a shelf
// can move them all.
int PiecePool::ShelfOf(const platform::Prefab& prefab) {
  for (std::size_t i = 0; i < shelves_.size(); ++i) {
    if (shelves_[i].prefab.name == prefab.name) return static_cast<int>(i);
  }
  shelves_.push_back(Shelf{prefab, {}, 0});
  // Room for the copies a long drive parks at once, so parking never grows the shelf mid-run.
  shelves_.back().parked.reserve(64);
  return static_cast<int>(shelves_.size()) - 1;
}

platform::GameObject& PiecePool::Take(const platform::Prefab& prefab, platform::Vec3 position,
                                      platform::Quat rotation) {
  const int shelf = ShelfOf(prefab);
  auto& parked = shelves_[static_cast<std::size_t>(shelf)].parked;
  while (!parked.empty()) {
    platform::GameObject* copy = parked.back().get();
    parked.pop_back();
    if (!copy || copy->IsDestroyRequested()) continue;
    // Placed while still switched off, so that code run on enabling sees the new position.
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    copy->SetActive(true);
    return *copy;
  }
  return Make(shelf, position, rotation);
}

platform::GameObject& PiecePool::Make(int shelf, platform::Vec3 position, platform::Quat rotation) {
  Shelf& s = shelves_[static_cast<std::size_t>(shelf)];
  s.made += 1;
  platform::GameObject& copy = engine().Instantiate(s.prefab, position, rotation);
  auto* marker = copy.AddComponent<VeerPooled>();
  marker->pool = platform::Ref<PiecePool>(this);
  marker->shelf = shelf;
  return copy;
}

void PiecePool::AddSpares() {
  for (std::size_t i = 0; i < shelves_.size(); ++i) {
    // Fixed before the loop because Make raises the count: 10 made gives 13 spares and 23 made.
    // Only templates already used have a shelf, so call this after the first laying.
    const int spares = shelves_[i].made + 3;
    for (int k = 0; k < spares; ++k) {
      // Far below the meadow until it is laid.
      Put(Make(static_cast<int>(i), {0, -100, 0}, platform::Quat(1, 0, 0, 0)), static_cast<int>(i));
    }
  }
}

void PiecePool::Put(platform::GameObject& copy, int shelf) {
  if (shelf < 0 || shelf >= static_cast<int>(shelves_.size())) return;
  copy.SetActive(false);
  shelves_[static_cast<std::size_t>(shelf)].parked.emplace_back(copy);
}

int PiecePool::parked() const {
  int n = 0;
  for (const Shelf& s : shelves_) n += static_cast<int>(s.parked.size());
  return n;
}

platform::GameObject& CopyBeside(platform::GameObject& beside, const platform::Prefab& prefab,
                                 platform::Vec3 position, platform::Quat rotation) {
  if (auto* marker = beside.GetComponent<VeerPooled>()) {
    if (PiecePool* pool = marker->pool.get()) return pool->Take(prefab, position, rotation);
  }
  return beside.engine().Instantiate(prefab, position, rotation);
}

void RemoveFromPath(platform::Engine& engine, platform::GameObject& piece) {
  if (auto* marker = piece.GetComponent<VeerPooled>()) {
    if (PiecePool* pool = marker->pool.get()) {
      // An inactive piece counts as already parked; parking it twice would let Take hand it out
      // for two places.
      if (piece.activeSelf()) pool->Put(piece, marker->shelf);
      return;
    }
  }
  engine.Destroy(piece);
}

}  // namespace Veerway
