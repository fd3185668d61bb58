// Software capture: each draw-list item becomes clip-space triangles for the rasteriser.
#include "platform/render/software_capture.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/raster.h"
#include "platform/render/render_world.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace platform {
namespace {

// Draws one camera's view on the CPU: Render checks the size, clears the image, builds the draw
// list and turns each item into triangles in list order. Meshes, sprites and text have local
// geometry and go through the object's full matrix, while lines and particles are already in world
// space and need only the view and projection. The item and vertex buffers are members, so their
// memory is reused from one call to the next. At this limit a three-channel image takes
// 805,306,368 bytes, which still fits a signed 32-bit int.
constexpr int kMaxSide = 16384;

void DrawMesh(SoftwareRaster& raster, const Mesh& mesh, const Mat4& mvp, Color color, bool blend,
              std::vector<Vec4>& clip) {
  // The caller's scratch buffer. Each vertex is transformed once here, however many triangles
  // index it.
  clip.resize(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) clip[i] = mvp * Vec4(mesh.positions[i], 1.0f);
  // The i + 2 bound skips an incomplete triple at the end of the indices.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    raster.DrawTriangle(clip[mesh.indices[i]], clip[mesh.indices[i + 1]], clip[mesh.indices[i + 2]], color,
                        blend);
  }
}

// A quad given by its four corners, in order around it.
void DrawQuad(SoftwareRaster& raster, const Mat4& mvp, const Vec3 (&corners)[4], Color color, bool blend) {
  Vec4 c[4];
  for (int i = 0; i < 4; ++i) c[i] = mvp * Vec4(corners[i], 1.0f);
  // The quad is split along the diagonal from corner 0 to corner 2, which is why the corners must
  // go around it.
  raster.DrawTriangle(c[0], c[1], c[2], color, blend);
  raster.DrawTriangle(c[0], c[2], c[3], color, blend);
}

void DrawRect(SoftwareRaster& raster, const Mat4& mvp, Vec2 min, Vec2 max, Color color) {
  const Vec3 corners[4] = {Vec3(min.x, min.y, 0), Vec3(max.x, min.y, 0), Vec3(max.x, max.y, 0),
                           Vec3(min.x, max.y, 0)};
  // Always blended, so the rectangle is hidden by nearer opaque surfaces but writes no depth
  // itself.
  DrawQuad(raster, mvp, corners, color, true);
}

void DrawLine(SoftwareRaster& raster, const Mat4& viewProjection, const Camera& camera,
              const LineRenderer& line) {
  const Vec3 forward = camera.transform().forward();
  LineRenderer::SegmentQuad quad;
  // n points make n - 1 segments, so fewer than two points draw nothing. A segment for which
  // SegmentFacing gives false is skipped.
  for (int i = 0; i + 1 < line.positionCount(); ++i) {
    if (line.SegmentFacing(i, forward, quad))
      DrawQuad(raster, viewProjection, quad.corners, quad.color, true);
  }
}

void DrawParticles(SoftwareRaster& raster, const Mat4& viewProjection, const Camera& camera,
                   const ParticleSystem& ps) {
  const Vec3 right = camera.transform().right(), up = camera.transform().up();
  for (const Particle& p : ps.particles()) {
    // Half the size to each side, along the camera's own axes, so the square faces the camera: a
    // size of 2 reaches 1 each way.
    const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
    DrawQuad(raster, viewProjection, corners, p.color, true);
  }
}

}  // namespace

Image SoftwareCaptureRenderer::Render(Engine& engine, const Camera& camera, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Error("Cannot render camera '" + camera.gameObject().name + "' into a " + std::to_string(width) +
               "x" + std::to_string(height) + " image");
    // Callers see the failure as an empty image; nothing has been drawn or allocated yet.
    return Image();
  }
  Image image(width, height, 3);
  SoftwareRaster raster(image);
  const bool clears =
      camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
  // The image is new, so there is no earlier picture to keep; the other clear modes start from
  // black.
  raster.Clear(clears ? camera.backgroundColor : Color::Black());

  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const Mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.worldToCameraMatrix();
  BuildDrawList(engine.System<RenderWorld>(), camera, aspect, items_);
  // List order matters: blended triangles leave depth unchanged, so an opaque one drawn after them
  // could paint over them even from behind.
  for (const DrawItem& item : items_) {
    const Renderer& r = *item.renderer;
    const Mat4 mvp = viewProjection * r.transform().localToWorldMatrix();
    const Color color = r.drawColor();
    Vec2 min, max;
    switch (r.kind()) {
      case RendererKind::Mesh:
        // The casts in this switch rely on kind() matching the real class.
        DrawMesh(raster, static_cast<const MeshRenderer&>(r).DrawnMesh(), mvp, color, item.transparent,
                 clip_);
        break;
      case RendererKind::SkinnedMesh:
        DrawMesh(raster, GetPrimitiveMesh(static_cast<const SkinnedMeshRenderer&>(r).shape), mvp, color,
                 item.transparent, clip_);
        break;
      case RendererKind::Sprite:
        static_cast<const SpriteRenderer&>(r).LocalRect(min, max);
        DrawRect(raster, mvp, min, max, color);
        break;
      case RendererKind::Text:
        static_cast<const TextMesh&>(r).LocalRect(min, max);
        DrawRect(raster, mvp, min, max, color);
        break;
      case RendererKind::Line:
        DrawLine(raster, viewProjection, camera, static_cast<const LineRenderer&>(r));
        break;
      case RendererKind::Particles:
        DrawParticles(raster, viewProjection, camera, static_cast<const ParticleSystem&>(r));
        break;
    }
  }
  return image;
}

}  // namespace platform
