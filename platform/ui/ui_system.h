// UiSystem: the engine's registry of widgets and canvas groups, the layout that turns their anchors and
// Transforms into screen rectangles, the hit test of each family, and the draw list for a renderer.
//
// Canvas: 1280 x 720 reference pixels, origin bottom-left, y up, scaled by the screen's height
// (scale = screen.height / 720) with no letterbox; the canvas is as wide as the screen allows
// (screen.width / scale reference pixels), so widgets anchored to an edge stay on that edge. A widget's
// parent rectangle is that of its nearest widget ancestor (UIRoot and Canvas fill the canvas; no widget
// ancestor means the canvas). Objects without a widget between two widgets act as full-size groups: their
// local position moves and their local scale scales (about the parent's centre) everything below them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/math/color.h"
#include "platform/ui/rect_widget.h"
#include "platform/ui/transform_index.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class CanvasGroup;
class Engine;
class EventSystem;
class Transform;
class UICamera;

// One widget to draw, with everything resolved. The pointer is valid until objects are next destroyed.
struct UiDrawItem {
  const RectWidget* widget = nullptr;
  UiRect rect;                         // screen pixels
  UiRect clip = UiRect::Everything();  // screen pixels; panels with clipping narrow it
  Color color;                         // alpha multiplied by canvas groups, panels and toolkit parents
  float rotation = 0;                  // degrees about Z of the widget's Transform in the world
  int layer = 0;                       // panel depth (toolkit) or canvas sorting order (engine UI)
};

// A full-screen picture that takes every tap: a dialog's veil over everything drawn before it. `screen` is
// the screen's rectangle in pixels.
bool IsVeil(const UiDrawItem& item, const UiRect& screen);

class UiSystem final : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Ui;
  explicit UiSystem(Engine& engine);

  void Add(RectWidget& widget);
  void Remove(RectWidget& widget);
  void Add(CanvasGroup& group);
  void Remove(CanvasGroup& group);
  void Add(UICamera& camera);
  void Remove(UICamera& camera);
  void Add(EventSystem& events);
  void Remove(EventSystem& events);

  // The first enabled toolkit camera / event system, or nullptr.
  UICamera* camera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
  EventSystem* eventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

  // Screen pixels per reference pixel, and the canvas size in reference pixels.
  float canvasScale() const;
  Vec2 canvasSize() const;

  // The topmost widget of `family` under `screenPos` that takes the pointer: active and enabled, a hit box
  // (toolkit) or a raycast target under canvas groups that block raycasts (engine UI), inside every clipping
  // panel above it. Topmost: higher panel depth (toolkit) or canvas sorting order (engine UI), then higher
  // depth, then made later. Does not allocate.
  RectWidget* Raycast(Vec2 screenPos, UiFamily family);

  // The widget's rectangle in screen pixels; nothing when it is not registered (never woken, or destroyed).
  std::optional<UiRect> ScreenRectOf(const RectWidget& widget);
  // A screen-pixel move expressed in the space the widget's local position lives in.
  Vec2 ScreenToLocalDelta(const RectWidget& widget, Vec2 screenDelta);

  // Replaces `out` with every visible widget, bottom first: the toolkit below the engine UI, each by panel
  // depth or canvas order, then depth, then creation. Reuses `out`'s storage.
  void CollectDrawList(std::vector<UiDrawItem>& out);

  // True once per frame and family: the first camera or event system of a frame dispatches, later ones don't.
  bool ClaimDispatch(UiFamily family);

  std::size_t widgetCount() const { return nodes_.size(); }

 private:
  struct Affine {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
    Vec2 Apply(Vec2 p) const { return offset + scale * p; }
    Affine Then(const Affine& inner) const { return {scale * inner.scale, offset + scale * inner.offset}; }
  };
  struct Node {
    RectWidget* widget;
    Transform* transform;
  };
  struct Group {
    CanvasGroup* group;
    Transform* transform;
  };
  // A node's layout for the current query.
  struct Solved {
    std::uint64_t stamp = 0;
    UiRect local;      // in the parent's content space
    Affine map;        // own space to screen
    Affine parentMap;  // parent content space to screen
    UiRect screen;
    UiRect clip;       // what clips this widget
    UiRect childClip;  // what clips its children
    float alpha = 1;   // inherited, own canvas group included
    float childAlpha = 1;
    bool blocks = true;
    int layer = 0;
  };

  void BeginQuery();
  void Solve(int index);
  int IndexOf(const RectWidget& widget) const;

  Engine& engine_;
  std::vector<Node> nodes_;
  std::vector<Group> groups_;
  std::vector<Solved> solved_;
  TransformIndex index_;
  bool indexDirty_ = true;
  std::uint64_t stamp_ = 0;
  std::vector<UICamera*> cameras_;
  std::vector<EventSystem*> eventSystems_;
  std::int64_t dispatchFrame_[2] = {-1, -1};
};

}  // namespace platform
