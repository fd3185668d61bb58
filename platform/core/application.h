// Application and screen facts the game reads and the few requests it makes of the host (quit, sleep, frame
// rate).
#pragma once

#include <string>

namespace platform {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

const char* RuntimePlatformName(RuntimePlatform platform);

struct ApplicationInfo {
  std::string productName = "Pompom";
  std::string identifier = "com.pompom.pet";
  std::string version = "1.0";
  // Where the settings store and saved files live.
  std::string persistentDataPath;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  // Frames per second the desktop loop aims for; -1 lets it run at the display's pace.
  int targetFrameRate = -1;
  bool runInBackground = false;

  // Asks the host to end the program after this frame.
  void Quit() { quitRequested = true; }
  bool quitRequested = false;
};

struct ScreenInfo {
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  int width = 1280;
  int height = 720;
  float dpi = 96;
  // kNeverSleep keeps the display awake while the game runs.
  int sleepTimeout = kSystemSetting;
};

}  // namespace platform
