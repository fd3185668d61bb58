// Camera and renderer bookkeeping, particle stepping and the visibility step.
#include "platform/render/render_world.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/software_capture.h"

namespace platform {

// Keeps the lists of cameras, renderers and particle systems that components register themselves
// in, and runs the per-frame steps over them. Each renderer stores its own index in the list, so
// removal needs no search: it empties the slot and sets dirty_. Both frame hooks call Compact
// first, which closes the gaps and renumbers. The visibility step then tests each renderer against
// a snapshot of the cameras and calls its object's behaviours only when the answer has changed.
RenderWorld::RenderWorld(Engine& engine)
    : engine_(engine), capture_(std::make_unique<SoftwareCaptureRenderer>()) {
  cameras_.reserve(8);
  views_.reserve(8);
  renderers_.reserve(256);
  particles_.reserve(32);
}

RenderWorld::~RenderWorld() = default;

void RenderWorld::SetCaptureRenderer(std::unique_ptr<CaptureRenderer> renderer) {
  capture_ = renderer ? std::move(renderer) : std::make_unique<SoftwareCaptureRenderer>();
}

void RenderWorld::AddCamera(Camera& camera) {
  for (const Ref<Camera>& c : cameras_) {
    if (c.get() == &camera) return;
  }
  // Keeps the list sorted by instance ID: with 3 and 9 present, 5 goes between them. Emptied
  // entries are passed over.
  auto at = std::find_if(cameras_.begin(), cameras_.end(), [&](const Ref<Camera>& c) {
    return c && c->GetInstanceID() > camera.GetInstanceID();
  });
  cameras_.insert(at, Ref<Camera>(&camera));
}

void RenderWorld::RemoveCamera(Camera& camera) {
  std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

void RenderWorld::Add(Renderer& renderer) {
  // The size before the append is the new entry's index, so this must come before emplace_back. A
  // particle system gets a second index for its own list.
  renderer.slot_ = static_cast<int>(renderers_.size());
  renderers_.emplace_back(&renderer);
  if (renderer.kind() == RendererKind::Particles) {
    auto& system = static_cast<ParticleSystem&>(renderer);
    system.particleSlot_ = static_cast<int>(particles_.size());
    particles_.emplace_back(&system);
  }
}

void RenderWorld::Remove(Renderer& renderer) {
  // Slots are only nulled here; the next step compacts, so removal is safe in the middle of a loop.
  if (renderer.slot_ >= 0) renderers_[static_cast<std::size_t>(renderer.slot_)].reset();
  // With -1 a second Remove touches no slot, and the renderer counts as unregistered again.
  renderer.slot_ = -1;
  if (renderer.kind() == RendererKind::Particles) {
    auto& system = static_cast<ParticleSystem&>(renderer);
    if (system.particleSlot_ >= 0) particles_[static_cast<std::size_t>(system.particleSlot_)].reset();
    system.particleSlot_ = -1;
  }
  dirty_ = true;
}

void RenderWorld::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
  // Erasing shifts later entries down, so stored indices must follow: in [A, empty, C], C moves
  // from 2 to 1. A stale index would make Remove empty another renderer's slot.
  for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->slot_ = static_cast<int>(i);
  std::erase_if(particles_, [](const Ref<ParticleSystem>& p) { return !p; });
  for (std::size_t i = 0; i < particles_.size(); ++i) particles_[i]->particleSlot_ = static_cast<int>(i);
}

void RenderWorld::OnAnimate(float deltaTime) {
  Compact();
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    ParticleSystem* system = particles_[i].get();
    if (system && system->gameObject().activeInHierarchy()) system->Simulate(deltaTime);
  }
}

void RenderWorld::OnVisibility() {
  Compact();
  views_.clear();
  for (const Ref<Camera>& c : cameras_) {
    if (c) views_.push_back(View{c->frustum(), static_cast<unsigned>(c->cullingMask)});
  }
  // Callbacks may add renderers (appended, seen next frame) or destroy objects (deferred to the frame's end).
  const std::size_t count = renderers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Renderer* r = renderers_[i].get();
    // An object waiting for destruction keeps its last visible state and gets no callback.
    if (!r || r->gameObject().IsDestroyRequested()) continue;
    bool visible = false;
    // A disabled renderer falls through as not visible, so one that was in view still gets its
    // OnBecameInvisible.
    if (r->isActiveAndEnabled() && r->hasGeometry()) {
      const Bounds box = r->bounds();
      // The layer is taken modulo 32 to keep the shift in range: layer 3 tests bit value 8.
      const unsigned bit = 1u << (static_cast<unsigned>(r->gameObject().layer) & 31u);
      for (const View& view : views_) {
        if ((view.mask & bit) && view.frustum.Intersects(box)) {
          visible = true;
          break;
        }
      }
    }
    if (visible != r->visible_) {
      // Stored before the callbacks run, so isVisible() already gives the new answer inside them.
      r->visible_ = visible;
      Notify(*r, visible);
    }
  }
}

void RenderWorld::Notify(Renderer& renderer, bool visible) {
  GameObject& go = renderer.gameObject();
  // By index: a callback may add components to the object.
  for (std::size_t i = 0; i < go.components().size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(go.components()[i].get());
    if (!b) continue;
    if (visible) {
      b->OnBecameVisible();
    } else {
      b->OnBecameInvisible();
    }
  }
}

}  // namespace platform
