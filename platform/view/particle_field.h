// The particles themselves: the scene's ParticleSystems only say what to emit (rate, size, colour,
// speed, lifetime, heading, space) and whether they play; the client emits, moves and ages the particles
// here and writes nothing back. A system's Clear() (its clearCount) removes what it had out, and so
// does hiding or destroying it.
// Directions come from a seeded random stream of the client's own, so screenshots repeat and the game's
// random stream is never touched.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "platform/view/render_math.h"

namespace platform {

// A live particle as it is drawn this frame, in world space.
struct Particle {
  engine::Vector3 position, velocity;
  engine::Vector3 heading;  // unit: the way it left its emitter, turned with it when it lives there
  float age = 0.0f, lifetime = 1.0f;
  float size = 1.0f;    // world units across
  float length = 0.0f;  // stretched ones: world units from `position` along `heading`
  engine::Color color;
  bool stretch = false;
};

class ParticleField {
 public:
  static constexpr size_t kMaxParticles = 6000;
  // Where an emitter sits in the world this frame (the renderer's drawn pose of its transform).
  using EmitterPose = std::function<Mat4(const engine::ParticleSystem&)>;

  // Advances by `dt` scaled seconds: ages and moves what is out, then emits for every playing system.
  void Update(const std::vector<engine::ParticleSystem*>& systems, float dt, const EmitterPose& pose);
  // Every live particle, grouped by emitter.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& [id, e] : emitters_)
      for (const Simulated& p : e.particles) fn(Drawn(e, p));
  }
  size_t size() const;

 private:
  // In its emitter's space when that is local, else in the world.
  struct Simulated {
    engine::Vector3 position, velocity, heading;
    float age = 0.0f, lifetime = 1.0f, size = 1.0f;
    engine::Color color;
  };
  struct Emitter {
    engine::Ref<engine::ParticleSystem> system;
    uint32_t clearCount = 0;
    float owed = 0.0f;  // fractional particles carried to the next frame
    std::vector<Simulated> particles;
    bool seen = false;
    // As the system was last seen: the drawing follows its pose and stretch at once.
    Mat4 pose;
    bool local = false;
    bool stretch = false;
    float lengthScale = 0.0f;
  };
  static Particle Drawn(const Emitter& e, const Simulated& p);
  engine::Vector3 Heading(const engine::ParticleSystem& system);
  float Random01();

  std::unordered_map<uint64_t, Emitter> emitters_;
  uint32_t rng_ = 0x2545F491u;
};

}  // namespace platform
