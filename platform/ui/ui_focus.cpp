// The keyboard and gamepad focus.
#include "platform/ui/ui_focus.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_button.h"

namespace platform {
namespace {

// Turns keys into focus moves and into synthetic pointer taps, so a focused stop is pressed
// through the same input queue as a touch. OnFrameStart reads the keys, has Gather rebuild the
// stops, picks one and calls Press, whose release follows at the next OnFrameStart. Indexes into
// stops_ are good only until the next Gather, so the focus is remembered between frames as an
// object and looked up again. A stop's id indexes objects_ and world_, which stay in gathering
// order while stops_ is sorted.
constexpr std::size_t kExpectedStops = 64;

bool Pressable(const GameObject& go) {
  if (const auto* b = go.GetComponent<UIButton>(); b && b->isActiveAndEnabled() && b->isEnabled())
    return true;
  if (const auto* b = go.GetComponent<Button>(); b && b->isActiveAndEnabled() && b->IsInteractable())
    return true;
  return false;
}

// Walks up from `go`, so an object also counts as under itself.
bool IsAtOrUnder(const GameObject& go, const GameObject& top) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    if (t == &top.transform()) return true;
  }
  return false;
}

// Gives one direction at a time, never a diagonal: with several arrows down in the same frame,
// left wins, then right, then up.
Vec2 ArrowDown(const Input& input) {
  if (input.GetKeyDown("left")) return {-1, 0};
  if (input.GetKeyDown("right")) return {1, 0};
  if (input.GetKeyDown("up")) return {0, 1};
  if (input.GetKeyDown("down")) return {0, -1};
  return {0, 0};
}

// Half the screen extent of a world stop's `worldSize`, about its position.
Vec2 WorldHalfSize(const Camera& camera, const Focusable& f) {
  const Transform& eye = camera.transform();
  const Vec3 at = f.transform().position();
  const Vec3 centre = camera.WorldToScreenPoint(at);
  // Offsetting by half the size along the camera's own axis gives a half extent: if the offset
  // point lands 80 pixels from the centre, the ring is 160 wide.
  const Vec3 across = camera.WorldToScreenPoint(at + eye.right() * (0.5f * f.worldSize.x));
  const Vec3 up = camera.WorldToScreenPoint(at + eye.up() * (0.5f * f.worldSize.y));
  return {glm::length(Vec2(across - centre)), glm::length(Vec2(up - centre))};
}

}  // namespace

UiFocus::UiFocus(Engine& engine) : engine_(engine) {
  items_.reserve(256);
  stops_.reserve(kExpectedStops);
  objects_.reserve(kExpectedStops);
  world_.reserve(kExpectedStops);
}

void UiFocus::Add(Focusable& focusable) {
  if (std::find(focusables_.begin(), focusables_.end(), &focusable) == focusables_.end())
    focusables_.push_back(&focusable);
}

// The list holds plain pointers that Gather and ShortcutDown follow, so a focusable has to leave
// it before it is destroyed. Removing one that is not listed does nothing.
void UiFocus::Remove(Focusable& focusable) {
  std::erase(focusables_, &focusable);
}

