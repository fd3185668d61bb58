// Host: the seam between an engine and the machine it runs on. Every hook may be empty, which keeps the
// headless defaults (a fixed frame time, the software capture renderer, a null audio device, the simulated
// microphone, nothing presented). The desktop window fills them in; a run that restarts its engine gets the
// same machine again.
#pragma once

#include <functional>

#include "platform/render/image.h"

namespace platform {

class Engine;

struct Host {
  // Right after a new engine is made: installs back ends (capture renderer, audio device, capture source)
  // and settings of the machine (screen size, URL opening).
  std::function<void(Engine&)> attach;
  // Just before that engine goes away.
  std::function<void(Engine&)> detach;
  // Before each frame: feeds the machine's input into the engine. False when the user asked to stop (the
  // window was closed); the frame is then not run.
  std::function<bool(Engine&)> beforeFrame;
  // The real seconds the next frame advances by (it may wait to keep the frame rate); empty: the fixed
  // frame time of the run.
  std::function<double(Engine&)> frameTime;
  // After each frame: draws and presents it.
  std::function<void(Engine&)> afterFrame;
  // The picture the player sees, for screenshots; empty: the main camera's capture.
  std::function<Image(Engine&)> screenshot;
  // Turns the mouse wheel by `notches` (positive away from the user) over the pointer, with Ctrl held when
  // `ctrl` (the desktop's pinch); the next frame sees it. Empty: headless, where only a plain scroll exists.
  std::function<void(Engine&, float notches, bool ctrl)> wheel;
};

}  // namespace platform
