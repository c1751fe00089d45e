// Draws the particle field as additive quads facing the camera (stretched ones as capsules along their
// heading, particle_quads.h), over the opaque scene and tested against its depth without writing it.
// Particles fade out and shrink a little over their lifetime.
#pragma once

#include <vector>

#include "platform/gl/gl_program.h"
#include "platform/view/particle_field.h"
#include "platform/view/particle_quads.h"
#include "platform/view/scene_view.h"

namespace platform {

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

}  // namespace platform
