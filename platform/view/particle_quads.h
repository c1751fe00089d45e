// The camera-facing quads a particle is drawn with. A billboard is one square quad; a stretched
// particle is a capsule from its position along its heading: a round cap at each end and a quad
// between, so a beam glows evenly along its length and ends where it was cut.
// Each quad is four corners; (cx, cy) runs −1..1 across a quad and the glow fades with its distance
// from (0, 0), so the middle quad of a capsule keeps cy 0.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/view/particle_field.h"
#include "platform/view/scene_view.h"

namespace platform {

struct ParticleVertex {
  float x, y, z;
  float cx, cy;
  float r, g, b, a;
};

inline constexpr size_t kMaxQuadsPerParticle = 3;

// Appends the quads of `p` as seen through `view`.
void AppendParticleQuads(const Particle& p, const CameraView& view, std::vector<ParticleVertex>& out);

}  // namespace platform
