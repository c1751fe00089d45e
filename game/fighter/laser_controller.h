// LaserController: the ultimate's beam on the body box child "LaserRight". It grows towards 300 while
// shown, is cut short by the first thing in its way and tells its owner what it touched; the owner's
// physics step turns that into the paced beam hits.
//
// Its particle layers are sized and stretched like every beam's (game/effects/beam_layers.h).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"
#include "game/effects/beam_hit_spark.h"
#include "game/effects/beam_layers.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class Player;

class LaserController : public engine::Behaviour<LaserController> {
 public:
  static constexpr float kFullLength = 300.0f;
  static constexpr float kGrowSeconds = 10.0f;

  float length = 500.0f;
  float width = 0.1f;
  float OvarAll_Size = 1.0f;
  engine::Ref<engine::GameObject> hit_effect;
  engine::Ref<engine::ParticleSystem> laser_add;
  engine::Ref<engine::ParticleSystem> laser_alpha;
  engine::Ref<engine::Transform> trf_scaleController;
  engine::Ref<Player> owned;
  float time_ = 0.0f;
  bool isStop = false;

  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;

  // World units the beam reaches now.
  float Reach() const;

 private:
  beam::Layers Layers() const;
  void SpawnHitEffect(engine::Vector3 at);
  void Touch(engine::GameObject& other);

  beam::HitSpark spark_;
};

}  // namespace game
