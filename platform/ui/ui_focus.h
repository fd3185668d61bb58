// UiFocus: the focus a player moves with the keyboard or a gamepad instead of a pointer. It knows the stops a
// tap could reach now (the enabled buttons not covered at their centre, so only the topmost dialog's while
// one lays its veil over the rest, and the world stops of Focusable objects), moves between them with Tab /
// Shift+Tab (reading order) and the arrows (nearest that way), and presses the focused one on Enter by
// tapping its centre, so everything a tap there does happens. Space taps the focused world stop, or the
// likeliest one. While a game steers with the arrows (it read an axis last frame) and no dialog is open,
// the arrows are the game's. The ring shows from the first key on and hides when the pointer is used.
#pragma once

#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"
#include "platform/ui/focus_navigation.h"
#include "platform/ui/ui_system.h"

namespace platform {

class Engine;
class Focusable;
class GameObject;
class Input;

class UiFocus final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Focus;
  explicit UiFocus(Engine& engine);

  void Add(Focusable& focusable);
  void Remove(Focusable& focusable);
  // Moves the focus to `go` as soon as it is a stop (a ball thrown in, a deck dealt): the ring goes there if
  // it shows, else the first key starts there. A later claim replaces an earlier one.
  void Claim(GameObject& go) { claimed_ = &go; }

  // The object of the focused button or world stop, or nullptr.
  GameObject* focused() const { return focused_.get(); }
  // The ring shows: a key or pad moved the focus since the pointer was last used.
  bool visible() const { return visible_; }
  // A dialog's veil covered the rest of the screen as of this frame's start.
  bool dialogOpen() const { return dialogOpen_; }
  // The focused stop's rectangle in screen pixels when the ring shows.
  bool RingRect(UiRect& out) const;

  void OnFrameStart() override;

 private:
  void Gather();
  int IndexOfFocused() const;
  // Taps the centre of stop `index`: down now, up in the next frame.
  void Press(int index);
  int FirstWorldStop() const;
  int IndexOf(const GameObject* go) const;
  bool ShortcutDown(const Input& input) const;

  Engine& engine_;
  std::vector<Focusable*> focusables_;
  std::vector<UiDrawItem> items_;
  // The stops a tap could reach as of this frame's start, in reading order; their ids index `objects_`,
  // which holds the buttons in the order they are drawn, then the world stops.
  std::vector<FocusStop> stops_;
  std::vector<GameObject*> objects_;
  std::vector<bool> world_;
  Ref<GameObject> focused_;
  Ref<GameObject> claimed_;
  bool visible_ = false;
  bool dialogOpen_ = false;
  bool releasePending_ = false;
  Vec2 tapAt_{0, 0};
};

}  // namespace platform
