#include "platform/view/particle_field.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Vector3;

float ParticleField::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

size_t ParticleField::size() const {
  size_t n = 0;
  for (const auto& [id, e] : emitters_) n += e.particles.size();
  return n;
}

// A unit heading in the emitter's own axes: uniform over the sphere, or over the cap of the cone
// around +z.
Vector3 ParticleField::Heading(const engine::ParticleSystem& system) {
  const float widest = system.shape == engine::ParticleShape::Cone
                           ? std::cos(std::clamp(system.shapeAngle, 0.0f, 180.0f) * 0.017453292f)
                           : -1.0f;
  const float z = 1.0f - Random01() * (1.0f - widest);
  const float a = 6.2831853f * Random01();
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// Sizes follow the emitter's scale: a stretched particle's length the scale along its heading, its
// width the scale across it; everything else the mean scale.
Particle ParticleField::Drawn(const Emitter& e, const Simulated& p) {
  Particle d;
  d.age = p.age;
  d.lifetime = p.lifetime;
  d.color = p.color;
  d.stretch = e.stretch;
  const float volume = std::abs(e.pose.Determinant3());
  const float mean = std::cbrt(volume);
  float along = mean, across = mean;
  if (e.local) {
    d.position = e.pose.TransformPoint(p.position);
    d.velocity = e.pose.TransformDirection(p.velocity);
    const Vector3 heading = e.pose.TransformDirection(p.heading);
    along = heading.magnitude();
    d.heading = along > 1e-6f ? heading / along : Vector3::zero();
    across = along > 1e-6f ? std::sqrt(volume / along) : 0.0f;
  } else {
    d.position = p.position;
    d.velocity = p.velocity;
    d.heading = p.heading;
  }
  d.size = p.size * (d.stretch ? across : mean);
  d.length = d.stretch ? p.size * e.lengthScale * along : 0.0f;
  return d;
}

void ParticleField::Update(const std::vector<engine::ParticleSystem*>& systems, float dt,
                           const EmitterPose& pose) {
  dt = std::max(0.0f, dt);
  for (auto& [id, e] : emitters_) {
    e.seen = false;
    for (Simulated& p : e.particles) {
      p.age += dt;
      p.position += p.velocity * dt;
    }
    std::erase_if(e.particles, [](const Simulated& p) { return p.age >= p.lifetime; });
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
    e.pose = pose(*system);
    e.stretch = system->renderMode == engine::ParticleRenderMode::Stretch;
    e.lengthScale = system->lengthScale;
    const bool local = system->simulationSpace == engine::ParticleSimulationSpace::Local;
    if (local != e.local) {
      // Particles out in one space mean nothing in the other.
      live -= e.particles.size();
      e.particles.clear();
      e.local = local;
    }
    if (!system->isPlaying() || !system->enabled() || system->startLifetime <= 0.0f) {
      e.owed = 0.0f;
      continue;
    }
    e.owed += std::max(0.0f, system->emissionRate) * dt;
    const Vector3 origin = local ? Vector3::zero() : e.pose.TransformPoint({});
    while (e.owed >= 1.0f) {
      e.owed -= 1.0f;
      if (live >= kMaxParticles) continue;
      Simulated p;
      p.heading = Heading(*system);
      // The cone opens around the emitter's forward; the sphere has no side to turn.
      if (!local && system->shape == engine::ParticleShape::Cone) {
        const Vector3 turned = e.pose.TransformDirection(p.heading);
        if (turned.sqrMagnitude() > 1e-12f) p.heading = turned.normalized();
      }
      p.velocity = p.heading * system->startSpeed;
      // Spread the births over the frame so a fast emitter does not pulse.
      p.age = Random01() * dt;
      p.position = origin + p.velocity * p.age;
      p.lifetime = system->startLifetime;
      p.size = system->startSize;
      p.color = system->startColor;
      e.particles.push_back(p);
      ++live;
    }
  }
  // Hiding or destroying a system takes its particles with it.
  std::erase_if(emitters_, [](const auto& kv) { return !kv.second.seen; });
}

}  // namespace platform
