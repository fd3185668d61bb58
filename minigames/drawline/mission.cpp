// A mission's set-up from its object: the number in its name, its title and its button's look.
#include "minigames/drawline/mission.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_widget.h"

namespace GameDrawLine {

// Derives a mission's runtime fields from its scene object when it awakes. InitMission parses the
// ID out of the object's name, takes the grid size from the MissionLevels component beside it,
// then pushes the colour and title to the button's widgets. The static handle to the picked
// mission is shared state, emptied by the reset hook.
platform::Ref<Mission> Mission::wantedMission;

namespace {

const platform::ResetHook kReset([] { Mission::wantedMission.reset(); });

// The second "-"-separated part of `name` as a whole decimal number.
bool ParseMissionNumber(const std::string& name, int& out) {
  const std::size_t dash = name.find('-');
  if (dash == std::string::npos) return false;
  const std::size_t next = name.find('-', dash + 1);
  // "Mission-3" and "Mission-3-b" both give "3": the dash is at 7, so the part starts at 8 and
  // ends before the next dash, or at the end of the name.
  const std::string part =
      name.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
  // strtol would accept an empty part as 0, since it stops at the terminator, so "Mission-" has to
  // be refused here.
  if (part.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(part.c_str(), &end, 10);
  // The end check refuses trailing characters such as "3x"; the range check matters where long is
  // wider than int.
  if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

void Mission::Awake() {
  InitMission();
}

void Mission::InitMission() {
  // On a bad name the ID keeps the value it had, -1 by default, and the set-up goes on.
  if (!ParseMissionNumber(gameObject().name, ID)) platform::Log::Error("Invalid Mission Name");
  levelsManagerComponent = GetComponent<MissionLevels>();
  MissionLevels* levels = levelsManagerComponent.get();
  // An authored title wins; only an empty or default one is replaced by the grid size, rows first,
  // such as "5x5".
  if (levels && (missionTitle.empty() || missionTitle == "New Mission")) {
    missionTitle = std::to_string(levels->numberOfRows) + "x" + std::to_string(levels->numberOfCols);
  }
  platform::Log::Info("Setting up Mission <b>" + missionTitle + "</b> of ID " + std::to_string(ID));
  if (!levels) return;
  rowsNumber = levels->numberOfRows;
  colsNumber = levels->numberOfCols;
  if (auto* image = GetComponent<platform::UISprite>()) image->color = missionColor;
  if (platform::Transform* title = transform().Find("Title")) {
    if (auto* text = title->gameObject().GetComponent<platform::UILabel>()) text->text = missionTitle;
  }
}

}  // namespace GameDrawLine
