// RenderWorld: the engine's render state — the enabled cameras, every renderer, particle stepping, the
// visibility step that calls OnBecameInvisible, and the replaceable capture renderer.
//
// Frame hooks: particles advance in OnAnimate (after the tweens, so a moved effect emits where it now is);
// visibility is updated in OnVisibility (after LateUpdate).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/object.h"
#include "platform/render/capture_renderer.h"
#include "platform/render/frustum.h"

namespace platform {

class Camera;
class Engine;
class ParticleSystem;
class Renderer;

class RenderWorld : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Render;
  explicit RenderWorld(Engine& engine);
  ~RenderWorld() override;

  void OnAnimate(float deltaTime) override;
  void OnVisibility() override;

  // Enabled cameras on active objects, in creation order. May hold nulls for a moment; skip them.
  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
  // Every renderer from its first enable until it is destroyed. May hold nulls; skip them.
  const std::vector<Ref<Renderer>>& renderers() const { return renderers_; }

  // The renderer Camera::Render uses. Never null: passing nullptr restores the software renderer.
  CaptureRenderer& captureRenderer() { return *capture_; }
  void SetCaptureRenderer(std::unique_ptr<CaptureRenderer> renderer);

  // Called by the components themselves.
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

 private:
  void Compact();
  void Notify(Renderer& renderer, bool visible);

  struct View {
    Frustum frustum;
    unsigned mask;
  };

  Engine& engine_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Ref<Renderer>> renderers_;
  std::vector<Ref<ParticleSystem>> particles_;
  std::vector<View> views_;
  bool dirty_ = false;
  std::unique_ptr<CaptureRenderer> capture_;
};

}  // namespace platform
