// The scene renders into a linear half-float buffer; this turns it into the picture on screen. Every
// render target switch costs a software renderer a flush of all its threads, so the passes are few:
//   - one quarter-size pass gathers, blurred, the bright parts (bloom) and a soft copy of the scene
//     with how much of it is in focus (depth of field);
//   - one full-screen pass into the window mixes in the last frame's scene (motion blur), the soft copy
//     where the depth buffer says a pixel is far from the focus and nothing in focus is close by, the
//     glow, then grades, tone-maps, darkens the corners (vignette) and applies gamma.
// Motion blur is a blend with the previous frame rather than a blur along motion: the scene buffers
// take turns, so it costs one texture read. The UI is drawn after this pass and never smears.
// Particles and see-through shapes write no depth; they lower the scene's alpha where they cover it,
// and depth of field leaves those pixels sharp. Both passes are compiled once per set of effects drawn
// (shader_variants.h), so an effect that is off costs nothing.
#pragma once

#include <optional>

#include "platform/gl/shader_variants.h"
#include "platform/view/post_settings.h"
#include "platform/view/render_math.h"

namespace platform {

class PostProcess {
 public:
  PostProcess() = default;
  ~PostProcess();
  PostProcess(const PostProcess&) = delete;
  PostProcess& operator=(const PostProcess&) = delete;

  bool Init(int width, int height);
  void Resize(int width, int height);
  // Binds the next scene buffer and clears it to `background` (display colour).
  void BeginScene(engine::Color background);
  // Draws the finished picture into the window's framebuffer; `depth` reads the scene's depth buffer
  // as distances in front of the camera.
  void Finish(const PostSettings& settings, const DepthToDistance& depth);

 private:
  struct Target {
    GLuint framebuffer = 0, texture = 0;
    int width = 0, height = 0;
  };
  GLuint ColourTexture(int width, int height) const;
  void Make(Target& t, int width, int height);
  void Release(Target& t);
  // Returns false when its program does not build.
  bool Gather(const PostSettings& settings, const DepthToDistance& depth, unsigned effects);

  std::optional<ShaderVariants> gather_, composite_;  // switched by the effects drawn
  GLuint emptyVao_ = 0;
  GLenum sceneFormat_ = 0;
  Target scenes_[2];  // this frame's and the last one's, taking turns
  GLuint depth_ = 0;  // shared by both scene buffers; read by depth of field
  Target glow_;       // quarter size: bloom, and in its second texture the soft copy
  GLuint soft_ = 0;
  int current_ = 0;  // which scene buffer this frame draws into
  bool haveLastFrame_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
