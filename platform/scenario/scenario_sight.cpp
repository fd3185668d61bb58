// Widgets by what the UI draws of them; other objects by their renderers' boxes clipped to the main camera's
// depth range and projected onto the screen.
#include "platform/scenario/scenario_sight.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_widget.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

UiRect ScreenRect(const Engine& engine) {
  return {Vec2(0), Vec2(static_cast<float>(engine.screen.width), static_cast<float>(engine.screen.height))};
}

std::optional<UiRect> LaidOutRect(Engine& engine, const GameObject& go) {
  const auto* widget = go.GetComponent<RectWidget>();
  if (!widget) return std::nullopt;
  return engine.System<UiSystem>().ScreenRectOf(*widget);
}

bool InSubtree(const Transform* t, const GameObject& root) {
  for (; t; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

// Whether some widget of `root` or its children is drawn (not faded out) inside its clipping panels and the
// screen.
bool WidgetShows(Engine& engine, const GameObject& root, const UiRect& screen) {
  std::vector<UiDrawItem> drawn;
  engine.System<UiSystem>().CollectDrawList(drawn);
  for (const UiDrawItem& item : drawn) {
    if (InSubtree(&item.widget->transform(), root) &&
        !item.rect.Intersect(item.clip).Intersect(screen).empty())
      return true;
  }
  return false;
}

// Whether the part of `box` between the camera's near and far planes projects onto `screen`. That part is a
// convex solid whose corners are the box's corners between the planes and the points where its edges cross
// them; the rectangle round their projections is what is compared.
bool BoxInView(const Camera& camera, const Bounds& box, const UiRect& screen) {
  const Mat4 toCamera = camera.worldToCameraMatrix();
  Vec3 corner[8];
  float depth[8];
  for (int i = 0; i < 8; ++i) {
    const Vec3 side((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corner[i] = box.center + box.extents * side;
    depth[i] = (toCamera * Vec4(corner[i], 1.0f)).z;
  }
  const float planes[2] = {camera.nearClipPlane, camera.farClipPlane};
  Vec2 lo(std::numeric_limits<float>::max());
  Vec2 hi(std::numeric_limits<float>::lowest());
  bool inFront = false;
  auto add = [&](Vec3 world) {
    const Vec2 p(camera.WorldToScreenPoint(world));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    inFront = true;
  };
  for (int i = 0; i < 8; ++i) {
    if (depth[i] >= planes[0] && depth[i] <= planes[1]) add(corner[i]);
    // Each of the twelve edges once: from a corner to the one across each axis it has not yet crossed.
    for (int axis = 1; axis < 8; axis <<= 1) {
      if (i & axis) continue;
      const int j = i | axis;
      for (const float plane : planes) {
        if ((depth[i] - plane) * (depth[j] - plane) < 0) {
          add(glm::mix(corner[i], corner[j], (plane - depth[i]) / (depth[j] - depth[i])));
        }
      }
    }
  }
  return inFront && hi.x > screen.min.x && lo.x < screen.max.x && hi.y > screen.min.y && lo.y < screen.max.y;
}

bool Drawn(const Camera& camera, const Renderer& renderer) {
  return renderer.enabled() && renderer.hasGeometry() &&
         (camera.cullingMask & (1 << renderer.gameObject().layer)) != 0;
}

}  // namespace

Sight SightOf(Engine& engine, const GameObject& go) {
  if (!go.activeInHierarchy()) return Sight::Inactive;
  const UiRect screen = ScreenRect(engine);
  if (WidgetShows(engine, go, screen)) return Sight::OnScreen;
  if (LaidOutRect(engine, go)) return Sight::OffScreen;
  const Camera* camera = Camera::main(engine);
  if (!camera) return Sight::NoCamera;
  std::vector<Renderer*> renderers;
  go.GetComponentsInChildren<Renderer>(renderers);
  for (const Renderer* renderer : renderers) {
    if (Drawn(*camera, *renderer) && BoxInView(*camera, renderer->bounds(), screen)) return Sight::OnScreen;
  }
  if (!renderers.empty()) return Sight::OffScreen;
  return BoxInView(*camera, Bounds(go.transform().position(), Vec3(0)), screen) ? Sight::OnScreen
                                                                                : Sight::OffScreen;
}

std::optional<Vec2> TapPointOf(Engine& engine, const GameObject& go, std::string& why) {
  if (!go.activeInHierarchy()) {
    why = "it is inactive";
    return std::nullopt;
  }
  const UiRect screen = ScreenRect(engine);
  std::optional<Vec2> point;
  if (const std::optional<UiRect> rect = LaidOutRect(engine, go)) {
    if (WidgetShows(engine, go, screen)) point = rect->center();
  } else if (const Camera* camera = Camera::main(engine)) {
    const Vec3 p = camera->WorldToScreenPoint(go.transform().position());
    if (p.z > 0) point = Vec2(p);
  } else {
    why = "the scene has no main camera";
    return std::nullopt;
  }
  if (!point || !screen.Contains(*point)) {
    why = "not on screen";
    return std::nullopt;
  }
  return point;
}

}  // namespace platform
