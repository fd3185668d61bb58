// Window and OpenGL context set-up.
#include "platform/sdl/gl_window.h"

#include <string>

#include "platform/core/log.h"
#include "platform/sdl/gl_driver_pin.h"

namespace platform::sdl {

GlWindow::~GlWindow() {
  if (lastFrame_) glDeleteSync(lastFrame_);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Open(const GlWindowOptions& options) {
  // Read when the video system starts; the environment's values win.
  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", options.windowClass);
  SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass);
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
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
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

Vec2 GlWindow::windowSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

Vec2 GlWindow::drawableSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void GlWindow::Present() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  if (lastFrame_) glDeleteSync(lastFrame_);
  lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlWindow::WaitForLastFrame() {
  if (!lastFrame_) return;
#ifdef __EMSCRIPTEN__
  // WebGL allows no waiting (its longest client wait is 0), and the browser paces the frames itself.
  constexpr GLuint64 kWait = 0;
#else
  constexpr GLuint64 kWait = 1000000000;
#endif
  glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kWait);
  glDeleteSync(lastFrame_);
  lastFrame_ = nullptr;
}

}  // namespace platform::sdl
