// Building the settings panel from toolkit widgets, and what its controls do.
#include "shell/settings_panel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "platform/core/desktop_window.h"
#include "platform/core/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_event_listener.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "shell/scene_names.h"

namespace shell {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

// Above every other toolkit widget of a scene.
constexpr int kPanelDepth = 1000;
const Color kInk{0.22f, 0.16f, 0.12f, 1};
const Color kCard{1.0f, 0.96f, 0.88f, 1};
const Color kTrack{0.86f, 0.79f, 0.69f, 1};
const Color kFill{0.95f, 0.6f, 0.35f, 1};
const Color kButton{0.95f, 0.85f, 0.6f, 1};

// Both tables are indexed by the numeric value of platform::AudioGroup, because Open casts its
// loop index to that type. The names go into object names and the labels are what the player
// reads, so the two must keep the same order.
constexpr const char* kGroupNames[platform::kAudioGroupCount] = {"Effects", "Voice", "Music"};
constexpr const char* kGroupLabels[platform::kAudioGroupCount] = {"Sound effects", "Pet's voice", "Music"};

// Close destroys only the root object, so whatever the panel builds has to hang below it through
// this parent.
GameObject& Child(GameObject& parent, std::string name) {
  return parent.scene().CreateGameObject(std::move(name), &parent.transform());
}

// The depths passed here and to Label form one stack: dimmer 0, card 1, titles and tracks 2, fills
// and buttons 3, button captions 4, knob rims 5, knob faces 6. A new control has to fit into that
// order or it ends up behind its own background.
platform::UISprite& Box(GameObject& go, Vec2 center, Vec2 size, Color color, int depth) {
  auto* sprite = go.AddComponent<platform::UISprite>();
  sprite->rect.SetAnchored({0.5f, 0.5f}, size, center);
  sprite->color = color;
  sprite->depth = depth;
  return *sprite;
}

platform::UILabel& Label(GameObject& parent, std::string name, std::string text, Vec2 center, Vec2 size,
                         int fontSize, int depth) {
  auto* label = Child(parent, std::move(name)).AddComponent<platform::UILabel>();
  label->rect.SetAnchored({0.5f, 0.5f}, size, center);
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = kInk;
  label->depth = depth;
  return *label;
}

// A button with a caption; returns the caption, which the panel rewrites as the setting changes.
platform::UILabel& AddButton(GameObject& parent, std::string name, Vec2 center, Vec2 size,
                             std::function<void()> onClick) {
  // The name is copied rather than moved, since the caption's name is built from it below.
  GameObject& go = Child(parent, name);
  Box(go, center, size, kButton, 3);
  go.AddComponent<platform::UIButton>()->onClick.push_back(std::move(onClick));
  platform::UILabel& caption = Label(go, name + "Label", "", {0, 0}, size, 24, 4);
  caption.rect.SetStretch();
  return caption;
}

}  // namespace

// A closed panel can still be found until the engine has destroyed its object, so closed_ makes it
// count as absent from the moment Close runs.
SettingsPanel* SettingsPanel::Find(platform::Engine& engine) {
  SettingsPanel* panel = engine.FindObjectOfType<SettingsPanel>();
  return panel && !panel->closed_ ? panel : nullptr;
}

