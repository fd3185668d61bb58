// Test entry point: the game's scenes are registered once, and the engine log stays in memory only.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "scenes/registry.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::Log::SetEcho(false);
  scenes::RegisterGameScenes(platform::SceneRegistry::Global());
  return RUN_ALL_TESTS();
}
