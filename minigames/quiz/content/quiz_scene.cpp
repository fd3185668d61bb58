// "GameMath": the start menu, the quiz screen with the question, four coloured answer buttons and the time
// bar, the leave question, the result panel, the mute switch and the quiz's sounds.
#include <array>
#include <memory>
#include <string>

#include "minigames/quiz/content/quiz_scene.h"
#include "minigames/quiz/game_math_controller.h"
#include "minigames/quiz/sound_controller.h"
#include "minigames/shared/minigame_pieces.h"
#include "minigames/shared/panels/panel_card.h"
#include "minigames/shared/panels/result_lines.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/symbol_text.h"

namespace scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
namespace synth = platform::synth;

// Builds the quiz's object tree: camera, canvas and toolkit root, then the sound and quiz
// controllers, and last the windows. The controllers must exist first, because the window builders
// bind buttons to operations on them and store windows, labels and the time bar in their fields.
// From then on the quiz controller drives the screen through those fields, switching windows on
// and off and writing texts. The menu is left active, while the game, leave and result windows are
// built hidden.
const Color kBoard{0.13f, 0.3f, 0.25f, 1};
const Color kChalk{0.97f, 0.97f, 0.92f, 1};
const Color kPaper{1, 0.97f, 0.9f, 1};
// The answer buttons' colours, deep enough for white numbers.
const std::array<Color, 4> kAnswerColors{Color(0.86f, 0.26f, 0.28f, 1), Color(0.18f, 0.5f, 0.85f, 1),
                                         Color(0.2f, 0.62f, 0.3f, 1), Color(0.93f, 0.55f, 0.12f, 1)};
// The link of the menu's "More games" button.
constexpr const char* kMoreGamesUrl = "https://pompomfriends.example/games";

// A stretched object without a graphic of its own. It serves as a window: switching it on or off
// shows or hides what is built under it.
GameObject& Element(platform::Scene& scene, GameObject& parent, const char* name) {
  GameObject& go = scene.CreateGameObject(name, &parent.transform());
  go.AddComponent<platform::UiElement>()->rect.SetStretch();
  return go;
}

// Anchored at the parent's centre, so `at` is an offset from there. A child of a plate therefore
// takes positions relative to the plate, not to the screen.
platform::UiImage& Image(platform::Scene& scene, GameObject& parent, std::string name, Vec2 at, Vec2 size,
                         Color color, int depth) {
  GameObject& go = scene.CreateGameObject(std::move(name), &parent.transform());
  auto* image = go.AddComponent<platform::UiImage>();
  image->rect.SetAnchored({0.5f, 0.5f}, size, at);
  image->color = color;
  image->depth = depth;
  return *image;
}

platform::Text& Label(platform::Scene& scene, GameObject& parent, std::string name, std::string text, Vec2 at,
                      Vec2 size, int fontSize, Color color, int depth) {
  // The shared helper takes no colour or depth, so both are set on the text it returns.
  platform::Text& t = shell_ui::AddText(scene, parent, std::move(name), std::move(text), at, size, fontSize);
  t.color = color;
  t.depth = depth;
  return t;
}

// An engine UI button: a coloured plate with its caption; `binding` or `click` runs when it is clicked.
platform::Button& PlateButton(platform::Scene& scene, GameObject& parent, const char* name,
                              const char* caption, Vec2 at, Vec2 size, Color color, int depth,
                              platform::UiBinding binding) {
  platform::UiImage& plate = Image(scene, parent, name, at, size, color, depth);
  // The button sits on the plate's own object, so that a caller can hang further children on the
  // plate through the returned button, as the mute switch does with its icon.
  auto* button = plate.gameObject().AddComponent<platform::Button>();
  button->binding = std::move(binding);
  // An empty caption makes no label at all, which leaves the plate free for a label the caller
  // adds itself. Otherwise the font is 0.45 of the height, cut to a whole number (110 gives 49),
  // and the caption is one depth above the plate.
  if (*caption) {
    Label(scene, plate.gameObject(), std::string(name) + " Label", caption, {0, 0}, size,
          static_cast<int>(size.y * 0.45f), Color::White(), depth + 1);
  }
  return *button;
}

// Only the number is handed back, through `value`: the controller rewrites it during a run, while
// the plate and title stay as built.
void Readout(platform::Scene& scene, GameObject& parent, const char* name, const char* title, Vec2 at,
             platform::Ref<platform::Text>& value) {
  Image(scene, parent, std::string(name) + "Plate", at, {220, 90}, Color(0, 0, 0, 0.25f), 0);
  Label(scene, parent, std::string(name) + "Title", title, at + Vec2(0, 22), {220, 30}, 22, kChalk, 1);
  value = Label(scene, parent, name, "0", at + Vec2(0, -14), {220, 46}, 38, kChalk, 1);
}

