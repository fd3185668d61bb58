// emscripten_set_main_loop at the display's rate (fps 0), without simulating an endless main().
#include "platform/web/animation_frames.h"

#include <emscripten.h>

#include <utility>

namespace platform::web {
namespace {

std::function<bool()>& Frame() {
  static std::function<bool()> frame;
  return frame;
}

void Tick() {
  if (!Frame()()) emscripten_cancel_main_loop();
}

}  // namespace

void RunEachAnimationFrame(std::function<bool()> frame) {
  Frame() = std::move(frame);
  emscripten_set_main_loop(Tick, 0, 0);
}

}  // namespace platform::web
