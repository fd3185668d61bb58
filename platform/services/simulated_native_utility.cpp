// The simulated native helpers: installed-app answers, app starts and the share sheet.
#include "platform/services/simulated_native_utility.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/services/link_words.h"

namespace platform {

void SimulatedNativeUtility::SetInstalled(std::string_view package, bool installed) {
  auto it = std::find(installed_.begin(), installed_.end(), package);
  if (installed && it == installed_.end()) installed_.emplace_back(package);
  if (!installed && it != installed_.end()) installed_.erase(it);
}

bool SimulatedNativeUtility::installed(std::string_view package) const {
  return std::find(installed_.begin(), installed_.end(), package) != installed_.end();
}

void SimulatedNativeUtility::IsInstalled(std::string_view package) {
  queries_.emplace_back(package);
  if (deferAnswers) {
    pending_.emplace_back(package);
    return;
  }
  // The handlers see a copy of the name: one of them may ask again and grow the query list.
  Answer(std::string(package));
}

int SimulatedNativeUtility::DeliverPending() {
  // Handlers may ask again while the answers go out: take the batch first.
  std::vector<std::string> batch;
  batch.swap(pending_);
  for (const std::string& package : batch) Answer(package);
  return static_cast<int>(batch.size());
}

void SimulatedNativeUtility::Answer(const std::string& package) {
  packageChecked_.Invoke(PackageCheckResult{package, installed(package)});
}

void SimulatedNativeUtility::StartApp(std::string_view package) {
  startedApps_.emplace_back(package);
  if (!installed(package)) Log::Warning("Cannot start an app that is not installed");
}

void SimulatedNativeUtility::Share(std::string_view title, std::string_view message,
                                   std::string_view imagePath) {
  shares_.push_back(ShareRecord{std::string(title), std::string(message), std::string(imagePath)});
  // What the sheet would show: the title, whether a picture goes with it, and the message with its links in
  // words (the sheet shows a picture, never its path).
  std::string text(title);
  if (!imagePath.empty()) text += " (with a picture)";
  if (!message.empty()) {
    text += ": ";
    text += LinksInWords(message, app_.identifier, app_.productName);
  }
  toasts_.Push(ToastKind::Share, text);
}

}  // namespace platform
