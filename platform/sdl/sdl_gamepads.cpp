// Gamepad buttons and sticks as keys.
#include "platform/sdl/sdl_gamepads.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace platform::sdl {
namespace {

// Turns controller events into key-down and key-up events. Handle finds the pad an event belongs
// to, maps the button or axis to a key index and passes it to Set, which records who holds the key
// in that pad's `held` bits and appends an event when the key's state over the pads changes.
// Closing a pad and ReleaseAll go through Set too, so their releases follow the same rule. These
// values index both `held` and the name table, so the enum, the table and kKeys must stay in step.
enum Key { kUp, kDown, kLeft, kRight, kReturn, kEscape, kSpace, kPause, kPageUp, kPageDown };
constexpr const char* kKeyNames[SdlGamepads::kKeys] = {"up",     "down",  "left",  "right",  "return",
                                                       "escape", "space", "pause", "pageup", "pagedown"};
// The stick tips a direction past half way and lets it go below a third, so a thumb resting near the edge
// does not flicker.
constexpr int kStickOn = 16384;
constexpr int kStickOff = 10923;

// The key a button plays, or -1.
int KeyOfButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return kReturn;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return kEscape;
    case SDL_CONTROLLER_BUTTON_X:
      return kSpace;
    case SDL_CONTROLLER_BUTTON_START:
      return kPause;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return kPageUp;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return kPageDown;
    default:
      return -1;
  }
}

// Kept apart from KeyOfButton so that the D-pad gets its own source bit: the stick can hold the
// same arrow, and one letting go must not clear the other.
int DpadKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return kRight;
    default:
      return -1;
  }
}

// Whether the stick tips toward the key of this side of `axis` (`positive`: right or down in SDL's axes).
bool Tips(int value, bool positive, bool wasOn) {
  // `value` is an int, so negating the axis minimum of -32768 does not overflow. An x of -12000
  // gives 12000 for the left side: too little to press the key, enough to keep it held.
  const int along = positive ? value : -value;
  return along >= (wasOn ? kStickOff : kStickOn);
}

}  // namespace

SdlGamepads::SdlGamepads() {
  pads_.reserve(4);
}

SdlGamepads::~SdlGamepads() {
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

// The pointer points into `pads_`, so adding or erasing a pad invalidates it.
SdlGamepads::Pad* SdlGamepads::Find(SDL_JoystickID id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  return it == pads_.end() ? nullptr : &*it;
}

void SdlGamepads::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("A gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts the openings of a controller, so closing here gives back just the second one and
  // the pad's handle stays valid.
  if (Find(id)) {
    // Reported twice (plugged in before the start, and announced): the first opening stays.
    SDL_GameControllerClose(controller);
    return;
  }
  pads_.push_back({id, controller, {}});
  const char* name = SDL_GameControllerName(controller);
  Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlGamepads::Close(SDL_JoystickID id, std::vector<InputEvent>& out) {
  // The keys are let go while the pad is still in `pads_`, because Set compares the state over the
  // listed pads. Erased first, the pad would leave its keys down with no key-up sent.
  Pad* pad = Find(id);
  if (!pad) return;
  for (int key = 0; key < kKeys; ++key) {
    for (Source s : {ByButton, ByDpad, ByStick}) Set(*pad, key, s, false, out);
  }
  SDL_GameControllerClose(pad->controller);
  pads_.erase(pads_.begin() + (pad - pads_.data()));
  Log::Info("Gamepad disconnected");
}

bool SdlGamepads::AnyHolds(int key) const {
  return std::any_of(pads_.begin(), pads_.end(),
                     [key](const Pad& p) { return p.held[static_cast<std::size_t>(key)] != 0; });
}

void SdlGamepads::Set(Pad& pad, int key, Source source, bool on, std::vector<InputEvent>& out) {
  std::uint8_t& held = pad.held[static_cast<std::size_t>(key)];
  // `held` refers into `pads_`, so AnyHolds sees the change between the two calls. With D-pad and
  // stick both on up, `held` is 6; releasing the D-pad leaves 4, and no event is sent.
  const bool before = AnyHolds(key);
  held = static_cast<std::uint8_t>(on ? held | source : held & ~source);
  const bool after = AnyHolds(key);
  if (before == after) return;
  out.push_back(InputEvent{after ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                           {},
                           0,
                           kKeyNames[static_cast<std::size_t>(key)]});
}

void SdlGamepads::ReleaseAll(std::vector<InputEvent>& out) {
  for (Pad& pad : pads_) {
    for (int key = 0; key < kKeys; ++key) {
      for (Source s : {ByButton, ByDpad, ByStick}) Set(pad, key, s, false, out);
    }
  }
}

void SdlGamepads::Handle(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index; in the other controller events it is the
      // instance id that Find looks for.
      Open(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which, out);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad* pad = Find(event.cbutton.which);
      if (!pad) return;
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      if (const int key = KeyOfButton(event.cbutton.button); key >= 0) Set(*pad, key, ByButton, down, out);
      if (const int key = DpadKey(event.cbutton.button); key >= 0) Set(*pad, key, ByDpad, down, out);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* pad = Find(event.caxis.which);
      if (!pad) return;
      const int value = event.caxis.value;
      int negative = -1, positive = -1;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        negative = kLeft;
        positive = kRight;
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's stick y grows downwards.
        negative = kUp;
        positive = kDown;
      } else {
        // The right stick and the triggers play no keys.
        return;
      }
      // Asks about this pad's stick alone: an arrow held by the D-pad or another pad must not
      // lower the stick's threshold.
      const auto on = [pad](int key) { return (pad->held[static_cast<std::size_t>(key)] & ByStick) != 0; };
      // Both sides are updated on each motion, so a jump from -20000 to 20000 releases left before
      // it presses right.
      Set(*pad, negative, ByStick, Tips(value, false, on(negative)), out);
      Set(*pad, positive, ByStick, Tips(value, true, on(positive)), out);
      break;
    }
    default:
      break;
  }
}

}  // namespace platform::sdl