// The one mute switch, above both the menu and the quiz screen.
void BuildMute(platform::Scene& scene, GameObject& canvas, GameMath::SoundController& sound) {
  // Its parent is the canvas and not a window, so hiding the menu or the game window leaves the
  // switch on screen.
  platform::Button& button =
      PlateButton(scene, canvas, "MuteButton", "", {560, 300}, {90, 90}, Color(0.35f, 0.3f, 0.55f, 1), 2,
                  hub_widgets::Call(sound.gameObject(), "switchSound"));
  // The label is kept in the sound controller so that its glyph can be changed later. Its first
  // text is read from soundOnGlyph here, so that glyph has to be set before this runs.
  sound.soundIcon = Label(scene, button.gameObject(), "MuteIcon", sound.soundOnGlyph, {0, 0}, {90, 90}, 54,
                          Color::White(), 3);
}

void BuildMenu(platform::Scene& scene, GameObject& canvas, GameMathController& quiz) {
  GameObject& menu = Element(scene, canvas, "MenuWindow");
  Label(scene, menu, "MenuTitle", "Math Quiz", {0, 200}, {900, 130}, 110, kChalk, 1);
  Label(scene, menu, "MenuSymbols", "+  \u2212  \u00D7  \u00F7", {0, 90}, {900, 80}, 64,
        Color(1, 0.85f, 0.4f, 1), 1);
  Label(scene, menu, "MenuText", "Tap the right answer before the bar runs out!", {0, 20}, {1000, 40}, 30,
        kChalk, 1);
  // Operations are bound by name, so each name given to Call for the quiz must match an entry in
  // GameMathController::Operations; renaming a method there means changing the text here too.
  PlateButton(scene, menu, "PlayButton", "\u25B6 Play", {0, -90}, {320, 110}, kAnswerColors[2], 1,
              hub_widgets::Call(quiz.gameObject(), "StartPlay"));
  PlateButton(scene, menu, "MenuBackButton", "\u25C0 Games", {-520, 300}, {200, 70},
              Color(0.5f, 0.35f, 0.25f, 1), 1, hub_widgets::Call(quiz.gameObject(), "BackTOSelectGameScene"));
  // The address travels with the binding as the argument of goToUrl.
  PlateButton(scene, menu, "MoreGamesButton", "More games", {0, -240}, {300, 70}, kAnswerColors[1], 1,
              hub_widgets::Call(quiz.gameObject(), "goToUrl", kMoreGamesUrl));
  quiz.menuWindow = menu;
}

