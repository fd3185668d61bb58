// Swapping a dot's picture.
#include "minigames/drawline/cell_content.h"

#include "platform/core/game_object.h"

namespace GameDrawLine {

// Takes the new picture just when its name differs, then updates the connected flag and, if
// present, the halo.
void CellContent::Show(const platform::Sprite& picture, bool isConnected) {
  if (sprite.name != picture.name) sprite = picture;
  connected = isConnected;
  if (platform::GameObject* ring = halo.get()) ring->SetActive(isConnected);
}

}  // namespace GameDrawLine
