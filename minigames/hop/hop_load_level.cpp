// Scene switches from the hopper's panels.
#include "minigames/hop/hop_load_level.h"

#include "minigames/hop/hop_game_controller.h"
#include "minigames/shared/shown_text.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace GameHop {

// Passes panel presses on to the URL service, the engine's scene loading or the running
// controller, and keeps no state of its own. A separate behaviour writes the start line once, when
// it starts.
void HopLoadLevel::LoadURL(std::string urlName) {
  engine().System<platform::Services>().urls().OpenURL(urlName);
}

void HopLoadLevel::LoadLevel(std::string levelName) {
  engine().LoadScene(levelName);
}

void HopLoadLevel::ShowOver() {
  // In a scene with no controller the press does nothing.
  if (auto* controller = engine().FindObjectOfType<HopGameController>()) controller->GameOverSet();
}

void HopLoadLevel::RestartLevel() {
  // Loading the active scene by its own name lets the same button serve whichever scene it sits
  // in.
  engine().LoadScene(engine().ActiveSceneName());
}

const platform::OperationTable* HopLoadLevel::Operations() const {
  // Built on the first call and shared by every instance, so the returned pointer stays valid.
  static const platform::OperationTable table{
      PLATFORM_OP(HopLoadLevel, LoadURL),
      PLATFORM_OP(HopLoadLevel, LoadLevel),
      PLATFORM_OP(HopLoadLevel, ShowOver),
      PLATFORM_OP(HopLoadLevel, RestartLevel),
  };
  return &table;
}

void HopTextByPlatform::Start() {
  using platform::RuntimePlatform;
  const RuntimePlatform where = engine().application.platform;
  const bool mobile = where == RuntimePlatform::Android || where == RuntimePlatform::IPhonePlayer;
  minigames_shared::ShowText(gameObject(), mobile ? mobileText : computerText);
}

}  // namespace GameHop
