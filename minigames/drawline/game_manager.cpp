// The puzzle controller: building a level, the touch rules of drawing lines, the countdown and completion.
#include "minigames/drawline/game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "minigames/drawline/cell_content.h"
#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/level_complete_dialog.h"
#include "minigames/drawline/loading_shade.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/object_lookup.h"
#include "minigames/drawline/play_flow.h"
#include "minigames/drawline/progress_store.h"
#include "minigames/drawline/stars_rating.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_focus.h"
#include "shell/mobile_ads_manager.h"

namespace GameDrawLine {

// Row by row from the top left: the cell at row i, column j has index i * numberOfColumns + j. The
// entries are references that can be empty, so read them through Cell and test for null.
std::vector<platform::Ref<GridCell>> GameManager::gridCells;
// One line for each pair, at the pair's index in the level. A cell's gridLineIndex points into
// this list, with -1 for no line.
std::vector<platform::Ref<Line>> GameManager::gridLines;
int GameManager::numberOfRows = 0;
int GameManager::numberOfColumns = 0;
// A copy of the level being played. Empty after SettingUpPairs means the level could not be built,
// which is how CreateNewLevel learns of the failure.
std::optional<Level> GameManager::currentLevel;

namespace {

// Saved under this key is the highest Current_Cup reached so far; CheckLevelComplete raises it and
// ShowLabels shows it as the best.
constexpr const char* kCupKey = "GameDrawLineCup";
constexpr const char* kBuildFailed =
    "Make sure you have selected a level, and there are no empty references in GameManager component";

// Static members outlive the manager object, so this hook puts them back to their initial values.
// A new static member holding level state needs a line here too.
const platform::ResetHook kReset([] {
  GameManager::gridCells.clear();
  GameManager::gridLines.clear();
  GameManager::numberOfRows = 0;
  GameManager::numberOfColumns = 0;
  GameManager::currentLevel.reset();
});

// A label that was not assigned is skipped, so the manager also works in a scene without some of
// them.
void SetLabel(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.get()) l->text = text;
}

platform::Transform* FindTransform(platform::Engine& engine, const char* name) {
  platform::GameObject* go = engine.Find(name);
  return go ? &go->transform() : nullptr;
}

// Colours what an object draws with: its mesh or its sprite.
void Tint(platform::GameObject& go, platform::Color color) {
  if (auto* mesh = go.GetComponent<platform::MeshRenderer>()) mesh->material().SetColor(color);
  if (auto* sprite = go.GetComponent<platform::SpriteRenderer>()) sprite->color = color;
}

}  // namespace

// InitData has to come first in the manager's life, since OnEnable reads the mission it stores.
// The lookups by name are fallbacks and leave references alone that the scene has already
// assigned.
void GameManager::Awake() {
  InitData();
  if (!timer) {
    if (platform::GameObject* time = engine().Find("Time")) timer = time->GetComponent<LevelTimer>();
  }
  if (!effectsAudioSource) {
    if (platform::GameObject* sources = engine().Find("AudioSources")) {
      std::vector<platform::AudioSource*> all;
      sources->GetComponents<platform::AudioSource>(all);
      // The second source is the one for effects. With fewer than two the reference stays empty
      // and PlaySound does nothing.
      if (all.size() > 1) effectsAudioSource = all[1];
    }
  }
}

// Chooses the mission from the static progress: Current_Big_Level 0 leads to the child
// "Mission-1". The static wantedMission is reset first, so when nothing is found no mission of an
// earlier scene lingers.
void GameManager::InitData() {
  Mission::wantedMission.reset();
  if (platform::GameObject* root = obj_value.get()) {
    const std::string name = "Mission-" + std::to_string(GameDrawLineData::Current_Big_Level + 1);
    if (platform::Transform* mission = root->transform().Find(name)) {
      Mission::wantedMission = mission->gameObject().GetComponent<Mission>();
    }
  }
  Mission* mission = Mission::wantedMission.get();
  MissionLevels* levels = mission ? mission->levelsManagerComponent.get() : nullptr;
  // CheckLevelComplete compares the next level number with this count to decide when the mission
  // is finished.
  GameDrawLineData::Current_Big_Level_Count = levels ? static_cast<int>(levels->levels.size()) : 0;
  // A copy that stays at the level on screen, while CheckLevelComplete moves the static value on
  // to the next one.
  wantlevel_id = GameDrawLineData::Wantlevel_id;
}

