#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void ParticleSystem::PlaySelf() {
  playing_ = true;
  time_ = 0.0f;
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) return PlaySelf();
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) p->PlaySelf();
  PlaySelf();  // also when this object is hidden, as the caller asked for it by name
}

void ParticleSystem::Stop(bool withChildren) {
  playing_ = false;
  if (withChildren)
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) p->playing_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
  ++clearCount_;
  if (withChildren)
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>())
      if (p != this) ++p->clearCount_;
}

void ParticleSystem::OnEnable() {
  EnabledRegistry<ParticleSystem>::Add(this);
  if (playOnAwake) PlaySelf();
}

// A hidden effect shows nothing when shown again unless it plays on awake.
void ParticleSystem::OnDisable() {
  EnabledRegistry<ParticleSystem>::Remove(this);
  playing_ = false;
  ++clearCount_;
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (time_ < duration) return;
  if (loop && duration > 0.0f) {
    time_ = std::fmod(time_, duration);
  } else {
    time_ = duration;
    playing_ = false;
  }
}

}  // namespace engine
