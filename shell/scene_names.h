// Every scene name the game's code loads, in one place, so callers never spell them out themselves.
#pragma once

namespace SceneNames {

inline constexpr const char* kLogo = "Logo";
// The start scene, loaded by the logo screen.
inline constexpr const char* kMain = "Main";
inline constexpr const char* kLoadingScreen = "LoadingScreen";
// The pet's house; the banner shows only here and in the hub.
inline constexpr const char* kGameScene = "GameScene";
inline constexpr const char* kWalkScene = "WalkScene";
// The loading screen in front of "WalkScene".
inline constexpr const char* kWalkLoading = "WalkLoading";
inline constexpr const char* kGames = "Games";
inline constexpr const char* kPlayerStore = "PlayerStore";
inline constexpr const char* kOutDoor = "ZidodorOutDoor";
// The house's other two rooms.
inline constexpr const char* kKitchenRoom = "KitchenRoom";
inline constexpr const char* kBedRoom = "BedRoom";
// The pet on its own on the player's desktop.
inline constexpr const char* kDesktopPet = "DesktopPet";
// The mini-games, as the hub's buttons name them.
inline constexpr const char* kGameMemory = "GameMemory";
inline constexpr const char* kGameDrawLine = "GameDrawLine";
// The draw-line puzzle's mission list and level table, in front of its play scene.
inline constexpr const char* kGameDrawLineMenu = "GameDrawLineMenu";
inline constexpr const char* kGameHop = "GameHop";
// The lane hop's race to the flag, reached from its start screen.
inline constexpr const char* kGameHopRace = "GameHopRace";
inline constexpr const char* kGameVeer = "GameVeer";
inline constexpr const char* kGameBreakOut = "GameBreakOut";
inline constexpr const char* kGameJump = "GameJump";
inline constexpr const char* kGameMath = "GameMath";
// Initial main-menu scene of the lane-hopping game and the runner.
inline constexpr const char* kMainMenu = "MainMenu";
// The ad test scene.
inline constexpr const char* kAdsTest = "AdsTest";

}  // namespace SceneNames
