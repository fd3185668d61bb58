// Singleton<T>: finding or making the one instance, the duplicate error and the quitting refusal.
#include "shell/singleton.h"

#include <gtest/gtest.h>

#include "platform/testing/harness.h"
#include "shell/mobile_ads_manager.h"
#include "shell/scene_names.h"

namespace {

using platform::testing::Harness;

// A singleton that keeps the base's destruction handler.
class Probe : public Singleton<Probe> {};

TEST(Singleton, InstanceMakesANamedObjectThatSurvivesTheNextSwitch) {
  Harness h;
  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkScene));
  // The first call finds no instance in the scene, so it creates an object named after the type.
  // The second call must return the same pointer and not make another.
  MobileAdsManager* ads = MobileAdsManager::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->gameObject().name, "(singleton) MobileAdsManager");
  EXPECT_EQ(MobileAdsManager::Instance(), ads);

  ASSERT_TRUE(h.LoadScene(SceneNames::kWalkLoading));
  // Comparing addresses shows that the very same object came through the scene switch. An equal
  // name alone could belong to a new one.
  EXPECT_EQ(h.Find("(singleton) MobileAdsManager"), &ads->gameObject());
  EXPECT_EQ(MobileAdsManager::Instance(), ads);
}

TEST(Singleton, AnInstanceAlreadyInTheSceneIsUsed) {
  Harness h;
  // The object has a name of its own, which shows that the search goes by component type. No
  // second object with the singleton name may appear beside it.
  auto* placed = h.engine().CreateGameObject("Ads").AddComponent<MobileAdsManager>();
  EXPECT_EQ(MobileAdsManager::Instance(), placed);
  EXPECT_EQ(h.Find("(singleton) MobileAdsManager"), nullptr);
}

TEST(Singleton, TwoInstancesLogTheErrorAndTheFirstIsUsed) {
  Harness h;
  // Creation order matters here: the first component made is the one returned. The duplicate is
  // reported as an error, but the call still gives a usable instance.
  auto* first = h.engine().CreateGameObject("Ads 1").AddComponent<MobileAdsManager>();
  h.engine().CreateGameObject("Ads 2").AddComponent<MobileAdsManager>();
  EXPECT_EQ(MobileAdsManager::Instance(), first);
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Error,
                                      "[Singleton] Something went really wrong  - there should never be more "
                                      "than 1 singleton! Reopenning the scene might fix it."));
}

TEST(Singleton, AfterTheBaseDestructionHandlerInstanceRefusesWithTheWarning) {
  Harness h;
  Probe* probe = Probe::Instance();
  ASSERT_NE(probe, nullptr);
  h.engine().Destroy(probe->gameObject());
  // The step lets the destruction run its course. The base handler then sets the quitting flag,
  // which the next request for an instance reads.
  h.Step();
  EXPECT_TRUE(Probe::applicationIsQuitting);
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning,
                                      "[Singleton] Instance 'Probe' already destroyed on application quit. "
                                      "Won't create again - returning null."));
  // The refused call must return before it creates anything, so no object with the singleton name
  // is left in the scene.
  EXPECT_EQ(h.Find("(singleton) Probe"), nullptr);
}

TEST(Singleton, TheFacadesOwnDestructionKeepsTheQuittingFlagFalse) {
  Harness h;
  MobileAdsManager* ads = MobileAdsManager::Instance();
  h.engine().Destroy(ads->gameObject());
  h.Step();
  // This type does not set the flag when it is destroyed, unlike the probe above, so the next
  // request builds a new instance under the same name.
  EXPECT_FALSE(MobileAdsManager::applicationIsQuitting);
  MobileAdsManager* again = MobileAdsManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->gameObject().name, "(singleton) MobileAdsManager");
}

TEST(Singleton, EachHarnessStartsANewProcess) {
  {
    Harness h;
    Probe* probe = Probe::Instance();
    h.engine().Destroy(probe->gameObject());
    h.Step();
    // The flag is static and would outlive the first harness. Asserting that it is true here makes
    // the false value below meaningful: starting a new harness is what clears it.
    ASSERT_TRUE(Probe::applicationIsQuitting);
  }
  Harness h;
  EXPECT_FALSE(Probe::applicationIsQuitting);
  EXPECT_NE(Probe::Instance(), nullptr);
}

}  // namespace