// The order is fixed: the pivots must be resolved before gridSize is measured, and the row and
// column counts and gridSize must be known before CreateNewLevel builds the cells.
void GameManager::OnEnable() {
  ShowLabels();
  ResolveGridObjects();
  if (Mission* mission = Mission::wantedMission.get()) {
    numberOfRows = mission->rowsNumber;
    numberOfColumns = mission->colsNumber;
  }
  if (gridTopPivotTransform && gridBottomPivotTransform) {
    // The bottom pivot has the smaller y, so the difference is negative there and the size needs
    // the absolute values.
    const platform::Vec3 d = gridBottomPivotTransform->position() - gridTopPivotTransform->position();
    gridSize = platform::Vec2(std::fabs(d.x), std::fabs(d.y));
  }
  CreateNewLevel();
}

void GameManager::ShowLabels() {
  const std::string cups = std::to_string(GameDrawLineData::Current_Cup);
  const std::string best = std::to_string(platform::Prefs::Of(engine()).GetInt(kCupKey, 0));
  const std::string coins = std::to_string(GameDrawLineData::Current_Coin);
  SetLabel(cup1, cups);
  SetLabel(cup1_over, cups);
  SetLabel(cup2_best, best);
  SetLabel(cup2_over, best);
  SetLabel(coin, coins);
  SetLabel(coin_over, coins);
  SetLabel(currentlevel, "Level " + std::to_string(GameDrawLineData::Wantlevel_id));
  ShowMoves();
}

void GameManager::ShowMoves() {
  if (platform::UILabel* label = moves.get()) {
    // The text is written into a member buffer and copied into the label's string; snprintf cuts a
    // text that is too long instead of running past the buffer.
    std::snprintf(movesText_, sizeof movesText_, "Moves : %d", movements);
    label->text.assign(movesText_);
  }
}

// Fills only the references that are still empty. "Contents" is searched below the grid object,
// the pivots and "GridLines" in the whole scene.
void GameManager::ResolveGridObjects() {
  if (!grid) grid = engine().Find("Grid");
  if (!gridContentsTransform && grid) gridContentsTransform = grid->transform().Find("Contents");
  if (!gridTopPivotTransform) gridTopPivotTransform = FindTransform(engine(), "GridTopPivot");
  if (!gridBottomPivotTransform) gridBottomPivotTransform = FindTransform(engine(), "GridBottomPivot");
  if (!gridLinesTransfrom) gridLinesTransfrom = FindTransform(engine(), "GridLines");
}

void GameManager::OnDisable() {
  if (LevelTimer* t = timer.get()) t->Stop();
}

// isRunning stays false until everything is built, so Update does nothing after an early return.
// The counts must be above zero because BuildTheGrid divides by them.
void GameManager::CreateNewLevel() {
  isRunning = false;
  const bool ready = Mission::wantedMission && gridCellTemplate && gridLineTemplate && cellContentTemplate &&
                     gridContentsTransform && gridTopPivotTransform && gridLinesTransfrom &&
                     numberOfRows > 0 && numberOfColumns > 0;
  if (!ready) {
    platform::Log::Error(kBuildFailed);
    return;
  }
  // Old objects go before new ones carry the same tags, and the pairs come last because they write
  // into the cells BuildTheGrid has just made.
  ResetGameContents();
  BuildTheGrid();
  SettingUpPairs();
  if (!currentLevel) {
    platform::Log::Error(kBuildFailed);
    return;
  }
  if (LevelTimer* t = timer.get()) {
    t->Stop();
    t->StartTimer();
  }
  isRunning = true;
}

