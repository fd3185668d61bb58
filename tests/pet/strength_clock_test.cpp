// The strength clock: a point drops every 15 minutes, also while the game is closed, read back from the
// stored time whatever a clock or a file did to it.
#include "pet/strength_clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pet/pet_strength.h"
#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/testing/harness.h"
#include "tests/case_name.h"

namespace {

using platform::LocalDateTime;
using platform::testing::Harness;

// One row of the settle test: the clock, what is stored beforehand, and what must be returned and
// stored afterwards. expectedStamp is used twice, since the expected StrengthTime is worked out
// from it.
struct Case {
  const char* what;
  LocalDateTime now;
  // Empty means that no StrengthValue is stored, which is different from a stored 0 and reads as
  // 100.
  std::optional<int> strength;
  const char* stamp;         // StrengthStamp, or null for absent
  const char* strengthTime;  // StrengthTime, or null for absent
  int expected;
  const char* expectedStamp;
  // A warning line the settle must log, or null for none.
  const char* warning;
};

constexpr LocalDateTime kNoon{2026, 3, 10, 12, 0, 0};
constexpr LocalDateTime kFirstOfMarch{2026, 3, 1, 1, 0, 0};
constexpr LocalDateTime kNewYear{2026, 1, 1, 1, 0, 0};
constexpr const char* kUnreadable =
    "Strength: the stored time StrengthStamp \"yesterday\" cannot be read; "
    "the strength counts from now";
// Expected when the stored time lies after the clock's. The strength then stays as it was and the
// stamp is pulled back to now.
constexpr const char* kAhead =
    "Strength: the stored time is ahead of the clock; the strength counts from now";

// A point is 15 minutes, so an hour costs 4 and a day 96. From 11:40 to 12:00 one point drops and
// the stamp moves to 11:55, which keeps the five minutes already waited. StrengthTime is the
// month, a dash, then day x 86400 plus the seconds of the day: "2-2502000" is 28 x 86400 + 82800,
// or 28 February 23:00. So "3-86399" falls on day 0, and "2-2592000" would be 30 February.
const Case kCases[] = {
    {"nothing stored", kNoon, {}, nullptr, nullptr, 100, "2026-03-10 12:00:00", nullptr},
    {"an hour away", kNoon, 80, "2026-03-10 11:00:00", nullptr, 76, "2026-03-10 12:00:00", nullptr},
    {"part of a point waited is kept", kNoon, 80, "2026-03-10 11:40:00", nullptr, 79, "2026-03-10 11:55:00",
     nullptr},
    {"less than a point away", kNoon, 80, "2026-03-10 11:50:00", nullptr, 80, "2026-03-10 11:50:00", nullptr},
    {"a day away", kNoon, 100, "2026-03-09 12:00:00", nullptr, 4, "2026-03-10 12:00:00", nullptr},
    {"a year away", kNoon, 100, "2025-03-10 12:00:00", nullptr, 0, "2026-03-10 12:00:00", nullptr},
    {"across a month end", kFirstOfMarch, 50, "2026-02-28 23:00:00", nullptr, 42, "2026-03-01 01:00:00",
     nullptr},
    {"across a month end, the month's time only", kFirstOfMarch, 50, nullptr, "2-2502000", 42,
     "2026-03-01 01:00:00", nullptr},
    {"across a year end, the month's time only", kNewYear, 50, nullptr, "12-2761200", 42,
     "2026-01-01 01:00:00", nullptr},
    {"the stamp wins over the month's time", kNoon, 80, "2026-03-10 11:00:00", "3-900000", 76,
     "2026-03-10 12:00:00", nullptr},
    {"in the future", kNoon, 60, "2026-03-11 12:00:00", nullptr, 60, "2026-03-10 12:00:00", kAhead},
    {"the clock moved back an hour", kNoon, 60, "2026-03-10 13:00:00", "3-910800", 60, "2026-03-10 12:00:00",
     kAhead},
    {"a garbled stamp falls back on the month's time", kNoon, 80, "yesterday", "3-903600", 76,
     "2026-03-10 12:00:00", kUnreadable},
    {"a garbled stamp and no month's time", kNoon, 80, "yesterday", nullptr, 80, "2026-03-10 12:00:00",
     kUnreadable},
    {"a month's time of the 13th month", kNoon, 80, nullptr, "13-5", 80, "2026-03-10 12:00:00",
     "Strength: the stored time StrengthTime \"13-5\" cannot be read; the strength counts from now"},
    {"a month's time of day 0", kNoon, 80, nullptr, "3-86399", 80, "2026-03-10 12:00:00",
     "Strength: the stored time StrengthTime \"3-86399\" cannot be read; the strength counts from now"},
    {"a month's time past the month's end", kNoon, 80, nullptr, "2-2592000", 80, "2026-03-10 12:00:00",
     "Strength: the stored time StrengthTime \"2-2592000\" cannot be read; the strength counts from now"},
    {"an empty month's time", kNoon, 80, nullptr, "", 80, "2026-03-10 12:00:00",
     "Strength: the stored time StrengthTime \"\" cannot be read; the strength counts from now"},
    {"down to 0, the clock starts again from now", kNoon, 5, "2026-03-10 10:00:00", nullptr, 0,
     "2026-03-10 12:00:00", nullptr},
    {"a stored strength over 100 reads as 100", kNoon, 150, "2026-03-10 12:00:00", nullptr, 100,
     "2026-03-10 12:00:00", nullptr},
    {"a stored strength under 0 reads as 0", kNoon, -5, "2026-03-10 11:00:00", nullptr, 0,
     "2026-03-10 12:00:00", nullptr},
};

// googletest finds this function through the namespace of Case, so a failing row is printed by its
// name and not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// The plain tests further down share this name without sharing the fixture. That works because the
// rows run under the suite name "Cases/StrengthClock".
class StrengthClock : public testing::TestWithParam<Case> {};

TEST_P(StrengthClock, SettlesTheStoredStrengthAndItsTime) {
  const Case& c = GetParam();
  Harness h;
  platform::WallClock::SetSource([now = c.now] { return now; });
  // A key is written only if the row has a value for it, so absent and empty stay different cases.
  if (c.strength) h.prefs().SetInt("StrengthValue", *c.strength);
  if (c.stamp) h.prefs().SetString("StrengthStamp", c.stamp);
  if (c.strengthTime) h.prefs().SetString("StrengthTime", c.strengthTime);

  EXPECT_EQ(pet_strength::SettleNow(), c.expected);
  // The default of -1 is no possible strength, so a settle that returned the right number without
  // storing it fails here.
  EXPECT_EQ(h.prefs().GetInt("StrengthValue", -1), c.expected);
  EXPECT_EQ(h.prefs().GetString("StrengthStamp"), c.expectedStamp);
  // The month's time always says the same moment as the stamp, in its own format.
  const auto stamp = pet_strength::ParseStamp(c.expectedStamp);
  // Stops before the parsed stamp is dereferenced, in case a row's expected stamp is mistyped.
  ASSERT_TRUE(stamp);
  EXPECT_EQ(h.prefs().GetString("StrengthTime"), pet_strength::FormatStrengthTime(*stamp));
  if (c.warning) {
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, c.warning));
  } else {
    // A row without an expected warning must log none at all, not just none of the known ones.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthClock, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           // googletest takes only letters, digits and underscores in these names
                           // and wants each one to be unique. The descriptions contain spaces and
                           // commas, so they go through CaseName and have to stay distinct.
                           return test::CaseName(info.param.what);
                         });

