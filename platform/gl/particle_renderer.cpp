/*
 * Turns the live particles into camera-facing quads on the CPU and draws them in one call with
 * additive blending. Init builds the program, a vertex buffer of fixed capacity and an index list
 * that never changes; Draw refills the vertices from the field each time. Init must succeed before
 * Draw, and the scene's depth must already be in the bound framebuffer.
 */
#include "platform/gl/particle_renderer.h"

#include <cstddef>
#include <cstdint>

#include "platform/gl/shaders.h"

namespace platform {

namespace {
// Sizes both GPU buffers, so AppendParticleQuads must not add more than kMaxQuadsPerParticle quads
// for one particle.
constexpr size_t kMaxQuads = ParticleField::kMaxParticles * kMaxQuadsPerParticle;
}  // namespace

ParticleRenderer::~ParticleRenderer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool ParticleRenderer::Init() {
  if (!program_.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(ParticleVertex)), nullptr,
               GL_STREAM_DRAW);
  // Quads share one index list; 32-bit indices as the field may hold more than 16 bits of corners.
  std::vector<uint32_t> indices;
  indices.reserve(kMaxQuads * 6);
  // Each quad has four corners and two triangles that share the diagonal 0-2; quad 1 gets indices
  // 4, 5, 6, 4, 6, 7.
  for (uint32_t q = 0; q < kMaxQuads; ++q)
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, cx)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<const void*>(offsetof(ParticleVertex, r)));
  // The vertex array keeps its index buffer and attribute pointers, so Draw needs only to bind it
  // again.
  glBindVertexArray(0);
  return true;
}

void ParticleRenderer::Draw(const ParticleField& field, const CameraView& view) {
  // Clearing keeps the vector's capacity, so later frames seldom allocate.
  vertices_.clear();
  field.ForEach([&](const Particle& p) { AppendParticleQuads(p, view, vertices_); });
  if (vertices_.empty()) return;

  program_.Use();
  program_.Set("uViewProjection", view.viewProjection);
  glBindVertexArray(vao_);
  // The array buffer binding is not part of the vertex array, and the uploads below go to whatever
  // is bound here.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphan last frame's storage rather than wait for the GPU to finish reading it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(ParticleVertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(ParticleVertex)),
                  vertices_.data());
  glEnable(GL_DEPTH_TEST);
  // Particles are tested against the scene but do not hide one another, so their order does not
  // matter to the added light.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Light adds up; alpha keeps depth of field off the particles (see scene_renderer.cpp).
  glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  // Four vertices make six indices: 8 vertices are 2 quads, drawn with 12 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
  glDisable(GL_BLEND);
  // The depth mask also governs glClear, so leaving it off would stop a later depth clear.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace platform
