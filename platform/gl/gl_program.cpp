/*
 * Turns a vertex and a fragment source into one linked GL program and looks its uniforms up by
 * name. Build passes both sources through Compile, then links the two shaders. Program and cached
 * locations belong together, so uniforms are looked up only after Build has succeeded.
 */
#include "platform/gl/gl_program.h"

#include <string>

#include "engine/core/log.h"

namespace platform {

namespace {

// Desktop GL 3.3 core; an OpenGL ES 3.0 build says "#version 300 es" and a default float precision.
constexpr const char* kVersionLine = "#version 330 core\n";

GLuint Compile(std::string_view name, GLenum kind, std::string_view source) {
  // The joined copy also gives glShaderSource the terminating null it needs when no length is
  // passed; a string_view need not have one.
  const std::string text = std::string(kVersionLine) + std::string(source);
  const char* src = text.c_str();
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &src, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Log::Error("render: shader '", name, (kind == GL_VERTEX_SHADER ? "' (vertex)" : "' (fragment)"),
                       " does not compile: ", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  // Both stages compile before either is checked, so one run logs the errors of both.
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // An attached shader is only marked for deletion here; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    engine::Log::Error("render: shader '", name, "' does not link: ", log);
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

// Caches the location on first use. An unknown or optimized-out name caches -1, which glUniform
// calls ignore.
GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
  return it->second;
}

}  // namespace platform
