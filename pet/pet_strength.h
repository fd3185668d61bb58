// The pet's strength as the game keeps it: "StrengthValue" with the time of its last drop in "StrengthTime"
// (the values store's format) and in "StrengthStamp" (with the year). Reads the wall clock; every write is
// one settings batch, so a kill leaves the value and its time in step.
#pragma once

namespace pet_strength {

// The stored strength, 0..100, as the clock has left it by now; writes back only when a point dropped or
// the stored time had to be replaced (absent, unreadable, ahead of the clock).
int SettleNow();
// Adds `delta` (negative to spend) to the settled strength, never past 0 or 100; returns the new value.
int Change(int delta);
// The stored strength clamped to 0..100, without the clock: cheap enough for every frame.
int Stored();

}  // namespace pet_strength
