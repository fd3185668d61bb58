// Shader compilation and linking with logged failures.
#include "platform/sdl/gl_program.h"

#include <string>

#include "platform/core/log.h"

namespace platform::sdl {
namespace {

// Turns a vertex and a fragment source into one linked program. Build compiles each stage through
// Compile, which puts kHeader in front of the source and returns 0 once it has logged a failure,
// then links the two and keeps the program for Uniform to query and the destructor to delete. All
// of it needs a current OpenGL context.
GLuint Compile(const char* name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  const char* parts[] = {GlProgram::kHeader, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char message[1024] = {};
  glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
  Log::Error(std::string("Shader '") + name + "' did not compile: " + message);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
const char* const GlProgram::kHeader = "#version 300 es\nprecision highp float;\n";
#else
const char* const GlProgram::kHeader = "#version 330 core\n";
#endif

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so one call logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion and goes when the program does, so nothing has
  // to remember it.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char message[1024] = {};
  glGetProgramInfoLog(program_, sizeof(message), nullptr, message);
  Log::Error(std::string("Shader '") + name + "' did not link: " + message);
  glDeleteProgram(program_);
  // Back to 0, so the destructor does not delete the program a second time.
  program_ = 0;
  return false;
}

GLint GlProgram::Uniform(const char* name) const {
  const GLint location = program_ ? glGetUniformLocation(program_, name) : -1;
  // The linker drops uniforms that do not affect the output, so a name declared in the source can
  // still end up here.
  if (location < 0) Log::Warning(std::string("Shader uniform '") + name + "' not found");
  return location;
}

}  // namespace platform::sdl
