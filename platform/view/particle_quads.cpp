#include "platform/view/particle_quads.h"

#include <algorithm>

#include "platform/view/color_space.h"

namespace platform {

namespace {

using engine::Vector3;

// One quad from `from` to `to` (its middle line), `across` to either side; cy goes from `cyFrom` to `cyTo`.
void Quad(Vector3 from, Vector3 to, Vector3 across, float cyFrom, float cyTo, Vector3 colour, float alpha,
          std::vector<ParticleVertex>& out) {
  for (const auto& [sx, end] : {std::pair{-1.0f, 0}, {1.0f, 0}, {1.0f, 1}, {-1.0f, 1}}) {
    const Vector3 at = (end ? to : from) + across * sx;
    out.push_back({at.x, at.y, at.z, sx, end ? cyTo : cyFrom, colour.x, colour.y, colour.z, alpha});
  }
}

}  // namespace

void AppendParticleQuads(const Particle& p, const CameraView& view, std::vector<ParticleVertex>& out) {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  const float fade = 1.0f - t * t;
  // Thinning a little with age; a stretched one keeps its length, so a beam still reaches its end.
  const float size = p.size * (1.0f - 0.3f * t);
  // A little over one so bright effects reach the bloom.
  const Vector3 colour = LinearRgb(p.color) * (1.6f * fade);
  const float alpha = p.color.a;

  // The heading as the screen shows it; one pointing at the camera is drawn as a billboard.
  const Vector3 onScreen = p.heading - view.forward * Vector3::Dot(p.heading, view.forward);
  if (p.stretch && p.length > 0.0f && onScreen.sqrMagnitude() > 1e-6f) {
    const Vector3 across = Vector3::Cross(onScreen.normalized(), view.forward).normalized() * (0.5f * size);
    const Vector3 tail = p.position, head = p.position + p.heading * p.length;
    const float cap = std::min(0.5f * size, 0.5f * p.length);
    const Vector3 tailEnd = tail + p.heading * cap, headStart = head - p.heading * cap;
    Quad(tail, tailEnd, across, -1.0f, 0.0f, colour, alpha, out);
    Quad(tailEnd, headStart, across, 0.0f, 0.0f, colour, alpha, out);
    Quad(headStart, head, across, 0.0f, 1.0f, colour, alpha, out);
    return;
  }
  const Vector3 up = view.up * (0.5f * size);
  Quad(p.position - up, p.position + up, view.right * (0.5f * size), -1.0f, 1.0f, colour, alpha, out);
}

}  // namespace platform
