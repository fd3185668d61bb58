// BelongingsPanel: the buttons that use what the pet owns, one kind of item per panel: the kitchen's tray
// ("Feed_<Item>": the pet eats one serving), the bedroom's wardrobe ("Wear_<Item>": on, or off when worn)
// and the living room's decorations ("Place_<Item>": placed, or taken away when placed). Each button's
// label says what it holds; the note says why nothing happened.
#pragma once

#include <string>
#include <vector>

#include "pet/pet_items.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {
class UILabel;
}
class PetNeeds;

namespace scenes {

class BelongingsPanel : public platform::Behaviour {
 public:
  struct Entry {
    const PetItem* item = nullptr;
    platform::Ref<platform::UILabel> label;
    // Food: the serving shown at the pet's mouth while it eats, and the one on the tray while any is left.
    platform::Ref<platform::GameObject> snack;
    platform::Ref<platform::GameObject> onTray;
  };

  PetItemKind kind = PetItemKind::Food;
  std::vector<Entry> entries;
  platform::Ref<platform::UILabel> note;
  // Food: the pet that eats.
  platform::Ref<PetNeeds> needs;

  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  // Bound to the buttons with the item's name.
  void Use(std::string item);

  // A button's label for `item` as the store has left it.
  static std::string LabelFor(const PetItem& item);
  // "Feed_", "Wear_" or "Place_".
  static const char* ButtonPrefix(PetItemKind kind);

 private:
  void Show();
  void ShowMeal();
  unsigned seen_ = 0;
  const PetItem* eating_ = nullptr;
};

// Adds a button per item of `panel.kind` across `parent`, `step` apart around `center`, each `size`; the
// panel's entries get their labels.
void AddBelongingsButtons(platform::Scene& scene, platform::GameObject& parent, BelongingsPanel& panel,
                          platform::Vec2 center, platform::Vec2 size, float step);

}  // namespace scenes
