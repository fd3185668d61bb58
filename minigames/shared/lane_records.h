// The plain records that configure the lane games (the lane hopper and the turning-path runner): lanes,
// items, power-ups, shop entries and the touch rules of scene blocks. Set in the scene builders.
#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"

namespace minigames_shared {

struct Lane {
  platform::Prefab laneObject;
  // Weight: entries in the weighted lane list.
  int laneChance = 1;
  // World units the next lane position advances after this lane.
  float laneWidth = 1;
  // Chance (0..1) that an item is placed on this lane.
  float itemChance = 1;
};

struct ObjectDrop {
  platform::Prefab droppedObject;
  int dropChance = 1;
};

struct Powerup {
  std::string startFunctionA = "SetScoreMultiplier";
  float startParamaterA = 2;
  std::string startFunctionB = "SetScoreMultiplier";
  float startParamaterB = 2;
  // Seconds: the configured length, at run time the time left (0 when not running).
  float duration = 10;
  float durationMax = 0;
  std::string endFunctionA = "SetScoreMultiplier";
  float endParamaterA = 1;
  std::string endFunctionB = "SetScoreMultiplier";
  float endParamaterB = 1;
  // Shown while running; its child "FillAmount" shows the time left.
  platform::Ref<platform::GameObject> icon;
};

struct ShopItem {
  // Its image is tinted; its child "TextPrice" shows the price.
  platform::Ref<platform::GameObject> itemButton;
  // 0 or less: locked.
  int lockState = 0;
  int costToUnlock = 100;
  std::string playerPrefsName = "RivuvaUnlock";
  // Tinted with the button when there is one, so that a locked item's picture dims with it.
  platform::Ref<platform::GameObject> picture;
};

// "TouchTarget" as a rule's targetTag: the object that touched the block receives the message.
inline constexpr const char* kTouchTarget = "TouchTarget";

struct TouchFunction {
  std::string functionName = "CancelMove";
  std::string targetTag = "Player";
  float functionParameter = 0;
};

}  // namespace minigames_shared
