// The menu layer of the pet's house: the main buttons around the pet, the two action-button groups with
// their swap button, the panels for promoted apps, rating, help, leaving and the screenshot.
#pragma once

#include "platform/core/scene.h"

class PetController;
class ScreenshotPanel;
class HouseMenu;

namespace scenes {

// Builds the layer under the toolkit `root` of the house and wires it to `pet`.
void BuildHouseMenu(platform::Scene& scene, platform::GameObject& root, PetController& pet);

// The panels of the layer (house_menu_layout_panels.cpp); each is made hidden and stored on `menu`.
void BuildMoreAppPanels(platform::Scene& scene, platform::GameObject& root, HouseMenu& menu);
void BuildRateExitAndHelpPanels(platform::Scene& scene, platform::GameObject& root, HouseMenu& menu);
void BuildScreenShotPanel(platform::Scene& scene, platform::GameObject& root, ScreenshotPanel& shot,
                          PetController& pet);

// The pet's link to the menu of the current house.
void LinkHouseMenu();

}  // namespace scenes
