// Removal, selection, 3D buttons and colour cycling.
#include "minigames/hop/hop_scene_behaviours.h"

#include <algorithm>

#include "minigames/shared/copy_pool.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/event_system.h"

namespace GameHop {

// Update counts removeAfter itself down, so the configured time is kept here for the object's next
// use.
void HopRemoveAfter::Start() {
  removeAfterAtStart_ = removeAfter;
  started_ = true;
}

void HopRemoveAfter::OnEnable() {
  // Before Start has run, the kept time is still 0; restoring it would remove the object in its
  // next Update.
  if (started_) removeAfter = removeAfterAtStart_;
}

void HopRemoveAfter::Update() {
  removeAfter -= engine().time.deltaTime;
  if (removeAfter <= 0) minigames_shared::RemoveCopy(engine(), gameObject());
}

void HopRemoveAfterDistance::Start() {
  camera_ = engine().FindWithTag("MainCamera");
}

void HopRemoveAfterDistance::Update() {
  platform::GameObject* camera = camera_.get();
  // Forward is +x here. With the camera at x 30 and distance 20, the object goes once its x drops
  // below 10.
  if (camera && transform().position().x < camera->transform().position().x - distance) {
    minigames_shared::RemoveCopy(engine(), gameObject());
  }
}

void HopSelectButton::OnEnable() {
  platform::EventSystem* events = platform::EventSystem::current(engine());
  if (events && selectedButton.get()) events->SetSelectedGameObject(selectedButton.get());
}

void HopButtonFunction::Update() {
  // While game time stands still, as in a pause, the button ignores presses.
  if (!(engine().time.deltaTime > 0)) return;
  platform::Input& input = platform::Input::Of(engine());
  if (!input.GetMouseButton(0)) return;
  platform::Camera* camera = platform::Camera::main(engine());
  auto* collider = GetComponent<platform::Collider>();
  if (!camera || !collider) return;
  platform::RaycastHit hit;
  if (!engine().System<platform::PhysicsWorld>().Raycast(camera->ScreenPointToRay(input.mousePosition()),
                                                         hit))
    return;
  // Another collider hit by the ray blocks the press, so a button behind an object does not react.
  if (hit.collider != collider) return;
  if (platform::GameObject* source = soundSource.get()) {
    if (auto* audio = source->GetComponent<platform::AudioSource>(); audio && soundClick)
      audio->PlayOneShot(soundClick);
  }
  platform::GameObject* target = functionTarget.get();
  if (!functionName.empty() && target) {
    // Without a parameter the message carries an empty argument instead of an empty string.
    target->SendMessage(functionName, functionParameter.empty()
                                          ? platform::MessageArg{}
                                          : platform::MessageArg{std::string_view(functionParameter)});
  }
}

namespace {

// A linear blend: 0 keeps `from`, 1 gives `to`, and 0.25 takes a channel from 0.2 towards 1.0 as
// far as 0.4.
platform::Color Ease(platform::Color from, platform::Color to, float blend) {
  return from + (to - from) * blend;
}

// Eases the text mesh colour, and the sprite colour or else the renderer's "_Color", towards `color`.
void PaintNow(platform::GameObject& object, platform::Color color, float blend) {
  if (auto* text = object.GetComponent<platform::TextMesh>()) text->color = Ease(text->color, color, blend);
  if (auto* sprite = object.GetComponent<platform::SpriteRenderer>()) {
    sprite->color = Ease(sprite->color, color, blend);
  } else if (auto* mesh = object.GetComponent<platform::MeshRenderer>()) {
    platform::Material& shared = mesh->sharedMaterial();
    shared.SetColor("_Color", Ease(shared.GetColor("_Color"), color, blend));
  }
}

}  // namespace

void HopAnimateColors::Start() {
  if (colorList.empty()) return;
  // Update indexes the list without a check, so a configured index outside it is pulled in here.
  // The empty list has to be left out first, since the upper limit would be -1.
  colorIndex = std::clamp(colorIndex, 0, static_cast<int>(colorList.size()) - 1);
  PaintNow(gameObject(), colorList[static_cast<std::size_t>(colorIndex)], 1);
}

void HopAnimateColors::Update() {
  if (colorList.empty()) return;
  const float dt = engine().time.deltaTime;
  // Taken before the index can advance, so the frame that switches still eases towards the old
  // colour and the new one starts on the next frame.
  const platform::Color target = colorList[static_cast<std::size_t>(colorIndex)];
  if (isPaused) {
    PaintNow(gameObject(), target, 1);
    return;
  }
  if (changeTime > 0) {
    changeTimeCount += dt;
    if (changeTimeCount >= changeTime) {
      changeTimeCount = 0;
      // Without looping the index stays on the last colour, and the timer goes on restarting with
      // no effect.
      if (colorIndex < static_cast<int>(colorList.size()) - 1) {
        ++colorIndex;
      } else if (isLooping) {
        colorIndex = 0;
      }
    }
  }
  // The cap stops a long frame from overshooting the target: changeSpeed 4 with a 0.5 s frame
  // would give 2, and becomes 1.
  PaintNow(gameObject(), target, std::min(1.0f, changeSpeed * dt));
}

}  // namespace GameHop
