// The strength clock's rules. Dates go through a day count of the proleptic Gregorian calendar, so month
// ends, leap days and year ends need no cases of their own.
#include "pet/strength_clock.h"

#include <algorithm>
#include <cstdio>

#include "pet/player_prefs_key.h"

namespace pet_strength {
namespace {

// Turns calendar dates into a single count of seconds and back, so that strength lost over real
// time is plain integer arithmetic. A stored text is parsed into numbers, checked by LocalSeconds,
// and handed on as seconds; the format functions go the other way through CivilFromSeconds. Settle
// works on those seconds alone. Nothing here keeps state or reads a clock: the caller supplies the
// current time, and unusable text comes back as nullopt.
constexpr std::int64_t kDay = 86400;

bool IsLeap(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Indexes the table with month - 1, so the month must already be within 1..12.
int DaysInMonth(std::int64_t year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given date (the civil-calendar day count).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last and keeps the month lengths ahead
  // of it regular. 1970-01-01 thus belongs to year 1969: era 4, yoe 369, doy 306, and the sum
  // comes to day 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the time of day split off first.
platform::LocalDateTime CivilFromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / kDay;
  std::int64_t rest = seconds % kDay;
  // Division truncates towards zero, so times before 1970 need a borrowed day: -1 becomes day -1
  // with 86399 seconds left, 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += kDay;
    --days;
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters only on the era's final
  // day: doe 146096 would otherwise give year 400 instead of 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const std::int64_t year = yoe + era * 400 + (month <= 2);
  return {static_cast<int>(year),
          month,
          day,
          static_cast<int>(rest / 3600),
          static_cast<int>(rest % 3600 / 60),
          static_cast<int>(rest % 60)};
}

// The unsigned decimal number in text[from, from + count), or nothing when a character is not a digit.
std::optional<std::int64_t> Digits(std::string_view text, std::size_t from, std::size_t count) {
  // An empty field is refused, not read as 0.
  if (count == 0 || from + count > text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> LocalSeconds(const platform::LocalDateTime& t) {
  // The month is tested first because DaysInMonth relies on it.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
  if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60)
    return std::nullopt;
  // A leap second is the last second of its minute.
  const int second = std::min(t.second, 59);
  return DaysFromCivil(t.year, t.month, t.day) * kDay + t.hour * 3600 + t.minute * 60 + second;
}

StampText FormatStamp(std::int64_t localSeconds) {
  const platform::LocalDateTime t = CivilFromSeconds(localSeconds);
  StampText text;
  const int written = std::snprintf(text.chars.data(), text.chars.size(), "%04d-%02d-%02d %02d:%02d:%02d",
                                    t.year, t.month, t.day, t.hour, t.minute, t.second);
  // snprintf returns the length it wanted, or a negative value on failure. The clamp keeps view()
  // within the 19 characters that fit before the terminator.
  text.size = std::min(static_cast<std::size_t>(std::max(written, 0)), text.chars.size() - 1);
  return text;
}

std::optional<std::int64_t> ParseStamp(std::string_view text) {
  // The length test comes first, making the fixed positions below valid to read.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  return LocalSeconds({static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day),
                       static_cast<int>(*hour), static_cast<int>(*minute), static_cast<int>(*second)});
}

std::string FormatStrengthTime(std::int64_t localSeconds) {
  const platform::LocalDateTime t = CivilFromSeconds(localSeconds);
  return std::to_string(t.month) + "-" +
         std::to_string(PlayerPrefsKey::timeChangeToSecond(t.day, t.hour, t.minute, t.second));
}

std::optional<std::int64_t> ParseStrengthTime(std::string_view text, std::int64_t now) {
  const std::size_t dash = text.find('-');
  // At most two and seven digits keep both numbers within int. Seven are enough, as a month's
  // largest value is 31 * 86400 + 86399 = 2764799.
  if (dash == std::string_view::npos || dash > 2 || text.size() - dash - 1 > 7) return std::nullopt;
  const auto month = Digits(text, 0, dash);
  const auto second = Digits(text, dash + 1, text.size() - dash - 1);
  if (!month || !second) return std::nullopt;
  const std::int64_t thisYear = CivilFromSeconds(now).year;
  // The day is counted from 1 in the stored number: "3-176461" is 2 days and 3661 seconds, so 2
  // March 01:01:01. Anything below 86400 gives day 0, which LocalSeconds refuses.
  platform::LocalDateTime t{0,
                            static_cast<int>(*month),
                            static_cast<int>(*second / kDay),
                            static_cast<int>(*second % kDay / 3600),
                            static_cast<int>(*second % 3600 / 60),
                            static_cast<int>(*second % 60)};
  // This year's, unless that is still to come (or does not exist this year): then last year's.
  for (std::int64_t year : {thisYear, thisYear - 1}) {
    t.year = static_cast<int>(year);
    // A 29 February stamp read in 2025 falls back to 2024; read in 2026 it fits neither year and
    // yields nothing.
    if (const auto at = LocalSeconds(t); at && *at <= now) return at;
  }
  return std::nullopt;
}

Settled Settle(int strength, std::optional<std::int64_t> stamp, std::int64_t now) {
  const int start = std::clamp(strength, 0, kMax);
  if (!stamp) return {start, now, false};
  // A negative elapsed time would add strength, so the value is kept and counting restarts at now.
  if (*stamp > now) return {start, now, true};
  const std::int64_t points = (now - *stamp) / kSecondsPerPoint;
  // Compared in 64 bits, so the narrowing below only sees points smaller than start, however long
  // the absence.
  if (points >= start) return {0, now, false};
  // With strength 50 and a stamp 2400 seconds old, 2 points drop: 48 remains, and the stamp moves
  // on 1800 seconds, leaving 600 counted towards the next point.
  return {start - static_cast<int>(points), *stamp + points * kSecondsPerPoint, false};
}

}  // namespace pet_strength
