// Rotation lock, removal, the start line, scene switches and the tap surface.
#include "minigames/veer/veer_scene_behaviours.h"

#include "minigames/shared/copy_pool.h"
#include "minigames/shared/shown_text.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/services/services.h"

namespace GameVeer {

// Small behaviours that work independently of each other, each on its own object. The two removal
// behaviours watch a countdown or the camera's x and hand their object to RemoveCopy, while the
// tap surface funnels key and pointer presses into one message.
void VeerLockRotation::Start() {
  rotation_ = transform().rotation();
}

// Reapplied in the late pass, after the Update calls in which a parent may have turned.
void VeerLockRotation::LateUpdate() {
  transform().SetRotation(rotation_);
}

void VeerRemoveAfterTime::OnEnable() {
  // A pooled copy laid again counts down afresh.
  if (configured_ < 0) configured_ = removeAfter;
  // removeAfter is both the setting and the running countdown, so the first enable saves it in
  // configured_, where -1 means not saved yet. Without this restore a reused copy would start at
  // or below 0 and vanish in its first Update.
  removeAfter = configured_;
}

void VeerRemoveAfterTime::Update() {
  removeAfter -= engine().time.deltaTime;
  if (removeAfter <= 0) minigames_shared::RemoveCopy(engine(), gameObject());
}

void VeerRemoveAfterDistance::Start() {
  camera_ = engine().FindWithTag("MainCamera");
}

void VeerRemoveAfterDistance::Update() {
  platform::GameObject* camera = camera_.get();
  // With distance 10 and the camera at x 25, the object goes once its x is below 15. Without a
  // camera it stays.
  if (camera && transform().position().x < camera->transform().position().x - distance) {
    minigames_shared::RemoveCopy(engine(), gameObject());
  }
}

void VeerTextByPlatform::Start() {
  using platform::RuntimePlatform;
  const RuntimePlatform where = engine().application.platform;
  const bool mobile = where == RuntimePlatform::Android || where == RuntimePlatform::IPhonePlayer;
  minigames_shared::ShowText(gameObject(), mobile ? mobileText : computerText);
}

void VeerLoadLevel::LoadURL(std::string urlName) {
  engine().System<platform::Services>().urls().OpenURL(urlName);
}

void VeerLoadLevel::LoadLevel(std::string levelName) {
  engine().LoadScene(levelName);
}

void VeerLoadLevel::RestartLevel() {
  engine().LoadScene(engine().ActiveSceneName());
}

const platform::OperationTable* VeerLoadLevel::Operations() const {
  static const platform::OperationTable table{
      PLATFORM_OP(VeerLoadLevel, LoadURL),
      PLATFORM_OP(VeerLoadLevel, LoadLevel),
      PLATFORM_OP(VeerLoadLevel, RestartLevel),
  };
  return &table;
}

void VeerTapSurface::Update() {
  // An empty key turns keyboard taps off.
  if (!key.empty() && platform::Input::Of(engine()).GetKeyDown(key)) Tap();
}

void VeerTapSurface::OnUiPress(bool pressed, platform::Vec2) {
  // The release is ignored, so press and release make one tap.
  if (pressed) Tap();
}

void VeerTapSurface::Tap() {
  if (platform::GameObject* receiver = target.get(); receiver && !functionName.empty())
    receiver->SendMessage(functionName);
}

}  // namespace GameVeer
