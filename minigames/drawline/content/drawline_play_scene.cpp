// "GameDrawLine": one level of the puzzle. The grid sits in the world under an orthographic camera; the
// labels, the countdown bar, the buttons and the panels are toolkit widgets above it.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "minigames/drawline/audio_sources.h"
#include "minigames/drawline/cell_content.h"
#include "minigames/drawline/content/drawline_levels.h"
#include "minigames/drawline/content/drawline_scenes.h"
#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/grid_cell.h"
#include "minigames/drawline/level_complete_dialog.h"
#include "minigames/drawline/level_timer.h"
#include "minigames/drawline/line.h"
#include "minigames/drawline/loading_shade.h"
#include "minigames/drawline/play_flow.h"
#include "minigames/drawline/progress_store.h"
#include "minigames/shared/panels/panel_card.h"
#include "minigames/shared/panels/question_panel.h"
#include "minigames/shared/panels/result_lines.h"
#include "minigames/shared/panels/score_labels.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"
#include "shell/widgets/hub_widgets.h"
#include "shell/widgets/shell_ui.h"

namespace scenes::drawline {
namespace {

using namespace hub_widgets;
using namespace minigame_panels;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// The grid's square area in world units (the camera shows 10 units of height).
constexpr float kGridSide = 8;
constexpr float kGridTop = 3.7f;
const Color kTile{0.2f, 0.23f, 0.35f, 1};
const Color kFrame{0.3f, 0.34f, 0.5f, 1};
const Color kPanel{1, 0.97f, 0.9f, 1};

// Pair colours: far apart in hue and lightness, so that no two pairs look alike.
constexpr std::array<Color, 10> kPairColors{{
    {0.94f, 0.2f, 0.2f, 1},
    {0.18f, 0.46f, 0.98f, 1},
    {0.16f, 0.78f, 0.3f, 1},
    {0.99f, 0.86f, 0.16f, 1},
    {1, 0.52f, 0.06f, 1},
    {0.16f, 0.88f, 0.92f, 1},
    {0.86f, 0.26f, 0.88f, 1},
    {0.58f, 0.34f, 0.16f, 1},
    {1, 0.66f, 0.8f, 1},
    {0.96f, 0.96f, 0.96f, 1},
}};

// Position and scale are local to the parent, so a quad built inside a cell takes on the cell's
// size once BuildTheGrid scales it.
GameObject& Quad(GameObject& parent, const char* name, Vec3 position, Vec3 scale, Color color) {
  GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(scale);
  auto* mesh = go.AddComponent<platform::MeshRenderer>();
  mesh->shape = platform::PrimitiveType::Quad;
  mesh->material().SetColor(color);
  return go;
}

// Builds one cell at unit size; GameManager::BuildTheGrid places and scales it. The tag matters:
// RayCast ignores hits without "GridCell", and ResetGameContents finds old cells by it.
void BuildCell(GameObject& root) {
  root.tag = "GridCell";
  root.AddComponent<GameDrawLine::GridCell>();
  root.AddComponent<platform::BoxCollider2D>();
  // The 0.92 leaves a gap of 8 percent of a cell between neighbouring tiles.
  Quad(root, "tile", {0, 0, 0.2f}, {0.92f, 0.92f, 1}, kTile);
  // GameManager::CompleteLine looks this child up by the name "background", tints it in the pair's
  // colour and enables it. At z 0.1 it lies in front of the tile at 0.2, since the camera looks
  // from negative z.
  GameObject& background = Quad(root, "background", {0, 0, 0.1f}, {0.92f, 0.92f, 1}, Color::White());
  background.GetComponent<platform::MeshRenderer>()->SetEnabled(false);
}

// The sphere is flattened in z to 0.4 of its diameter, so a large ball behind another does not
// bulge through it. The halo of 1.25 is 0.5 deep; centred at z 0.3 it reaches only to 0.05 and
// shows as a rim around the dot.
GameObject& Ball(GameObject& parent, const char* name, Vec3 position, float diameter, Color color) {
  GameObject& go = parent.scene().CreateGameObject(name, &parent.transform());
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalScale(Vec3(diameter, diameter, diameter * 0.4f));
  auto* mesh = go.AddComponent<platform::MeshRenderer>();
  mesh->shape = platform::PrimitiveType::Sphere;
  mesh->material().SetColor(color);
  return go;
}

// Builds a dot at unit size; SettingUpPairs scales, tints and numbers it. CompleteLine finds it
// under its cell by the tag "GridCellContent" and then calls Show on its CellContent.
void BuildDot(GameObject& root) {
  root.tag = "GridCellContent";
  auto* look = root.AddComponent<platform::MeshRenderer>();
  look->shape = platform::PrimitiveType::Sphere;
  auto* content = root.AddComponent<GameDrawLine::CellContent>();
  GameObject& halo = Ball(root, "Halo", {0, 0, 0.3f}, 1.25f, Color::White());
  halo.SetActive(false);
  content->halo = halo;
  GameObject& number = root.scene().CreateGameObject("Number", &root.transform());
  // At z -0.6 the text stands just in front of the dot's sphere, whose surface ends at -0.5.
  // SettingUpPairs looks this child up by the name "Number" and empties its text when the level
  // shows no pair numbers.
  number.transform().SetLocalPosition({0, 0, -0.6f});
  auto* text = number.AddComponent<platform::TextMesh>();
  text->anchor = platform::TextAnchor::MiddleCenter;
  text->alignment = platform::TextLineAlignment::Center;
  text->characterSize = 0.5f;
}

// Two positions make a piece one straight segment, so a line with bends takes several pieces.
void BuildLinePiece(GameObject& root) {
  auto* line = root.AddComponent<platform::LineRenderer>();
  line->SetPositionCount(2);
}

// Only the shape is fixed here, because CreateDraggingElement sets the scale and tint for the
// level and TintMarker recolours the marker at each new drag.
void BuildMarker(GameObject& root) {
  auto* mesh = root.AddComponent<platform::MeshRenderer>();
  mesh->shape = platform::PrimitiveType::Sphere;
}

// Depth 2 keeps the labels above tiles at depth 1, such as the info card.
platform::UILabel& Label(platform::Scene& scene, GameObject& parent, const char* name, std::string text,
                         Vec2 center, Vec2 size, int font, Color color = kLight) {
  return Caption(scene, parent, name, text, center, size, font, color, 2);
}

// A panel's layer over the screen; hidden until shown.
GameObject& Panel(platform::Scene& scene, GameObject& root, const char* name) {
  GameObject& layer = scene.CreateGameObject(name, &root.transform());
  layer.AddComponent<platform::UIWidget>()->rect.SetStretch({0, 0}, {0, 0});
  layer.SetActive(false);
  return layer;
}

// Its card over a full-screen dim layer at `depth`, which keeps taps off the grid and the side buttons. The
// dim layer is the card's sibling, not its parent, so its alpha does not fade the card.
PanelCard Card(const std::string& name, int depth) {
  // The card comes one step above the dim layer: a depth of 30 puts it at 31, under the result
  // numbers at 32 and the buttons at 34.
  return {.veil = {name + " Dim", Color(0, 0, 0, 0.55f)},
          .tile = {name + " Card", "panel_card", {0, 0}, {560, 400}, kPanel},
          .depth = depth + 1};
}

PanelText Title(const std::string& name, const char* title) {
  return {name + " Title", title, {0, 140}, {520, 70}, 46};
}

// The default depth of 34 suits the panels whose card is at 31. The level-complete dialog has its
// card at 51 and must pass a higher value, or its button would end up behind the card.
platform::UIButton& PanelButton(platform::Scene& scene, GameObject& panel, const char* name,
                                const char* caption, Vec2 center, platform::UiBinding binding,
                                int depth = 34) {
  return Button(scene, panel, name, "dl_button", caption, "", center, {220, 72}, kButton, depth,
                std::move(binding));
}

// Lays out the objects that GameManager::ResolveGridObjects looks up by name, so "Grid",
// "Contents", "GridLines" and the two pivots must keep these names. The manager works out the cell
// size again from the distance between the pivots.
void BuildWorld(platform::Scene& scene, GameObject& gameScene, int cols, int rows) {
  GameObject& gridObject = scene.CreateGameObject("Grid", &gameScene.transform());
  const float left = -kGridSide / 2;
  // The frame is 0.3 larger than the grid's square each way, which leaves a border of 0.15 on each
  // side.
  Quad(gridObject, "Frame", {0, kGridTop - kGridSide / 2, 0.5f}, {kGridSide + 0.3f, kGridSide + 0.3f, 1},
       kFrame);
  scene.CreateGameObject("Contents", &gridObject.transform());
  // The longer side decides the cell size, so cells stay square and the shorter side is centred.
  // With 5 columns and 8 rows a cell is 8 / 8 = 1, the grid is 5 wide, and 1.5 units stay free on
  // the left and on the right.
  const float cell = kGridSide / static_cast<float>(std::max(cols, rows));
  const float width = cell * static_cast<float>(cols), height = cell * static_cast<float>(rows);
  // This is the outer corner of the first cell, not its centre. For 5 columns and 8 rows it lies
  // at x = -4 + 1.5 = -2.5 and y = 3.7.
  scene.CreateGameObject("GridTopPivot", &gridObject.transform())
      .transform()
      .SetLocalPosition({left + (kGridSide - width) / 2, kGridTop - (kGridSide - height) / 2, 0});
  // The opposite corner: for the same 5 by 8 grid x = -4 + 6.5 = 2.5 and y = 3.7 - 8 = -4.3, so
  // the pivots lie 5 and 8 units apart.
  scene.CreateGameObject("GridBottomPivot", &gridObject.transform())
      .transform()
      .SetLocalPosition({left + (kGridSide + width) / 2, kGridTop - (kGridSide + height) / 2, 0});
  scene.CreateGameObject("GridLines", &gridObject.transform());
}

std::shared_ptr<platform::AudioClip> Blip(float fromHz, float toHz, float seconds) {
  auto clip = platform::synth::Chirp(platform::synth::Waveform::Sine, fromHz, toHz, seconds, 0.35f);
  // A null clip is passed on unchanged. GameManager::PlaySound skips it, so for the drawing sound
  // a failed synthesis only means silence.
  if (clip)
    platform::synth::ApplyEnvelope(*clip,
                                   {.attack = 0.005f, .decay = 0.04f, .sustain = 0.5f, .release = 0.05f});
  return clip;
}

std::shared_ptr<platform::AudioClip> Joined() {
  using platform::synth::Note;
  // MIDI notes 72, 76 and 79 are C, E and G, a rising major chord lasting 0.08 + 0.08 + 0.16 =
  // 0.32 seconds.
  const Note notes[] = {Note::Midi(72, 0.08f), Note::Midi(76, 0.08f), Note::Midi(79, 0.16f)};
  return platform::synth::Melody(notes, platform::synth::Waveform::Triangle, {}, 0.4f);
}

}  // namespace

// Creates the objects first and fills in the component references at the end. The manager's
// references must be in place before its Awake and OnEnable run, since Awake reads obj_value and
// OnEnable builds the level from the templates.
void BuildPlayScene(platform::Scene& scene) {
  // The clamp keeps the table index within the four missions.
  const int missionIndex = std::clamp(GameDrawLine::GameDrawLineData::Current_Big_Level, 0, 3);
  const MissionContent& content = kMissions[static_cast<std::size_t>(missionIndex)];

  GameObject& cameraObject = shell_ui::AddMainCamera(scene, kBackground);
  // In an orthographic view the distance does not change the size of things; the camera only has
  // to stand in front of everything drawn, which stays close to z 0.
  cameraObject.transform().SetPosition({0, 0, -20});
  auto* camera = cameraObject.GetComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;

  GameObject& gameScene = scene.CreateGameObject("GameScene");
  // The pivots are laid out with these counts, while GameManager::OnEnable takes its rows and
  // columns from the Mission component. The two must agree, or the cells come out stretched.
  BuildWorld(scene, gameScene, content.cols, content.rows);
  GameObject& missionRoot = scene.CreateGameObject("Missions", &gameScene.transform());
  AddMissionObjects(scene, missionRoot);

  GameObject& sounds = scene.CreateGameObject("AudioSources");
  // The order of the two sources counts: GameManager::Awake takes the second one, here the one at
  // volume 0.8, for its effects.
  sounds.AddComponent<platform::AudioSource>();
  sounds.AddComponent<platform::AudioSource>()->volume = 0.8f;
  sounds.AddComponent<GameDrawLine::AudioSources>();
  // CheckLevelComplete records a solved level through ProgressStore::instance and skips the record
  // when there is none.
  scene.CreateGameObject("DataManager").AddComponent<GameDrawLine::ProgressStore>();

  platform::GameObject& root = shell_ui::AddToolkitRoot(scene);
  // Left column: what this level is and how it goes.
  Tile(scene, root, "InfoCard", "", {-500, 20}, {250, 390}, Color(1, 1, 1, 0.08f), 1);
  // This text lasts only until GameManager::ShowLabels writes the number of the level to play.
  platform::UILabel& level = Label(scene, root, "LevelLabel", "Level 1", {-500, 160}, {240, 56}, 40);
  Label(scene, root, "MissionLabel", "Mission " + std::to_string(missionIndex + 1), {-500, 118}, {240, 30},
        22);
  GameObject& time = Label(scene, root, "Time", "Time : 0", {-500, 60}, {240, 44}, 30).gameObject();
  auto* timer = time.AddComponent<GameDrawLine::LevelTimer>();
  platform::UILabel& movesLabel = Label(scene, root, "Moves", "Moves : 0", {-500, 10}, {240, 44}, 30);
  const ScoreLabelLook count{
      .caption = {{0, 0}, {120, 30}, 22, kLight}, .number = {{0, -35}, {120, 40}, 32, kLight}, .depth = 2};
  ScoreLabelLook coinCount = count;
  coinCount.number.color = Color(1, 0.85f, 0.3f, 1);
  platform::UILabel& coins =
      AddScoreLabel(scene, root, {"", "CoinCaption", "Coins"}, "Coins", {-560, -50}, coinCount);
  platform::UILabel& cups =
      AddScoreLabel(scene, root, {"", "CupCaption", "Cups"}, "Cups", {-440, -50}, count);
  platform::UILabel& best = AddScoreLabel(
      scene, root, {"", "BestCaption", "BestCups"}, "Best cups", {-500, -125},
      {.caption = {{0, 0}, {240, 28}, 20, kLight}, .number = {{0, -30}, {240, 34}, 28, kLight}, .depth = 2});

  // The countdown above the grid.
  GameObject& bar =
      Tile(scene, root, "TimeBar", "", {0, 330}, {576, 22}, Color(0.06f, 0.07f, 0.12f, 1), 1).gameObject();
  // With 720 interface units for the camera's 10 world units, one world unit is 72, so the bar's
  // width of 576 matches the grid's 8 units.
  GameObject& fill = scene.CreateGameObject("TimeFill", &bar.transform());
  auto* foreground = fill.AddComponent<platform::UISprite>();
  // The inset of 3 leaves the dark bar visible as a border around the fill.
  foreground->rect.SetStretch({3, 3}, {3, 3});
  foreground->type = platform::SpriteType::Filled;
  foreground->color = Color(0.4f, 0.86f, 0.5f, 1);
  foreground->depth = 2;
  auto* progress = bar.AddComponent<platform::UIProgressBar>();
  progress->foreground = foreground;

  // The flow and the manager exist before the buttons because the buttons' bindings need the
  // object that receives the call.
  GameObject& flowObject = scene.CreateGameObject("UIEvents");
  auto* flow = flowObject.AddComponent<GameDrawLine::PlayFlow>();
  GameObject& managerObject = scene.CreateGameObject("GameManager");
  auto* manager = managerObject.AddComponent<GameDrawLine::GameManager>();

  // Right column: the way back and a fresh start of the level.
  Button(scene, root, "BackButton", "dl_button", "Back", "", {500, 120}, {220, 80}, kButton, 3,
         Call(flowObject, "ButtonIsExitGame"));
  // The binding calls by name, so "RefreshGrid" has to match the entry in GameManager::Operations.
  Button(scene, root, "RestartButton", "dl_button", "Restart", "", {500, 20}, {220, 80}, kButton, 3,
         Call(managerObject, "RefreshGrid"));
  Label(scene, root, "Hint", "Join the dots of\neach colour", {500, -90}, {240, 80}, 22);

  GameObject& exitPanel = Panel(scene, root, "ExitPanel");
  AddQuestion(scene, exitPanel, flowObject, Card("ExitPanel", 30), {Title("ExitPanel", "Leave the puzzle?")},
              {.left = {"YesButton", "dl_button", "Yes", kButton, "ButtonYes"},
               .right = {"NoButton", "dl_button", "No", kButton, "ButtonNo"},
               .at = {-125, -100},
               .size = {220, 72},
               .depth = 34});

  GameObject& result = Panel(scene, root, "ResultPanel");
  // The run's earnings do not change within a level: every solve loads the scene afresh.
  const std::string earnedCoins = "Coins " + std::to_string(GameDrawLine::GameDrawLineData::Current_Coin);
  const std::string earnedCups = "Cups " + std::to_string(GameDrawLine::GameDrawLineData::Current_Cup);
  AddPanelCard(scene, result, Card("ResultPanel", 30),
               {Title("ResultPanel", "Well played!"),
                {"ResultText", "Coins and cups of this run", {0, 70}, {520, 40}, 26},
                {"ResultCoins", earnedCoins, {-120, 0}, {220, 60}, 38, Color(0.75f, 0.5f, 0.05f, 1)},
                {"ResultCups", earnedCups, {120, 0}, {220, 60}, 38}});
  PanelButton(scene, result, "ExitButton", "Leave", {0, -110}, Call(flowObject, "BackTOSelectGameScene"));

  GameObject& over = Panel(scene, root, "GameOverPanel");
  AddPanelCard(scene, over, Card("GameOverPanel", 30), {Title("GameOverPanel", "Time is up!")});
  const ScoreLabelLook line{
      .caption = {{0, 60}, {160, 36}, 26, kInk}, .number = {{0, 10}, {160, 56}, 42, kInk}, .depth = 32};
  ScoreLabelLook coinLine = line;
  coinLine.number.color = Color(0.75f, 0.5f, 0.05f, 1);
  // The numbers come back in the order of the rows: 0 coins, 1 cups, 2 best cups. The manager's
  // coin_over, cup1_over and cup2_over are taken by these indices, so reordering the rows means
  // changing them too.
  const auto overNumbers = AddResultLines(scene, over, {.first = {-170, 0}, .step = {170, 0}, .look = line},
                                          {{"OverCoinsCaption", "OverCoins", "Coins", &coinLine},
                                           {"OverCupsCaption", "OverCups", "Cups"},
                                           {"OverBestCaption", "OverBest", "Best cups"}});
  PanelButton(scene, over, "RetryButton", "Retry", {-125, -110}, Call(flowObject, "LoadGameScene"));
  PanelButton(scene, over, "OverExitButton", "Leave", {125, -110}, Call(flowObject, "BackTOSelectGameScene"));

  GameObject& awesome = Panel(scene, root, "AwesomeDialog");
  AddPanelCard(scene, awesome, Card("AwesomeDialog", 50), {Title("AwesomeDialog", "Level complete!")});
  for (int k = 0; k < 3; ++k) {
    const char* names[3] = {"FirstStar", "SecondStar", "ThirdStar"};
    // The factor k - 1 gives centres at -130, 0 and 130, so the stars, 110 wide, stand 20 apart.
    Tile(scene, awesome, names[k], "star_off", {static_cast<float>(k - 1) * 130, 10}, {110, 110},
         Color::White(), 52, platform::PictureSymbol::Star);
  }
  PanelButton(scene, awesome, "NextButton", "Next", {0, -120}, Call(flowObject, "LoadGameScene"), 54);
  auto* dialog = awesome.AddComponent<GameDrawLine::LevelCompleteDialog>();
  dialog->starSoundEffect = Blip(880, 1320, 0.25f);

  // Under the level-complete dialog, over everything else.
  Tile(scene, root, "BlackArea", "", {0, 0}, {1280, 720}, Color(0, 0, 0, 0), 45)
      .gameObject()
      .AddComponent<GameDrawLine::LoadingShade>();

  flow->_obj_result = result;
  flow->_obj_isexit = exitPanel;
  flow->_manager = manager;

  const float cell = kGridSide / static_cast<float>(std::max(content.cols, content.rows));
  manager->gridCellTemplate = {"GridCell", BuildCell};
  manager->gridLineTemplate = {
      "GridLine", [](GameObject& line) {
        // The tag lets ResetGameContents find and destroy the lines of an earlier build.
        line.tag = "GridLine";
        line.AddComponent<GameDrawLine::Line>()->linePieceTemplate = {"LinePiece", BuildLinePiece};
      }};
  manager->cellContentTemplate = {"CellContent", BuildDot};
  manager->draggingElementTemplate = {"DraggingElement", BuildMarker};
  // Smaller z is nearer the camera, so the lines at -0.3 run under the dots at -0.5 and the marker
  // at -1 stays on top. The dots' value is local to their cell; the other two are world positions.
  manager->cellContentZPosition = -0.5f;
  manager->gridLineZPosition = -0.3f;
  manager->draggingElementZPosition = -1;
  // Thick lines and a marker a little larger than a dot, whatever the grid's size.
  manager->gridLineWidthFactor = 0.42f * cell / manager->cellContentScaleFactor;
  // SettingUpPairs multiplies both factors by s, which for square cells equals
  // cellContentScaleFactor. The line width divides that out again and leaves 0.42 of a cell. The
  // marker keeps it: a dot is s * cell across and the marker s * 1.15 * cell, so 15 percent more.
  manager->draggingElementScaleFactor = 1.15f * cell;
  // InitData searches the children of this root for the current mission by name.
  manager->obj_value = missionRoot;
  // The position in this table is the pair's index in the level; PairColor answers white for a
  // pair beyond the tenth.
  manager->color_cell.assign(kPairColors.begin(), kPairColors.end());
  manager->timer = timer;
  manager->cup1 = cups;
  manager->cup1_over = *overNumbers[1];
  manager->cup2_best = best;
  manager->cup2_over = *overNumbers[2];
  manager->coin = coins;
  manager->coin_over = *overNumbers[0];
  manager->currentlevel = level;
  manager->moves = movesLabel;
  manager->over_obj = over;
  manager->progress = progress;
  manager->waterBubbleSFX = Blip(520, 700, 0.09f);
  manager->connectedSFX = Joined();
  // Bigger grids give more time.
  manager->time_count = manager->current_time = 20.0f + 15.0f * static_cast<float>(missionIndex);
}

}  // namespace scenes::drawline
