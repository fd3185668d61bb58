// DesktopWindow: the game's window as a thing on the player's desktop, for a scene that lives there itself
// (the pet walking over the player's windows). The host says what the desktop looks like and where the window
// is; the scene moves the window and asks for the borderless, shaped kind. Headless, it is one full-HD
// display and a window that goes where it is told, so the same rules run in tests. Desktop pixels: origin at
// the top-left of the whole desktop, y down, as window systems give them.
#pragma once

#include <vector>

#include "platform/core/engine_system.h"
#include "platform/math/color.h"
#include "platform/math/types.h"

namespace platform {

class Engine;

struct DesktopRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
  friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

class DesktopWindow final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Input;
  static DesktopWindow& Of(Engine& engine);
  explicit DesktopWindow(Engine& engine);

  // What a scene draws in this colour is left out of the pet window's shape: the desktop shows through.
  static constexpr Color kShapeKeyColor{1.0f, 0.0f, 1.0f, 1.0f};

  // The host can open the pet's own window (a desktop host; not a browser, not headless).
  bool petWindowAvailable = false;
  // The pet's window takes the shape of what it draws (false: a plain small window, or headless).
  bool shaped = false;
  // The usable part of each display (less panels and docks), in the host's order; never empty.
  std::vector<DesktopRect> workAreas;
  // The pointer on the desktop, when the host can read it there (it keeps up while the window moves).
  bool pointerKnown = false;
  Vec2 pointer{0, 0};

  // The active scene wants the pet's window: borderless, above the others, off the task bar, shaped to what
  // it draws, `width` x `height` desktop pixels. Cleared whenever a scene unloads.
  void RequestPetWindow(int width, int height);
  bool wantsPetWindow() const { return wantsPetWindow_; }
  // Where the window is and its size. The scene moves it with MoveTo; the host keeps it true.
  DesktopRect frame;
  // Moves the window; the host applies it after the frame.
  void MoveTo(int x, int y);
  // True once after a MoveTo (the host takes it).
  bool TakeMove();

  // A point of the game's screen (pixels, origin bottom-left, y up, of a screen `screenSize` big drawn over
  // the whole window) on the desktop.
  Vec2 ScreenToDesktop(Vec2 screenPoint, Vec2 screenSize) const;
  // The work area the point lies in, else the nearest one.
  const DesktopRect& AreaAt(Vec2 desktopPoint) const;

  void OnSceneUnloading() override { wantsPetWindow_ = false; }

 private:
  bool wantsPetWindow_ = false;
  bool moved_ = false;
};

}  // namespace platform
