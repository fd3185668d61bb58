// BackgroundPicker: the background picker of a menu. Its buttons pick one of the backgrounds by index; its
// down button slides the picker panel in and out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/picture_symbol.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
class Animator;
class UITexture;
}  // namespace platform

class BackgroundPicker : public platform::Behaviour {
 public:
  // Configuration. When SpriteBG is not set, Start takes the renderer of the object tagged "BG".
  platform::Ref<platform::SpriteRenderer> SpriteBG;
  std::vector<platform::Sprite> SpriteSet;
  platform::Ref<platform::UITexture> DownButton;
  // Texture names: [0] panel up, [1] panel down.
  std::array<std::string, 2> TextureSet;
  // The symbols those textures show.
  std::array<platform::PictureSymbol, 2> TextureSymbols{};
  platform::Ref<platform::Animator> UIMove;

  // The panel is down (shown).
  bool IsDown = false;

  void Start() override;
  const platform::OperationTable* Operations() const override;

  // Shows SpriteSet[index] on SpriteBG. A non-number or an index outside SpriteSet is a logged warning and
  // changes nothing.
  void SelectBG(std::string index);
  // Flips the panel: texture and its symbol, then the animator's "Move" (down) or "Back" (up).
  void ChangeState();
};
