// GameHub: the mini-game hub "Games". Its game buttons load the mini-games by scene name, its promoted-app
// buttons start another app or open its store page, its install-state chain marks the apps already
// installed, and its exit (button or back key) returns to the house with a full-screen ad on the way.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/services/video_ad_service.h"
#include "shell/package_check.h"

class InstallStateMarker;
class OneAppPromo;

class GameHub : public platform::Behaviour {
 public:
  // Configuration: the promoted apps of the link buttons, by index 0 to 14.
  std::vector<std::string> GamesList;
  platform::Ref<platform::GameObject> LoadingPanel;
  // The windows the back key closes before it leaves: the list of promoted apps and the one-app offer.
  platform::Ref<platform::GameObject> PagerPanel;
  platform::Ref<OneAppPromo> OneApp;
  // The install-state markers of the promoted-app buttons, in checking order.
  std::vector<platform::Ref<InstallStateMarker>> SetState;
  // Configuration no operation uses.
  std::vector<platform::Ref<platform::GameObject>> TopLinkGames;
  // Next entry of SetState to check.
  int CurrentIndex = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const platform::OperationTable* Operations() const override;

  // Shows the loading panel and loads the mini-game scene named `number`.
  void SelectGames(std::string number);
  // `indexSet` is a decimal index into GamesList: starts that app when it is installed, else opens its store
  // page. Anything else is a logged warning.
  void OpenGameLink(std::string indexSet);
  void OnPackageCheckResult(const platform::PackageCheckResult& result);
  // Back to "GameScene": a coin toss picks whether an interstitial or the "video" placement is tried first.
  void ExitGames();
  // Checks the next active marker of SetState; each answer calls this again, so one check is outstanding
  // at a time.
  void SetDownloadState();

 private:
  void ShowVideoThenHouse();

  PackageCheck linkCheck_;
};
