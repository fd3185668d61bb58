// Culling and ordering of a camera's draw list.
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/render/renderer.h"

namespace platform {

void BuildDrawList(const RenderWorld& world, const Camera& camera, float aspect, std::vector<DrawItem>& out) {
  out.clear();
  const Mat4 view = camera.worldToCameraMatrix();
  // Culls with the aspect passed in, not the camera's own, so an image of another shape keeps what
  // its own view shows.
  const Frustum frustum(camera.ProjectionMatrix(aspect) * view);
  const auto mask = static_cast<unsigned>(camera.cullingMask);
  for (const Ref<Renderer>& ref : world.renderers()) {
    const Renderer* r = ref.get();
    if (!r || !r->isActiveAndEnabled() || !r->hasGeometry()) continue;
    // Layer 3 tests bit value 8; the & 31 keeps the shift within the mask's 32 bits.
    if (!(mask & (1u << (static_cast<unsigned>(r->gameObject().layer) & 31u)))) continue;
    const Bounds box = r->bounds();
    if (!frustum.Intersects(box)) continue;
    out.push_back(DrawItem{r, (view * Vec4(box.center, 1.0f)).z, r->transparent()});
  }
  // Stable, so items that tie keep the order of world.renderers() and do not swap between calls.
  std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (!a.transparent) return a.depth < b.depth;
    // Reached only when both are transparent: sortingOrder outranks depth there and has no effect
    // on opaque items.
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.depth > b.depth;
  });
}

}  // namespace platform
