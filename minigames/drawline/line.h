// Line: the drawn line of one pair, its path of cells from the dot where the drag began and the segments
// joining the centres of consecutive cells.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/math/color.h"
#include "platform/math/types.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"

namespace GameDrawLine {

class GridCell;

class Line : public platform::Behaviour {
 public:
  float lineWidth = 0;
  // Created on first colouring when absent.
  std::shared_ptr<platform::Material> lineMaterial;
  std::string lineTexture;
  // One segment: an object with a two-point line renderer.
  platform::Prefab linePieceTemplate;
  // Centres of the path cells, in drawing order; piece k joins point k and point k + 1.
  std::vector<platform::Vec3> points;
  std::vector<platform::Ref<platform::LineRenderer>> linePieces;
  int numberOfPoints = 0;
  // Cell indices, from the dot where the drag began.
  std::vector<int> path;
  bool completedLine = false;
  // The pair index.
  int index = 0;

  void Awake() override;

  // Appends `point` (ignored when the line already holds it) and the segment from the previous point.
  void AddPoint(platform::Vec3 point);
  void SetColor(platform::Color lineColor);
  void SetWidth(float w) { lineWidth = w; }
  int GetFirstPathElement() const { return path.empty() ? -1 : path.front(); }
  int GetLastPathElement() const { return path.empty() ? -1 : path.back(); }
  // Erases the whole line: segments, points, path; its dots get their open picture back.
  void ClearPath();
  // Shortens the line to end at `gridCellIndex`, which stays on it.
  void RemoveElements(int gridCellIndex);
  void ResetGridCell(GridCell& cell);

 private:
  platform::LineRenderer* TakePiece();
  void DropPiece(platform::LineRenderer* piece);

  // Segments taken off the line, kept hidden for the next ones so that redrawing allocates nothing.
  std::vector<platform::Ref<platform::LineRenderer>> spare_;
  std::string pieceName_;
};

}  // namespace GameDrawLine
