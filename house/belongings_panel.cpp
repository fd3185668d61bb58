// Using what the pet owns.
#include "house/belongings_panel.h"

#include "pet/pet_belongings.h"
#include "pet/pet_needs.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"

namespace scenes {

// Keeps a panel of buttons, and the food on the tray, in step with what the pet owns, wears and
// has placed. AddBelongingsButtons makes a button and an entry for each item of the panel's kind;
// a press calls Use by name through the operation table. Use changes the belongings, then Show
// rewrites labels and trays and ShowMeal handles the snack being eaten. Update compares a change
// counter, so changes made elsewhere appear too. The panel's kind must be set before its buttons
// are added.
const char* BelongingsPanel::ButtonPrefix(PetItemKind kind) {
  switch (kind) {
    case PetItemKind::Food:
      return "Feed_";
    case PetItemKind::Wear:
      return "Wear_";
    case PetItemKind::Decoration:
      return "Place_";
  }
  return "";
}

// Ownership is tested first, so an item not owned never offers to be worn or placed. Three of a
// food read as its title and " x3", none as ": none".
std::string BelongingsPanel::LabelFor(const PetItem& item) {
  const std::string title = item.title;
  const int owned = belongings::Owned(item);
  switch (item.kind) {
    case PetItemKind::Food:
      return owned == 0 ? title + ": none" : title + " x" + std::to_string(owned);
    case PetItemKind::Wear:
      return owned == 0                 ? title + ": in the store"
             : belongings::IsWorn(item) ? "Take off " + title
                                        : "Wear " + title;
    case PetItemKind::Decoration:
      return owned == 0                   ? title + ": in the store"
             : belongings::IsPlaced(item) ? "Remove " + title
                                          : "Place " + title;
  }
  return title;
}

void BelongingsPanel::Start() {
  Show();
  ShowMeal();
}

void BelongingsPanel::Update() {
  if (seen_ != belongings::Changes()) Show();
  // Runs each frame of a meal and once after it, when ShowMeal hides the snack and clears eating_.
  if (eating_) ShowMeal();
}

void BelongingsPanel::Use(std::string name) {
  // The name comes from a button's call as plain text, so an unknown item, or one of another kind,
  // is logged and changes nothing.
  const PetItem* item = FindPetItem(name);
  if (!item || item->kind != kind) {
    platform::Log::Error("Belongings: \"" + name + "\" is not one of this panel's items");
    return;
  }
  std::string says;
  if (belongings::Owned(*item) == 0) {
    says = std::string("Pompom has no ") + item->title + ": the store sells it.";
  } else if (kind == PetItemKind::Food) {
    belongings::Feed(*item);
    // Eat has to come before the ShowMeal below, which forgets eating_ unless the pet is already
    // eating.
    if (PetNeeds* pet = needs.get()) pet->Eat();
    eating_ = item;
    says = std::string("Yum! ") + item->title + ".";
  } else if (kind == PetItemKind::Wear) {
    belongings::ToggleWorn(*item);
  } else {
    belongings::TogglePlaced(*item);
  }
  // Wearing and placing leave the text empty, which clears the message of an earlier press.
  if (platform::UILabel* line = note.get()) line->text = says;
  Show();
  ShowMeal();
}

void BelongingsPanel::Show() {
  // Remembering the counter here keeps the next Update from repeating a refresh that Use has just
  // done.
  seen_ = belongings::Changes();
  for (Entry& e : entries) {
    if (platform::UILabel* label = e.label.get()) label->text = LabelFor(*e.item);
    if (platform::GameObject* tray = e.onTray.get()) tray->SetActive(belongings::Owned(*e.item) > 0);
  }
}

void BelongingsPanel::ShowMeal() {
  const PetNeeds* pet = needs.get();
  const bool eating = pet && pet->eating();
  if (!eating) eating_ = nullptr;
  for (Entry& e : entries) {
    platform::GameObject* snack = e.snack.get();
    if (!snack) continue;
    // Compared by address: the entry and eating_ must point at the same PetItem, not at equal
    // copies.
    const bool shown = eating && e.item == eating_;
    // Called every frame of a meal, so the object is switched only when its state really changes.
    if (snack->activeSelf() != shown) snack->SetActive(shown);
    if (shown) {
      // Eaten away bite by bite.
      const float left = 1 - 0.8f * pet->Look().eating;
      // The snack shrinks evenly but never vanishes while eaten: progress 0 gives full size, 0.5
      // gives 0.6 and 1 gives 0.2.
      snack->transform().SetLocalScale({left, left, left});
    }
  }
}

const platform::OperationTable* BelongingsPanel::Operations() const {
  // Static, so the pointer handed out stays valid. The name Use listed here is the one the buttons
  // call.
  static const platform::OperationTable table{PLATFORM_OP(BelongingsPanel, Use)};
  return &table;
}

void AddBelongingsButtons(platform::Scene& scene, platform::GameObject& parent, BelongingsPanel& panel,
                          platform::Vec2 center, platform::Vec2 size, float step) {
  std::vector<const PetItem*> items;
  for (const PetItem& item : PetItems()) {
    if (item.kind == panel.kind) items.push_back(&item);
  }
  // Centres the row: three items with a step of 2 around x = 0 stand at -2, 0 and 2.
  float x = center.x - step * static_cast<float>(items.size() - 1) / 2;
  for (const PetItem* item : items) {
    const std::string name = std::string(BelongingsPanel::ButtonPrefix(panel.kind)) + item->name;
    platform::UIButton& button = hub_widgets::Button(
        scene, parent, name, "", BelongingsPanel::LabelFor(*item), "", {x, center.y}, size,
        platform::Color(0.98f, 0.85f, 0.55f, 1), 3, hub_widgets::Call(panel.gameObject(), "Use", item->name));
    BelongingsPanel::Entry entry;
    entry.item = item;
    // The label is found by its child name; if it is missing the entry keeps an empty reference,
    // which Show skips. The tray and snack references are not set here and may stay empty as well.
    if (platform::Transform* label = button.transform().Find(name + " Label")) {
      entry.label = label->gameObject().GetComponent<platform::UILabel>();
    }
    panel.entries.push_back(entry);
    x += step;
  }
}

}  // namespace scenes
