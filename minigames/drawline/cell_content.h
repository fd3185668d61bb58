// CellContent: the picture of one dot, a round ball in its pair's colour. The pair's open and connected
// sprites are kept as data; a connected dot also shows its bright "Halo" ring.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace GameDrawLine {

class CellContent : public platform::Behaviour {
 public:
  // The picture shown now.
  platform::Sprite sprite;
  bool connected = false;
  platform::Ref<platform::GameObject> halo;

  void Show(const platform::Sprite& picture, bool isConnected);
};

}  // namespace GameDrawLine
