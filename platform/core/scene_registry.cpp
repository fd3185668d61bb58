// Scene name → builder table.
#include "platform/core/scene_registry.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace platform {
namespace {

// Keeps scene names and their builders in a vector whose positions serve as the build indices.
// Lookups by name go through one linear, case-sensitive search in Index. The suggestion for an
// unknown name instead compares edit distances that ignore case.
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Levenshtein distance between a and b, ignoring case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // One row of the distance table is enough: after pass i, row[j] is the distance between the
  // first i characters of a and the first j of b. It starts at 0, 1, 2... because an empty a needs
  // j insertions.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before row[j] is overwritten, since it is the diagonal of the next column.
      const std::size_t above = row[j];
      const std::size_t replace = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

SceneRegistry& SceneRegistry::Global() {
  static SceneRegistry registry;
  return registry;
}

void SceneRegistry::Register(std::string name, Builder builder) {
  for (Entry& e : entries_) {
    if (e.name == name) {
      // Replacing in place keeps the scene's build index.
      e.builder = std::move(builder);
      return;
    }
  }
  // Growing the vector can move the entries, so pointers from Find and views from NameAt or
  // Nearest must not be kept across a registration.
  entries_.push_back(Entry{std::move(name), std::move(builder)});
}

int SceneRegistry::Index(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) const {
  int i = Index(name);
  return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)].builder;
}

std::string_view SceneRegistry::NameAt(int index) const {
  if (index < 0 || index >= count()) return {};
  return entries_[static_cast<size_t>(index)].name;
}

std::string_view SceneRegistry::Nearest(std::string_view name) const {
  std::string_view best;
  std::size_t bestDistance = 0;
  for (const Entry& e : entries_) {
    const std::size_t d = EditDistance(name, e.name);
    // The strict comparison leaves a tie with the scene registered first.
    if (best.empty() || d < bestDistance) {
      best = e.name;
      bestDistance = d;
    }
  }
  return best;
}

std::string SceneRegistry::DidYouMean(std::string_view name) const {
  const std::string_view nearest = Nearest(name);
  return nearest.empty() ? std::string() : "did you mean '" + std::string(nearest) + "'?";
}

std::string SceneRegistry::ListNames() const {
  std::string list = "Scenes:";
  for (const Entry& e : entries_) list += " " + e.name;
  return list;
}

}  // namespace platform
