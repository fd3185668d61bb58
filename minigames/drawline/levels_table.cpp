// The level table of a mission.
#include "minigames/drawline/levels_table.h"

#include "minigames/drawline/mission.h"
#include "minigames/drawline/progress_store.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reset_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"

namespace GameDrawLine {

// Builds the level buttons of the mission in Mission::wantedMission and paints them from saved
// progress. Enabling the table destroys the previous buttons, instantiates one per level, lays
// them out as a centred grid, and then sets the title and the mission colour. Each new button goes
// through SettingUpLevel, which looks up its record in ProgressStore and opens it only if the
// level is unlocked. The static tableLevels list holds the current buttons, and scrolling walks it
// to switch them on or off by height.
std::vector<platform::Ref<TableLevel>> LevelsTable::tableLevels;
int LevelsTable::currentLevelID = 0;

namespace {

const platform::ResetHook kReset([] { LevelsTable::tableLevels.clear(); });

platform::GameObject* Child(platform::GameObject& go, const char* path) {
  platform::Transform* t = go.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

void SetSprite(platform::GameObject& button, const char* path, const std::string& sprite,
               platform::Color color) {
  if (platform::GameObject* star = Child(button, path)) {
    if (auto* image = star->GetComponent<platform::UISprite>()) {
      image->spriteName = sprite;
      image->color = color;
    }
  }
}

}  // namespace

void LevelsTable::Awake() {
  tableLevels.clear();
}

void LevelsTable::OnEnable() {
  Mission* mission = Mission::wantedMission.get();
  if (!mission) {
    platform::Log::Error("Make sure you selected a mission");
    return;
  }
  CreateLevels();
  // The title is the screen's own child; a scene-wide search is the fallback.
  platform::Transform* own = transform().Find("TopTitle");
  if (platform::GameObject* top = own ? &own->gameObject() : engine().Find("TopTitle")) {
    if (auto* text = top->GetComponent<platform::UILabel>()) {
      text->text = mission->missionTitle.empty() ? "Mission Title" : mission->missionTitle;
    }
  }
  // Tinting follows CreateLevels so that buttons made a moment ago are found too, provided they
  // carry the tag.
  std::vector<platform::GameObject*> tagged;
  engine().FindGameObjectsWithTag("TableLevel", tagged);
  for (platform::GameObject* go : tagged) {
    if (auto* image = go->GetComponent<platform::UISprite>()) image->color = mission->missionColor;
  }
}

void LevelsTable::CreateLevels() {
  // The old buttons must go before the list is cleared, since the list is what leads to them; a
  // reference whose object is already gone is skipped.
  for (const auto& ref : tableLevels) {
    if (TableLevel* old = ref.get()) engine().Destroy(old->gameObject());
  }
  tableLevels.clear();
  Mission* mission = Mission::wantedMission.get();
  const MissionLevels* levels = mission ? mission->levelsManagerComponent.get() : nullptr;
  const int count = levels ? static_cast<int>(levels->levels.size()) : 0;
  for (int n = 1; n <= count && levelTemplate; ++n) {
    platform::GameObject& go = engine().Instantiate(levelTemplate, levelsParent.get());
    TableLevel* level = go.GetComponent<TableLevel>();
    if (!level) level = go.AddComponent<TableLevel>();
    level->ID = n;
    go.name = "Level-" + std::to_string(n);
    go.transform().SetLocalScale(platform::Vec3(1));
    if (auto* widget = go.GetComponent<platform::UIWidget>()) {
      // Rounds up so that a partly filled last row counts: 14 levels in 6 columns give (14 + 5) /
      // 6 = 3 rows.
      const int rows = (count + columns - 1) / columns;
      const int row = (n - 1) / columns, column = (n - 1) % columns;
      const platform::Vec2 size = widget->rect.offsetMax - widget->rect.offsetMin;
      // Centres the grid on the parent's middle. With 14 levels, 6 columns and a spacing of 150, n
      // = 8 is row 1, column 1, so x = (1 - 2.5) * 150 = -225 and y = (1 - 1) * 150 = 0.
      const platform::Vec2 at((static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * spacing.x,
                              (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * spacing.y);
      widget->rect.SetAnchored({0.5f, 0.5f}, size, at);
    }
    SettingUpLevel(*level, n);
    tableLevels.emplace_back(level);
  }
  platform::Log::Info(count == 0 ? "There are no Levels in this Mission" : "New levels have been created");
}

void LevelsTable::SettingUpLevel(TableLevel& button, int ID) {
  ProgressStore* data = ProgressStore::instance.get();
  Mission* mission = Mission::wantedMission.get();
  MissionData* record =
      data && mission ? ProgressStore::FindMissionDataById(mission->ID, data->filterdMissionsData) : nullptr;
  if (!record) {
    platform::Log::Error("Null MissionData");
    return;
  }
  // The lookup goes by button.ID, so CreateLevels has to set the ID before it calls this method.
  const LevelData* level = record->FindLevelDataById(button.ID);
  if (!level) {
    platform::Log::Error("Null LevelData");
    return;
  }
  // A locked level leaves here with the look its template gave it, so the template itself has to
  // show the locked state.
  if (level->isLocked) return;
  platform::GameObject& go = button.gameObject();
  if (auto* tap = go.GetComponent<platform::UIButton>()) tap->SetIsEnabled(true);
  if (platform::GameObject* stars = Child(go, "Stars")) stars->SetActive(true);
  if (platform::GameObject* lock = Child(go, "Lock")) lock->SetActive(false);
  if (platform::GameObject* title = Child(go, "LevelTitle")) {
    title->SetActive(true);
    if (auto* text = title->GetComponent<platform::UILabel>()) text->text = std::to_string(ID);
  }
  button.starsNumber = level->starsNumber;
  // The stored value is used directly as the number of lit stars, unlike the dialog's enum, which
  // needs one added.
  const int lit = static_cast<int>(level->starsNumber);
  const char* names[3] = {"Stars/FirstStar", "Stars/SecondStar", "Stars/ThirdStar"};
  for (int k = 0; k < 3; ++k) {
    const bool on = k < lit;
    SetSprite(go, names[k], on ? starOn : starOff,
              on ? platform::Color(1, 0.82f, 0.2f, 1) : platform::Color(0.62f, 0.62f, 0.68f, 1));
  }
}

void LevelsTable::OnScroll(float) {
  for (const auto& ref : tableLevels) {
    TableLevel* level = ref.get();
    if (!level) continue;
    // The button's present position decides, not the scroll value passed in.
    const float y = level->transform().position().y;
    ChangeLevelStatus(*level, y >= -8 && y < 8);
  }
}

// Switches the components rather than the game object, which stays active and can be switched back
// when a later scroll brings it into range.
void LevelsTable::ChangeLevelStatus(TableLevel& tableLevel, bool isEnabled) {
  platform::GameObject& go = tableLevel.gameObject();
  if (auto* tap = go.GetComponent<platform::UIButton>()) tap->SetEnabled(isEnabled);
  std::vector<platform::UIWidget*> widgets;
  go.GetComponentsInChildren<platform::UIWidget>(widgets, true);
  for (platform::UIWidget* widget : widgets) widget->SetEnabled(isEnabled);
}

}  // namespace GameDrawLine
