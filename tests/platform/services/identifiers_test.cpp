// Keys and identifiers handed to the services never reach the log, whatever the services are asked.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/services.h"
#include "platform/testing/harness.h"

namespace platform {
namespace {

// Makes the same calls on the analytics and ad services once for each listed log level, then
// searches the collected log lines for the made-up keys and ids that were passed in. The level
// comes in as the test parameter, and LevelName turns it into the name of the run.
class AnalyticsLevels : public ::testing::TestWithParam<AnalyticsLogLevel> {};

TEST_P(AnalyticsLevels, KeysAndIdsNeverAppearInAnyLogLine) {
  const std::string secrets[] = {"KEYONEAAAAAAAAAAAAAA", "KEYTWOBBBBBBBBBBBBBB", "app-id-CCCC",
                                 "game-id-DDDD"};
  testing::Harness h;
  Services& s = h.engine().System<Services>();
  s.analytics().SetLogLevel(GetParam());
  s.analytics().StartSession(secrets[0], secrets[1]);
  s.analytics().StartSession(secrets[0], secrets[1]);
  s.analytics().StartSession("", "");
  s.ads().Initialize(secrets[2]);
  s.videoAds().Configure(secrets[3]);
  s.videoAds().Initialize(s.videoAds().configuredGameId());
  s.ads().ShowInterstitial();
  s.videoAds().Show("nothing", {});
  h.StepSeconds(1);

  EXPECT_TRUE(s.analytics().isStarted());
  // The repeated start and the one with empty keys are counted as well.
  EXPECT_EQ(s.simulatedAnalytics().sessionStarts(), 3);
  EXPECT_EQ(s.simulatedAds().video.gameId(), secrets[3]);
  // With an empty log the loop below would pass without checking anything.
  EXPECT_GT(Log::Lines().size(), 0u);
  for (const LogLine& line : Log::Lines()) {
    for (const std::string& secret : secrets)
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
}

// The names are picked by the enum's number, so their order has to follow the order of
// AnalyticsLogLevel.
std::string LevelName(const ::testing::TestParamInfo<AnalyticsLogLevel>& info) {
  const char* names[] = {"None", "CriticalOnly", "Debug", "All"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Analytics, AnalyticsLevels,
                         ::testing::Values(AnalyticsLogLevel::None, AnalyticsLogLevel::CriticalOnly,
                                           AnalyticsLogLevel::Debug, AnalyticsLogLevel::All),
                         LevelName);

}  // namespace
}  // namespace platform
