// The voice bubble: a cream plate with its words over a meter of five bars.
#include "house/pet_voice_cue.h"

#include <string>

#include "pet/look/voice_cue.h"
#include "pet/repeat_state_machine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_widget.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;

// The plate's width and height in UI units; the label takes its width from it, 240 - 20 = 220,
// leaving 10 on either side.
constexpr platform::Vec2 kBubble{240, 80};

}  // namespace

void BuildVoiceCue(platform::Scene& scene, GameObject& root, PetController& pet) {
  auto* cue = pet.gameObject().AddComponent<VoiceCue>();
  // The state machine has to be on the pet already, since it is looked up only once, here.
  cue->voice = pet.GetComponent<RepeatStateMachine>();
  // Right of the head, moving with it, below the menu's top row.
  platform::Transform* head = pet.transform().Find("Look/HeadLook");
  // Without a "Look/HeadLook" child the anchor hangs from the pet's root, and the offset below is
  // then measured from there.
  GameObject& anchor = scene.CreateGameObject("VoiceCueAnchor", head ? head : &pet.transform());
  anchor.transform().SetLocalPosition({0.5f, -0.1f, 0});
  cue->anchor = &anchor.transform();

  GameObject& bubble = scene.CreateGameObject("VoiceCue", &root.transform());
  auto* plate = bubble.AddComponent<platform::UISprite>();
  plate->rect.SetAnchored({0, 0}, kBubble, {0, 0}, {0, 0});
  plate->color = Color(1.0f, 0.97f, 0.88f, 0.92f);
  // The words and bars use depth 5 to be drawn over this plate.
  plate->depth = 4;
  cue->bubble = plate;

  GameObject& text = scene.CreateGameObject("VoiceCueWords", &bubble.transform());
  auto* words = text.AddComponent<platform::UILabel>();
  words->rect.SetAnchored({0.5f, 1}, {kBubble.x - 20, 48}, {0, -28});
  words->text = VoiceCue::kListening;
  words->fontSize = VoiceCue::kWordsFontSize;
  words->color = Color(0.25f, 0.17f, 0.12f, 1);
  words->depth = 5;
  cue->words = words;

  cue->lit = Color(0.35f, 0.75f, 0.35f, 1);
  cue->unlit = Color(0.25f, 0.17f, 0.12f, 0.2f);
  for (int i = 0; i < VoiceCue::kBars; ++i) {
    GameObject& barObject = scene.CreateGameObject("VoiceCueBar" + std::to_string(i), &bubble.transform());
    auto* bar = barObject.AddComponent<platform::UISprite>();
    // Each bar is 4 taller than the one before: 8, 12, 16, 20 and 24 for the five bars.
    const float height = 8 + 4 * static_cast<float>(i);
    // Subtracting 2, the middle index of five, centres the row: x runs -40, -20, 0, 20, 40, with
    // gaps of 6 between bars 14 wide. Another bar count needs another middle.
    bar->rect.SetAnchored({0.5f, 0}, {14, height}, {(static_cast<float>(i) - 2) * 20, 8}, {0.5f, 0});
    // Every bar starts unlit, so the meter reads empty when the bubble first appears.
    bar->color = cue->unlit;
    bar->depth = 5;
    cue->bars[static_cast<std::size_t>(i)] = bar;
  }
  // Hiding the plate hides its words and bars too, as they are its children.
  bubble.SetActive(false);
}

}  // namespace scenes