// Collects both kinds of objects before destroying any of them. Dots need no search of their own,
// as they are children of their cells.
void GameManager::ResetGameContents() {
  std::vector<platform::GameObject*> found;
  engine().FindGameObjectsWithTag("GridCell", found);
  engine().FindGameObjectsWithTag("GridLine", found);
  for (platform::GameObject* go : found) engine().Destroy(*go);
  gridCells.clear();
  gridLines.clear();
}

void GameManager::BuildTheGrid() {
  // The pivots mark outer edges, so the distance is divided by the number of cells. For pivots 5
  // and 8 units apart and 5 columns by 8 rows, w and h are both 1.
  const float w = gridSize.x / static_cast<float>(numberOfColumns);
  const float h = gridSize.y / static_cast<float>(numberOfRows);
  const platform::Vec3 start = gridTopPivotTransform->position();
  gridCells.assign(static_cast<std::size_t>(numberOfRows * numberOfColumns), {});
  for (int i = 0; i < numberOfRows; ++i) {
    for (int j = 0; j < numberOfColumns; ++j) {
      // Half a cell is added to reach the centre, and y falls as the row grows. With the top pivot
      // at (-2.5, 3.7) and cells of 1, row 2, column 1 lies at x = -2.5 + 1 + 0.5 = -1 and y = 3.7
      // - 2 - 0.5 = 1.2.
      const platform::Vec3 at(start.x + static_cast<float>(j) * w + w / 2,
                              start.y - static_cast<float>(i) * h - h / 2, gridCellZPosition);
      platform::GameObject& go =
          engine().Instantiate(gridCellTemplate, at, platform::Quat(1, 0, 0, 0), gridContentsTransform.get());
      GridCell* cell = go.GetComponent<GridCell>();
      if (!cell) cell = go.AddComponent<GridCell>();
      // Row 2, column 1 of a grid 5 columns wide gets index 2 * 5 + 1 = 11 and the name
      // "GridCell-12", because names count from 1.
      cell->index = i * numberOfColumns + j;
      // GridCellClickMoved asks OneOfAdjacents for every step of a line, so the neighbours have to
      // be set before drawing starts.
      cell->DefineAdjacents(i, j);
      go.transform().SetLocalScale(platform::Vec3(w, h, 1));
      // The keyboard and the pad draw through the focus: it walks the cells, starting on the grid.
      auto* stop = go.GetComponent<platform::Focusable>();
      if (!stop) stop = go.AddComponent<platform::Focusable>();
      stop->worldSize = {w, h};
      stop->priority = 1;
      go.name = "GridCell-" + std::to_string(cell->index + 1);
      gridCells[static_cast<std::size_t>(cell->index)] = cell;
    }
  }
}

// Returns a reference, so the fallback white is a static object that outlives the call.
const platform::Color& GameManager::PairColor(int pair) const {
  static const platform::Color kNone = platform::Color::White();
  if (pair < 0 || pair >= static_cast<int>(color_cell.size())) return kNone;
  return color_cell[static_cast<std::size_t>(pair)];
}

