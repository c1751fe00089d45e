// Draws one frame of the running world: the 3D scene through the main camera with its particles and
// screen effects, then the UI on top. Everything is read from the scene; nothing is written back.
#pragma once

#include <span>
#include <vector>

#include "platform/gl/particle_renderer.h"
#include "platform/gl/post_process.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/screenshot.h"
#include "platform/gl/text_cache.h"
#include "platform/gl/ui_renderer.h"
#include "platform/view/particle_field.h"

namespace engine {
class Engine;
}

namespace platform {

class FrameRenderer {
 public:
  bool Init(int width, int height);
  void Resize(int width, int height);
  // `elapsed` is how far the particles move on: the frame's time, 0 to draw a still frame again.
  // `layout`, when given, receives where the frame drew its widgets and animated models.
  void Render(engine::Engine& engine, const RenderContent& content, float elapsed,
              FrameLayout* layout = nullptr);

 private:
  SceneRenderer scene_;
  ParticleRenderer particles_;
  PostProcess post_;
  UiRenderer ui_;
  TextCache text_;
  ParticleField field_;
  int width_ = 1, height_ = 1;
};

}  // namespace platform
