// The draw-line puzzle: a frame of an 8 x 8 level while the finger redraws lines across finished ones
// (erasing them and extending its own), and one durable save of all four missions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "bench/alloc_counter.h"
#include "minigames/drawline/content/drawline_levels.h"
#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/progress_store.h"
#include "platform/core/saved_file.h"
#include "platform/render/camera.h"
#include "platform/testing/harness.h"
#include "scenes/registry.h"
#include "shell/scene_names.h"
#include "tests/minigames/drawline/level_solver.h"

namespace {

using GameDrawLine::GameManager;

// The shortest way from `from` to `to` that enters no other dot, through finished lines where they lie.
std::vector<int> Crossing(int rows, int cols, const GameDrawLine::test::Pairs& pairs, int from, int to) {
  // Breadth-first search over cell indices, row by row. Here -2 means not reached yet, -1 marks
  // the start, and any other value is the cell it was reached from.
  std::vector<int> previous(static_cast<std::size_t>(rows * cols), -2);
  std::vector<bool> dot(previous.size(), false);
  for (const auto& [a, b] : pairs) dot[a] = dot[b] = true;
  std::deque<int> open{from};
  previous[from] = -1;
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    // Cells leave the queue in order of distance, so the first way found to the target is a
    // shortest one and the rest need no visit.
    if (at == to) break;
    const int r = at / cols, c = at % cols;
    // The column tests keep a step from wrapping into another row: with 8 columns, cell 7 has no
    // right neighbour, although 7 + 1 is a valid index, that of the next row's first cell.
    const int next[4] = {c + 1 < cols ? at + 1 : -1, c > 0 ? at - 1 : -1, r > 0 ? at - cols : -1,
                         r + 1 < rows ? at + cols : -1};
    for (int n : next) {
      // The test for -1 must come first, since n is then used as an index. The target is itself a
      // dot and needs the exception to be entered at all.
      if (n < 0 || previous[n] != -2 || (dot[n] && n != to)) continue;
      previous[n] = at;
      open.push_back(n);
    }
  }
  std::vector<int> path;
  // Walks back from the target to the start's -1, inserting at the front, so the path reads from
  // start to target with both ends included.
  for (int at = to; at != -1; at = previous[at]) path.insert(path.begin(), at);
  return path;
}

// Plays one pointer action per call along a route of cells. Once a route is lifted, Next picks
// another: first any unfinished line of the solution, then the crossing that cuts through them,
// and so on without end. The route pointer aims into this object's own vectors, so a copied or
// moved driver would still point into the old one.
class DragDriver {
 public:
  DragDriver(platform::testing::Harness& h, GameDrawLine::test::Solution solution, std::vector<int> crossing)
      : h_(h), solution_(std::move(solution)), crossing_(std::move(crossing)) {}

  // One frame: the next press, move or lift of the endless redrawing.
  void Frame() {
    // An index equal to the size means the lift is still due, and one past it that the route is
    // over. A route of 5 cells thus takes 6 frames: a press, 4 moves and a lift; the next call
    // presses the new route's first cell.
    if (at_ >= route_->size()) {
      if (at_ == route_->size() && !route_->empty()) {
        h_.PointerUp(Screen(route_->back()));
        ++at_;
        return;
      }
      Next();
    }
    const int cell = (*route_)[at_];
    if (at_ == 0) {
      h_.PointerDown(Screen(cell));
    } else {
      h_.PointerMove(Screen(cell));
    }
    ++at_;
  }

 private:
  void Next() {
    at_ = 0;
    // Starts at 1 because pair 0 is the one drawn by the crossing. Solution and grid lines share
    // the pair's index, so an erased line is redrawn along its own solved path.
    for (std::size_t p = 1; p < solution_.size(); ++p) {
      if (!GameManager::gridLines[p]->completedLine) {
        route_ = &solution_[p];
        return;
      }
    }
    route_ = &crossing_;
  }

  platform::Vec2 Screen(int index) {
    const platform::Vec3 s =
        platform::Camera::main(h_.engine())
            ->WorldToScreenPoint(
                GameManager::gridCells[static_cast<std::size_t>(index)]->transform().position());
    return {s.x, s.y};
  }

  platform::testing::Harness& h_;
  GameDrawLine::test::Solution solution_;
  std::vector<int> crossing_;
  const std::vector<int>* route_ = &crossing_;
  std::size_t at_ = 1;
};

void BM_DrawLineDragFrame(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  platform::testing::Harness h;
  // Set before the scene loads, and the same index as the mission solved below, so that the
  // routes' cell numbers belong to the board on screen.
  GameDrawLine::GameDrawLineData::Current_Big_Level = 3;
  if (!h.LoadScene(SceneNames::kGameDrawLine)) {
    state.SkipWithError("GameDrawLine is not registered");
    return;
  }
  h.FindObjectOfType<GameManager>()->is_rune = false;  // the clock must not end the level
  const auto& mission = scenes::drawline::kMissions[3];
  const auto& pairs = mission.levels[0];
  auto solution = GameDrawLine::test::SolveFilling(mission.rows, mission.cols, pairs);
  if (!solution) {
    state.SkipWithError("no solution");
    return;
  }
  // Pair 0 takes the shortest way, crossing the others' lines, and lifts one cell short of its partner.
  std::vector<int> crossing = Crossing(mission.rows, mission.cols, pairs, pairs[0].first, pairs[0].second);
  crossing.pop_back();
  DragDriver driver(h, *solution, crossing);
  // Runs the first rounds of drawing and erasing uncounted, so buffers can grow before the
  // allocation baseline is taken.
  for (int warm = 0; warm < 400; ++warm) driver.Frame();
  const std::uint64_t before = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    driver.Frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_DrawLineDragFrame);

void BM_DrawLineSave(benchmark::State& state) {
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  // mkdtemp overwrites the X's in place with a unique suffix, which is why it is handed the
  // string's own writable buffer.
  std::string name = (std::filesystem::temp_directory_path() / "drawline-bench-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(name.data());
  {
    // Saves go to the temporary directory, not the player's data. The enclosing block destroys the
    // harness before that directory is removed.
    platform::testing::Harness h{platform::testing::HarnessOptions{.dataDir = dir}};
    h.LoadScene(SceneNames::kGameDrawLineMenu);
    GameDrawLine::ProgressStore& data = *GameDrawLine::ProgressStore::instance;
    // Read after the menu has loaded, so any syncs made while loading are not charged to the
    // saves.
    const int syncsBefore = platform::files::SyncCount();
    std::int64_t saves = 0;
    for (auto _ : state) {
      data.SaveMissionsToFile(data.filterdMissionsData);
      ++saves;
      // Empties the log on each pass so that messages cannot pile up over a long run; this is
      // inside the timed loop.
      platform::Log::Clear();
    }
    state.counters["fsyncs_per_save"] = benchmark::Counter(
        static_cast<double>(platform::files::SyncCount() - syncsBefore) / static_cast<double>(saves));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DrawLineSave)->Unit(benchmark::kMicrosecond);

}  // namespace
