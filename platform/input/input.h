// Input as game code reads it for the current frame: pointer, touches, keys, named buttons and raw axes.
// Sources (the simulated one in tests, SDL on the desktop) push events; as an engine system it applies them
// at the start of each frame.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/math/math.h"

namespace platform {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  // Negative for the fingers a desktop makes up for a gesture (ctrl + wheel pinches): they are touches for
  // gestures but never the pointer, since no finger is really down.
  int fingerId = 0;
  Vec2 position{0, 0};
  // Movement since the previous frame, in pixels.
  Vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;

  bool madeUp() const { return fingerId < 0; }
};

struct InputEvent {
  enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, ButtonDown, ButtonUp, Scroll };
  Type type = Type::PointerMove;
  // Screen pixels, origin bottom-left, y up.
  Vec2 position{0, 0};
  int mouseButton = 0;
  // Key names are lower case ("escape", "return", "space", "a", "left"); button names as given ("Submit").
  std::string name;
  // Pointer events the engine makes itself (the focus pressing a button) rather than the player's hand.
  bool synthetic = false;
};

class Input : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Input;
  static constexpr int kMouseButtons = 3;

  Input() { Reserve(); }
  explicit Input(Engine&) { Reserve(); }
  // The engine's input (made on first use).
  static Input& Of(Engine& engine);

  Vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButtonDown(int button) const { return Valid(button) && down_[Index(button)]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && up_[Index(button)]; }
  bool GetMouseButton(int button) const { return Valid(button) && held_[Index(button)]; }
  Vec2 mouseScrollDelta() const { return scroll_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The touch at `index`; an index out of range gives a default touch and a logged error.
  const Touch& GetTouch(int index) const;
  std::span<const Touch> touches() const { return touches_; }

  bool GetKeyDown(std::string_view key) const { return Contains(keysDown_, key); }
  bool GetKey(std::string_view key) const { return Contains(keysHeld_, key); }
  bool GetKeyUp(std::string_view key) const { return Contains(keysUp_, key); }
  // "Submit" follows return and enter, "Cancel" follows escape; sources may also press buttons directly.
  bool GetButtonDown(std::string_view button) const { return Contains(buttonsDown_, button); }
  bool GetButton(std::string_view button) const { return Contains(buttonsHeld_, button); }
  bool GetButtonUp(std::string_view button) const { return Contains(buttonsUp_, button); }
  // "Horizontal" (left/a −1, right/d +1) and "Vertical" (down/s −1, up/w +1); unknown axes read 0.
  float GetAxisRaw(std::string_view axis) const;
  float GetAxis(std::string_view axis) const { return GetAxisRaw(axis); }
  // Whether something read an axis in the previous frame: a game steering with the arrows then owns them.
  bool axesReadLastFrame() const { return axesReadLastFrame_; }
  // True when the player's own pointer (mouse, finger, wheel) did anything this frame.
  bool pointerUsed() const { return pointerUsed_; }

  // Queues an event for the next frame.
  void Push(InputEvent event);
  // Replaces the touches the next frame reports (sources compute phases and deltas).
  void SetTouches(std::span<const Touch> touches);

  // Applies the queued events: called at the start of each frame.
  void BeginFrame();
  void OnFrameStart() override { BeginFrame(); }

 private:
  // Room for a busy frame's events in both queues, which swap each frame, so input never grows them mid-play.
  void Reserve() {
    queue_.reserve(32);
    applying_.reserve(32);
  }
  static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
  static size_t Index(int button) { return static_cast<size_t>(button); }
  static bool Contains(const std::vector<std::string>& names, std::string_view name);
  static void Remove(std::vector<std::string>& names, std::string_view name);
  void PressName(std::vector<std::string>& held, std::vector<std::string>& down, std::string_view name);
  void ReleaseName(std::vector<std::string>& held, std::vector<std::string>& up, std::string_view name);

  Vec2 mousePosition_{0, 0};
  Vec2 scroll_{0, 0};
  std::array<bool, kMouseButtons> down_{}, up_{}, held_{};
  std::vector<Touch> touches_, nextTouches_;
  bool touchesChanged_ = false;
  bool pointerUsed_ = false;
  mutable bool axesRead_ = false;
  bool axesReadLastFrame_ = false;
  std::vector<std::string> keysDown_, keysUp_, keysHeld_;
  std::vector<std::string> buttonsDown_, buttonsUp_, buttonsHeld_;
  std::vector<InputEvent> queue_, applying_;
};

}  // namespace platform
