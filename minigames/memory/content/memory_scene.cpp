// "GameMemory": a felt card table in a wooden rim, the deal shoe the cards fly from, the score, best score,
// coin and step read-outs with the step bar, and the continue offer and game-over panels.
#include <array>
#include <string>

#include "minigames/memory/content/memory_scene.h"
#include "minigames/memory/memory_game_controller.h"
#include "minigames/shared/minigame_pieces.h"
#include "minigames/shared/panels/panel_card.h"
#include "minigames/shared/panels/result_lines.h"
#include "minigames/shared/panels/score_labels.h"
#include "minigames/shared/panels/video_offer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"
#include "shell/widgets/symbol_text.h"

namespace scenes {
namespace {

using namespace hub_widgets;
using namespace minigame_panels;
using minigame_pieces::FullScreenPanel;
using platform::Color;
using platform::GameObject;
using platform::PictureSymbol;
using platform::Vec2;
using platform::Vec3;
namespace synth = platform::synth;

// Card art in pixels; a face is drawn 1.15 times its size, so it is made that much smaller than the back.
constexpr Vec2 kCardPixels{100, 140};
// 87 x 1.15 is about 100 and 122 x 1.15 about 140, so the enlarged face matches the back's
// outline.
constexpr Vec2 kFacePixels{87, 122};
// The width the deck is fitted to, in world units.
constexpr float kDeckWidth = 6.2f;
// Serves both as the place of the drawn deck and as the controller's dealingStartPosition, so
// moving it moves the two together.
const Vec3 kShoe{-5.1f, -3.55f, -8};

// One picture a pair can show. The controller caps the pairs in a deck at the number of these
// entries, so a larger deck needs more of them.
struct Face {
  const char* name;
  PictureSymbol symbol;
};

// The desktop draws each face's symbol on a colour of its name's own; these names give ten clearly
// different colours.
constexpr std::array<Face, 10> kFaces{{{"pic_heart", PictureSymbol::Heart},
                                       {"card_star", PictureSymbol::Star},
                                       {"card_sun", PictureSymbol::Sun},
                                       {"pic_setting", PictureSymbol::Settings},
                                       {"mark_flag", PictureSymbol::Flag},
                                       {"sym_cloud", PictureSymbol::Cloud},
                                       {"m_home", PictureSymbol::Home},
                                       {"pic_moon", PictureSymbol::Moon},
                                       {"face_music", PictureSymbol::Music},
                                       {"card_coin", PictureSymbol::Coin}}};
// Backs: names without letters, so only the pattern is drawn on them.
constexpr std::array<const char*, 3> kBacks{"\u25A6", "\u25A9", "\u25A4"};

// One pixel per unit makes a card 100 by 140 units before scaling. The controller lays the cards
// out in these units and then shrinks the whole deck to the table's width.
platform::Sprite CardSprite(const char* name, Vec2 pixels, PictureSymbol symbol = PictureSymbol::None) {
  platform::Sprite sprite;
  sprite.name = name;
  sprite.symbol = symbol;
  sprite.pixelSize = pixels;
  sprite.pixelsPerUnit = 1;
  return sprite;
}

// The object has no parent, so the position and scale given here are in world units.
GameObject& Box(platform::Scene& scene, const char* name, Vec3 position, Vec3 scale, Color color) {
  GameObject& go = scene.CreateGameObject(name);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  auto* mesh = go.AddComponent<platform::MeshRenderer>();
  mesh->shape = platform::PrimitiveType::Box;
  mesh->material().SetColor(color);
  return go;
}

// The order goes to sortingOrder, which the controller negates when a card is turned. Text placed
// on a card therefore has to carry an order on the same side of zero as the card side it belongs
// to.
void AddText(platform::Scene& scene, platform::Transform& parent, const char* name, const char* text, Vec3 at,
             float size, Color color, int order) {
  GameObject& go = scene.CreateGameObject(name, &parent);
  go.transform().SetLocalPosition(at);
  auto* mesh = go.AddComponent<platform::TextMesh>();
  mesh->text = text;
  mesh->characterSize = size;
  mesh->color = color;
  mesh->anchor = platform::TextAnchor::MiddleCenter;
  mesh->alignment = platform::TextLineAlignment::Center;
  mesh->sortingOrder = order;
}

// A light inner frame and a lattice of diamonds on every back.
void BackPattern(GameObject& root) {
  platform::Scene& scene = root.scene();
  auto* frame = root.AddComponent<platform::SpriteRenderer>();
  frame->sprite = CardSprite("\u25A2", {84, 124});
  frame->color = Color(0, 0, 0, 0.3f);
  // The back has order 1, this frame 2 and the lattice 3, so each lies on the one before. A turned
  // card negates them to -1, -2 and -3, which puts the whole pattern behind the face at 1.
  frame->sortingOrder = 2;
  AddText(scene, root.transform(), "BackLattice",
          "\u25C6 \u25C6 \u25C6\n \u25C6 \u25C6 \n\u25C6 \u25C6 \u25C6\n \u25C6 \u25C6 ", {0, 0, 0}, 26,
          Color(1, 0.88f, 0.5f, 0.9f), 3);
}

// Smaller z is nearer the viewer: rim at 2, felt at 1.5, the deck pile between 0.5 and 0.2, dealt
// cards at 0. The felt is 0.7 smaller than the rim both ways, which leaves a border of 0.35 on
// every side.
void BuildTable(platform::Scene& scene) {
  Box(scene, "TableRim", {0, 0, 2}, {11.8f, 9.6f, 0.2f}, Color(0.45f, 0.27f, 0.14f, 1));
  Box(scene, "TableFelt", {0, 0, 1.5f}, {11.1f, 8.9f, 0.2f}, Color(0.1f, 0.45f, 0.25f, 1));
  // Only its horizontal scale matters: the width the deck is fitted to.
  scene.CreateGameObject("Table").transform().SetLocalScale({kDeckWidth, 1, 1});
  // The deck the cards are dealt from: a few backs in the cards' pink, stacked a little out of line.
  for (int k = 0; k < 3; ++k) {
    // The shoe's z of -8 is brought back to the table: 0.5, 0.4 and 0.3 for the three cards, each
    // nearer than the last and shifted 0.06 right and down.
    const Vec3 at =
        kShoe + Vec3(0.06f * static_cast<float>(k), -0.06f * static_cast<float>(k), 8.5f - 0.1f * k);
    Box(scene, "DeckEdge", at, {0.92f, 1.28f, 0.05f}, Color(1, 0.93f, 0.95f, 1));
    // Lies 0.04 in front of its edge box and is 0.08 smaller both ways, so a light border of 0.04
    // shows around it.
    Box(scene, "DeckBack", at - Vec3(0, 0, 0.04f), {0.84f, 1.2f, 0.05f}, Color(1, 0.45f, 0.6f, 1));
  }
  // Uses the third card's shift of 0.12 and a z of 0.2, just in front of that card's back at 0.26,
  // so the pattern sits on the top of the pile.
  Box(scene, "DeckPattern", kShoe + Vec3(0.12f, -0.12f, 8.2f), {0.62f, 0.98f, 0.05f},
      Color(0.7f, 0.3f, 0.42f, 1));
}

// Plays the notes one after another in one waveform with a short attack and release, which softens
// the start and end of each note.
std::shared_ptr<platform::AudioClip> Tune(std::initializer_list<synth::Note> notes, synth::Waveform wave) {
  const std::vector<synth::Note> list(notes);
  return synth::Melody(list, wave, {.attack = 0.005f, .decay = 0.05f, .sustain = 0.6f, .release = 0.05f},
                       0.35f);
}

// Hands the controller its four effects. The noise and the chirp are checked before an envelope is
// applied because that dereferences the clip; a clip left null is simply not played, since the
// controller's Play tests for it.
void AddSounds(MemoryGameController& game) {
  auto swish = synth::Noise(0.09f, 7, 0.25f);
  if (swish)
    synth::ApplyEnvelope(*swish, {.attack = 0.01f, .decay = 0.04f, .sustain = 0.3f, .release = 0.04f});
  game.soundDealCard = swish;
  auto flip = synth::Chirp(synth::Waveform::Triangle, 900, 1500, 0.06f, 0.3f);
  if (flip)
    synth::ApplyEnvelope(*flip, {.attack = 0.003f, .decay = 0.02f, .sustain = 0.5f, .release = 0.03f});
  game.soundUncoverCard = flip;
  // MIDI notes 72, 76 and 79 are C, E and G, a rising major chord of 0.36 s in all.
  game.soundFoundPair =
      Tune({synth::Note::Midi(72, 0.09f), synth::Note::Midi(76, 0.09f), synth::Note::Midi(79, 0.18f)},
           synth::Waveform::Triangle);
  // A falling pair, G down to D (55 to 50), in a harsher square wave, so a miss can't be mistaken
  // for a match.
  game.soundNoPair =
      Tune({synth::Note::Midi(55, 0.14f), synth::Note::Midi(50, 0.22f)}, synth::Waveform::Square);
}

// The HUD's read-outs: a cream plate, its title and the number under it.
const ScoreLabelLook kReadout{.plate = {"", {210, 96}, Color(0.98f, 0.95f, 0.86f, 1)},
                              .caption = {{0, 24}, {200, 34}, 24, kInk},
                              .number = {{0, -14}, {200, 48}, 40, kInk},
                              .depth = 1};

// The panels: a cream card over a veil with a title and a line of text under it.
PanelCard Card(const std::string& name) {
  // The name prefixes the veil and the card, which keeps the objects of the two panels apart in
  // the scene.
  return {.veil = {name + "Veil", Color(0, 0, 0, 0.55f)},
          .tile = {name + "Card", "", {0, 0}, {560, 400}, Color(1, 0.97f, 0.9f, 1)},
          .depth = 1};
}

// The card is 400 high, so its top edge is at 200; the title sits at 140 and the line of text
// below it at 88.
PanelText Title(const std::string& name, const char* title) {
  return {name + "Title", title, {0, 140}, {520, 60}, 46};
}

PanelText Line(const std::string& name, const char* text) {
  return {name + "Text", text, {0, 88}, {520, 36}, 24};
}

// Builds everything under "GameMain" and stores the labels and the slider in the controller, which
// writes to them later. Buttons reach the controller by operation name, so each string has to
// match an entry of its Operations table exactly, odd spelling included.
void BuildHud(platform::Scene& scene, GameObject& root, MemoryGameController& game) {
  GameObject& main = scene.CreateGameObject("GameMain", &root.transform());
  main.AddComponent<platform::UIWidget>()->rect.SetStretch();
  // ShowPanels switches this one object, so the read-outs and both HUD buttons vanish together
  // while a panel is open.
  game.gamemain = main;
  Button(scene, main, "BackButton", "tile_leave", "\u25C0 Games", "", {-530, 310}, {190, 64}, Color::White(),
         0, Call(game.gameObject(), "BackTOSelectGameScene"));
  Button(scene, main, "RestartButton", "tile_again", "\u21BA Restart", "", {530, 310}, {190, 64},
         Color::White(), 0, Call(game.gameObject(), "RestartGame"));
  // The title and the hint keep a margin from the window's edges and from the board's frame.
  Caption(scene, main, "GameTitle", "Memory Cards", {-532, 220}, {200, 40}, 26, Color::White(), 0);
  game.label_socre =
      AddScoreLabel(scene, main, {"ScorePlate", "ScoreTitle", "Score"}, "Score", {-530, 110}, kReadout);
  game.label_bestscore = AddScoreLabel(scene, main, {"BestScorePlate", "BestScoreTitle", "BestScore"}, "Best",
                                       {-530, -10}, kReadout);
  game.label_coin = AddScoreLabel(scene, main, {"CoinsPlate", "CoinsTitle", "Coins"}, symbol_text::kCoins,
                                  {-530, -130}, kReadout);
  game.label_step =
      AddScoreLabel(scene, main, {"StepsPlate", "StepsTitle", "Steps"}, "Steps left", {530, 110}, kReadout);

  GameObject& bar = scene.CreateGameObject("StepSlider", &main.transform());
  auto* back = bar.AddComponent<platform::UISprite>();
  back->rect.SetAnchored({0.5f, 0.5f}, {200, 26}, {530, 30});
  back->color = Color(0.15f, 0.1f, 0.05f, 1);
  GameObject& fill = scene.CreateGameObject("StepSliderFill", &bar.transform());
  auto* foreground = fill.AddComponent<platform::UISprite>();
  // The inset of 3 on each side leaves a 194 by 20 fill inside the 200 by 26 bar, so the dark back
  // shows as a border.
  foreground->rect.SetStretch({3, 3}, {3, 3});
  foreground->type = platform::SpriteType::Filled;
  foreground->color = Color(0.95f, 0.75f, 0.2f, 1);
  foreground->depth = 1;
  auto* slider = bar.AddComponent<platform::UISlider>();
  // The controller sets the slider to step / maxstep; the slider in turn needs to know which
  // sprite to fill.
  slider->foreground = foreground;
  game.slider_step = slider;
  Caption(scene, main, "Hint", "Find the pairs!\nEach try costs a step.", {520, -60}, {220, 80}, 22,
          Color::White(), 0);
}

// Builds the two panels a finished round goes through: the offer comes first, and declining it
// calls CloseGameAds, which opens the game-over panel. Both are switched off here and shown later
// through the references stored in the controller.
void BuildPanels(platform::Scene& scene, GameObject& root, MemoryGameController& game) {
  GameObject& ads = FullScreenPanel(scene, root, "GameAds", 20);
  AddVideoOffer(scene, ads, game.gameObject(), Card("GameAds"),
                {Title("GameAds", "Out of steps!"),
                 Line("GameAds", "Watch a video to refill your steps?"),
                 {"GameAdsIcon", "\u25B6", {0, 10}, {200, 100}, 80, Color(0.85f, 0.3f, 0.25f, 1)}},
                {.left = {"WatchVideoButton", "tile_watch", "\u25B6 Watch video"},
                 .right = {"NoThanksButton", "tile_decline", "No thanks", Color::White(), "CloseGameAds"},
                 .at = {-130, -130},
                 .size = {230, 70},
                 .depth = 2});
  ads.SetActive(false);
  game.gameads = ads;

  GameObject& over = FullScreenPanel(scene, root, "GameOver", 20);
  AddPanelCard(scene, over, Card("GameOver"),
               {Title("GameOver", "Game over"), Line("GameOver", "Well played!")});
  // Depth 2 draws the results over the panel's card, which has depth 1.
  const ScoreLabelLook line{
      .caption = {{0, 30}, {200, 36}, 28, kInk}, .number = {{0, -15}, {200, 56}, 48, kInk}, .depth = 2};
  // The two columns stand at x = -110 and -110 + 220 = 110. The returned numbers are read by
  // position below, so the order of this list decides which label gets the score and which the
  // coins.
  const auto numbers = AddResultLines(
      scene, over, {.first = {-110, 0}, .step = {220, 0}, .look = line},
      {{"YouScoreTitle", "YouScore", "Score"}, {"YouCoinTitle", "YouCoin", symbol_text::kCoins}});
  game.label_youscore = *numbers[0];
  game.label_youcoin = *numbers[1];
  Button(scene, over, "PlayAgainButton", "tile_again", "\u21BA Play again", "", {-130, -130}, {230, 70},
         Color::White(), 2, Call(game.gameObject(), "RestartGame"));
  Button(scene, over, "OverBackButton", "tile_leave", "\u25C0 Games", "", {130, -130}, {230, 70},
         Color::White(), 2, Call(game.gameObject(), "BackTOSelectGameScene"));
  over.SetActive(false);
  game.gameover = over;
}

}  // namespace

// The controller has to exist before the HUD and the panels, because both store references in it
// and aim their buttons at its object. Table and camera need nothing from it.
void BuildMemoryScene(platform::Scene& scene) {
  GameObject& camera = shell_ui::AddMainCamera(scene, Color(0.3f, 0.2f, 0.14f, 1));
  // Without perspective a card keeps its size while it flies from the shoe's z of -8 to the table
  // at 0.
  camera.GetComponent<platform::Camera>()->orthographic = true;
  BuildTable(scene);
  GameObject& root = shell_ui::AddToolkitRoot(scene);

  GameObject& controller = scene.CreateGameObject("GameController");
  // The AudioSource sits on the same object as the controller, whose Awake looks for it there.
  controller.tag = "GameController";
  controller.AddComponent<platform::AudioSource>();
  auto* game = controller.AddComponent<MemoryGameController>();
  // The controller picks faces and backs by index, so both lists have to be filled before it
  // deals.
  for (const Face& face : kFaces)
    game->spriteCardsFront.push_back(CardSprite(face.name, kFacePixels, face.symbol));
  for (const char* back : kBacks) game->spriteCardsBack.push_back(CardSprite(back, kCardPixels));
  game->spriteCardShadow = CardSprite("\u25AA", kCardPixels);
  // The prefab wraps the function that draws the pattern; the controller instantiates it once
  // under each card's back.
  game->cardBackPattern = platform::Prefab{"CardBackPattern", BackPattern};
  game->dealingStartPosition = kShoe;
  AddSounds(*game);
  BuildHud(scene, root, *game);
  BuildPanels(scene, root, *game);
}

}  // namespace scenes
