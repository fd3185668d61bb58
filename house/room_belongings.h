// Where each room lets the player use what the pet owns: the kitchen's tray of food ("Feed_<Item>"), the
// bedroom's wardrobe ("Wardrobe" opens it: "Wear_<Item>") and the living room's decorations ("Decorate"
// opens them: "Place_<Item>"). Each panel has its note line, and the two that open close again.
#pragma once

#include "pet/pet_items.h"
#include "platform/core/scene.h"

namespace platform {
class UIButton;
}
class PetController;

namespace scenes {

// The tray on the worktop with a serving of each food that is left, the feed buttons along the bottom, and
// the servings the pet eats at its mouth.
void BuildFoodTray(platform::Scene& scene, platform::GameObject& root, PetController& pet);
// The hidden panel of the wearables ("WardrobePanel") or the decorations ("DecoratePanel"), with a button
// per item, its note and its "WardrobeClose" or "DecorateClose" button.
platform::GameObject& BuildItemPanel(platform::Scene& scene, platform::GameObject& root, PetItemKind kind);
// Makes `button` show `panel`.
void OpensOnClick(platform::UIButton& button, platform::GameObject& panel);
// The bedroom's "Wardrobe" button, bottom right, with its panel, which it returns.
platform::GameObject& BuildWardrobe(platform::Scene& scene, platform::GameObject& root);

}  // namespace scenes
