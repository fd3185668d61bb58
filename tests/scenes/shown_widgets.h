// What the player sees of a scene's UI in this frame, for the screen checks: the buttons, labels and text
// boxes drawn on the screen above the topmost veil (a full-screen sprite that takes every tap), with the part
// of them their clipping panels show; and the scene's panels, the hidden layers right under a UI root.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text_alignment.h"
#include "platform/ui/ui_rect.h"

namespace platform {
class GameObject;
class RectWidget;
namespace testing {
class Harness;
}  // namespace testing
}  // namespace platform

namespace screen_checks {

struct ShownWidget {
  const platform::RectWidget* widget = nullptr;
  // Screen pixels: where it is laid out, and the part of that its clipping panels show.
  platform::UiRect laidOut;
  platform::UiRect rect;
  // The widget is a button's hit box (toolkit or engine UI).
  bool button = false;
  // A label's or text's words; empty for a button.
  std::string_view text;
  int fontSize = 0;
  platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter;
  // The plain plate a label sits on when it is the plate's only widget (a caption's strip); empty otherwise.
  platform::UiRect plate;
  // From the scene root, "UI Root/Panel/Name".
  std::string path;
};

std::vector<ShownWidget> ShownWidgets(platform::Engine& engine);

// The hidden layers right under a UI root (toolkit or engine UI), by path: the dialogs, screens and panels a
// scene opens. A lone hidden label or button is a state of its layer, not a panel.
std::vector<std::string> HiddenPanels(platform::Engine& engine);

// The shown panels that are dialogs: they lay a veil over the rest of the screen.
std::vector<std::string> ShownDialogs(platform::Engine& engine);

// Shows the panel at `path` (and its hidden ancestors) alone, as the scene's own code opens it: the other
// layers close, since a screen replaces a screen and a dialog's veil covers the rest anyway. False when there
// is no such object.
bool OpenPanel(platform::Engine& engine, std::string_view path);

std::string PathOf(const platform::GameObject& object);

// Taps the centre of the shown widget at `path`; false when it is not shown.
bool TapShown(platform::testing::Harness& h, std::string_view path);

// Whether `widget` is `other` or sits under it.
bool IsUnder(const platform::RectWidget& widget, const platform::RectWidget& other);
bool IsUnder(const platform::RectWidget& widget, const platform::GameObject& other);

}  // namespace screen_checks
