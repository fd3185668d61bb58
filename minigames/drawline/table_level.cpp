// A level button.
#include "minigames/drawline/table_level.h"

#include <cstdlib>
#include <string>

#include "minigames/drawline/game_draw_line_data.h"
#include "minigames/drawline/mission.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "shell/scene_names.h"

namespace GameDrawLine {

// Turns a click on a level button into a scene load. Start settles the ID, and Select copies the
// wanted mission and that ID into GameDrawLineData before it requests the scene, so both are set
// when loading begins.
int TableLevel::wantedLevel = 0;

void TableLevel::Start() {
  if (ID != -1) return;
  const std::string& name = gameObject().name;
  const std::size_t dash = name.find('-');
  // Parsing starts after the first dash and gives 0 when no digits follow; a name without a dash
  // leaves the ID at -1.
  if (dash != std::string::npos) ID = std::atoi(name.c_str() + dash + 1);
}

void TableLevel::Select() {
  Mission* mission = Mission::wantedMission.get();
  if (!mission) return;
  // Stored counting from zero, so mission 1 becomes 0, while the level ID is stored unchanged.
  GameDrawLineData::Current_Big_Level = mission->ID - 1;
  GameDrawLineData::Wantlevel_id = ID;
  engine().LoadSceneAsync(SceneNames::kGameDrawLine);
}

const platform::OperationTable* TableLevel::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(TableLevel, Select)};
  return &table;
}

}  // namespace GameDrawLine