void UiFocus::Gather() {
  stops_.clear();
  objects_.clear();
  world_.clear();
  UiSystem& ui = engine_.System<UiSystem>();
  ui.CollectDrawList(items_);
  const UiRect screen{{0, 0},
                      {static_cast<float>(engine_.screen.width), static_cast<float>(engine_.screen.height)}};
  std::size_t first = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // The last veil in the list wins; it and everything before it offer no widget stops. With a
    // veil at item 4, gathering starts at 5, and 0 means there is none.
    if (items_[i].widget && IsVeil(items_[i], screen)) first = i + 1;
  }
  dialogOpen_ = first > 0;
  const auto add = [this](GameObject& go, const UiRect& rect, bool world) {
    const Focusable* f = go.GetComponent<Focusable>();
    stops_.push_back({rect, f ? f->priority : 0, static_cast<int>(objects_.size())});
    objects_.push_back(&go);
    world_.push_back(world);
  };
  for (std::size_t i = first; i < items_.size(); ++i) {
    const UiDrawItem& item = items_[i];
    if (!item.widget) continue;
    GameObject& go = item.widget->gameObject();
    // An object with several widgets becomes one stop, with the rectangle of the first widget that
    // passes the tests below.
    if (!Pressable(go) || std::find(objects_.begin(), objects_.end(), &go) != objects_.end()) continue;
    // Clipping comes before the hit test, so the point tested, and later tapped, is the centre of
    // the visible part even when a scrolled button is half cut off.
    const UiRect shown = item.rect.Intersect(item.clip).Intersect(screen);
    if (shown.empty()) continue;
    // Only what a tap at its centre would reach: nothing lies over it.
    const RectWidget* hit = ui.Raycast(shown.center(), item.widget->family());
    if (!hit || !IsAtOrUnder(hit->gameObject(), go)) continue;
    add(go, shown, false);
  }
  const Camera* camera = Camera::main(engine_);
  const float scale = ui.canvasScale();
  for (Focusable* f : focusables_) {
    GameObject& go = f->gameObject();
    // World stops only: an object with a widget is left to the loop above, even if that loop
    // turned it down.
    if (!camera || go.GetComponent<RectWidget>()) continue;
    const Vec3 p = camera->WorldToScreenPoint(go.transform().position());
    const Vec2 at(p.x, p.y);
    if (p.z <= 0 || !screen.Contains(at)) continue;
    if (ui.Raycast(at, UiFamily::Toolkit) || ui.Raycast(at, UiFamily::Engine)) continue;
    // A `size` of 120 at a canvas scale of 2 gives a half size of 120, so a ring 240 screen pixels
    // wide.
    const Vec2 half = f->worldSize == Vec2(0) ? f->size * (0.5f * scale) : WorldHalfSize(*camera, *f);
    add(go, UiRect{at - half, at + half}, true);
  }
  ToReadingOrder(stops_);
}

int UiFocus::IndexOfFocused() const {
  return IndexOf(focused_.get());
}

int UiFocus::IndexOf(const GameObject* go) const {
  if (!go) return -1;
  for (std::size_t i = 0; i < stops_.size(); ++i) {
    if (objects_[static_cast<std::size_t>(stops_[i].id)] == go) return static_cast<int>(i);
  }
  return -1;
}

// On equal priority the earlier stop in reading order stays; -1 when no world stop was gathered.
int UiFocus::FirstWorldStop() const {
  int best = -1;
  for (std::size_t i = 0; i < stops_.size(); ++i) {
    if (!world_[static_cast<std::size_t>(stops_[i].id)]) continue;
    if (best < 0 || stops_[i].priority > stops_[static_cast<std::size_t>(best)].priority)
      best = static_cast<int>(i);
  }
  return best;
}

// Asks all enabled focusables, reachable or not, as a cheap test before Gather; OnFrameStart then
// looks for the key among the gathered stops only.
bool UiFocus::ShortcutDown(const Input& input) const {
  return std::any_of(focusables_.begin(), focusables_.end(), [&input](const Focusable* f) {
    return !f->shortcut.empty() && input.GetKeyDown(f->shortcut);
  });
}

void UiFocus::Press(int index) {
  // The point is kept so that the release lands where the press did, even if the stop moves or
  // disappears in between.
  tapAt_ = stops_[static_cast<std::size_t>(index)].rect.center();
  InputEvent down{InputEvent::Type::PointerDown, tapAt_, 0, {}};
  down.synthetic = true;
  Input::Of(engine_).Push(std::move(down));
  releasePending_ = true;
}

bool UiFocus::RingRect(UiRect& out) const {
  // Uses the rectangles of the last Gather. A focused object that is no longer among the stops
  // gets no ring.
  const int i = visible_ ? IndexOfFocused() : -1;
  if (i < 0) return false;
  out = stops_[static_cast<std::size_t>(i)].rect;
  return true;
}

