// The game in a browser page: the window is the page's canvas, the frames are the browser's animation
// frames, and the data folder is kept in the browser's storage.
#pragma once

#include <chrono>

#include "app/app_options.h"

namespace app {

// Where the page keeps its settings and saved files: the folder page/pre.js fills from the browser's storage
// before main() runs.
inline constexpr const char* kPageDataDir = "/data";

// Opens the canvas, starts the game at its start scene (or --scene) and returns; the frames follow. Non-zero
// when the canvas or WebGL2 cannot be had.
int RunPage(const AppOptions& options, std::chrono::steady_clock::time_point started);

}  // namespace app
