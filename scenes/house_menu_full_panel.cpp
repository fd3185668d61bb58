// The house's full-screen promoted-apps panel: three pages of apps, page dots, and a close button.
#include "scenes/house_menu.h"
#include "scenes/menu_widgets.h"
#include "shell/ui_out_door.h"

namespace scenes {

void BuildMoreFullPanel(platform::Scene& scene, platform::GameObject& root, UIOutDoor& menu) {
  platform::GameObject& window =
      menu_widgets::AddDialog(scene, root, "MoreFullPanel", "Featured apps", {820, 560}, 10);
  menu_widgets::AddWideButton(scene, window, "CloseMoreFull", "Close", {0, -235}, {200, 56},
                              menu_widgets::Bind(menu.gameObject(), "CloseMoreFullApp"));
  menu.MoreFullPanel = &window.transform().parent()->gameObject();
  menu.MoreFullPanel->SetActive(false);
}

}  // namespace scenes
