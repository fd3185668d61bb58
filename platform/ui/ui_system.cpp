// The UI registry, layout and hit test. Layout runs per query over every registered widget, parents first,
// memoised by a query stamp: widgets may have moved since the last query, and 200 of them cost microseconds.
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/math/scalar.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_panel.h"

namespace platform {
namespace {

// Plain objects deeper than this between two widgets are ignored by the layout.
constexpr int kMaxPlainChain = 16;

// Keeps the order of the remaining items, which matters because `camera()` and `eventSystem()`
// return the front of these lists. An item that isn't listed is ignored.
template <class T>
void EraseFirst(std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// A negative scale swaps a rectangle's mapped corners. `Contains`, `empty` and `Intersect` need
// min below max, so the corners are sorted per axis first.
UiRect Normalized(Vec2 a, Vec2 b) {
  return {Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::max(a.x, b.x), std::max(a.y, b.y))};
}

}  // namespace

// The comparisons are inclusive, so a picture that exactly matches the screen counts, while one
// that leaves a single pixel column free doesn't.
bool IsVeil(const UiDrawItem& item, const UiRect& screen) {
  const RectWidget& w = *item.widget;
  const bool picture =
      w.kind() == WidgetKind::Sprite || w.kind() == WidgetKind::Image || w.kind() == WidgetKind::Texture;
  return picture && w.raycastTarget && item.rect.min.x <= screen.min.x && item.rect.min.y <= screen.min.y &&
         item.rect.max.x >= screen.max.x && item.rect.max.y >= screen.max.y;
}

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  nodes_.reserve(256);
  solved_.reserve(256);
}

// `solved_[i]` holds the layout of `nodes_[i]`, so both vectors must grow and shrink together.
// Adding a widget twice does nothing.
void UiSystem::Add(RectWidget& widget) {
  if (IndexOf(widget) >= 0) return;
  nodes_.push_back(Node{&widget, &widget.transform()});
  solved_.emplace_back();
  indexDirty_ = true;
}

// The last node fills the gap, so other widgets' indices can change and the index must be rebuilt.
// `solved_` just loses its last entry: what stays at `i` has an old stamp and is solved afresh in
// the next query.
void UiSystem::Remove(RectWidget& widget) {
  const int i = IndexOf(widget);
  if (i < 0) return;
  nodes_[static_cast<std::size_t>(i)] = nodes_.back();
  nodes_.pop_back();
  solved_.pop_back();
  indexDirty_ = true;
}

void UiSystem::Add(CanvasGroup& group) {
  for (const Group& g : groups_) {
    if (g.group == &group) return;
  }
  groups_.push_back(Group{&group, &group.transform()});
  indexDirty_ = true;
}

void UiSystem::Remove(CanvasGroup& group) {
  std::erase_if(groups_, [&group](const Group& g) { return g.group == &group; });
  indexDirty_ = true;
}

void UiSystem::Add(UICamera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}
void UiSystem::Remove(UICamera& camera) {
  EraseFirst(cameras_, &camera);
}
void UiSystem::Add(EventSystem& events) {
  if (std::find(eventSystems_.begin(), eventSystems_.end(), &events) == eventSystems_.end()) {
    eventSystems_.push_back(&events);
  }
}
void UiSystem::Remove(EventSystem& events) {
  EraseFirst(eventSystems_, &events);
}

int UiSystem::IndexOf(const RectWidget& widget) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].widget == &widget) return static_cast<int>(i);
  }
  return -1;
}

// A screen 1080 pixels high gives 1.5. Without a height the scale is 1, so the divisions by it
// stay defined.
float UiSystem::canvasScale() const {
  const int height = engine_.screen.height;
  return height > 0 ? static_cast<float>(height) / kUiReferenceHeight : 1.0f;
}

// A 2400 x 1080 screen has scale 1.5 and so a canvas of 1600 x 720.
Vec2 UiSystem::canvasSize() const {
  return Vec2(static_cast<float>(std::max(engine_.screen.width, 0)) / canvasScale(), kUiReferenceHeight);
}

// The family's value indexes `dispatchFrame_`, which has two entries. They start at -1, so a claim
// in frame 0 succeeds too.
bool UiSystem::ClaimDispatch(UiFamily family) {
  std::int64_t& last = dispatchFrame_[static_cast<int>(family)];
  if (last == engine_.time.frameCount) return false;
  last = engine_.time.frameCount;
  return true;
}

// Must run before `Solve`: the new stamp outdates every cached layout at once, without touching
// the entries. The index maps Transforms to positions in `nodes_` and `groups_`, so only
// registration changes dirty it; moves and new parents are read live in `Solve`.
void UiSystem::BeginQuery() {
  ++stamp_;
  if (!indexDirty_) return;
  indexDirty_ = false;
  index_.Reset(nodes_.size() + groups_.size());
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    TransformIndex::Slot& slot = index_.Insert(nodes_[i].transform);
    // With several widgets on one object, the first in `nodes_` is the one that children are laid
    // out in.
    if (slot.node < 0) slot.node = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    TransformIndex::Slot& slot = index_.Insert(groups_[i].transform);
    if (slot.group < 0) slot.group = static_cast<int>(i);
  }
}

