/*
 * Simulates particles on the CPU. Each Update ages and moves what is already out and drops the
 * expired, then walks the given systems to honour clears and emit, and finally erases emitters
 * missing from that list. Emitter state persists between calls under the system's instance ID, and
 * all emitters share one random stream.
 */
#include "app/client/particle_field.h"

#include <algorithm>
#include <cmath>

namespace client {

using engine::Vector3;

float ParticleField::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits divided by 2^24 give values from 0 up to but not including 1, each exact in a
  // float.
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

size_t ParticleField::size() const {
  size_t n = 0;
  for (const auto& [id, e] : emitters_) n += e.particles.size();
  return n;
}

void ParticleField::Update(const std::vector<engine::ParticleSystem*>& systems, float dt,
                           const EmitterPosition& where) {
  dt = std::max(0.0f, dt);
  for (auto& [id, e] : emitters_) {
    e.seen = false;
    for (Particle& p : e.particles) {
      p.age += dt;
      p.position += p.velocity * dt;
    }
    std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.lifetime; });
  }

  size_t live = size();
  for (engine::ParticleSystem* system : systems) {
    Emitter& e = emitters_[system->GetInstanceID()];
    e.seen = true;
    if (!e.system) {
      e.system = system;
      e.clearCount = system->clearCount();
    }
    if (e.clearCount != system->clearCount()) {
      e.clearCount = system->clearCount();
      live -= e.particles.size();
      e.particles.clear();
      e.owed = 0.0f;
    }
    if (!system->isPlaying() || !system->enabled() || system->startLifetime <= 0.0f) {
      e.owed = 0.0f;
      continue;
    }
    // At 90 per second and a 1/60 s step, 1.5 is owed: one particle is born and 0.5 carries over.
    e.owed += std::max(0.0f, system->emissionRate) * dt;
    const Vector3 origin = where(*system);
    while (e.owed >= 1.0f) {
      e.owed -= 1.0f;
      // At the cap the debt is still paid off without a birth, so no burst follows once room frees
      // up.
      if (live >= kMaxParticles) continue;
      // A uniform direction on the sphere.
      const float z = 2.0f * Random01() - 1.0f;
      const float a = 6.2831853f * Random01();
      const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
      Particle p;
      p.velocity = Vector3{r * std::cos(a), r * std::sin(a), z} * system->startSpeed;
      // Spread the births over the frame so a fast emitter does not pulse.
      p.age = Random01() * dt;
      p.position = origin + p.velocity * p.age;
      p.lifetime = system->startLifetime;
      p.size = system->startSize;
      p.color = system->startColor;
      p.stretch = system->renderMode == engine::ParticleRenderMode::Stretch;
      p.lengthScale = system->lengthScale;
      e.particles.push_back(p);
      ++live;
    }
  }
  // Hiding or destroying a system takes its particles with it.
  std::erase_if(emitters_, [](const auto& kv) { return !kv.second.seen; });
}

}  // namespace client
