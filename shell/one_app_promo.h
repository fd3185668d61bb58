// OneAppPromo: the one-app promotion panel. Once per process, when start-up showed no full-screen ad, it
// offers the next app of its rotation that is not installed yet; "MoreGameLink" remembers where the rotation
// stands across restarts.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "shell/package_check.h"

class OneAppPromo : public platform::Behaviour {
 public:
  // Configuration: the promoted apps, in rotation.
  std::vector<std::string> GameLink;
  // One picture panel per entry of GameLink, same order.
  std::vector<platform::Ref<platform::GameObject>> MorePanel;
  // Hidden until an app is shown.
  platform::Ref<platform::GameObject> ClickButton;
  platform::Ref<platform::GameObject> CloseButton;
  // Entry of GameLink to try next, and the one shown.
  int CurrentIndex = 0;
  int CurrentIndex2 = 0;

  void Start() override;
  const platform::OperationTable* Operations() const override;

  // Asks again whether GameLink[CurrentIndex] is installed.
  void ResetShow();
  // Shows the app's panel when it is not installed; either way the rotation moves on and is stored.
  void OnPackageCheckResult(const platform::PackageCheckResult& result);
  // Opens the store page of the app shown.
  void ClickDownLoad();
  // Hides the panel and brings the banner back.
  void CloseMore();

 private:
  void AskCurrent();

  PackageCheck check_;
};
