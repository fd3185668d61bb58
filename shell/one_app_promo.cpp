// The one-app promotion panel and its rotation.
#include "shell/one_app_promo.h"

#include "pet/player_prefs_key.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "shell/mobile_ads_manager.h"

namespace {
// Asks whether one promoted app is installed and puts its panel on screen when it is not. Start
// reads the stored rotation index and hands the question to check_; the answer comes back through
// OnPackageCheckResult, which shows the panel if needed, then advances and stores the index.
// CurrentIndex is the app to ask about next and CurrentIndex2 the one on screen, so the download
// button keeps its target after the rotation has moved on.
constexpr const char* kRotationKey = "MoreGameLink";
}  // namespace

void OneAppPromo::Start() {
  // A start that follows an ad returns before IsFirstLoad is cleared, so a later Start in the same
  // process can still make the offer.
  if (!PlayerPrefsKey::IsFirstLoad || PlayerPrefsKey::IsShowAdsBefore) return;
  PlayerPrefsKey::IsFirstLoad = false;
  CurrentIndex = platform::Prefs::Of(engine()).GetInt(kRotationKey, 0);
  // An empty list has to stop here: AskCurrent would index element 0 of nothing, and the answer's
  // modulo would divide by zero.
  if (GameLink.empty()) {
    platform::Log::Warning("UIMoreGames: no apps to promote");
    return;
  }
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(GameLink.size())) {
    // A value from an older build with more apps, or an edited store: the rotation starts over.
    platform::Log::Warning("UIMoreGames: MoreGameLink " + std::to_string(CurrentIndex) +
                           " is not one of the apps; starting the rotation over");
    CurrentIndex = 0;
  }
  AskCurrent();
}

void OneAppPromo::ResetShow() {
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(GameLink.size())) {
    platform::Log::Warning("UIMoreGames.ResetShow: no app " + std::to_string(CurrentIndex));
    return;
  }
  AskCurrent();
}

void OneAppPromo::AskCurrent() {
  check_.Ask(*this, GameLink[static_cast<std::size_t>(CurrentIndex)],
             [this](const platform::PackageCheckResult& r) { OnPackageCheckResult(r); });
}

void OneAppPromo::OnPackageCheckResult(const platform::PackageCheckResult& result) {
  // Dropped before anything else, so a repeated answer about the same package cannot advance the
  // rotation twice.
  check_.Unregister();
  if (!result.installed) {
    const auto index = static_cast<std::size_t>(CurrentIndex);
    if (index < MorePanel.size()) {
      if (platform::GameObject* panel = MorePanel[index].get()) panel->SetActive(true);
    }
    // Taken before the index moves: with three apps and CurrentIndex 2, this keeps 2 while
    // CurrentIndex wraps to 0.
    CurrentIndex2 = CurrentIndex;
    if (platform::GameObject* button = ClickButton.get()) button->SetActive(true);
    if (platform::GameObject* button = CloseButton.get()) button->SetActive(true);
    PlayerPrefsKey::IsShowNativeMore = true;
    if (MobileAdsManager* ads = MobileAdsManager::Instance()) ads->HideBannerAds();
  }
  // An installed app shows nothing but still uses up its turn; no further app is asked about here.
  CurrentIndex = (CurrentIndex + 1) % static_cast<int>(GameLink.size());
  platform::Prefs::Of(engine()).SetInt(kRotationKey, CurrentIndex);
}

void OneAppPromo::ClickDownLoad() {
  if (CurrentIndex2 < 0 || CurrentIndex2 >= static_cast<int>(GameLink.size())) return;
  engine().System<platform::Services>().urls().OpenURL(
      StoreLink(GameLink[static_cast<std::size_t>(CurrentIndex2)]));
}

void OneAppPromo::CloseMore() {
  gameObject().SetActive(false);
  PlayerPrefsKey::IsShowNativeMore = false;
  if (MobileAdsManager* ads = MobileAdsManager::Instance())
    ads->ShowBannerAds(platform::BannerAnchor::LowerCenter);
}

const platform::OperationTable* OneAppPromo::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(OneAppPromo, ResetShow),
      PLATFORM_OP(OneAppPromo, ClickDownLoad),
      PLATFORM_OP(OneAppPromo, CloseMore),
  };
  return &table;
}