void UiFocus::OnFrameStart() {
  Input& input = Input::Of(engine_);
  if (input.pointerUsed()) visible_ = false;
  if (releasePending_) {
    InputEvent up{InputEvent::Type::PointerUp, tapAt_, 0, {}};
    up.synthetic = true;
    input.Push(std::move(up));
    releasePending_ = false;
    return;
  }
  const bool shift = input.GetKey("left shift") || input.GetKey("right shift");
  const int tab = input.GetKeyDown("tab") ? (shift ? -1 : 1) : 0;
  Vec2 arrow = ArrowDown(input);
  const bool press = input.GetKeyDown("return") || input.GetKeyDown("enter");
  const bool touch = input.GetKeyDown("space");
  const bool shortcut = ShortcutDown(input);
  // While the ring is hidden and no relevant key went down, the draw list is not walked at all.
  if (!visible_ && tab == 0 && arrow == Vec2(0) && !press && !touch && !shortcut) return;

  Gather();
  const int count = static_cast<int>(stops_.size());
  // Arrows belong to the game if it read the axes last frame, but an open dialog takes them back
  // for the focus.
  const bool gameSteers = !dialogOpen_ && input.axesReadLastFrame();
  int current = IndexOfFocused();
  const int claimed = IndexOf(claimed_.get());
  // A claim stays pending until its object turns up among the stops, so it can be made before the
  // object is reachable.
  if (claimed >= 0) {
    current = claimed;
    claimed_.reset();
  }
  // The focused button went away (its panel closed, a dialog covered it): the panel now on top starts
  // afresh, unless the game took over the arrows (a start screen gave way to the play).
  if (current < 0 && visible_) {
    if (gameSteers) {
      visible_ = false;
    } else {
      current = StartingStop(stops_);
    }
  }
  if (shortcut) {
    // Of the buttons the key presses, the one drawn on top (a pause screen's over the game's own).
    int pressed = -1;
    for (int i = 0; i < count; ++i) {
      const int id = stops_[static_cast<std::size_t>(i)].id;
      const Focusable* f = objects_[static_cast<std::size_t>(id)]->GetComponent<Focusable>();
      if (!f || f->shortcut.empty() || !input.GetKeyDown(f->shortcut)) continue;
      if (pressed < 0 || id > stops_[static_cast<std::size_t>(pressed)].id) pressed = i;
    }
    if (pressed >= 0) {
      Press(pressed);
      // Returning here leaves focused_ as it was: a shortcut presses its button without moving the
      // focus there.
      return;
    }
  }
  if (arrow != Vec2(0) && gameSteers) {
    // Back to playing: the arrows drive the game.
    visible_ = false;
    arrow = Vec2(0);
  }
  // While the game steers, return does not bring up a hidden ring, though it still presses the
  // stop if the ring is showing.
  const bool moves = tab != 0 || arrow != Vec2(0) || (press && !gameSteers);
  if (moves && (!visible_ || current < 0)) {
    // The first key shows where the focus is before it moves or presses anything.
    current = claimed >= 0 ? claimed : StartingStop(stops_);
    visible_ = true;
  } else if (tab != 0 && count > 0) {
    // Adding count keeps the sum from going negative: with 5 stops, shift+tab from 0 gives (0 - 1
    // + 5) % 5 = 4. The branch above has already dealt with current < 0.
    current = (current + tab + count) % count;
  } else if (arrow != Vec2(0)) {
    current = StopInDirection(stops_, current, arrow);
  } else if (press && visible_ && current >= 0) {
    Press(current);
  }
  if (touch) {
    // Space taps the focused stop if it is a world stop, else the world stop with the highest
    // priority, whether or not the ring is showing.
    const int world =
        current >= 0 && world_[static_cast<std::size_t>(stops_[static_cast<std::size_t>(current)].id)]
            ? current
            : FirstWorldStop();
    // Return may have pressed a stop in this same frame; a second Press would overwrite tapAt_
    // before the first release went out.
    if (world >= 0 && !releasePending_) Press(world);
  }
  if (current >= 0) {
    focused_ = objects_[static_cast<std::size_t>(stops_[static_cast<std::size_t>(current)].id)];
  } else {
    focused_.reset();
  }
}

}  // namespace platform
