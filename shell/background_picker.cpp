// The background picker's selection and panel toggle.
#include "shell/background_picker.h"

#include <charconv>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui_widget.h"

void BackgroundPicker::Start() {
  // A configured renderer wins over the tag. If neither gives one, SpriteBG stays empty and
  // SelectBG only warns.
  if (SpriteBG) return;
  if (platform::GameObject* bg = engine().FindWithTag("BG"))
    SpriteBG = bg->GetComponent<platform::SpriteRenderer>();
}

void BackgroundPicker::SelectBG(std::string index) {
  int value = -1;
  const char* end = index.data() + index.size();
  const auto [ptr, ec] = std::from_chars(index.data(), end, value);
  // Parsing stops at the first character that doesn't fit, so "3x" yields 3 without an error;
  // comparing `ptr` with `end` rejects it. An empty text fails through `ec`.
  if (ec != std::errc() || ptr != end) {
    platform::Log::Warning("UISelectBG.SelectBG: '" + index + "' is not a background index");
    return;
  }
  // "-1" parses as a number and is stopped here; with four sprites, 0 to 3 pass.
  if (value < 0 || value >= static_cast<int>(SpriteSet.size())) {
    platform::Log::Warning("UISelectBG.SelectBG: no background " + index + " (there are " +
                           std::to_string(SpriteSet.size()) + ")");
    return;
  }
  platform::SpriteRenderer* bg = SpriteBG.get();
  if (!bg) {
    platform::Log::Warning("UISelectBG.SelectBG: no background renderer to show it on");
    return;
  }
  bg->sprite = SpriteSet[static_cast<std::size_t>(value)];
}

void BackgroundPicker::ChangeState() {
  // Flipped first, so everything below describes the new state: from up, IsDown becomes true,
  // entry 1 is shown and "Move" is triggered. The flag flips even when the button or the animator
  // is absent.
  IsDown = !IsDown;
  if (platform::UITexture* button = DownButton.get()) {
    button->textureName = TextureSet[IsDown ? 1 : 0];
    button->symbol = TextureSymbols[IsDown ? 1 : 0];
  }
  if (platform::Animator* animator = UIMove.get()) animator->SetTrigger(IsDown ? "Move" : "Back");
}

const platform::OperationTable* BackgroundPicker::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(BackgroundPicker, SelectBG),
                                              PLATFORM_OP(BackgroundPicker, ChangeState)};
  return &table;
}
