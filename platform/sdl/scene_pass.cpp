// Drawing one camera's view.
#include "platform/sdl/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/sdl/sprite_look.h"
#include "platform/sdl/symbol_quads.h"
#include "platform/sdl/text_layout.h"

namespace platform::sdl {
namespace {

// The blend shape that closes the eyes of a creature's mesh.
constexpr int kBlinkShape = 4;

// Transparent items are still tested against depth but do not write it, so opaque things hide them
// while they blend over one another in list order. Quads waiting in the batch must be flushed
// before a call, or they would be drawn under the new state.
void SetBlendState(bool transparent) {
  if (transparent) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

void DrawSprite(QuadBatch& quads, GlyphAtlas& atlas, const SpriteRenderer& s, const Mat4& model) {
  Vec2 a, b;
  s.LocalRect(a, b);
  // Puts the corners in order whichever way round LocalRect gives them, so that the size, and the
  // radius taken from it, cannot be negative.
  const Vec2 min = glm::min(a, b), max = glm::max(a, b);
  const Vec2 size = max - min;
  const float side = std::min(size.x, size.y);
  const Color base = SpriteBaseColor(s.sprite.name) * s.color;
  // Both texture coordinates are the atlas's white texel, which makes a solid fill and shares a
  // texture with the glyphs. The corners round by 18% of the shorter side: a 2 × 1 sprite gets a
  // radius of 0.18.
  quads.Add(model, min, max, atlas.whiteUv(), atlas.whiteUv(), base, atlas.texture(), TextureMode::Coverage,
            side * 0.18f);
  if (s.sprite.symbol != PictureSymbol::None) {
    Color ink = ContrastColor(base);
    // The symbol takes the plate's alpha, so a fading sprite fades as a whole.
    ink.a = base.a;
    AddSymbol(quads, atlas, model, s.sprite.symbol, {min, max}, ink, base, side * 0.01f);
  }
}

// Screen pixels that one unit up the plane `model` places is shown as; 0 behind the camera.
float PixelsPerUnit(const Mat4& viewProjection, const Mat4& model, Vec2 viewportPixels) {
  const Vec4 origin = viewProjection * model * Vec4(0, 0, 0, 1);
  const Vec4 up = viewProjection * model * Vec4(0, 1, 0, 1);
  // Tested before the divisions: a point with w at or below 0 has no meaningful place on screen.
  if (origin.w <= 0 || up.w <= 0) return 0;
  // Clip coordinates span 2 across the viewport, hence the half. If one unit up moves the point by
  // 0.2 in a viewport 1000 pixels high, the result is 0.2 × 0.5 × 1000 = 100.
  const Vec2 d = (Vec2(up) / up.w - Vec2(origin) / origin.w) * 0.5f * viewportPixels;
  return glm::length(d);
}

void DrawTextMesh(QuadBatch& quads, GlyphAtlas& atlas, const TextMesh& t, const Mat4& model,
                  float pixelsPerUnit) {
  Vec2 min, max;
  t.LocalRect(min, max);
  TextBlock block;
  block.box = {min, max};
  block.lineAdvance = t.lineHeight() * t.lineSpacing;
  // Picks the font size whose natural line skip equals the text's line height; lineSpacing
  // stretches the advance between lines, not the glyphs.
  block.size = t.lineHeight() / atlas.lineSkipPerPixel();
  // Converted by number, so HAlign and the text's alignment enum must keep the same values.
  block.h = static_cast<HAlign>(static_cast<int>(t.alignment));
  block.pixelsPerUnit = pixelsPerUnit;
  SplitAnchor(t.anchor, block.v);
  DrawText(quads, atlas, model, t.text, block, t.color);
}

void DrawParticles(QuadBatch& quads, GlyphAtlas& atlas, const ParticleSystem& ps, const Camera& camera) {
  const Vec3 right = camera.transform().right(), up = camera.transform().up();
  for (const Particle& p : ps.particles()) {
    const float half = p.size * 0.5f;
    const Vec3 r = right * half, u = up * half;
    // Built from the camera's own axes, so each particle faces the viewer. Positions are used as
    // world coordinates, without the renderer's matrix or pose. The radius passed below equals the
    // half-size, which cuts the square to a disc.
    const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
    quads.AddCorners(corners, atlas.whiteUv(), atlas.whiteUv(), p.color, atlas.texture(),
                     TextureMode::Coverage, Vec2(half), half);
  }
}

void DrawLine(QuadBatch& quads, GlyphAtlas& atlas, const LineRenderer& line, const Camera& camera) {
  const Vec3 forward = camera.transform().forward();
  LineRenderer::SegmentQuad quad;
  // N points make N - 1 segments; with none or one the loop does not run. A segment for which
  // SegmentFacing gives no quad is left out.
  for (int i = 0; i + 1 < line.positionCount(); ++i) {
    if (!line.SegmentFacing(i, forward, quad)) continue;
    quads.AddCorners(quad.corners, atlas.whiteUv(), atlas.whiteUv(), quad.color, atlas.texture(),
                     TextureMode::Coverage, Vec2(1), 0);
  }
}

}  // namespace

// Works out each animator's pose once a frame and shares it among the renderers under it. The
// reference may point into poses_, which a later call can reallocate, so use it before calling
// again.
const ScenePass::Posed& ScenePass::PoseFor(const Renderer& renderer, float seconds) {
  const Animator* animator = renderer.gameObject().GetComponentInParent<Animator>();
  if (!animator || !animator->controller() || !animator->proceduralPose) return none_;
  for (const Posed& p : poses_) {
    if (p.animator == animator) return p;
  }
  const Pose pose = PoseOf(*animator, seconds);
  const Mat4 root = animator->transform().localToWorldMatrix();
  // Takes a world point into the animator's space, poses it there and brings it back, so all parts
  // move about the animator's origin. With the animator at (5, 0, 0) and a height scale of 0.9, a
  // point at (5, 1, 0) moves to (5, 0.9, 0).
  poses_.push_back(Posed{animator, root * PoseMatrix(pose) * glm::inverse(root), pose.blink});
  return poses_.back();
}

void ScenePass::DrawEyes(const Mat4& model, float blink, const Camera& camera) {
  // The eyes sit on whichever end of the mesh's Z axis looks towards the camera, in the mesh's own space, so
  // they take its shape (a flat face gets flat eyes) and follow its pose.
  const Vec3 toCamera =
      camera.orthographic ? -camera.transform().forward() : camera.transform().position() - Vec3(model[3]);
  // The third column of the matrix is the mesh's Z axis in world space; the sign of the dot
  // product tells which end faces the camera.
  const float front = glm::dot(Vec3(model[2]), toCamera) > 0 ? 1.0f : -1.0f;
  const float open = 1.0f - std::clamp(blink, 0.0f, 1.0f);
  const Color ink(0.08f, 0.07f, 0.1f, 1);
  for (float side : {-1.0f, 1.0f}) {
    const Mat4 eye = model * glm::translate(Mat4(1), Vec3(side * 0.2f, 0.1f, front * 0.47f)) *
                     glm::scale(Mat4(1), Vec3(0.13f, 0.03f + 0.19f * open, 0.08f));
    meshes_.Draw(PrimitiveType::Sphere, eye, Surface{.color = ink, .gloss = 0.8f});
  }
}

// Lists the opaque meshes in draw-list order. Draw counts them again with its own index, so both
// must pick the same items: kind Mesh and not transparent.
bool ScenePass::PlanLayer(StaticLayer& layer, const StaticLayer::View& view, float seconds) {
  layer.Begin(view);
  // Opaque sprites, text and lines are drawn over the layer whatever their place in the order; a mesh
  // after one of them (a card under its pips) keeps its place by not being kept.
  bool afterFlatOpaque = false;
  for (const DrawItem& item : items_) {
    const Renderer& r = *item.renderer;
    if (item.transparent) continue;
    if (r.kind() != RendererKind::Mesh) {
      // Once set, this stays set for the rest of the list; skinned meshes do not set it. For mesh
      // A, a sprite, then mesh B, A may be kept, while B is still listed but marked as not to be
      // kept.
      afterFlatOpaque = afterFlatOpaque || r.kind() != RendererKind::SkinnedMesh;
      continue;
    }
    const auto& mesh = static_cast<const MeshRenderer&>(r);
    const Mat4 model = PoseFor(r, seconds).world * r.transform().localToWorldMatrix();
    layer.Add(StaticLayer::MeshDraw{r.GetInstanceID(),
                                    mesh.mesh ? meshes_.Geometry(mesh.mesh) : meshes_.Geometry(mesh.shape),
                                    model, meshes_.SurfaceOf(r.sharedMaterial(), r.drawColor())},
              !afterFlatOpaque);
  }
  return layer.Prepare(meshes_);
}

// Builds the draw list, plans the layer from it, then walks the list once. Quads are batched while
// meshes are drawn directly, so the batch is flushed wherever the two meet.
void ScenePass::Draw(Engine& engine, const Camera& camera, const Viewport& viewport, StaticLayer* layer) {
  const float aspect = static_cast<float>(viewport.width) / static_cast<float>(std::max(1, viewport.height));
  const int pixelHeight = viewport.height;
  const Mat4 view = camera.worldToCameraMatrix();
  const Mat4 projection = camera.ProjectionMatrix(aspect);
  const Vec2 viewportPixels(static_cast<float>(pixelHeight) * aspect, static_cast<float>(pixelHeight));
  // Fills the member list that both PlanLayer and the loop below read, so it has to come before
  // either.
  BuildDrawList(engine.System<RenderWorld>(), camera, aspect, items_);
  meshes_.SetView(view, projection, camera.transform().position());
  quads_.SetMatrix(projection * view);
  // Cached poses hold for one call; the clock and the transforms may have moved since the last.
  poses_.clear();
  const float seconds = engine.time.unscaledTime;

  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so of two things in the same plane the later one in the list shows.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  bool blending = false;
  // Sets the GL state to agree with `blending`, whatever was drawn before; the loop then touches
  // it only when the two differ.
  SetBlendState(false);
  const bool layered = layer && PlanLayer(*layer,
                                          StaticLayer::View{projection * view, camera.transform().position(),
                                                            camera.backgroundColor, viewport},
                                          seconds);
  if (layered) layer->Compose();
  // The opaque meshes' place in the layer's list.
  std::size_t layerIndex = 0;
  for (const DrawItem& item : items_) {
    const Renderer& r = *item.renderer;
    if (item.transparent != blending) {
      // The waiting quads were added under the old blend state and must be drawn before it
      // changes.
      quads_.Flush();
      blending = item.transparent;
      SetBlendState(blending);
    }
    const Posed& posed = PoseFor(r, seconds);
    const Mat4 model = posed.world * r.transform().localToWorldMatrix();
    switch (r.kind()) {
      case RendererKind::Mesh: {
        quads_.Flush();
        if (layer && !item.transparent) {
          // Advances for kept meshes too, before the test that skips them. With A, B and C listed
          // and B kept, C must still read entry 2; counting only drawn meshes would give it B's.
          const std::size_t k = layerIndex++;
          if (layered && layer->Kept(k)) break;
          // PlanLayer has run whenever there is a layer, even if it holds nothing, so the
          // geometry, matrix and surface found there can be reused.
          const StaticLayer::MeshDraw& d = layer->draw(k);
          meshes_.Draw(d.geometry, d.model, d.surface);
          break;
        }
        const auto& mesh = static_cast<const MeshRenderer&>(r);
        const Surface surface = meshes_.SurfaceOf(r.sharedMaterial(), r.drawColor());
        meshes_.Draw(mesh.mesh ? meshes_.Geometry(mesh.mesh) : meshes_.Geometry(mesh.shape), model, surface);
        break;
      }
      case RendererKind::SkinnedMesh: {
        quads_.Flush();
        const auto& skinned = static_cast<const SkinnedMeshRenderer&>(r);
        meshes_.Draw(skinned.shape, model, meshes_.SurfaceOf(r.sharedMaterial(), r.drawColor()));
        // Drawn eyes belong to the procedural look; a creature posed by game code has eyes of its own.
        const Animator* owner = r.gameObject().GetComponentInParent<Animator>();
        if ((!owner || owner->proceduralPose) && skinned.blendShapeCount() > kBlinkShape) {
          // Weights run to 100 and pose blinks to 1. The stronger wins: a weight of 50 with a pose
          // blink of 1 shuts the eyes.
          const float blink = std::max(skinned.GetBlendShapeWeight(kBlinkShape) / 100.0f, posed.blink);
          DrawEyes(model, blink, camera);
        }
        break;
      }
      case RendererKind::Sprite:
        DrawSprite(quads_, atlas_, static_cast<const SpriteRenderer&>(r), model);
        break;
      case RendererKind::Text:
        DrawTextMesh(quads_, atlas_, static_cast<const TextMesh&>(r), model,
                     PixelsPerUnit(projection * view, model, viewportPixels));
        break;
      case RendererKind::Particles:
        DrawParticles(quads_, atlas_, static_cast<const ParticleSystem&>(r), camera);
        break;
      case RendererKind::Line:
        DrawLine(quads_, atlas_, static_cast<const LineRenderer&>(r), camera);
        break;
    }
  }
  // Draws the last run while its blend state still holds. Depth writes are then turned back on,
  // since a later depth clear would do nothing with the mask off.
  quads_.Flush();
  SetBlendState(false);
}

}  // namespace platform::sdl
