// Registration and materials of Renderer.
#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/render/render_world.h"

namespace platform {

Renderer::Renderer() : material_(std::make_shared<Material>()) {}

Renderer::~Renderer() = default;

void Renderer::OnEnable() {
  // Registered from the first enable until destruction, so the visibility step also sees it disabled.
  if (slot_ < 0) engine().System<RenderWorld>().Add(*this);
}

void Renderer::OnDestroy() {
  if (slot_ >= 0) engine().System<RenderWorld>().Remove(*this);
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
  }
  return *material_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> shared) {
  if (!shared) shared = std::make_shared<Material>();
  material_ = std::move(shared);
  ownsMaterial_ = false;
}

}  // namespace platform