// Solves the nearest widget ancestor first, by recursion, then derives this widget from it. The
// stamp makes later calls in the same query return at once, so siblings share their parent's work.
void UiSystem::Solve(int index) {
  Solved& s = solved_[static_cast<std::size_t>(index)];
  if (s.stamp == stamp_) return;
  s.stamp = stamp_;
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  const RectWidget& w = *node.widget;

  float groupAlpha = 1;
  bool groupBlocks = true;
  // A disabled group changes nothing. Alphas multiply, while a single group that doesn't block
  // raycasts is enough to clear `groupBlocks`.
  auto applyGroup = [&](const TransformIndex::Slot* slot) {
    if (!slot || slot->group < 0) return;
    const CanvasGroup& g = *groups_[static_cast<std::size_t>(slot->group)].group;
    if (!g.isActiveAndEnabled()) return;
    groupAlpha *= Clamp01(g.alpha);
    groupBlocks = groupBlocks && g.blocksRaycasts;
  };
  applyGroup(index_.Find(node.transform));

  // What the parent offers: its content rectangle and map, or the canvas.
  const float k = canvasScale();
  UiRect parentRect{Vec2(0, 0), canvasSize()};
  Affine parentMap{Vec2(k, k), Vec2(0, 0)};
  UiRect parentClip = UiRect::Everything();
  float parentAlpha = 1;
  bool parentBlocks = true;
  int parentLayer = 0;

  if (w.kind() != WidgetKind::Root) {
    // Plain objects' position and scale, bottom up; left uninitialised, as zeroing it costs more than the
    // rest.
    struct PlainLink {
      float x, y, sx, sy;
    };
    PlainLink chain[kMaxPlainChain];
    int chainCount = 0;
    int parentIndex = -1;
    for (const Transform* p = node.transform->parent(); p; p = p->parent()) {
      const TransformIndex::Slot* slot = index_.Find(p);
      applyGroup(slot);
      if (slot && slot->node >= 0) {
        parentIndex = slot->node;
        break;
      }
      // When the chain is full, the nearest objects are kept and the walk goes on, as the widget
      // ancestor may be further up.
      if (chainCount < kMaxPlainChain) {
        const Vec3 lp = p->localPosition();
        const Vec3 ls = p->localScale();
        chain[chainCount++] = PlainLink{lp.x, lp.y, ls.x, ls.y};
      }
    }
    if (parentIndex >= 0) {
      Solve(parentIndex);
      const Solved& ps = solved_[static_cast<std::size_t>(parentIndex)];
      parentRect = ps.local;
      parentMap = ps.map;
      parentClip = ps.childClip;
      parentAlpha = ps.childAlpha;
      parentBlocks = ps.blocks;
      parentLayer = ps.layer;
    }
    // Plain objects scale about the centre of the rectangle they pass down, topmost first.
    const Vec2 c = parentRect.center();
    for (int i = chainCount - 1; i >= 0; --i) {
      const Vec2 lp(chain[i].x, chain[i].y), ls(chain[i].sx, chain[i].sy);
      // Maps p to c + lp + ls * (p - c). With centre 640, move 100 and scale 0.5 the offset is
      // 420, so 640 lands on 740 and 0 on 420. `Then` applies its argument first, hence the loop
      // from the topmost object down.
      parentMap = parentMap.Then(Affine{ls, c + lp - ls * c});
    }

    const Vec3 lp = node.transform->localPosition();
    const Vec3 ls = node.transform->localScale();
    UiRect local = w.rect.Place(parentRect);
    local.min += Vec2(lp.x, lp.y);
    local.max += Vec2(lp.x, lp.y);
    const Vec2 pivot = local.min + w.rect.pivot * local.size();
    const Vec2 scale(ls.x, ls.y);
    s.local = local;
    // The offset keeps the pivot in place: with pivot 300 and scale 2 it is -300, so 300 stays and
    // 350 goes to 400. The scale lives only in the map; `local` stays unscaled, and children are
    // placed in it.
    s.map = parentMap.Then(Affine{scale, pivot - scale * pivot});
  } else {
    // A root fills the canvas whatever its own layout and Transform say.
    s.local = parentRect;
    s.map = parentMap;
  }

  s.parentMap = parentMap;
  s.screen = Normalized(s.map.Apply(s.local.min), s.map.Apply(s.local.max));
  s.clip = parentClip;
  // A panel's clipping goes into `childClip` alone, so the panel itself is clipped only by those
  // above it.
  s.childClip = parentClip;
  s.alpha = parentAlpha * groupAlpha;
  s.childAlpha = s.alpha;
  s.blocks = parentBlocks && groupBlocks;
  s.layer = parentLayer;
  // The widget's own colour is left out of `alpha` because `CollectDrawList` multiplies it in;
  // here it only fades the children.
  if (w.family() == UiFamily::Toolkit) s.childAlpha *= w.color.a;
  if (w.kind() == WidgetKind::Panel) {
    const auto& panel = static_cast<const UIPanel&>(w);
    // Replaces the inherited layer, so a nested panel's depth counts on its own, not added to the
    // outer one's.
    s.layer = panel.depth;
    s.childAlpha *= Clamp01(panel.alpha);
    if (panel.clipping) {
      const UiRect region{s.local.min + panel.clipOffset, s.local.max + panel.clipOffset};
      // Intersecting with the inherited clip means a nested panel can narrow the visible region
      // but never widen it.
      s.childClip = parentClip.Intersect(Normalized(s.map.Apply(region.min), s.map.Apply(region.max)));
    }
  } else if (w.kind() == WidgetKind::Root && w.family() == UiFamily::Engine) {
    s.layer = static_cast<const Canvas&>(w).sortingOrder;
  }
}

