// The result panel's lines.
#include "minigames/shared/panels/result_lines.h"

namespace scenes::minigame_panels {

// Walks the lines from `layout.first`, moving one `layout.step` after each, and collects the
// number labels for the caller to write to later.
std::vector<platform::UILabel*> AddResultLines(platform::Scene& scene, platform::GameObject& panel,
                                               const ResultLines& layout,
                                               std::initializer_list<ResultLine> lines) {
  std::vector<platform::UILabel*> numbers;
  numbers.reserve(lines.size());
  platform::Vec2 at = layout.first;
  for (const ResultLine& line : lines) {
    // The empty plate name leaves the plate out; with first (0, 60) and step (0, -50) the second
    // line lands at (0, 10).
    numbers.push_back(&AddScoreLabel(scene, panel, {"", line.caption, line.number}, line.text, at,
                                     line.look ? *line.look : layout.look));
    at += layout.step;
  }
  return numbers;
}

}  // namespace scenes::minigame_panels
