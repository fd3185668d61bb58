// The table of scene names and the builders that fill a fresh scene with its content.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;

  // The process-wide registry that the game fills once at start-up.
  static SceneRegistry& Global();

  // Adds or replaces scene `name`; its build index is the order of first registration.
  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const { return Index(name) >= 0; }
  // The build index of `name`, or -1.
  int Index(std::string_view name) const;
  const Builder* Find(std::string_view name) const;
  // The name at build index `index`, or empty.
  std::string_view NameAt(int index) const;
  int count() const { return static_cast<int>(entries_.size()); }
  // The registered name closest to `name` by edit distance, ignoring case (a name that differs only in case
  // is the closest); empty when nothing is registered.
  std::string_view Nearest(std::string_view name) const;
  // What tells someone that `name` is not a scene: "did you mean 'GameScene'?" (the nearest name; empty when
  // nothing is registered), and every name in build order, "Scenes: Logo Main ...".
  std::string DidYouMean(std::string_view name) const;
  std::string ListNames() const;

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
