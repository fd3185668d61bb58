// Window and OpenGL context set-up.
#include "platform/sdl/gl_window.h"

#include <SDL_shape.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/gl_driver_pin.h"

namespace platform::sdl {

GlWindow::~GlWindow() {
  Close();
}

void GlWindow::Close() {
  if (lastFrame_) glDeleteSync(lastFrame_);
  lastFrame_ = nullptr;
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  shaped_ = shapeFailed_ = false;
}

namespace {

// Mesa's software driver runs a drawing thread per core; for a window as small as the pet's their hand-offs
// cost more than the drawing they share, so that window asks for two (unless the player chose a number).
constexpr const char* kSoftwareThreads = "LP_NUM_THREADS";
bool softwareThreadsSet = false;

void PickSoftwareThreads(bool smallWindow) {
  if (smallWindow && !std::getenv(kSoftwareThreads)) {
    setenv(kSoftwareThreads, "2", 0);
    softwareThreadsSet = true;
  } else if (!smallWindow && softwareThreadsSet) {
    unsetenv(kSoftwareThreads);
    softwareThreadsSet = false;
  }
}

}  // namespace

bool GlWindow::Open(const GlWindowOptions& options) {
  PickSoftwareThreads(options.petWindow);
  // SDL reads the window class from the environment (a hint of that name is never looked at) when it makes
  // the window; a value the player set wins.
  setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass, 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window: the video system did not start: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
#ifdef __EMSCRIPTEN__
  // WebGL2.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  letterbox_ = options.letterbox;
  if (options.petWindow) {
    flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    window_ = OpenPetWindow(options, flags);
  } else {
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
  }
  if (!window_) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::Error(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
    return false;
  }
  PinGlDriver();
  SDL_GL_MakeCurrent(window_, context_);
  vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return true;
}

SDL_Window* GlWindow::OpenPetWindow(const GlWindowOptions& options, Uint32 flags) {
  // The video drivers SDL shapes windows with; others (Wayland, off-screen) are not asked.
  const std::string driver = SDL_GetCurrentVideoDriver();
  std::string why;
  if (driver == "x11" || driver == "windows" || driver == "cocoa") {
    const unsigned x = static_cast<unsigned>(std::max(options.x, 0));
    const unsigned y = static_cast<unsigned>(std::max(options.y, 0));
    const unsigned w = static_cast<unsigned>(options.width);
    const unsigned h = static_cast<unsigned>(options.height);
    // Shown once it has its first shape (ShapeTo), so it never stands on the desktop as a rectangle.
    if (SDL_Window* shapedWindow =
            SDL_CreateShapedWindow(options.title, x, y, w, h, flags | SDL_WINDOW_HIDDEN)) {
      shaped_ = true;
      return shapedWindow;
    }
    why = std::string(" (") + SDL_GetError() + ")";
  }
  Log::Warning("The desktop pet's window cannot take the pet's shape with the '" + driver + "' video driver" +
               why + ": it shows the pet on a plain background in a small window of its own");
  return SDL_CreateWindow(options.title, options.x, options.y, options.width, options.height, flags);
}

bool GlWindow::ShapeTo(SDL_Surface* mask) {
  if (!shaped_ || !window_) return false;
  SDL_WindowShapeMode mode{};
  mode.mode = ShapeModeBinarizeAlpha;
  mode.parameters.binarizationCutoff = 128;
  if (SDL_SetWindowShape(window_, mask, &mode) == 0) {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) SDL_ShowWindow(window_);
    return true;
  }
  if (!shapeFailed_) {
    shapeFailed_ = true;
    Log::Warning(std::string("The desktop pet's window could not take the pet's shape: ") + SDL_GetError());
  }
  return false;
}

Viewport GlWindow::viewport() const {
  const int w = static_cast<int>(drawableSize().x);
  const int h = static_cast<int>(drawableSize().y);
  if (letterbox_) return Letterbox(w, h);
  return {0, 0, std::max(w, 1), std::max(h, 1)};
}

Vec2 GlWindow::windowSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

// In pixels, where windowSize is in screen units: at a display scale of 2, a 1280x720 window can
// have a 2560x1440 drawable.
Vec2 GlWindow::drawableSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void GlWindow::Present() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  // Frees a fence that nobody waited for.
  if (lastFrame_) glDeleteSync(lastFrame_);
  lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlWindow::WaitForLastFrame() {
  if (!lastFrame_) return;
#ifdef __EMSCRIPTEN__
  // WebGL allows no waiting (its longest client wait is 0), and the browser paces the frames itself.
  constexpr GLuint64 kWait = 0;
#else
  // In nanoseconds, so one second at most; a stalled driver delays the frame but cannot hang the
  // program.
  constexpr GLuint64 kWait = 1000000000;
#endif
  // The flush bit sends the fence to the driver; an unsent fence might never be signalled.
  glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kWait);
  glDeleteSync(lastFrame_);
  lastFrame_ = nullptr;
}

}  // namespace platform::sdl
