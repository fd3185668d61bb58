// Renderer: the base of everything a camera draws. `enabled` means drawn; the render world tracks whether
// any camera sees it and calls OnBecameInvisible on its object's behaviours when no camera does any more.
#pragma once

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/math/color.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"

namespace platform {

class RenderWorld;

enum class RendererKind { Mesh, SkinnedMesh, Sprite, Text, Particles, Line };

class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;

  void OnEnable() override;
  void OnDestroy() override;

  virtual RendererKind kind() const = 0;
  // The world-space box around what it draws.
  virtual Bounds bounds() const = 0;
  // False when there is nothing to draw (a sprite renderer without a sprite, an empty text).
  virtual bool hasGeometry() const { return true; }
  // The flat colour a silhouette of it is drawn in.
  virtual Color drawColor() const { return material_->DrawColor(); }
  // Drawn after the opaque renderers, blended, in sorting order then back to front.
  virtual bool transparent() const { return drawColor().a < 1.0f; }

  // True while some enabled camera has it in view (updated at the visibility step of each frame).
  bool isVisible() const { return visible_; }

  // Draw order among transparent renderers (sprites, text); higher is drawn later, on top.
  int sortingOrder = 0;

  // Materials. A renderer starts with a material of its own. SetSharedMaterial shares one between renderers:
  // sharedMaterial() then reads and writes the shared one, and the first material() call afterwards makes
  // a private copy for this renderer, which both return from then on (until the next SetSharedMaterial).
  Material& material();
  Material& sharedMaterial() { return *material_; }
  const Material& sharedMaterial() const { return *material_; }
  void SetSharedMaterial(std::shared_ptr<Material> shared);

 private:
  friend class RenderWorld;
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = true;
  bool visible_ = false;
  // Index in the render world's list, -1 when not registered.
  int slot_ = -1;
};

}  // namespace platform