// Places the dots, creates a line for each pair and prepares the marker. currentLevel is emptied
// first and filled only for a valid level number, which counts from 1, so level 1 is entry 0.
void GameManager::SettingUpPairs() {
  currentLevel.reset();
  Mission* mission = Mission::wantedMission.get();
  MissionLevels* levels = mission ? mission->levelsManagerComponent.get() : nullptr;
  if (!levels || wantlevel_id < 1 || wantlevel_id > static_cast<int>(levels->levels.size())) return;
  currentLevel = levels->levels[static_cast<std::size_t>(wantlevel_id - 1)];
  const Level& level = *currentLevel;
  // Only a warning: the level stays playable, with white for the pairs that have no colour.
  if (color_cell.size() < level.dotsPairs.size()) {
    platform::Log::Warning("The colour table is shorter than the level's pair count");
  }
  // Makes the empty slots that CreateGridLine fills by index.
  gridLines.assign(level.dotsPairs.size(), {});
  float s = 0;
  for (std::size_t p = 0; p < level.dotsPairs.size(); ++p) {
    const int i = static_cast<int>(p);
    const Level::DotsPair& pair = level.dotsPairs[p];
    const platform::Color c = PairColor(i);
    // The number gets the complement of the dot's colour so that it stands out: (0.94, 0.2, 0.2)
    // gives (0.06, 0.8, 0.8).
    const platform::Color n(1 - c.r, 1 - c.g, 1 - c.b, 1);
    const int ends[2] = {pair.firstDot.index, pair.secondDot.index};
    for (int e = 0; e < 2; ++e) {
      GridCell* cell = Cell(ends[e]);
      // A dot outside the grid gives up the whole level; the emptied currentLevel then makes
      // CreateNewLevel stop too.
      if (!cell) {
        platform::Log::Error(kBuildFailed);
        currentLevel.reset();
        return;
      }
      // A dot's cell belongs to its line from the start, which lets GridCellClickBegan find the
      // line to draw. An empty cell gets its gridLineIndex only when a line enters it.
      cell->gridLineIndex = cell->elementPairIndex = i;
      cell->isEmpty = false;
      cell->topBackgroundColor = c;
      // Each dot holds the index of its partner: with dots in cells 0 and 2, cell 0 gets 2 and
      // cell 2 gets 0.
      cell->tragetIndex = ends[1 - e];
      const platform::Vec3 scale = cell->transform().localScale();
      // For square cells the ratio is 1 and s is just cellContentScaleFactor. All cells have the
      // same size, so the value left after the loop also serves the marker.
      s = std::max(scale.x, scale.y) / std::min(scale.x, scale.y) * cellContentScaleFactor;
      platform::GameObject& dot = engine().Instantiate(cellContentTemplate, &cell->transform());
      dot.transform().SetLocalPosition(platform::Vec3(0, 0, cellContentZPosition));
      dot.transform().SetLocalScale(platform::Vec3(s, s, s));
      dot.name = "Pair" + std::to_string(i + 1) + (e == 0 ? "-FirstElement" : "-SecondElement");
      if (auto* picture = dot.GetComponent<CellContent>()) picture->Show(pair.sprite, false);
      Tint(dot, c);
      if (platform::Transform* number = dot.transform().Find("Number")) {
        if (auto* text = number->gameObject().GetComponent<platform::TextMesh>()) {
          text->text = level.showPairsNumber ? std::to_string(i + 1) : std::string();
          text->color = n;
        }
      }
    }
    CreateGridLine(s * gridLineWidthFactor, c,
                   "Line " + std::to_string(pair.firstDot.index) + "-" + std::to_string(pair.secondDot.index),
                   i);
  }
  const platform::Color mc = mission->missionColor;
  const float m = s * draggingElementScaleFactor;
  CreateDraggingElement(platform::Color(mc.r, mc.g, mc.b, draggingElementAlpha), platform::Vec3(m, m, s));
}

// gridLines must already have a slot at this index. The line stores the same index, which
// CompleteLine uses to find the pair it joins.
void GameManager::CreateGridLine(float width, platform::Color color, std::string name, int index) {
  platform::GameObject& go =
      engine().Instantiate(gridLineTemplate, grid ? grid->transform().position() : platform::Vec3(0),
                           platform::Quat(1, 0, 0, 0), gridLinesTransfrom.get());
  go.name = std::move(name);
  Line* line = go.GetComponent<Line>();
  if (!line) line = go.AddComponent<Line>();
  line->SetWidth(width);
  line->SetColor(color);
  line->index = index;
  gridLines[static_cast<std::size_t>(index)] = line;
}

void GameManager::CreateDraggingElement(platform::Color color, platform::Vec3 scale) {
  // A marker that is found is used again; ResetGameContents does not remove it, since its template
  // sets neither of the two tags.
  draggingElement = engine().Find("DraggingElement");
  if (!draggingElement && draggingElementTemplate) {
    platform::Transform* parent = FindTransform(engine(), "GameScene");
    platform::GameObject& marker = engine().Instantiate(draggingElementTemplate, parent);
    marker.name = "DraggingElement";
    draggingElement = marker;
  }
  platform::GameObject* marker = draggingElement.get();
  if (!marker) return;
  marker->transform().SetLocalScale(scale);
  Tint(*marker, color);
  marker->SetActive(false);
}

