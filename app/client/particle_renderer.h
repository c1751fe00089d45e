// Draws the particle field as additive quads facing the camera (stretched ones along their screen
// velocity), over the opaque scene and tested against its depth without writing it. Particles fade out
// and shrink a little over their lifetime.
#pragma once

#include <vector>

#include "app/client/gl_program.h"
#include "app/client/particle_field.h"
#include "app/client/scene_view.h"

namespace client {

class ParticleRenderer {
 public:
  ParticleRenderer() = default;
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  bool Init();
  void Draw(const ParticleField& field, const CameraView& view);

 private:
  struct Vertex {
    float x, y, z;
    float cx, cy;
    float r, g, b, a;
  };
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace client
