// The living room's look: walls, floor, window, rug, sofa, shelf, lamp and plant, the models of the items
// the pet plays with, and the "SmallGame" sign as a framed poster. Only looks: the scene builder keeps the
// colliders, layers and names that the pet's code taps.
#pragma once

#include "platform/core/scene.h"

namespace scenes {

// Builds the room around a floor spanning x in [-8, 8] and z up to the back wall at z `backWall`, with the
// shelf's top at `shelfTop`, far enough towards the camera's opening place that no edge shows.
void FurnishLivingRoom(platform::Scene& scene, float backWall, float shelfTop);

// The props the entrance hides: "Plant" (a potted plant) and "Lamp" (a floor lamp) by the back wall, each
// growing in whenever it is shown.
platform::GameObject& LivingRoomPlant(platform::Scene& scene, float backWall);
platform::GameObject& LivingRoomLamp(platform::Scene& scene, float backWall);

// Hangs the model that `item` stands for (by its name: "ItemCar", "Box002", "Action3", "Radio", "Socket")
// under it, standing on the foot of its collider box of `size`.
void DressItem(platform::Scene& scene, platform::GameObject& item, platform::Vec3 size);

// The sign's poster, `size` across, hung under `sign` (centred on it, its back towards +Z).
void DressGamesSign(platform::Scene& scene, platform::GameObject& sign, platform::Vec2 size);

// The clear colour behind the room: the wallpaper's, so a gap never reads as empty space.
platform::Color LivingRoomClearColor();

}  // namespace scenes
