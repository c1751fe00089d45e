// Draws one frame of the running world: the 3D scene through the main camera with its particles and
// screen effects, then the UI on top. Everything is read from the scene; nothing is written back.
#pragma once

#include <span>
#include <vector>

#include "app/client/particle_field.h"
#include "app/client/particle_renderer.h"
#include "app/client/post_process.h"
#include "app/client/scene_renderer.h"
#include "app/client/screenshot.h"
#include "app/client/text_cache.h"
#include "app/client/ui_renderer.h"

namespace engine {
class Engine;
}

namespace client {

class FrameRenderer {
 public:
  bool Init(int width, int height);
  void Resize(int width, int height);
  // `elapsed` is how far the particles move on: the frame's time, 0 to draw a still frame again.
  // `layout`, when given, receives where the frame drew its widgets and animated models.
  void Render(engine::Engine& engine, std::span<const engine::Color> portraitColors, float elapsed,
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

}  // namespace client