// Restarts the elapsed timer but leaves current_time and movements alone, so a restart wins back
// no countdown time and the moves go on counting.
void GameManager::RefreshGrid() {
  if (LevelTimer* t = timer.get()) t->Stop();
  for (const auto& ref : gridLines) {
    if (Line* line = ref.get(); line && line->completedLine) line->ClearPath();
  }
  currentLine.reset();
  currentGridCell.reset();
  previousGridCell.reset();
  if (LevelTimer* t = timer.get()) t->StartTimer();
}

// Answers null for an index outside the grid as well as for an empty slot, so callers need a
// single test.
GridCell* GameManager::Cell(int index) const {
  if (index < 0 || index >= static_cast<int>(gridCells.size())) return nullptr;
  return gridCells[static_cast<std::size_t>(index)].get();
}

Line* GameManager::LineOf(int index) const {
  if (index < 0 || index >= static_cast<int>(gridLines.size())) return nullptr;
  return gridLines[static_cast<std::size_t>(index)].get();
}

// The countdown runs first and can end the game, hence the second test of isRunning. Keys come
// before the pointer, and a frame handled by DrawWithKeys skips the pointer code.
void GameManager::Update() {
  if (!isRunning || gridCells.empty() || gridLines.empty()) return;
  EheckGameOver();
  if (!isRunning || held_) return;
  const platform::Input& input = platform::Input::Of(engine());
  if (DrawWithKeys(input)) return;
  const platform::Vec2 pointer = input.mousePosition();
  // A press in the frame in which Hold was lifted is ignored, so the click that ended the hold
  // does not also start a line.
  if (input.GetMouseButtonDown(0) && engine().time.frameCount != releasedInFrame_) {
    RayCast(pointer, ClickType::Began);
  } else if (input.GetMouseButtonUp(0)) {
    Release(currentLine.get());
  }
  // In the frame of the press this runs right after Began with the same cell as current and
  // previous, and GridCellClickMoved returns at once. After a release clickMoving is false and
  // nothing moves.
  if (clickMoving) RayCast(pointer, ClickType::Moved);
  DrawDraggingElement(pointer);
}

// Enter on a dot (the focus taps it) puts the pen down there; the arrows then carry the line from cell to
// cell as the focus moves, until it reaches the partner dot; Enter again, or the pointer, lifts the pen.
bool GameManager::DrawWithKeys(const platform::Input& input) {
  const bool focusPressed = input.GetMouseButtonDown(0) && !input.pointerUsed();
  if (!penDown_) {
    if (!focusPressed || engine().time.frameCount == releasedInFrame_) return false;
    RayCast(input.mousePosition(), ClickType::Began);
    // clickMoving becomes true only if the press began a drag on a free dot, so a press elsewhere
    // leaves the pen up.
    penDown_ = clickMoving;
    return penDown_;
  }
  // Only a new press lifts: the focus's release of the tap that put the pen down does not.
  if (focusPressed || input.pointerUsed()) {
    Release(currentLine.get());
    penDown_ = false;
    // A key press is used up by lifting the pen. If the pointer lifted it, the answer is false and
    // Update still handles the pointer in this frame.
    return !input.pointerUsed();
  }
  const platform::GameObject* focused = engine().System<platform::UiFocus>().focused();
  GridCell* cell = focused ? focused->GetComponent<GridCell>() : nullptr;
  // previousGridCell is the last cell the line reached, so a difference means that the focus has
  // moved on since.
  if (cell && cell != previousGridCell.get()) {
    currentGridCell = cell;
    drawDraggingElement = true;
    GridCellClickMoved();
    // A step the line cannot take (another pair's dot, a jump): the focus stays with the pen.
    if (GridCell* pen = previousGridCell.get(); pen && pen != cell && clickMoving) {
      engine().System<platform::UiFocus>().Claim(pen->gameObject());
      // The marker is then drawn at the pen and not at the refused cell.
      cell = pen;
    }
  }
  if (const platform::Camera* camera = platform::Camera::main(engine()); camera && cell) {
    DrawDraggingElement(platform::Vec2(camera->WorldToScreenPoint(cell->transform().position())));
  }
  // Reaching the partner dot releases the drag and clears clickMoving, which lifts the pen here as
  // well.
  penDown_ = clickMoving;
  return true;
}

