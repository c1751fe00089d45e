// ParticleSystem: the state of a particle effect that the game sets and the renderer reads. The
// renderer emits and simulates the particles themselves.
//
// Particles leave the object in every direction or within a cone around its forward, and either stay
// in the world where they were born or are carried, turned and scaled with the object. Sizes follow the
// object's world scale.
//
// Play() starts from time 0; the time runs with the scaled frame time while the component is on; a
// system that does not loop stops once its time reaches `duration`. Play, Stop and Clear reach the
// shown particle systems under this object too, as effects are built from several layers.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/render/enabled_registry.h"

namespace engine {

enum class ParticleRenderMode {
  Billboard,
  // Drawn from each particle along its heading, startSize × lengthScale long and startSize wide (beams,
  // trails). The current lengthScale applies to the particles already out, so a beam cut short this
  // frame draws short this frame.
  Stretch,
};

// The heading of new particles.
enum class ParticleShape {
  Sphere,  // every direction
  Cone,    // within shapeAngle degrees of the object's forward; 0 is straight along it (beams)
};

// Where particles live once out.
enum class ParticleSimulationSpace {
  World,  // left behind where they were born
  Local,  // carried with the object as it moves and turns (beams, auras)
};

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  bool ViewOnly() const override { return true; }
  float duration = 5.0f;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;  // plays whenever the object is shown
  float startLifetime = 5.0f;
  float startSize = 1.0f;
  float startSpeed = 5.0f;
  Color startColor = Color::white();
  float emissionRate = 10.0f;  // particles per second
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;
  ParticleShape shape = ParticleShape::Sphere;
  float shapeAngle = 25.0f;  // degrees, for the cone
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;

  void Play(bool withChildren = true);
  // Stops emitting; particles already out live their lifetime.
  void Stop(bool withChildren = true);
  // Removes the particles already out; the renderer notices by clearCount().
  void Clear(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  uint32_t clearCount() const { return clearCount_; }

  // Both also keep the renderer's list (enabled_registry.h).
  void OnEnable() override;
  void OnDisable() override;
  ~ParticleSystem() override { EnabledRegistry<ParticleSystem>::Remove(this); }
  void Update() override;

 private:
  void PlaySelf();

  bool playing_ = false;
  float time_ = 0.0f;
  uint32_t clearCount_ = 0;
};

}  // namespace engine
