// A promoted-app button's install-state marker.
#include "shell/install_state_marker.h"

#include "shell/game_hub.h"

// Asks through check_ whether PackageName is installed. Whatever the answer, the handler ends the
// check before calling the hub, so an app that is not installed does not stop the chain.
void InstallStateMarker::SetInstallState() {
  check_.Ask(*this, PackageName, [this](const platform::PackageCheckResult& r) { OnPackageCheckResult(r); });
}

void InstallStateMarker::OnPackageCheckResult(const platform::PackageCheckResult& result) {
  if (result.installed) {
    if (platform::GameObject* download = DownLoadSprite.get()) download->SetActive(false);
    if (platform::GameObject* open = OpenSprite.get()) open->SetActive(true);
  }
  check_.Unregister();
  if (GameHub* hub = GamesSet.get()) hub->SetDownloadState();
}