void BuildGame(platform::Scene& scene, GameObject& canvas, GameMathController& quiz) {
  GameObject& game = Element(scene, canvas, "GameWindow");
  PlateButton(scene, game, "PauseButton", "\u275A\u275A", {-560, 300}, {90, 90}, Color(0.5f, 0.35f, 0.25f, 1),
              2, hub_widgets::Call(quiz.gameObject(), "ButtonIsExitGame"));
  // The readouts are 220 wide with centres 260 apart, which leaves 40 between neighbours.
  Readout(scene, game, "ScoreValue", "Score", {-260, 290}, quiz.scoreValue);
  Readout(scene, game, "CoinValue", symbol_text::kCoins, {0, 290}, quiz.coinValue);
  Readout(scene, game, "BestScoreValue", "Best", {260, 290}, quiz.bestScoreValue);

  // The fill is 8 smaller than the plate in both directions, so a border of 4 shows around it.
  GameObject& bar = Image(scene, game, "TimeBar", {0, 195}, {1000, 34}, Color(0, 0, 0, 0.4f), 1).gameObject();
  platform::UiImage& fill = Image(scene, bar, "TimeBarFill", {0, 0}, {992, 26}, Color(1, 0.8f, 0.25f, 1), 2);
  // Filled lets the slider show a part of the image as the time left.
  fill.type = platform::ImageType::Filled;
  auto* slider = bar.AddComponent<platform::Slider>();
  slider->fillImage = fill;
  // The bar is a display: the controller keeps the time itself and writes it to the slider, so the
  // player must not be able to drag it.
  slider->interactable = false;
  quiz.slider = slider;

  Image(scene, game, "QuestionBoard", {0, 60}, {700, 170}, Color(0, 0, 0, 0.22f), 1);
  // Starts empty; BuildQuestion in the controller writes the text when a run starts and after each
  // right answer.
  quiz.expression = Label(scene, game, "Expression", "", {0, 60}, {700, 170}, 130, kChalk, 2);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string name = "Answer" + std::to_string(i);
    // Centres the row of four on x = 0: the plates stand at -457.5, -152.5, 152.5 and 457.5. With
    // a width of 290 and a step of 305 the gap is 15.
    const Vec2 at{(static_cast<float>(i) - 1.5f) * 305, -190};
    platform::UiImage& plate = Image(scene, game, name, at, {290, 230}, kAnswerColors[i], 2);
    auto* button = plate.gameObject().AddComponent<platform::Button>();
    // The handler holds a Ref and checks it, so a click after the controller is gone does nothing.
    // The index i is copied into it and is the answer ID that CheckAnswer compares with trueID.
    button->onClick.push_back([target = platform::Ref<GameMathController>(quiz), i] {
      if (GameMathController* q = target.get()) q->CheckAnswer(static_cast<int>(i));
    });
    // The text has to be a direct child of the plate: the controller finds the image to recolour
    // through the text's parent.
    quiz.answers[i] =
        Label(scene, plate.gameObject(), name + " Text", "", {0, 0}, {290, 230}, 200, Color::White(), 3);
    // Shows the number key for this answer, one higher than its index. The plate reaches 145 and
    // 115 from its centre, so the hint is centred 20 inside the left and top edges.
    Label(scene, plate.gameObject(), name + " Key", std::to_string(i + 1), {-125, 95}, {30, 30}, 22,
          Color(1, 1, 1, 0.7f), 3);
  }
  // Hidden only after its parts are built and stored; StartPlay shows it again.
  game.SetActive(false);
  quiz.gameWindow = game;

  // A sibling of the game window, not a child. The quiz stays visible behind the veil while the
  // question is up, and depths from 10 on lie above the game's own 1 to 3.
  GameObject& leave = Element(scene, canvas, "IsExitWindow");
  leave.GetComponent<platform::UiElement>()->depth = 10;
  Image(scene, leave, "IsExitVeil", {0, 0}, {1280, 720}, Color(0, 0, 0, 0.6f), 10);
  Image(scene, leave, "IsExitCard", {0, 0}, {560, 300}, kPaper, 11);
  Label(scene, leave, "IsExitTitle", "Leave the game?", {0, 70}, {520, 60}, 44, hub_widgets::kInk, 12);
  PlateButton(scene, leave, "YesButton", "Yes", {-120, -60}, {200, 80}, kAnswerColors[0], 12,
              hub_widgets::Call(quiz.gameObject(), "ButtonYes"));
  PlateButton(scene, leave, "NoButton", "No", {120, -60}, {200, 80}, kAnswerColors[2], 12,
              hub_widgets::Call(quiz.gameObject(), "ButtonNo"));
  leave.SetActive(false);
  quiz.isexitWindow = leave;
}

// Unlike the other windows, this panel hangs under the toolkit root and is put together from the
// shared panel helpers.
void BuildResult(platform::Scene& scene, GameObject& root, GameMathController& quiz) {
  using namespace hub_widgets;
  using namespace minigame_panels;
  GameObject& result = minigame_pieces::FullScreenPanel(scene, root, "FailWindow", 20);
  AddPanelCard(scene, result, {.tile = {"FailCard", "", {0, 0}, {640, 460}, kPaper}, .depth = 0},
               {{"FailTitle", "Time's up!", {0, 170}, {600, 70}, 56}});
  // Caption and number are offsets from the line's own position: the caption sits 25 above it and
  // the number 25 below.
  const ScoreLabelLook line{
      .caption = {{0, 25}, {180, 34}, 26, kInk}, .number = {{0, -25}, {180, 60}, 52, kInk}, .depth = 1};
  // The three lines stand at x = -190, 0 and 190. Each is 180 wide, so 10 remains between them.
  const auto numbers = AddResultLines(scene, result, {.first = {-190, 60}, .step = {190, 0}, .look = line},
                                      {{"ResultScoreValueTitle", "ResultScoreValue", "Score"},
                                       {"ResultCoinValueTitle", "ResultCoinValue", symbol_text::kCoins},
                                       {"ResultHigthScoreValueTitle", "ResultHigthScoreValue", "Best"}});
  // The numbers are taken by position, so the order of the rows above decides which label each
  // field gets; reordering the rows means reordering these lines.
  quiz.ResultScoreValue = *numbers[0];
  quiz.ResultCoinValue = *numbers[1];
  quiz.ResultHigthScoreValue = *numbers[2];
  // Three buttons 180 wide, 200 apart, span -290 to 290 and so fit the card's half width of 320.
  Button(scene, result, "RestartButton", "tile_again", "\u21BA Again", "", {-200, -120}, {180, 70},
         Color::White(), 1, Call(quiz.gameObject(), "Restart"));
  Button(scene, result, "MenuButton", "tile_menu", "Menu", "", {0, -120}, {180, 70}, Color::White(), 1,
         Call(quiz.gameObject(), "gotoMenu"));
  Button(scene, result, "ResultBackButton", "tile_leave", "\u25C0 Games", "", {200, -120}, {180, 70},
         Color::White(), 1, Call(quiz.gameObject(), "BackTOSelectGameScene"));
  result.SetActive(false);
  quiz.failWindow = result;
}

