// SdlGamepads: the gamepads plugged in (and those that come and go while the game runs), through SDL's game
// controller API, played as the keys the game already knows: the D-pad and the left stick are the arrows,
// A is Return (press the focused thing), B and Back are Escape (back), X is Space (touch the pet, jump),
// Start is Pause, and the shoulder buttons are Page Up and Page Down (the rooms). A key several pads or
// controls hold is released when the last lets go.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/input/input.h"

namespace platform::sdl {

class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Takes one SDL event and appends the key events it makes to `out`; others than gamepad events are
  // ignored.
  void Handle(const SDL_Event& event, std::vector<InputEvent>& out);
  // Lets go of every key the pads hold (the window lost the focus).
  void ReleaseAll(std::vector<InputEvent>& out);

  int count() const { return static_cast<int>(pads_.size()); }

  // The keys the pads play, in the order of `held`.
  static constexpr int kKeys = 10;

 private:
  // What holds a key: a button, the D-pad or the stick.
  enum Source : std::uint8_t { ByButton = 1, ByDpad = 2, ByStick = 4 };
  struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;
    std::array<std::uint8_t, kKeys> held;
  };

  void Open(int deviceIndex);
  void Close(SDL_JoystickID id, std::vector<InputEvent>& out);
  void Set(Pad& pad, int key, Source source, bool on, std::vector<InputEvent>& out);
  bool AnyHolds(int key) const;
  Pad* Find(SDL_JoystickID id);

  std::vector<Pad> pads_;
};

}  // namespace platform::sdl
