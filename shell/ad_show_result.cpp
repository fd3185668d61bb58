// The video ad outcome lines.
#include "shell/ad_show_result.h"

#include "platform/core/log.h"

// Turns an ad's outcome into one log line and a yes or no, where only a finished video counts as
// yes.
bool LogShowResult(platform::ShowResult result) {
  switch (result) {
    case platform::ShowResult::Failed:
      platform::Log::Error("The ad failed to be shown.");
      return false;
    case platform::ShowResult::Skipped:
      platform::Log::Info("The ad was skipped before reaching the end.");
      return false;
    case platform::ShowResult::Finished:
      platform::Log::Info("The ad was successfully shown.");
      return true;
  }
  // Reached only by a value outside the three cases.
  return false;
}
