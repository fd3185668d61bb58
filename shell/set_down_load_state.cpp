// A promoted-app button's install-state marker.
#include "shell/set_down_load_state.h"

#include "shell/ui_games.h"

void SetDownLoadState::SetInstallState() {
  check_.Ask(*this, PackageName, [this](const platform::PackageCheckResult& r) { OnPackageCheckResult(r); });
}

void SetDownLoadState::OnPackageCheckResult(const platform::PackageCheckResult& result) {
  if (result.installed) {
    if (platform::GameObject* download = DownLoadSprite.get()) download->SetActive(false);
    if (platform::GameObject* open = OpenSprite.get()) open->SetActive(true);
  }
  // One answer ends the question. The registration goes before the hub is called, so the hub moves
  // on with this marker no longer listening, whether or not the app was installed.
  check_.Unregister();
  if (UIGames* hub = GamesSet.get()) hub->SetDownloadState();
}