SettingsPanel& SettingsPanel::Open(platform::Engine& engine) {
  // A second panel would record the stopped clock, scale 0, as the one to restore, and closing it
  // last would leave the game frozen.
  if (SettingsPanel* open = Find(engine)) return *open;
  GameObject& root = engine.CreateGameObject(kObjectName);
  root.AddComponent<platform::UIRoot>();
  // The scene may have no toolkit camera of its own to deliver the panel's touches.
  if (!platform::UICamera::current(engine)) Child(root, "SettingsCamera").AddComponent<platform::UICamera>();
  GameObject& layer = Child(root, "SettingsLayer");
  auto* panelWidget = layer.AddComponent<platform::UIPanel>();
  panelWidget->rect.SetStretch();
  panelWidget->depth = kPanelDepth;

  auto* panel = root.AddComponent<SettingsPanel>();
  // The controls reach the panel through a reference that knows when it is gone.
  const platform::Ref<SettingsPanel> self = panel;
  // The settings are loaded before any control exists, because the sliders below take their first
  // values from them.
  panel->settings_ = SoundSettings::Load(platform::Prefs::Of(engine));
  // This has to be read before the scale is set to 0 below; Close and OnDestroy put back exactly
  // this number, which need not be 1.
  panel->timeScaleBefore_ = engine.time.timeScale;
  panel->openedFrame_ = engine.time.frameCount;
  engine.time.timeScale = 0;

  // The dimmed scene takes the touches that miss the card, so nothing under the panel answers them.
  GameObject& dimmer = Child(layer, "SettingsDimmer");
  Box(dimmer, {0, 0}, {0, 0}, Color(0.08f, 0.06f, 0.1f, 0.55f), 0).rect.SetStretch();
  platform::UIEventListener::Get(dimmer);
  GameObject& card = Child(layer, "SettingsCard");
  Box(card, {0, 0}, {640, 480}, kCard, 1);
  platform::UIEventListener::Get(card);

  Label(layer, "SettingsTitle", "Settings", {0, 195}, {400, 50}, 36, 2);
  for (int i = 0; i < platform::kAudioGroupCount; ++i) {
    const auto group = static_cast<platform::AudioGroup>(i);
    // Rows are 70 units apart: indices 0, 1 and 2 land at 115, 45 and -25, between the title at
    // 195 and the switches at -110.
    const float y = 115.0f - 70.0f * static_cast<float>(i);
    Label(layer, fmt::format("Settings{}Label", kGroupNames[i]), kGroupLabels[i], {-190, y}, {220, 50}, 24, 2)
        .alignment = platform::TextAlignment::MiddleLeft;
    GameObject& track = Child(layer, fmt::format("Settings{}", kGroupNames[i]));
    Box(track, {60, y}, {260, 30}, kTrack, 2);
    GameObject& fill = Child(track, fmt::format("Settings{}Fill", kGroupNames[i]));
    platform::UISprite& bar = Box(fill, {0, 0}, {0, 0}, kFill, 3);
    bar.rect.SetStretch();
    bar.type = platform::SpriteType::Filled;
    auto* slider = track.AddComponent<platform::UISlider>();
    slider->foreground = &bar;
    // The value is set before the callback is attached, so building the slider cannot reach
    // SetVolume. Otherwise a stored 0.333 would be rounded to 0.33 and saved merely by opening the
    // panel.
    slider->SetValue(panel->settings_.VolumeOf(group));
    slider->onChange.push_back([self, group](float value) {
      if (SettingsPanel* p = self.get()) p->SetVolume(group, value);
    });
    panel->slider_[i] = slider;
    // A round handle with a dark rim, over the track at the value.
    platform::UILabel& knob =
        Label(track, fmt::format("Settings{}Knob", kGroupNames[i]), "\u25CF", {0, 0}, {44, 44}, 44, 5);
    knob.color = kInk;
    // The face is a child of the rim and stretched over it, so ShowValues moves both by moving the
    // rim alone. Its smaller font, 36 against 44, is what leaves the dark edge visible.
    platform::UILabel& face = Label(knob.gameObject(), fmt::format("Settings{}KnobFace", kGroupNames[i]),
                                    "\u25CF", {0, 0}, {44, 44}, 36, 6);
    face.rect.SetStretch();
    face.color = Color(1, 0.98f, 0.94f, 1);
    panel->knob_[i] = &knob;
    panel->percent_[i] =
        &Label(layer, fmt::format("Settings{}Percent", kGroupNames[i]), "", {260, y}, {90, 50}, 22, 2);
  }
  // The two switches start with empty captions and keep a reference to them; ShowValues writes the
  // text that matches the current state.
  panel->muteLabel_ = &AddButton(layer, "SettingsMute", {-150, -110}, {270, 64}, [self] {
    if (SettingsPanel* p = self.get()) p->ToggleMute();
  });
  panel->microphoneLabel_ = &AddButton(layer, "SettingsMicrophone", {150, -110}, {270, 64}, [self] {
    if (SettingsPanel* p = self.get()) p->ToggleMicrophone();
  });
  // Where the machine can put the pet on the desktop (not in a browser), a way there beside Close.
  const bool desktopPet = platform::DesktopWindow::Of(engine).petWindowAvailable;
  // Alone, Close sits in the middle. With the second button the centres are at -130 and 130, which
  // leaves a gap of 40 between two buttons 220 wide.
  AddButton(layer, "SettingsClose", {desktopPet ? -130.0f : 0.0f, -190}, {220, 60}, [self] {
    if (SettingsPanel* p = self.get()) p->Close();
  }).text = "Close";
  if (desktopPet) {
    AddButton(layer, "SettingsDesktopPet", {130, -190}, {220, 60}, [self] {
      if (SettingsPanel* p = self.get()) p->OpenDesktopPet();
    }).text = "Desktop pet";
  }
  // Fills the percents, knob positions and switch captions for the first time. Changed is not used
  // here, since nothing differs from the store yet.
  panel->ShowValues();
  return *panel;
}

