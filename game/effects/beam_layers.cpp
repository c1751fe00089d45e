/*
 * Sizes a beam's scaler and particle layers and copies its hit effect; a null scaler or layer is
 * skipped, so a beam may have only some of them.
 */
#include "game/effects/beam_layers.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace game::beam {

void ApplySize(engine::Transform* scaler, Layers layers, float length, float width, float size) {
  if (scaler) scaler->SetLocalScale(engine::Vector3::one() * size);
  for (engine::ParticleSystem* layer : {layers.add, layers.alpha})
    if (layer) layer->startSize = width;
  // The size is left out here because the scaler carries it: length 500 and width 0.1 stretch by
  // 500 at any size.
  SetLengthScale(layers, FreeLengthScale(length, width));
}

void SetLengthScale(Layers layers, float lengthScale) {
  for (engine::ParticleSystem* layer : {layers.add, layers.alpha})
    if (layer) layer->lengthScale = lengthScale;
}

engine::GameObject* SpawnHitEffect(const engine::GameObject& effect, engine::Vector3 at, float size) {
  // A spark only shows: nothing is shown in a simulation-only world.
  if (engine::World::Current().simulationOnly()) return nullptr;
  engine::GameObject* fx = engine::Instantiate(effect, at, effect.transform()->rotation());
  // Taken from the template's scale: 2 with size 1.5 gives 3.
  fx->transform()->SetLocalScale(effect.transform()->localScale() * size);
  return fx;
}

}  // namespace game::beam