TEST(StrengthClock, TheMonthsTimeIsWrittenInTheValuesStoresFormat) {
  Harness h;
  platform::WallClock::SetSource([] { return LocalDateTime{2026, 3, 3, 10, 0, 5}; });
  pet_strength::SettleNow();
  // The third day counts in full: 3 x 86400 = 259200, plus 36000 for ten hours and 5 seconds,
  // makes 295205.
  EXPECT_EQ(h.prefs().GetString("StrengthTime"), "3-295205");
  EXPECT_EQ(h.prefs().GetString("StrengthStamp"), "2026-03-03 10:00:05");
}

TEST(StrengthClock, AfterTheClockWentBackTheDropsCountFromTheNewTime) {
  Harness h;
  LocalDateTime now{2026, 3, 10, 12, 0, 0};
  // The clock is captured by reference, so changing now further down moves the time that the
  // second settle sees.
  platform::WallClock::SetSource([&now] { return now; });
  h.prefs().SetInt("StrengthValue", 60);
  h.prefs().SetString("StrengthStamp", "2026-03-10 15:00:00");
  // Nothing drops, but the stamp is rewritten from 15:00 to 12:00. Without that, 13:00 would still
  // be before the stored time and the next settle would drop nothing either.
  EXPECT_EQ(pet_strength::SettleNow(), 60);
  now.hour = 13;
  EXPECT_EQ(pet_strength::SettleNow(), 56);
}

TEST(StrengthClock, SpendingAndRestoringStayWithin0And100AfterTheDrops) {
  // The drops are taken and held at 0 before the change is applied. 50 - 4 - 3 gives 43, and 95 -
  // 4 + 10 is 101, held to 100. Starting from 0 the result is 10; it would be 6 if the four drops
  // were allowed to go below 0 first.
  struct Step {
    int start;
    int delta;
    int expected;
  } steps[] = {{50, -3, 43}, {2, -3, 0}, {95, 10, 100}, {0, 10, 10}};
  for (const Step& s : steps) {
    Harness h;
    platform::WallClock::SetSource([] { return LocalDateTime{2026, 3, 10, 12, 0, 0}; });
    h.prefs().SetInt("StrengthValue", s.start);
    // An hour ago: four points have dropped before the change.
    h.prefs().SetString("StrengthStamp", "2026-03-10 11:00:00");
    EXPECT_EQ(pet_strength::Change(s.delta), s.expected) << s.start;
  }
}

TEST(StrengthClock, LocalSecondsRefuseDatesThatDoNotExist) {
  // 2024 is a leap year, so its 29 February exists; the same day in 2026 is the first one refused
  // below.
  EXPECT_TRUE(pet_strength::LocalSeconds({2024, 2, 29, 0, 0, 0}));
  for (const LocalDateTime& bad :
       {LocalDateTime{2026, 2, 29, 0, 0, 0}, LocalDateTime{2026, 13, 1, 0, 0, 0},
        LocalDateTime{2026, 4, 31, 0, 0, 0}, LocalDateTime{2026, 1, 1, 24, 0, 0}}) {
    EXPECT_FALSE(pet_strength::LocalSeconds(bad)) << bad.month << "/" << bad.day << " " << bad.hour;
  }
  // Only the difference is checked, so the test does not fix where the count of seconds begins. 28
  // February and 1 March 2026 are neighbours, one day apart.
  EXPECT_EQ(*pet_strength::LocalSeconds({2026, 3, 1, 0, 0, 0}) -
                *pet_strength::LocalSeconds({2026, 2, 28, 0, 0, 0}),
            86400);
}

}  // namespace
