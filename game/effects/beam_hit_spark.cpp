#include "game/effects/beam_hit_spark.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "game/effects/auto_destroy.h"
#include "game/effects/beam_layers.h"

namespace game::beam {

namespace {

// Seconds a copy may keep emitting: its last particles must fade before its AutoDestroy removes it.
double EmittingSeconds(const engine::GameObject& spark) {
  const auto* life = spark.GetComponent<AutoDestroy>();
  const auto* particles = spark.GetComponent<engine::ParticleSystem>();
  if (!life || !particles) return 0.0;
  return static_cast<double>(life->maxTime - particles->startLifetime);
}

}  // namespace

void HitSpark::ShowAt(const engine::GameObject& effect, engine::Vector3 at, float size) {
  const double now = engine::Time::timeAsDouble();
  if (live_ && now - bornAt_ < EmittingSeconds(*live_)) {
    live_->transform()->SetPosition(at);
  } else {
    if (live_)
      if (auto* ending = live_->GetComponent<engine::ParticleSystem>()) ending->Stop();
    live_ = SpawnHitEffect(effect, at, size);
    bornAt_ = now;
    if (!live_) return;
  }
  auto* particles = live_->GetComponent<engine::ParticleSystem>();
  const auto* look = effect.GetComponent<engine::ParticleSystem>();
  const float frame = engine::Time::deltaTime();
  if (!particles || !look || frame <= 0.0f) return;
  // A copy a frame had duration / frame copies emitting at once.
  particles->emissionRate = look->emissionRate * look->duration / frame;
  if (!particles->isPlaying()) particles->Play();
}

}  // namespace game::beam