RectWidget* UiSystem::Raycast(Vec2 screenPos, UiFamily family) {
  BeginQuery();
  int best = -1;
  std::tuple<int, int, std::int64_t> bestKey{};
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const RectWidget& w = *nodes_[i].widget;
    if (w.family() != family || !w.raycastTarget || w.kind() == WidgetKind::Root) continue;
    if (family == UiFamily::Engine && w.kind() != WidgetKind::Text && w.kind() != WidgetKind::Image) continue;
    if (!w.isActiveAndEnabled() || w.gameObject().IsDestroyRequested()) continue;
    Solve(static_cast<int>(i));
    const Solved& s = solved_[i];
    if (!s.screen.Contains(screenPos) || !s.clip.Contains(screenPos)) continue;
    if (family == UiFamily::Engine && !s.blocks) continue;
    // Compared left to right: layer 2 with depth 0 beats layer 1 with depth 9. The instance ID
    // settles ties.
    const std::tuple<int, int, std::int64_t> key{s.layer, w.depth, w.GetInstanceID()};
    // Depths may be negative, so the first hit is taken through `best < 0` rather than by
    // comparing with the zeroed key.
    if (best < 0 || key > bestKey) {
      best = static_cast<int>(i);
      bestKey = key;
    }
  }
  return best < 0 ? nullptr : nodes_[static_cast<std::size_t>(best)].widget;
}

std::optional<UiRect> UiSystem::ScreenRectOf(const RectWidget& widget) {
  const int i = IndexOf(widget);
  if (i < 0) return std::nullopt;
  BeginQuery();
  Solve(i);
  return solved_[static_cast<std::size_t>(i)].screen;
}

// Uses the parent's map, since the widget's own scale doesn't affect its local position. At a
// parent scale of 1.5, 30 pixels become 20 units. An axis scaled to zero yields no move, and an
// unregistered widget falls back to the canvas scale.
Vec2 UiSystem::ScreenToLocalDelta(const RectWidget& widget, Vec2 screenDelta) {
  const int i = IndexOf(widget);
  const float k = canvasScale();
  if (i < 0) return screenDelta / k;
  BeginQuery();
  Solve(i);
  const Vec2 scale = solved_[static_cast<std::size_t>(i)].parentMap.scale;
  return Vec2(scale.x != 0 ? screenDelta.x / scale.x : 0.0f, scale.y != 0 ? screenDelta.y / scale.y : 0.0f);
}

void UiSystem::CollectDrawList(std::vector<UiDrawItem>& out) {
  out.clear();
  BeginQuery();
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const RectWidget& w = *nodes_[i].widget;
    if (!w.drawable() || !w.isActiveAndEnabled() || w.gameObject().IsDestroyRequested()) continue;
    Solve(static_cast<int>(i));
    const Solved& s = solved_[i];
    Color color = w.color;
    color.a *= s.alpha;
    // Widgets that are fully transparent or wholly clipped away are left out of the list.
    if (color.a <= 0 || s.screen.Intersect(s.clip).empty()) continue;
    out.push_back(UiDrawItem{&w, s.screen, s.clip, color, w.transform().eulerAngles().z, s.layer});
  }
  auto key = [](const UiDrawItem& item) {
    // Within a family this is the order `Raycast` compares by, so what is drawn last is also hit
    // first. Change both together. The instance ID also keeps the order of ties fixed, which
    // `std::sort` alone doesn't.
    const RectWidget& w = *item.widget;
    return std::tuple<int, int, int, std::int64_t>(static_cast<int>(w.family()), item.layer, w.depth,
                                                   w.GetInstanceID());
  };
  std::sort(out.begin(), out.end(),
            [&key](const UiDrawItem& a, const UiDrawItem& b) { return key(a) < key(b); });
}

}  // namespace platform
