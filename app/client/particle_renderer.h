// Draws the particle field as additive quads facing the camera (stretched ones as capsules along their
// heading, particle_quads.h), over the opaque scene and tested against its depth without writing it.
// Particles fade out and shrink a little over their lifetime.
#pragma once

#include <vector>

#include "app/client/gl_program.h"
#include "app/client/particle_field.h"
#include "app/client/particle_quads.h"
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
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<ParticleVertex> vertices_;
};

}  // namespace client
