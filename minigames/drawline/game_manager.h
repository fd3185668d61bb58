// GameManager: runs one level of the draw-line puzzle. It builds the grid and the dot pairs of the level the
// progress values name, turns presses and drags into line edits, counts the level's time down and decides
// completion and game over.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "minigames/drawline/grid_cell.h"
#include "minigames/drawline/level_timer.h"
#include "minigames/drawline/line.h"
#include "minigames/drawline/mission_levels.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/core/transform.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/ui/ui_progress_bar.h"
#include "platform/ui/ui_widget.h"

namespace platform {
class Input;
}  // namespace platform

namespace GameDrawLine {

enum class ClickType { Began = 0, Moved = 1, Ended = 2 };

class GameManager : public platform::Behaviour {
 public:
  // Configuration.
  platform::Prefab gridCellTemplate;
  float gridCellTopBackgroundAlpha = 0.5f;
  float gridCellZPosition = 0;
  platform::Prefab gridLineTemplate;
  float gridLineZPosition = -2;
  float gridLineWidthFactor = 0.5f;
  platform::Prefab cellContentTemplate;
  float cellContentScaleFactor = 0.7f;
  float cellContentZPosition = -5;
  platform::Prefab draggingElementTemplate;
  float draggingElementAlpha = 0.47f;
  float draggingElementZPosition = 0;
  float draggingElementScaleFactor = 1;
  platform::Ref<platform::GameObject> grid;
  platform::Ref<platform::Transform> gridContentsTransform;
  platform::Ref<platform::Transform> gridTopPivotTransform;
  platform::Ref<platform::Transform> gridBottomPivotTransform;
  platform::Ref<platform::Transform> gridLinesTransfrom;
  std::shared_ptr<platform::AudioClip> waterBubbleSFX;
  std::shared_ptr<platform::AudioClip> connectedSFX;
  std::shared_ptr<platform::AudioClip> levelLockedSFX;
  platform::Ref<LevelTimer> timer;
  platform::Ref<platform::AudioSource> effectsAudioSource;
  platform::Ref<platform::GameObject> obj_value;
  std::vector<platform::Color> color_cell;
  platform::Ref<platform::UILabel> cup1, cup1_over, cup2_best, cup2_over, coin, coin_over, currentlevel;
  // "Moves : n", the drags begun on a dot in this level.
  platform::Ref<platform::UILabel> moves;
  platform::Ref<platform::GameObject> over_obj;
  platform::Ref<platform::UIProgressBar> progress;
  float time_count = 20;
  float current_time = 20;

  // The level being played (class-level, replaced by each level).
  static std::vector<platform::Ref<GridCell>> gridCells;
  static std::vector<platform::Ref<Line>> gridLines;
  static int numberOfRows;
  static int numberOfColumns;
  static std::optional<Level> currentLevel;

  platform::Vec2 gridSize{0, 0};
  platform::Ref<Line> currentLine;
  platform::Ref<GridCell> currentGridCell;
  platform::Ref<GridCell> previousGridCell;
  bool drawDraggingElement = false;
  bool clickMoving = false;
  bool isRunning = false;
  platform::Ref<platform::GameObject> draggingElement;
  int wantlevel_id = 1;
  bool is_rune = true;
  float time_add = 0;
  int movements = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  void InitData();
  void CreateNewLevel();
  void ResetGameContents();
  void BuildTheGrid();
  void SettingUpPairs();
  void RefreshGrid();
  void RayCast(platform::Vec2 screenPosition, ClickType type);
  void GridCellClickBegan();
  void GridCellClickMoved();
  void Release(Line* line);
  void DrawDraggingElement(platform::Vec2 screenPosition);
  void CheckLevelComplete();
  void EheckGameOver();
  // A dialog is over the level (the exit question, then the run's result): the grid takes no touch and the
  // clocks that score the level stand. Released, they go on where they stood; the press that answered the
  // dialog does not reach the grid.
  void Hold(bool held);

  // The world point under a screen position, on the grid's plane.
  platform::Vec3 ScreenToWorld(platform::Vec2 screenPosition) const;
  // A cell's centre at the lines' depth.
  platform::Vec3 LinePoint(const GridCell& cell) const;

 private:
  void ResolveGridObjects();
  void CreateGridLine(float width, platform::Color color, std::string name, int index);
  void CreateDraggingElement(platform::Color color, platform::Vec3 scale);
  void PlaySound(const std::shared_ptr<platform::AudioClip>& clip);
  void ShowLabels();
  void ShowMoves();
  void CompleteLine(Line& line, const GridCell& previous);
  void TintMarker(platform::Color color);
  GridCell* Cell(int index) const;
  Line* LineOf(int index) const;
  const platform::Color& PairColor(int pair) const;
  char movesText_[32] = {};
  // Drawing by keys: true from Enter on a dot until the line is done or the pen lifted; false for the
  // pointer.
  bool DrawWithKeys(const platform::Input& input);
  bool held_ = false;
  bool penDown_ = false;
  std::int64_t releasedInFrame_ = -1;
};

}  // namespace GameDrawLine
