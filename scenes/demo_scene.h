// A small scene that answers taps and keys, for the scenario runner until the game's own scenes exist.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"

namespace scenes {

inline constexpr const char* kDemoSceneName = "Demo";

// Counts pointer presses, logs "Demo tap N" for each, and leaves for "Demo" again on escape.
class DemoCounter : public platform::Behaviour {
 public:
  void Start() override;
  void Update() override;
  const platform::OperationTable* Operations() const override;

  int taps = 0;

 private:
  void Greet();
};

void BuildDemoScene(platform::Scene& scene);

}  // namespace scenes
