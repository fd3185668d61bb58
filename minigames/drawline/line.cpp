// A line's points, segments and path edits.
#include "minigames/drawline/line.h"

#include <algorithm>
#include <cstdio>

#include "minigames/drawline/cell_content.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/grid_cell.h"
#include "minigames/drawline/object_lookup.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"

namespace GameDrawLine {

namespace {

// Keeps a drawn line as lists that run in step: cell indices in path, positions in points, and one
// renderer piece between each two neighbouring points. AddPoint extends points and pieces but does
// not touch path; RemoveElements cuts the tail back to a given cell, and ClearPath empties the
// line and frees its cells. Pieces taken off the line wait in spare_ and are used again before a
// new one is instantiated. CellAt gives null for an index outside the current grid, and such cells
// are skipped.
GridCell* CellAt(int index) {
  if (index < 0 || index >= static_cast<int>(GameManager::gridCells.size())) return nullptr;
  return GameManager::gridCells[static_cast<std::size_t>(index)].get();
}

}  // namespace

void Line::Awake() {
  // Room for the longest path of the largest grid, so that drawing never grows a list.
  const std::size_t cells = static_cast<std::size_t>(MissionLevels::rowsLimit * MissionLevels::colsLimit);
  points.reserve(cells);
  linePieces.reserve(cells);
  spare_.reserve(cells);
  path.reserve(cells);
  pieceName_.reserve(32);
}

void Line::AddPoint(platform::Vec3 point) {
  // A position already on the line is ignored, which keeps points unique and avoids a piece of
  // zero length.
  if (std::find(points.begin(), points.end(), point) != points.end()) return;
  points.push_back(point);
  numberOfPoints += 1;
  if (points.size() < 2) return;
  platform::Vec3 first = points[points.size() - 2];
  platform::Vec3 second = points.back();
  // Overlap the pieces by half the width so that corners close.
  const float half = lineWidth * 0.5f;
  // first and second are copies, so the stored points stay unstretched. With a width of 0.5, a
  // piece from (0, 0) to (1, 0) is drawn from x = -0.25 to 1.25, while y, being equal, stays as it
  // is.
  for (int axis = 0; axis < 2; ++axis) {
    if (second[axis] > first[axis]) {
      second[axis] += half;
      first[axis] -= half;
    } else if (second[axis] < first[axis]) {
      second[axis] -= half;
      first[axis] += half;
    }
  }
  platform::LineRenderer* piece = TakePiece();
  if (!piece) return;
  char name[48];
  std::snprintf(name, sizeof name, "LinePiece-[%d,%d]", numberOfPoints - 2, numberOfPoints - 1);
  piece->gameObject().name.assign(name);
  if (lineMaterial) piece->SetSharedMaterial(lineMaterial);
  const platform::Color color = lineMaterial ? lineMaterial->color() : platform::Color::White();
  piece->startColor = piece->endColor = color;
  piece->startWidth = piece->endWidth = lineWidth;
  piece->SetPosition(0, first);
  piece->SetPosition(1, second);
  linePieces.emplace_back(piece);
}

platform::LineRenderer* Line::TakePiece() {
  // Spares whose object has since been destroyed are discarded until a live one turns up.
  while (!spare_.empty()) {
    platform::LineRenderer* piece = spare_.back().get();
    spare_.pop_back();
    if (!piece) continue;
    piece->gameObject().SetActive(true);
    return piece;
  }
  if (!linePieceTemplate) return nullptr;
  platform::GameObject& go = engine().Instantiate(linePieceTemplate, transform().position(),
                                                  platform::Quat(1, 0, 0, 0), &transform());
  platform::LineRenderer* piece = go.GetComponent<platform::LineRenderer>();
  if (!piece) piece = go.AddComponent<platform::LineRenderer>();
  piece->SetPositionCount(2);
  return piece;
}

void Line::DropPiece(platform::LineRenderer* piece) {
  if (!piece) return;
  // The piece is only deactivated, so the caller must also take it out of linePieces, or it would
  // be listed as both drawn and spare.
  piece->gameObject().SetActive(false);
  spare_.emplace_back(piece);
}

void Line::SetColor(platform::Color lineColor) {
  if (!lineMaterial) {
    lineMaterial = std::make_shared<platform::Material>("Sprites/Default");
    lineMaterial->mainTexture = lineTexture;
  }
  lineMaterial->SetColor("_Color", lineColor);
  // Pieces hold their own copy of the colour from when they were added, so changing the material
  // alone would leave them with the old one.
  for (const auto& ref : linePieces) {
    if (platform::LineRenderer* piece = ref.get()) piece->startColor = piece->endColor = lineColor;
  }
}

void Line::ClearPath() {
  numberOfPoints = 0;
  for (const auto& piece : linePieces) DropPiece(piece.get());
  linePieces.clear();
  points.clear();
  for (std::size_t k = 0; k < path.size(); ++k) {
    GridCell* cell = CellAt(path[k]);
    if (!cell) continue;
    // Only the two ends of a path can be dots whose picture needs restoring; an unfinished line's
    // last cell has no pair and fails the pair >= 0 test.
    if (k == 0 || k + 1 == path.size()) {
      const auto& level = GameManager::currentLevel;
      const int pair = cell->elementPairIndex;
      platform::GameObject* content = ObjectLookup::FindChildByTag(&cell->gameObject(), "GridCellContent");
      CellContent* picture = content ? content->GetComponent<CellContent>() : nullptr;
      if (picture && level && pair >= 0 && pair < static_cast<int>(level->dotsPairs.size())) {
        picture->Show(level->dotsPairs[static_cast<std::size_t>(pair)].sprite, false);
      }
    }
    ResetGridCell(*cell);
  }
  completedLine = false;
  path.clear();
}

void Line::RemoveElements(int gridCellIndex) {
  const auto found = std::find(path.begin(), path.end(), gridCellIndex);
  const int p = found == path.end() ? -1 : static_cast<int>(found - path.begin());
  // Runs backwards so that erasing never shifts an entry still to be visited. For path {3, 4, 5,
  // 9} and cell 4, p is 1: cells 9 and 5 go, each with its point k and piece k - 1, and the piece
  // joining 3 and 4 stays. A cell not on the path gives p = -1, which removes everything.
  for (int k = static_cast<int>(path.size()) - 1; k > p; --k) {
    if (GridCell* cell = CellAt(path[static_cast<std::size_t>(k)])) ResetGridCell(*cell);
    if (k < static_cast<int>(points.size())) points.erase(points.begin() + k);
    if (k - 1 >= 0 && k - 1 < static_cast<int>(linePieces.size())) {
      DropPiece(linePieces[static_cast<std::size_t>(k - 1)].get());
      linePieces.erase(linePieces.begin() + (k - 1));
    }
    path.erase(path.begin() + k);
  }
  numberOfPoints = static_cast<int>(points.size());
}

void Line::ResetGridCell(GridCell& cell) {
  cell.currentlyUsed = false;
  // A dot keeps its target and line index, which belong to the level's layout; a path cell got
  // them from the line and must lose them to become free again.
  if (cell.isEmpty) {
    cell.tragetIndex = -1;
    cell.gridLineIndex = -1;
  }
  if (platform::Transform* background = cell.transform().Find("background")) {
    if (auto* look = background->gameObject().GetComponent<platform::MeshRenderer>()) {
      look->material().SetColor(platform::Color::White());
      look->SetEnabled(false);
    }
  }
}

}  // namespace GameDrawLine
