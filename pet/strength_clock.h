// The rules of the pet's strength over real time: how fast it falls while the player is away, how the stored
// time of the last drop is read back whatever a clock or a file did to it, and how sleep and food restore it.
// Plain functions of the values they are given; pet_strength.h applies them to the settings store.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/wall_clock.h"

namespace pet_strength {

inline constexpr int kMax = 100;
// One point every 15 minutes, 96 a day: a full pet left for a day is at 4, lying down and asking for food.
inline constexpr std::int64_t kSecondsPerPoint = 15 * 60;
// Under this the pet is tired; at or under kHungry it lies down and asks for food.
inline constexpr int kTired = 30;
inline constexpr int kHungry = 10;
// What play costs: a big action, a mini-game round.
inline constexpr int kActionCost = 1;
inline constexpr int kRoundCost = 3;
// Sleep gives back a point every this many seconds of game time.
inline constexpr float kSleepSecondsPerPoint = 2.0f;

// Seconds from 1970-01-01 00:00:00 on the local calendar (not UTC: the wall clock is local); nothing for a
// date or time that does not exist (13th month, 30 February, 25 o'clock).
std::optional<std::int64_t> LocalSeconds(const platform::LocalDateTime& t);

// The key beside "StrengthTime" that keeps the year, so a stamp a month or a year old reads as such:
// "YYYY-MM-DD HH:MM:SS", local time.
inline constexpr const char* kStampKey = "StrengthStamp";
// A stamp's text, held in place so that writing one allocates nothing.
struct StampText {
  std::array<char, 20> chars{};
  std::size_t size = 0;
  std::string_view view() const { return {chars.data(), size}; }
};
StampText FormatStamp(std::int64_t localSeconds);
std::optional<std::int64_t> ParseStamp(std::string_view text);

// "StrengthTime" as the values store writes it: the month, "-", and the second of that month.
std::string FormatStrengthTime(std::int64_t localSeconds);
// Reads "StrengthTime" as the latest such moment not after `now` (it keeps no year, so at most a year ago).
std::optional<std::int64_t> ParseStrengthTime(std::string_view text, std::int64_t now);

// What the clock did to the strength since the stamp.
struct Settled {
  int strength = kMax;
  // The moment the next drop counts from: the stamp moved on by the points that dropped, so the part of a
  // point already waited is kept; `now` when there was no usable stamp or the strength reached 0.
  std::int64_t stamp = 0;
  // The stamp lay ahead of the clock (the clock was moved back, or the file came from the future).
  bool stampAhead = false;
};

// `strength` (clamped to 0..kMax) after the time from `stamp` to `now`; no stamp counts from now.
Settled Settle(int strength, std::optional<std::int64_t> stamp, std::int64_t now);

}  // namespace pet_strength
