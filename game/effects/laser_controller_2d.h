// LaserController2D: a flat beam for 2D scenes, drawn by two particle layers and stopped by the first
// 2D collider in its way, where it shows its hit effect. Purely visual: it hits nothing for the game.
//
// It sizes and stretches its layers as the fighters' beam does (game/effects/beam_layers.h): free, it
// reaches length / 10 world units (× OvarAll_Size); otherwise up to the hit point.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/effects/beam_hit_spark.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class LaserController2D : public engine::Behaviour<LaserController2D> {
 public:
  float length = 500.0f;
  float width = 0.1f;
  float OvarAll_Size = 1.0f;                   // overall size of the beam and its hit effect
  engine::Ref<engine::GameObject> hit_effect;  // template of the spark where the beam stops
  engine::Ref<engine::ParticleSystem> laser_add;
  engine::Ref<engine::ParticleSystem> laser_alpha;
  engine::Ref<engine::Transform> trf_scaleController;

  void Awake() override;
  void Update() override;

 private:
  void ApplySize();
  void CastBeam();

  beam::HitSpark spark_;
};

}  // namespace game
