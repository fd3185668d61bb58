// The records of the turning-path runner: weighted item templates, the vehicle shop's entries and the touch
// rules of its scene blocks. Plain data, set in the scene builder.
#pragma once

#include <string>
#include <utility>

#include "minigames/shared/lane_records.h"
#include "platform/core/prefab.h"

namespace GameVeer::Types {

struct ItemDrop {
  platform::Prefab droppedObject;
  // Weight: entries in the weighted item list.
  int dropChance = 1;
};

// A vehicle of the shop. The runner's vehicles are dearer than the hopper's characters and have their own
// keys; the shop panel takes them as the lane games' shared entry.
struct ShopItem : minigames_shared::ShopItem {
  ShopItem() {
    costToUnlock = 10000;
    playerPrefsName = "Van1Unlock";
  }
  ShopItem(platform::Ref<platform::GameObject> button, int lock, int cost, std::string key) {
    itemButton = std::move(button);
    lockState = lock;
    costToUnlock = cost;
    playerPrefsName = std::move(key);
  }
};

// A touch rule of the runner's blocks; by default a pickup's hundred points for the controller. The block
// takes it as the lane games' shared rule.
struct TouchFunction : minigames_shared::TouchFunction {
  TouchFunction() {
    functionName = "ChangeScore";
    targetTag = "GameController";
    functionParameter = 100;
  }
  TouchFunction(std::string name, std::string tag, float parameter) {
    functionName = std::move(name);
    targetTag = std::move(tag);
    functionParameter = parameter;
  }
};

}  // namespace GameVeer::Types