void SettingsPanel::SetVolume(platform::AudioGroup group, float volume) {
  // Whole percents: what the panel shows is what is kept.
  const float rounded = std::round(std::clamp(volume, 0.0f, 1.0f) * 100) / 100;
  // While a drag stays within one percent it ends here: 0.456 and 0.459 both round to 0.46, so the
  // second neither writes to the store nor touches the audio.
  if (settings_.VolumeOf(group) == rounded) return;
  settings_.VolumeOf(group) = rounded;
  Changed();
}

void SettingsPanel::ToggleMute() {
  settings_.muted = !settings_.muted;
  Changed();
}

void SettingsPanel::ToggleMicrophone() {
  settings_.microphone = !settings_.microphone;
  Changed();
}

// The common end of the three setters. They alter settings_ first and then call this, so the
// store, the engine and the display receive the same values.
void SettingsPanel::Changed() {
  settings_.Save(platform::Prefs::Of(engine()));
  settings_.Apply(engine());
  ShowValues();
}

void SettingsPanel::ShowValues() {
  for (int i = 0; i < platform::kAudioGroupCount; ++i) {
    const float volume = settings_.volume[static_cast<std::size_t>(i)];
    if (platform::UILabel* label = percent_[i].get())
      label->text = fmt::format("{}%", std::lround(volume * 100));
    // The volume itself is the horizontal anchor within the track, so no pixel position is
    // computed: 0.25 puts the knob 65 units along the 260 wide track.
    if (platform::UILabel* knob = knob_[i].get()) knob->rect.SetAnchored({volume, 0.5f}, {44, 44}, {0, 0});
  }
  if (platform::UILabel* label = muteLabel_.get())
    label->text = settings_.muted ? "Sound: muted" : "Sound: on";
  if (platform::UILabel* label = microphoneLabel_.get()) {
    label->text = settings_.microphone ? "Microphone: on" : "Microphone: off";
  }
}

// Closing first restores the clock before the next scene is loaded. The object is only marked for
// destruction at that point, so engine() can still be used afterwards.
void SettingsPanel::OpenDesktopPet() {
  Close();
  engine().LoadScene(SceneNames::kDesktopPet);
}

void SettingsPanel::Close() {
  if (closed_) return;
  // Besides making a second call harmless, this keeps OnDestroy from restoring the clock again and
  // overwriting a scale that was set in the meantime.
  closed_ = true;
  engine().time.timeScale = timeScaleBefore_;
  engine().Destroy(gameObject());
}

void SettingsPanel::Update() {
  // A key counts as down for the whole frame, so an Update in the opening frame would see the same
  // press of the settings key and close the panel at once.
  if (engine().time.frameCount == openedFrame_) return;
  const platform::Input& input = platform::Input::Of(engine());
  if (input.GetKeyDown("escape") || input.GetKeyDown(SettingsKey::kKey)) Close();
}

void SettingsPanel::OnDestroy() {
  // Gone with its scene: the clock still goes back.
  if (!closed_) engine().time.timeScale = timeScaleBefore_;
}

// This component only opens the panel; an open one reacts to the same key in its own Update.
void SettingsKey::Update() {
  if (platform::Input::Of(engine()).GetKeyDown(kKey) && !SettingsPanel::Find(engine()))
    SettingsPanel::Open(engine());
}

}  // namespace shell