platform::Vec3 GameManager::ScreenToWorld(platform::Vec2 screenPosition) const {
  platform::Camera* camera = platform::Camera::main(engine());
  if (!camera) return platform::Vec3(0);
  // The depth is the distance from the camera to the plane of the cells, so the result lies in
  // that plane.
  const float depth = gridCellZPosition - camera->transform().position().z;
  return camera->ScreenToWorldPoint(platform::Vec3(screenPosition, depth));
}

platform::Vec3 GameManager::LinePoint(const GridCell& cell) const {
  const platform::Vec3 at = cell.transform().position();
  return platform::Vec3(at.x, at.y, gridLineZPosition);
}

// Shows or hides the marker to match drawDraggingElement, calling SetActive only on a change. The
// marker gets its own z so that it stays in front of the grid.
void GameManager::DrawDraggingElement(platform::Vec2 screenPosition) {
  platform::GameObject* marker = draggingElement.get();
  if (!marker) return;
  if (drawDraggingElement) {
    if (!marker->activeSelf()) marker->SetActive(true);
    const platform::Vec3 at = ScreenToWorld(screenPosition);
    marker->transform().SetPosition(platform::Vec3(at.x, at.y, draggingElementZPosition));
  } else if (marker->activeSelf()) {
    marker->SetActive(false);
  }
}

void GameManager::RayCast(platform::Vec2 screenPosition, ClickType type) {
  const platform::Vec3 at = ScreenToWorld(screenPosition);
  // A ray of zero length tests the single point under the pointer.
  const platform::RaycastHit2D hit =
      engine().System<platform::PhysicsWorld2D>().Raycast2D(platform::Vec2(at.x, at.y), platform::Vec2(0, 0));
  if (!hit || !hit.gameObject()->CompareTag("GridCell")) return;
  GridCell* cell = hit.gameObject()->GetComponent<GridCell>();
  if (!cell) return;
  currentGridCell = cell;
  if (type == ClickType::Moved) {
    drawDraggingElement = true;
    GridCellClickMoved();
  } else if (type == ClickType::Began) {
    // A drag starts with previous and current on the same cell; from then on GridCellClickMoved
    // moves previousGridCell along with the line.
    previousGridCell = cell;
    drawDraggingElement = true;
    GridCellClickBegan();
  }
}

void GameManager::TintMarker(platform::Color color) {
  if (platform::GameObject* marker = draggingElement.get()) {
    Tint(*marker, platform::Color(color.r, color.g, color.b, gridCellTopBackgroundAlpha));
  }
}

void GameManager::GridCellClickBegan() {
  GridCell* c = currentGridCell.get();
  if (!c) return;
  if (c->isEmpty && !c->currentlyUsed) return;
  if (c->currentlyUsed) {
    Line* line = LineOf(c->gridLineIndex);
    if (line && line->completedLine) {
      // Release clears only lines that are not completed, so the mark must go first. Pressing any
      // cell of a finished line thus removes it, and drawing it again takes a new press on a dot.
      line->completedLine = false;
      Release(line);
    }
    return;
  }
  // A free dot: a drag begins.
  TintMarker(c->topBackgroundColor);
  clickMoving = true;
  c->currentlyUsed = true;
  if (!currentLine) currentLine = LineOf(c->gridLineIndex);
  if (Line* line = currentLine.get()) {
    // The path of cell indices and the drawn points grow together here and in GridCellClickMoved.
    line->path.push_back(c->index);
    line->AddPoint(LinePoint(*c));
  }
  // A move is a drag begun on a free dot, however many cells it then crosses.
  movements += 1;
  ShowMoves();
}

