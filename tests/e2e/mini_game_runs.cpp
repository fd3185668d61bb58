// Steps the mini-game window runs share.
#include "tests/e2e/mini_game_runs.h"

#include <gtest/gtest.h>

#include "platform/prefs/prefs.h"

namespace e2e {

// Builds the script lines that lead into a mini-game, and checks a second run against values read
// from the first run's prefs file, so neither score nor purse is fixed here.
std::string FromTheHubInto(const std::string& scene) {
  return "ads interstitial unready\n"
         "ads video unready\n"
         "scene Games\n"
         "seconds 1\n"
         "tap @MoreClose\n"
         "seconds 0.5\n"
         "tap @" +
         scene + "\n";
}

void ExpectKeptByTheNextRun(const TempFolder& folder, const std::string& scene, const std::string& bestKey,
                            const std::string& bestLabel) {
  int best = 0, coins = 0;
  {
    // The inner block closes the store before the second process opens the same prefs.db.
    platform::Prefs prefs = platform::Prefs::OpenFile(folder / "prefs.db");
    best = prefs.GetInt(bestKey, 0);
    coins = prefs.GetInt("GameCoins", 200);
  }
  // The purse is checked before the scene loads, so nothing the scene does can change it first.
  const auto script = folder.Write("second.txt", "expect pref GameCoins " + std::to_string(coins) +
                                                     "\nscene " + scene + "\nframes 3\nexpect text @" +
                                                     bestLabel + " \"" + std::to_string(best) + "\"\n");
  const RunResult r =
      RunPompom(folder, "--data-dir " + folder.path().string() + " --script " + script.string());
  EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace e2e
