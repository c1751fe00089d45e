// A linked shader program and its uniforms by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math/color.h"
#include "platform/gl/gl_api.h"
#include "platform/view/render_math.h"

namespace platform {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; the sources carry no version line. False (and one log line with the
  // driver's message) on failure.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  void Use() const { glUseProgram(program_); }
  GLuint id() const { return program_; }

  GLint Uniform(const char* name);
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, float x, float y) { glUniform2f(Uniform(name), x, y); }
  void Set(const char* name, engine::Vector3 v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, engine::Color c) { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
  void Set(const char* name, const DepthToDistance& d) { glUniform4f(Uniform(name), d.a, d.b, d.c, d.d); }
  void Set(const char* name, const Mat4& m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, m.m.data()); }

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace platform
