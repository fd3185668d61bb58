// Steps the mini-game window runs share: the way from the hub into a game, and a second run on the same
// data folder that checks what the first one kept.
#pragma once

#include <string>

#include "tests/e2e/e2e_support.h"

namespace e2e {

// Script lines: no ads ready, the hub with its promotion closed, then a tap on the button of `scene`.
std::string FromTheHubInto(const std::string& scene);

// Runs pompom on `folder`'s data again: the purse is what the first run stored, and `scene`'s label
// `bestLabel` shows the best stored under `bestKey`.
void ExpectKeptByTheNextRun(const TempFolder& folder, const std::string& scene, const std::string& bestKey,
                            const std::string& bestLabel);

}  // namespace e2e
