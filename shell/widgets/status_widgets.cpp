// The purse and the strength bar.
#include "shell/widgets/status_widgets.h"

#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "shell/purse_counter.h"
#include "shell/strength_meter.h"

namespace scenes::status_widgets {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

// Builds the two status plates and wires them to the components that keep them current. On either
// plate a symbol stands beside a value label whose text starts empty; PurseCounter or
// StrengthMeter, attached to the plate, gets pointers to the widgets it works on. AddPurse and
// AddStrengthBar can be used alone with any anchor, and AddStatusStrip places the pair on a panel
// of its own.
const Color kPlate{0.15f, 0.12f, 0.1f, 0.72f};
const Color kFigure{1, 0.98f, 0.92f, 1};

platform::UISprite& Plate(platform::Scene& scene, GameObject& parent, const char* name, Vec2 anchor,
                          Vec2 center, float width) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  auto* plate = go.AddComponent<platform::UISprite>();
  plate->rect.SetAnchored(anchor, {width, kPlateHeight}, center);
  plate->color = kPlate;
  return *plate;
}

// Positions are from the parent's centre, unlike those of Plate, so a plate's contents keep their
// layout wherever it is anchored.
platform::UILabel& Label(platform::Scene& scene, GameObject& parent, const char* name, const char* text,
                         Vec2 center, Vec2 size, int fontSize, Color color, int depth) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  auto* label = go.AddComponent<platform::UILabel>();
  label->rect.SetAnchored({0.5f, 0.5f}, size, center);
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->depth = depth;
  return *label;
}

}  // namespace

void AddPurse(platform::Scene& scene, GameObject& parent, Vec2 anchor, Vec2 center) {
  platform::UISprite& plate = Plate(scene, parent, "PursePlate", anchor, center, kPurseWidth);
  GameObject& at = plate.gameObject();
  Label(scene, at, "PurseCoin", "\u25CF", {-kPurseWidth / 2 + 28, 2}, {44, 44}, 38,
        Color(0.98f, 0.78f, 0.22f, 1), 1);
  // The coin's box covers x from -79 to -35 and this one from -33 to 81, inside the plate's edges
  // at -85 and 85.
  platform::UILabel& count =
      Label(scene, at, "Purse", "", {24, 0}, {kPurseWidth - 56, kPlateHeight}, 30, kFigure, 1);
  // Left alignment keeps the first digit next to the coin as the number grows.
  count.alignment = platform::TextAlignment::MiddleLeft;
  at.AddComponent<PurseCounter>()->label = &count;
}

void AddStrengthBar(platform::Scene& scene, GameObject& parent, Vec2 anchor, Vec2 center) {
  platform::UISprite& plate = Plate(scene, parent, "StrengthPlate", anchor, center, kStrengthWidth);
  GameObject& at = plate.gameObject();
  Label(scene, at, "StrengthHeart", "\u2665", {-kStrengthWidth / 2 + 24, 2}, {40, 44}, 32,
        Color(0.95f, 0.35f, 0.4f, 1), 1);
  // The bar carries its number as its text, over its track and fill.
  platform::UILabel& bar =
      Label(scene, at, "StrengthBar", "", {20, 0}, {kStrengthWidth - 64, 28}, 22, kFigure, 3);
  // Track and fill are children of the label yet must lie under its text, hence depths 1 and 2
  // against the label's 3.
  GameObject& track = scene.CreateGameObject("StrengthTrack", &bar.gameObject().transform());
  auto* back = track.AddComponent<platform::UISprite>();
  back->rect.SetStretch();
  back->color = Color(0.05f, 0.04f, 0.03f, 0.8f);
  back->depth = 1;
  GameObject& fillObject = scene.CreateGameObject("StrengthFill", &bar.gameObject().transform());
  auto* fill = fillObject.AddComponent<platform::UISprite>();
  // Inset by 3 on all sides, so the track shows as a rim: a bar of 186 by 28 holds a fill of 180
  // by 22.
  fill->rect.SetStretch({3, 3}, {3, 3});
  fill->type = platform::SpriteType::Filled;
  fill->depth = 2;
  auto* progress = bar.gameObject().AddComponent<platform::UIProgressBar>();
  progress->foreground = fill;
  // The meter gets both the label and the progress bar, so one component serves the number and the
  // fill.
  auto* meter = at.AddComponent<StrengthMeter>();
  meter->label = &bar;
  meter->bar = progress;
}

void AddStatusStrip(platform::Scene& scene, GameObject& root) {
  GameObject& layer = scene.CreateGameObject("StatusStrip", &root.transform());
  auto* panel = layer.AddComponent<platform::UIPanel>();
  panel->rect.SetStretch();
  panel->depth = 5;
  constexpr float kGap = 12;
  // The total is 170 + 12 + 250 = 432. The purse is centred at -131 and the bar at 91, so their
  // facing edges are at -46 and -34, the gap apart.
  constexpr float kTotal = kPurseWidth + kGap + kStrengthWidth;
  // Measured down from the top edge: the centre is at -32, which leaves 8 above the plates.
  constexpr float kTop = -kPlateHeight / 2 - 8;
  AddPurse(scene, layer, {0.5f, 1}, {-kTotal / 2 + kPurseWidth / 2, kTop});
  AddStrengthBar(scene, layer, {0.5f, 1}, {kTotal / 2 - kStrengthWidth / 2, kTop});
}

}  // namespace scenes::status_widgets
