// The logo screen's timed move to the start scene.
#include "shell/logo.h"

#include "platform/core/engine.h"
#include "shell/scene_names.h"

void Logo::Start() {
  Invoke("LoadMainScene", sleepTime);
}

void Logo::LoadMainScene() {
  engine().LoadScene(SceneNames::kMain);
}

const platform::OperationTable* Logo::Operations() const {
  static const platform::OperationTable table{PLATFORM_OP(Logo, LoadMainScene)};
  return &table;
}