// Gives the tunes one common envelope and final setting, so callers choose just the notes and the
// waveform.
std::shared_ptr<platform::AudioClip> Tune(std::initializer_list<synth::Note> notes, synth::Waveform wave) {
  const std::vector<synth::Note> list(notes);
  return synth::Melody(list, wave, {.attack = 0.005f, .decay = 0.05f, .sustain = 0.6f, .release = 0.05f},
                       0.35f);
}

// The tick goes to the quiz controller's own audio source, which Update plays directly. The other
// sounds become fields of the sound controller, from which the quiz picks one by member pointer.
void AddSounds(platform::AudioSource& tick, GameMath::SoundController& sound) {
  // Tone's result is tested before it is shaped; without a clip the envelope is skipped and the
  // source simply gets none.
  auto click = synth::Tone(synth::Waveform::Square, 1800, 0.025f, 0.2f);
  if (click)
    synth::ApplyEnvelope(*click, {.attack = 0.001f, .decay = 0.01f, .sustain = 0.3f, .release = 0.01f});
  tick.clip = click;
  using synth::Note;
  // Two low notes, the second a semitone down.
  sound.wrong = Tune({Note::Midi(45, 0.12f), Note::Midi(44, 0.2f)}, synth::Waveform::Saw);
  // A rising major chord, C, E, G and the C above, for going up a level.
  sound.levelUp =
      Tune({Note::Midi(72, 0.08f), Note::Midi(76, 0.08f), Note::Midi(79, 0.08f), Note::Midi(84, 0.2f)},
           synth::Waveform::Triangle);
  sound.bestScore = Tune({Note::Midi(84, 0.07f), Note::Midi(88, 0.14f)}, synth::Waveform::Sine);
  // A falling minor chord, G, E flat and C, for the end of a run.
  sound.gameover =
      Tune({Note::Midi(67, 0.15f), Note::Midi(63, 0.15f), Note::Midi(60, 0.35f)}, synth::Waveform::Triangle);
}

}  // namespace

void BuildQuizScene(platform::Scene& scene) {
  shell_ui::AddMainCamera(scene, kBoard);
  GameObject& canvas = shell_ui::AddCanvas(scene);
  GameObject& root = shell_ui::AddToolkitRoot(scene);

  GameObject& soundObject = scene.CreateGameObject("SoundController");
  soundObject.AddComponent<platform::AudioSource>();
  auto* sound = soundObject.AddComponent<GameMath::SoundController>();
  // The font has no speaker symbols: a note for sound on, a cross for muted.
  sound->soundOnGlyph = "\u266B";
  sound->mutedGlyph = "\u2715";

  GameObject& controller = scene.CreateGameObject("GameController");
  controller.tag = "GameController";
  // The source must be on the same object as the quiz controller, whose Awake looks for it there.
  auto* tick = controller.AddComponent<platform::AudioSource>();
  auto* quiz = controller.AddComponent<GameMathController>();
  // BuildQuestion deals these colours out again for each question; with an empty list the buttons
  // would keep the colours they were built with.
  quiz->randomColors.assign(kAnswerColors.begin(), kAnswerColors.end());
  AddSounds(*tick, *sound);
  BuildMenu(scene, canvas, *quiz);
  BuildGame(scene, canvas, *quiz);
  // Runs after the glyphs were set above, since the icon copies its first text from them.
  BuildMute(scene, canvas, *sound);
  BuildResult(scene, root, *quiz);
}

}  // namespace scenes