// Extends the line by one neighbouring cell. With dots in cells 0 and 2 of a row, the step to cell
// 1 hands it the target 2; the step to cell 2 matches that target and completes the path 0, 1, 2.
void GameManager::GridCellClickMoved() {
  GridCell* c = currentGridCell.get();
  GridCell* p = previousGridCell.get();
  Line* drawing = currentLine.get();
  if (!drawing || !c || !p || c == p || !p->OneOfAdjacents(c->index)) return;
  if (c->currentlyUsed) {
    if (c->gridLineIndex == -1) return;
    Line* other = LineOf(c->gridLineIndex);
    // Moving back onto the line's own cells shortens it, and drawing goes on from the cell
    // reached.
    if (c->gridLineIndex == p->gridLineIndex) {
      if (other) other->RemoveElements(c->index);
      previousGridCell = c;
      return;
    }
    // Crossing another pair's line clears that line, so the one being drawn takes the cell.
    if (other) other->ClearPath();
  }
  const bool isTarget = !c->isEmpty && c->index == p->tragetIndex;
  // Of the cells with a dot only the partner may be entered; the others block the line.
  if (!c->isEmpty && !isTarget) return;
  if (p->gridLineIndex == -1) return;
  c->currentlyUsed = true;
  c->gridLineIndex = p->gridLineIndex;
  // A dot keeps its own partner as target, so the pair can later be drawn from either end.
  if (c->isEmpty) c->tragetIndex = p->tragetIndex;
  c->topBackgroundColor = p->topBackgroundColor;
  drawing->path.push_back(c->index);
  if (Line* own = LineOf(c->gridLineIndex)) own->AddPoint(LinePoint(*c));
  if (isTarget) {
    CompleteLine(*drawing, *p);
    return;
  }
  PlaySound(waterBubbleSFX);
  previousGridCell = c;
}

// Marks the line as finished, shows both dots as joined and colours the cells of the path.
// completedLine is set first because CheckLevelComplete counts on it.
void GameManager::CompleteLine(Line& line, const GridCell& previous) {
  line.completedLine = true;
  const platform::Color tint = previous.topBackgroundColor;
  if (currentLevel && line.index >= 0 && line.index < static_cast<int>(currentLevel->dotsPairs.size())) {
    const platform::Sprite& joined =
        currentLevel->dotsPairs[static_cast<std::size_t>(line.index)].connectSprite;
    // The path starts at the dot where the drag began and ends at its partner, so these two cells
    // hold the pair's dots.
    for (int end : {line.GetFirstPathElement(), line.GetLastPathElement()}) {
      GridCell* cell = Cell(end);
      platform::GameObject* content =
          cell ? ObjectLookup::FindChildByTag(&cell->gameObject(), "GridCellContent") : nullptr;
      if (auto* picture = content ? content->GetComponent<CellContent>() : nullptr)
        picture->Show(joined, true);
    }
  }
  for (int index : line.path) {
    GridCell* cell = Cell(index);
    platform::Transform* background = cell ? cell->transform().Find("background") : nullptr;
    if (auto* look = background ? background->gameObject().GetComponent<platform::MeshRenderer>() : nullptr) {
      look->material().SetColor(platform::Color(tint.r, tint.g, tint.b, gridCellTopBackgroundAlpha));
      look->SetEnabled(true);
    }
  }
  PlaySound(connectedSFX);
  // Null means there is no line to clear; only the drag state is reset, before the check that may
  // end the level.
  Release(nullptr);
  CheckLevelComplete();
}

void GameManager::PlaySound(const std::shared_ptr<platform::AudioClip>& clip) {
  platform::AudioSource* source = effectsAudioSource.get();
  if (clip && source) source->PlayOneShot(clip, 1);
}

// Ends the drag in every case and drops the given line if it is unfinished. A second call does no
// harm, as currentLine is empty by then.
void GameManager::Release(Line* line) {
  drawDraggingElement = false;
  clickMoving = false;
  if (platform::GameObject* marker = draggingElement.get()) marker->SetActive(false);
  if (line && !line->completedLine) line->ClearPath();
  currentLine.reset();
  currentGridCell.reset();
  previousGridCell.reset();
}

