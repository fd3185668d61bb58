// Turns queued input events into this frame's edges and held states.
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Buffers input as it arrives and turns it into state that holds for a frame. Push and SetTouches
// only store; BeginFrame clears the previous edges, updates the touches, then applies the queued
// events in order. Held states last until a release, while down and up edges last until the next
// BeginFrame, so it should run once per frame, before game code reads input. Some keys also drive
// a named button through the same press and release helpers.
std::string_view ButtonForKey(std::string_view key) {
  if (key == "return" || key == "enter") return "Submit";
  if (key == "escape") return "Cancel";
  return {};
}

}  // namespace

Input& Input::Of(Engine& engine) {
  return engine.System<Input>();
}

// A bad index yields a static default touch, so the returned reference is valid either way.
const Touch& Input::GetTouch(int index) const {
  static const Touch none{};
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of bounds");
    return none;
  }
  return touches_[static_cast<size_t>(index)];
}

float Input::GetAxisRaw(std::string_view axis) const {
  axesRead_ = true;
  auto held = [this](std::string_view a, std::string_view b) { return GetKey(a) || GetKey(b); };
  if (axis == "Horizontal") return (held("right", "d") ? 1.0f : 0.0f) - (held("left", "a") ? 1.0f : 0.0f);
  if (axis == "Vertical") return (held("up", "w") ? 1.0f : 0.0f) - (held("down", "s") ? 1.0f : 0.0f);
  return 0.0f;
}

void Input::Push(InputEvent event) {
  queue_.push_back(std::move(event));
}

// A later call before the next frame replaces the earlier one. The flag lets an empty list mean
// that all touches are gone, as distinct from no report.
void Input::SetTouches(std::span<const Touch> touches) {
  nextTouches_.assign(touches.begin(), touches.end());
  touchesChanged_ = true;
}

bool Input::Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Input::Remove(std::vector<std::string>& names, std::string_view name) {
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

// A press of a name already held is ignored, so key repeat gives a single down edge.
void Input::PressName(std::vector<std::string>& held, std::vector<std::string>& down, std::string_view name) {
  if (Contains(held, name)) return;
  held.emplace_back(name);
  down.emplace_back(name);
}

// A release without a matching press leaves no up edge.
void Input::ReleaseName(std::vector<std::string>& held, std::vector<std::string>& up, std::string_view name) {
  if (!Contains(held, name)) return;
  Remove(held, name);
  up.emplace_back(name);
}

void Input::BeginFrame() {
  down_ = {};
  up_ = {};
  scroll_ = {0, 0};
  keysDown_.clear();
  keysUp_.clear();
  buttonsDown_.clear();
  buttonsUp_.clear();
  axesReadLastFrame_ = axesRead_;
  axesRead_ = false;
  pointerUsed_ = touchesChanged_;

  // Touches that ended last frame are gone; the rest stand still unless the source reports otherwise.
  if (touchesChanged_) {
    touches_.swap(nextTouches_);
    touchesChanged_ = false;
  } else {
    std::erase_if(touches_, [](const Touch& t) {
      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = {0, 0};
    }
  }

  applying_.swap(queue_);
  for (const InputEvent& e : applying_) {
    const bool pointer = e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::PointerUp ||
                         e.type == InputEvent::Type::PointerMove || e.type == InputEvent::Type::Scroll;
    if (pointer && !e.synthetic) pointerUsed_ = true;
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        mousePosition_ = e.position;
        if (Valid(e.mouseButton) && !held_[Index(e.mouseButton)]) {
          held_[Index(e.mouseButton)] = true;
          down_[Index(e.mouseButton)] = true;
        }
        break;
      case InputEvent::Type::PointerUp:
        mousePosition_ = e.position;
        if (Valid(e.mouseButton) && held_[Index(e.mouseButton)]) {
          held_[Index(e.mouseButton)] = false;
          up_[Index(e.mouseButton)] = true;
        }
        break;
      case InputEvent::Type::PointerMove:
        mousePosition_ = e.position;
        break;
      case InputEvent::Type::Scroll:
        scroll_ += e.position;
        break;
      case InputEvent::Type::KeyDown: {
        PressName(keysHeld_, keysDown_, e.name);
        std::string_view button = ButtonForKey(e.name);
        if (!button.empty()) PressName(buttonsHeld_, buttonsDown_, button);
        break;
      }
      case InputEvent::Type::KeyUp: {
        ReleaseName(keysHeld_, keysUp_, e.name);
        std::string_view button = ButtonForKey(e.name);
        if (!button.empty()) ReleaseName(buttonsHeld_, buttonsUp_, button);
        break;
      }
      case InputEvent::Type::ButtonDown:
        PressName(buttonsHeld_, buttonsDown_, e.name);
        break;
      case InputEvent::Type::ButtonUp:
        ReleaseName(buttonsHeld_, buttonsUp_, e.name);
        break;
    }
  }
  applying_.clear();
}

}  // namespace platform
