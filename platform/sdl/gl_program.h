// A linked OpenGL shader program with its uniform locations looked up by name once.
#pragma once

#include "platform/sdl/gl.h"

namespace platform::sdl {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // The first lines of every shader: GLSL 3.30 on the desktop, GLSL ES 3.00 on the web (WebGL 2).
  static const char* const kHeader;

  // Compiles and links sources written without a version line (kHeader goes first); false (the compiler's
  // message logged) when either stage fails.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
  GLuint id() const { return program_; }
  // -1 (and a logged warning) when the program has no such active uniform.
  GLint Uniform(const char* name) const;

 private:
  GLuint program_ = 0;
};

}  // namespace platform::sdl
