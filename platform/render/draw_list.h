// The ordered list of what a camera draws, shared by the software and OpenGL capture renderers.
#pragma once

#include <vector>

namespace platform {

class Camera;
class Renderer;
class RenderWorld;

struct DrawItem {
  const Renderer* renderer;
  // Camera-space depth of the renderer's bounds centre.
  float depth;
  bool transparent;
};

// Fills `out` with the enabled renderers that have something to draw, on the camera's culling mask and
// inside its view at `aspect`: the opaque ones first (front to back), then the transparent ones by
// sortingOrder and, within one order, back to front.
void BuildDrawList(const RenderWorld& world, const Camera& camera, float aspect, std::vector<DrawItem>& out);

}  // namespace platform
