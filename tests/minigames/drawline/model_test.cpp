// The level model: adjacency, the segments of a line, shortening and clearing it, and mission naming.
#include <gtest/gtest.h>

#include "minigames/drawline/cell_content.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/mission_levels.h"
#include "minigames/drawline/object_lookup.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "tests/minigames/drawline/drawline_fixture.h"

namespace GameDrawLine {
namespace {

using test::DrawLineFixture;

// Index over 5 gives the row and the remainder the column, so 12 is row 2, column 2. The vectors
// are compared whole, so order counts too: right, left, up, down, with neighbours outside the grid
// left out. Cell 24, in the last row and column, keeps only 23 and 19.
TEST(DrawLineModel, AdjacentsAreTheOrthogonalNeighboursInsideTheGrid) {
  platform::testing::Harness h;
  // DefineAdjacents is passed only a row and a column, so the grid's size has to stand in these
  // statics first; no play scene is loaded here to set them.
  GameManager::numberOfRows = GameManager::numberOfColumns = 5;
  struct Case {
    int index;
    std::vector<int> adjacents;
  };
  for (const Case& c : {Case{0, {1, 5}}, Case{12, {13, 11, 7, 17}}, Case{24, {23, 19}}}) {
    auto* cell = h.engine().CreateGameObject("cell").AddComponent<GridCell>();
    cell->DefineAdjacents(c.index / 5, c.index % 5);
    EXPECT_EQ(cell->adjacents, c.adjacents) << c.index;
    EXPECT_FALSE(cell->OneOfAdjacents(c.index));
  }
}

TEST(DrawLineModel, PointsAlongARowGiveOverlappingSegments) {
  platform::testing::Harness h;
  auto* line = h.engine().CreateGameObject("line").AddComponent<Line>();
  // The callback equips each new piece. It has to add the LineRenderer, since the pieces are read
  // as renderers below.
  line->linePieceTemplate = {"piece",
                             [](platform::GameObject& go) { go.AddComponent<platform::LineRenderer>(); }};
  line->SetWidth(0.4f);
  line->SetColor(platform::Color(0, 0, 1, 1));
  line->AddPoint({0, 0, -2});
  line->AddPoint({1, 0, -2});
  line->AddPoint({1, 0, -2});  // the same centre again adds nothing
  line->AddPoint({2, 0, -2});
  // Four calls leave three distinct points, and each piece joins two neighbouring points, hence
  // two pieces.
  ASSERT_EQ(line->linePieces.size(), 2u);
  EXPECT_EQ(line->numberOfPoints, 3);
  const platform::LineRenderer& first = *line->linePieces[0];
  // A piece reaches half the width past both its points: 0.4 / 2 = 0.2, so the segment from 0 to 1
  // spans -0.2 to 1.2. That is what makes neighbouring pieces overlap at the point they share.
  EXPECT_FLOAT_EQ(first.GetPosition(0).x, -0.2f);
  EXPECT_FLOAT_EQ(first.GetPosition(1).x, 1.2f);
  EXPECT_FLOAT_EQ(first.startWidth, 0.4f);
  // The numbers in the name are the indices of the two points the piece joins.
  EXPECT_EQ(first.gameObject().name, "LinePiece-[0,1]");
  EXPECT_EQ(line->linePieces[1]->gameObject().name, "LinePiece-[1,2]");
  EXPECT_EQ(first.startColor, platform::Color(0, 0, 1, 1));
  EXPECT_EQ(line->lineMaterial->shader, "Sprites/Default");
}

TEST(DrawLineModel, RemoveElementsKeepsTheCellItNamesAndFreesTheRest) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  // Green (pair 3) runs down the left column from cell 0.
  f.Drag({0, 5, 10, 15, 15}, false);
  Line& green = f.line(2);
  ASSERT_EQ(green.path, (std::vector<int>{0, 5, 10, 15}));
  // The argument is a cell index, not a position in the path. Cell 5 stays as the new end and 10
  // and 15 go, with path, points, pieces and numberOfPoints shrinking together.
  green.RemoveElements(5);
  EXPECT_EQ(green.path, (std::vector<int>{0, 5}));
  EXPECT_EQ(green.points.size(), 2u);
  EXPECT_EQ(green.linePieces.size(), 1u);
  EXPECT_EQ(green.numberOfPoints, 2);
  for (int freed : {10, 15}) {
    EXPECT_FALSE(f.cell(freed).currentlyUsed);
    // -1 marks a cell that belongs to no line.
    EXPECT_EQ(f.cell(freed).gridLineIndex, -1);
  }
  EXPECT_TRUE(f.cell(5).currentlyUsed);
}

TEST(DrawLineModel, ClearPathOfACompleteLineRestoresTheDotsAndFreesItsCells) {
  DrawLineFixture f;
  ASSERT_TRUE(f.LoadPlay());
  f.Drag({0, 5, 10, 15, 20});
  Line& green = f.line(2);
  ASSERT_TRUE(green.completedLine);
  auto picture = [&](int index) {
    return ObjectLookup::FindChildByTag(&f.cell(index).gameObject(), "GridCellContent")
        ->GetComponent<CellContent>();
  };
  EXPECT_TRUE(picture(0)->connected);
  EXPECT_EQ(picture(20)->sprite.name, "dot_connected");
  green.ClearPath();
  EXPECT_FALSE(green.completedLine);
  EXPECT_TRUE(green.path.empty());
  EXPECT_TRUE(green.linePieces.empty());
  // The dots lose their connected picture but keep their pair and line index, while a plain cell
  // such as 10 goes back to -1.
  for (int index : {0, 20}) {
    EXPECT_FALSE(picture(index)->connected);
    EXPECT_EQ(picture(index)->sprite.name, "dot");
    EXPECT_EQ(f.cell(index).elementPairIndex, 2);
    EXPECT_EQ(f.cell(index).gridLineIndex, 2);
  }
  for (int index : {0, 5, 10, 15, 20}) EXPECT_FALSE(f.cell(index).currentlyUsed);
  EXPECT_EQ(f.cell(10).gridLineIndex, -1);
}

TEST(DrawLineModel, AMissionTakesItsIdFromItsNameAndItsTitleFromItsGrid) {
  platform::testing::Harness h;
  platform::Log::Clear();
  platform::GameObject& go = h.engine().CreateGameObject("Mission-3");
  auto* levels = go.AddComponent<MissionLevels>();
  levels->numberOfRows = 6;
  levels->numberOfCols = 7;
  // The level component is added and sized first, because InitMission builds the title from its
  // rows and columns.
  auto* mission = go.AddComponent<Mission>();
  mission->InitMission();
  EXPECT_EQ(mission->ID, 3);
  EXPECT_EQ(mission->missionTitle, "6x7");
  EXPECT_EQ(mission->rowsNumber, 6);
  EXPECT_EQ(mission->colsNumber, 7);
  EXPECT_TRUE(h.Logged("Setting up Mission <b>6x7</b> of ID 3"));

  // With no number in the name, the ID falls back to -1 and the log says so.
  auto* unnamed = h.engine().CreateGameObject("Mission").AddComponent<Mission>();
  unnamed->InitMission();
  EXPECT_EQ(unnamed->ID, -1);
  EXPECT_TRUE(h.Logged("Invalid Mission Name"));
}

}  // namespace
}  // namespace GameDrawLine