// The level is solved once every line is completed; cells left empty do not matter.
void GameManager::CheckLevelComplete() {
  for (const auto& ref : gridLines) {
    const Line* line = ref.get();
    if (!line || !line->completedLine) return;
  }
  if (LevelTimer* t = timer.get()) t->Stop();
  isRunning = false;
  const int levelNumber = wantlevel_id;
  // The statics must move on before the next scene loads, because its InitData reads them.
  GameDrawLineData::Wantlevel_id += 1;
  GameDrawLineData::Current_Cup += 1;
  platform::Prefs& prefs = platform::Prefs::Of(engine());
  if (prefs.GetInt(kCupKey, 0) < GameDrawLineData::Current_Cup) {
    prefs.SetInt(kCupKey, GameDrawLineData::Current_Cup);
  }
  // A level pays its mission's number in coins: 1 in the first mission, 4 in the fourth.
  GameDrawLineData::Current_Coin += GameDrawLineData::Current_Big_Level + 1;
  // After level 5 of 5 the next number, 6, exceeds the count, so play goes on with level 1 of the
  // next mission. The last mission, index 3, starts over.
  if (GameDrawLineData::Current_Big_Level_Count < GameDrawLineData::Wantlevel_id) {
    GameDrawLineData::Wantlevel_id = 1;
    GameDrawLineData::Current_Big_Level = std::min(GameDrawLineData::Current_Big_Level + 1, 3);
  }
  // The rating of this solve is kept in the saved records and shown before the next level loads. The grid's
  // size is its number of cells.
  const int cells = numberOfRows * numberOfColumns;
  // levelNumber is used because the static number already points to the next level.
  if (Mission* mission = Mission::wantedMission.get(); mission && ProgressStore::instance) {
    ProgressStore::instance->RecordLevelResult(
        mission->ID, levelNumber,
        StarsRating::GetLevelStarsRating(LevelTimer::timeInSeconds, movements, cells));
  }
  // The argument includes inactive objects, which is needed because the dialog's panel starts
  // hidden.
  if (LevelCompleteDialog* dialog = engine().FindObjectOfType<LevelCompleteDialog>(true)) {
    dialog->starsNumber =
        StarsRating::GetAwesomeDialogStarsRating(LevelTimer::timeInSeconds, movements, cells);
    dialog->Show();
  }
  LoadingShade::Show();
  if (PlayFlow* flow = PlayFlow::instance.get()) flow->LoadNextScene();
}

// Takes one off current_time whenever a second of frame time has added up, and shows the rest as a
// fraction: in a level of 20 the first second gives 19 / 20 = 0.95.
void GameManager::EheckGameOver() {
  if (!is_rune) return;
  time_add += engine().time.deltaTime;
  if (time_add >= 1) {
    time_add = 0;
    current_time -= 1;
    if (platform::UIProgressBar* bar = progress.get()) bar->SetValue(current_time / time_count);
  }
  if (current_time > 0) return;
  // With is_rune off the method returns at its first line, so the panel and the ad come up once.
  is_rune = false;
  if (LevelTimer* t = timer.get()) t->Stop();
  isRunning = false;
  if (platform::GameObject* over = over_obj.get()) over->SetActive(true);
  SetLabel(coin_over, std::to_string(GameDrawLineData::Current_Coin));
  if (MobileAdsManager* ads = MobileAdsManager::Instance(); ads && ads->isVideoAdReady()) ads->ShowVideoAd();
}

// Pauses or resumes play. Holding releases the current drag, which drops an unfinished line.
void GameManager::Hold(bool held) {
  // Without this test, Hold(false) with no hold in force would set is_rune and start the countdown
  // again after the game is over.
  if (held == held_) return;
  held_ = held;
  is_rune = !held;
  if (LevelTimer* t = timer.get()) t->Hold(held);
  if (held) {
    Release(currentLine.get());
  } else {
    releasedInFrame_ = engine().time.frameCount;
  }
}

// Lists what a button may call by name. The table is static, so the returned pointer stays valid.
const platform::OperationTable* GameManager::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(GameManager, RefreshGrid)};
  return &table;
}

}  // namespace GameDrawLine
