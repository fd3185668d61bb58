// The mission objects both puzzle scenes carry: the shipped levels as scene data.
#include <array>
#include <string>

#include "minigames/drawline/content/drawline_levels.h"
#include "minigames/drawline/content/drawline_scenes.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/mission_levels.h"

namespace scenes::drawline {

// Turns the shipped level tables into scene objects, one per mission, under a parent the caller
// chooses. Each object carries its grid size, its levels as dot pairs and a colour picked by
// mission index, so both puzzle scenes read the same data.
platform::Color MissionColor(int index) {
  static constexpr std::array<platform::Color, 4> kColors{{
      {0.36f, 0.74f, 0.98f, 1},
      {0.55f, 0.86f, 0.42f, 1},
      {0.99f, 0.7f, 0.3f, 1},
      {0.93f, 0.45f, 0.62f, 1},
  }};
  // The remainder keeps the index inside the table: a fifth mission, index 4, would take the first
  // colour again.
  return kColors[static_cast<std::size_t>(index) % kColors.size()];
}

void AddMissionObjects(platform::Scene& scene, platform::GameObject& parent) {
  for (std::size_t m = 0; m < kMissions.size(); ++m) {
    const MissionContent& content = kMissions[m];
    platform::GameObject& go =
        scene.CreateGameObject("Mission-" + std::to_string(m + 1), &parent.transform());
    go.tag = "Mission";
    auto* levels = go.AddComponent<GameDrawLine::MissionLevels>();
    levels->numberOfRows = content.rows;
    levels->numberOfCols = content.cols;
    for (const LevelPairs& pairs : content.levels) {
      GameDrawLine::Level level;
      for (const auto& [first, second] : pairs) {
        GameDrawLine::Level::DotsPair pair;
        pair.sprite = platform::Sprite{"dot"};
        pair.connectSprite = platform::Sprite{"dot_connected"};
        // Indices run row by row: with 5 columns, 7 is row 1, column 2, so they only make sense
        // with this mission's numberOfCols.
        pair.firstDot.index = first;
        pair.secondDot.index = second;
        level.dotsPairs.push_back(pair);
      }
      levels->levels.push_back(std::move(level));
    }
    auto* mission = go.AddComponent<GameDrawLine::Mission>();
    mission->missionColor = MissionColor(static_cast<int>(m));
  }
}

}  // namespace scenes::drawline
