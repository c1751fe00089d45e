// The particles themselves: the scene's ParticleSystems only say what to emit (rate, size, colour,
// speed, lifetime) and whether they play; the client emits, moves and ages the particles here, in world
// space, and writes nothing back. A system's Clear() (its clearCount) removes what it had out, and so
// does hiding or destroying it.
// Particles leave the emitter in every direction at startSpeed, with a seeded random stream of the
// client's own, so screenshots repeat and the game's random stream is never touched.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace client {

struct Particle {
  engine::Vector3 position, velocity;
  float age = 0.0f, lifetime = 1.0f, size = 1.0f;
  engine::Color color;
  bool stretch = false;
  float lengthScale = 2.0f;
};

class ParticleField {
 public:
  static constexpr size_t kMaxParticles = 6000;
  // Where an emitter sits in the world this frame (the renderer's drawn pose of its transform).
  using EmitterPosition = std::function<engine::Vector3(const engine::ParticleSystem&)>;

  // Advances by `dt` scaled seconds: ages and moves what is out, then emits for every playing system.
  void Update(const std::vector<engine::ParticleSystem*>& systems, float dt, const EmitterPosition& where);
  // Every live particle, grouped by emitter.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& [id, e] : emitters_)
      for (const Particle& p : e.particles) fn(p);
  }
  size_t size() const;

 private:
  struct Emitter {
    engine::Ref<engine::ParticleSystem> system;
    uint32_t clearCount = 0;
    float owed = 0.0f;  // fractional particles carried to the next frame
    std::vector<Particle> particles;
    bool seen = false;
  };
  float Random01();

  std::unordered_map<uint64_t, Emitter> emitters_;
  uint32_t rng_ = 0x2545F491u;
};

}  // namespace client
