// SimulatedNativeUtility: the native helpers on the desktop and in tests. The set of installed apps is
// scripted; app starts and shares are recorded, and a share also shows as a toast.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/application.h"
#include "platform/services/native_utility.h"
#include "platform/services/toasts.h"

namespace platform {

class SimulatedNativeUtility final : public NativeUtility {
 public:
  // `app` names the game's own store page in a share's words.
  SimulatedNativeUtility(Toasts& toasts, const ApplicationInfo& app) : toasts_(toasts), app_(app) {}

  void SetInstalled(std::string_view package, bool installed);
  bool installed(std::string_view package) const;

  // While set, IsInstalled keeps its answer back until DeliverPending, as a phone's utility answers later.
  bool deferAnswers = false;
  // Delivers the answers held back so far, oldest first; answers to questions asked meanwhile wait for the
  // next call. The number delivered.
  int DeliverPending();
  int pendingAnswers() const { return static_cast<int>(pending_.size()); }

  struct ShareRecord {
    std::string title;
    std::string message;
    std::string imagePath;
  };
  // Every package asked about, every app start asked for (installed or not) and every share, oldest first.
  const std::vector<std::string>& queries() const { return queries_; }
  const std::vector<std::string>& startedApps() const { return startedApps_; }
  const std::vector<ShareRecord>& shares() const { return shares_; }

  // NativeUtility. The answer to IsInstalled is delivered before it returns (unless deferAnswers is set), to
  // the handlers registered at that moment; a handler may ask again from inside its call.
  CallbackList<const PackageCheckResult&>& packageChecked() override { return packageChecked_; }
  void IsInstalled(std::string_view package) override;
  // Not installed: recorded all the same, with a logged warning.
  void StartApp(std::string_view package) override;
  void Share(std::string_view title, std::string_view message, std::string_view imagePath) override;

 private:
  Toasts& toasts_;
  const ApplicationInfo& app_;
  std::vector<std::string> installed_;
  void Answer(const std::string& package);

  std::vector<std::string> queries_;
  std::vector<std::string> pending_;
  std::vector<std::string> startedApps_;
  std::vector<ShareRecord> shares_;
  CallbackList<const PackageCheckResult&> packageChecked_;
};

}  // namespace platform
