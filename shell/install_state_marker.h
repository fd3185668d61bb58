// InstallStateMarker: the install-state marker of one promoted-app button of the hub. Once its app is found
// installed, the button swaps its download look for its open look.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "shell/package_check.h"

class GameHub;

class InstallStateMarker : public platform::Behaviour {
 public:
  // Configuration.
  std::string PackageName;
  // Hidden once the app is found installed.
  platform::Ref<platform::GameObject> DownLoadSprite;
  // Shown once the app is found installed; may be absent.
  platform::Ref<platform::GameObject> OpenSprite;
  // The hub that runs the checking chain.
  platform::Ref<GameHub> GamesSet;

  // Asks whether PackageName is installed.
  void SetInstallState();
  // Swaps the looks when installed, then lets the hub check the next marker.
  void OnPackageCheckResult(const platform::PackageCheckResult& result);

 private:
  PackageCheck check_;
};
