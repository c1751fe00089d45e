// The scene renders into a linear half-float buffer; this turns it into the picture on screen. Bloom
// is a cheap version: one pass gathers the bright parts, blurred, into a quarter-size buffer, and the
// final pass spreads it back over the picture. Every render target switch costs a software renderer
// a flush of all its threads, so the passes are few.
// Grading, tone mapping, vignette and gamma happen in one full-screen pass into the window.
#pragma once

#include "app/client/gl_program.h"
#include "app/client/post_settings.h"

namespace client {

class PostProcess {
 public:
  PostProcess() = default;
  ~PostProcess();
  PostProcess(const PostProcess&) = delete;
  PostProcess& operator=(const PostProcess&) = delete;

  bool Init(int width, int height);
  void Resize(int width, int height);
  // Binds the scene buffer and clears it to `background` (display colour).
  void BeginScene(engine::Color background);
  // Draws the finished picture into the window's framebuffer.
  void Finish(const PostSettings& settings);

 private:
  struct Target {
    GLuint framebuffer = 0, texture = 0, depth = 0;
    int width = 0, height = 0;
  };
  void Make(Target& t, int width, int height, bool withDepth);
  void Release(Target& t);
  void Bloom(const PostSettings& settings);

  GlProgram bright_, composite_;
  GLuint emptyVao_ = 0;
  GLenum sceneFormat_ = 0;
  Target scene_, bloom_;
  int width_ = 0, height_ = 0;
};

}  // namespace client
