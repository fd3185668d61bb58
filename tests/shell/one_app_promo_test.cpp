// The one-app promotion panel: its once-per-process showing, the rotation kept in "MoreGameLink", and its
// two buttons.
#include "shell/one_app_promo.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "pet/player_prefs_key.h"
#include "platform/testing/harness.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

// The harness sits behind a pointer so that a test can replace it midway, which is how a second
// process is imitated.
class MoreGames : public ::testing::Test {
 protected:
  // A new process: fresh process-wide values, a fresh settings store.
  void NewProcess() {
    // The old harness must be destroyed before the new one is built. Assigning directly would
    // build the new one first, and the two would overlap on the process-wide values.
    run_.reset();
    run_ = std::make_unique<Harness>();
  }
  Harness& h() { return *run_; }
  // An empty `stored` leaves the key absent, which is a different case from a stored 0. The value
  // is written before the load because the panel reads it as the scene starts.
  void Open(std::optional<int> stored) {
    if (stored) h().prefs().SetInt("MoreGameLink", *stored);
    ASSERT_TRUE(h().LoadScene(SceneNames::kGames));
    more = h().FindObjectOfType<OneAppPromo>();
    ASSERT_NE(more, nullptr);
  }
  bool Active(const std::string& name) {
    platform::GameObject* go = h().FindIncludingInactive(name);
    return go && go->activeInHierarchy();
  }
  // False while no banner has loaded, as well as when the one banner is hidden.
  bool BannerShown() {
    platform::SimulatedAdService& ads = h().ads().interstitial;
    return ads.bannerCount() == 1 && ads.banner(0).visible;
  }

  std::unique_ptr<Harness> run_ = std::make_unique<Harness>();
  OneAppPromo* more = nullptr;
};

TEST_F(MoreGames, EachProcessTriesTheNextAppOfTheRotationAndStoresWhereItGoesOn) {
  struct Case {
    std::optional<int> stored;
    int tried;
    int next;
  } cases[] = {{std::nullopt, 0, 1}, {0, 0, 1}, {1, 1, 2}, {2, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tried);
    NewProcess();
    Open(c.stored);
    ASSERT_FALSE(h().native().queries().empty());
    EXPECT_EQ(h().native().queries()[0], more->GameLink[static_cast<std::size_t>(c.tried)]);
    EXPECT_EQ(h().prefs().GetInt("MoreGameLink", -1), c.next);
    // The tried app's panel is shown and the other two are not.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Active("MorePanel" + std::to_string(i)), i == c.tried) << i;
    EXPECT_TRUE(Active("MoreDownload"));
    EXPECT_TRUE(Active("MoreClose"));
    EXPECT_EQ(more->CurrentIndex2, c.tried);
    EXPECT_TRUE(PlayerPrefsKey::IsShowNativeMore);
    EXPECT_FALSE(PlayerPrefsKey::IsFirstLoad);
  }
}

TEST_F(MoreGames, AnInstalledAppIsSkippedSilentlyForThisStartAndTheRotationStillMovesOn) {
  h().native().SetInstalled("com.pompomfriends.pebblepets", true);
  // App 1 is the installed one. Its turn is used up: nothing is shown in its place, yet 2 is
  // stored for the next start.
  Open(1);
  EXPECT_FALSE(Active("MorePanel1"));
  EXPECT_FALSE(Active("MoreDownload"));
  EXPECT_FALSE(PlayerPrefsKey::IsShowNativeMore);
  EXPECT_EQ(h().prefs().GetInt("MoreGameLink", -1), 2);
}

TEST_F(MoreGames, AStoredPlaceOutsideTheRotationStartsItOverWithAWarning) {
  Open(7);
  EXPECT_TRUE(platform::Log::Contains(
      platform::LogLevel::Warning,
      "UIMoreGames: MoreGameLink 7 is not one of the apps; starting the rotation over"));
  // The stored 7 is treated as 0, so the first app is shown and 1 is stored.
  EXPECT_TRUE(Active("MorePanel0"));
  EXPECT_EQ(h().prefs().GetInt("MoreGameLink", -1), 1);
}

TEST_F(MoreGames, ItShowsOncePerProcessAndNotAtAllAfterAStartUpAd) {
  Open(std::nullopt);
  // Same process, second visit: app 1 would be next, but neither its panel nor the stored place
  // changes.
  ASSERT_TRUE(h().LoadScene(SceneNames::kGames));
  EXPECT_FALSE(Active("MorePanel1"));
  EXPECT_EQ(h().prefs().GetInt("MoreGameLink", -1), 1);

  NewProcess();
  // Set after NewProcess, which resets the process-wide values. The skipped showing does not use
  // up the rotation, so no place is stored.
  PlayerPrefsKey::IsShowAdsBefore = true;
  Open(std::nullopt);
  EXPECT_TRUE(PlayerPrefsKey::IsFirstLoad);
  EXPECT_FALSE(h().prefs().HasKey("MoreGameLink"));
  EXPECT_FALSE(Active("MorePanel0"));
}

TEST_F(MoreGames, DownloadOpensTheShownAppsStorePageAndCloseBringsTheBannerBack) {
  // The banner has loaded elsewhere; the hub shows it, the panel hides it again.
  ASSERT_TRUE(h().LoadScene(SceneNames::kWalkScene));
  ASSERT_NE(MobileAdsManager::Instance(), nullptr);
  // Gives the banner time to load before the hub opens, so that a hidden banner below means the
  // panel hid it.
  h().StepSeconds(1);
  Open(2);
  EXPECT_FALSE(BannerShown());
  ASSERT_TRUE(h().TapWidget("MoreDownload"));
  EXPECT_EQ(h().urls().storeLinks(),
            (std::vector<std::string>{"market://details?id=com.pompomfriends.maplemice"}));
  // Closing switches off the whole panel object and clears its flag, and the banner becomes
  // visible again.
  ASSERT_TRUE(h().TapWidget("MoreClose"));
  EXPECT_FALSE(Active("MoreGames"));
  EXPECT_FALSE(PlayerPrefsKey::IsShowNativeMore);
  EXPECT_TRUE(BannerShown());
}

}  // namespace
