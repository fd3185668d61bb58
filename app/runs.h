// The two ways pompom runs: headless (scenario scripts and timed scene runs) and in the desktop window
// (play, or a script driving the window).
#pragma once

#include <chrono>

#include "app/app_options.h"

namespace app {

int RunHeadless(const AppOptions& options);
int RunDesktop(const AppOptions& options, std::chrono::steady_clock::time_point started);

}  // namespace app
