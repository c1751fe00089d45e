// What the two beams (the fighters' ultimate and the flat effect beam) draw alike: a scaler for the
// whole effect, two particle layers stretched along the beam, and a hit effect where it stops.
//
// Free, a beam of `length` and `width` reaches length / 10 world units (times its overall size) and its
// layers stretch by length / width / 10; cut short at `distance`, by distance / width / size.
#pragma once

#include "engine/core/math/vector.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::beam {

struct Layers {
  engine::ParticleSystem* add = nullptr;
  engine::ParticleSystem* alpha = nullptr;
};

// The stretch of a beam nothing is in the way of.
inline float FreeLengthScale(float length, float width) { return length / width / 10.0f; }
// The stretch of a beam cut short `distance` from where it starts.
inline float CutLengthScale(float distance, float width, float size) { return distance / width / size; }

// Scales the whole effect by `size` (when there is a scaler) and gives both layers `width` and the free
// stretch.
void ApplySize(engine::Transform* scaler, Layers layers, float length, float width, float size);
void SetLengthScale(Layers layers, float lengthScale);
// A copy of `effect` at `at`, turned as its template and scaled by `size` on top of the template's scale;
// none (null) in a simulation-only world.
engine::GameObject* SpawnHitEffect(const engine::GameObject& effect, engine::Vector3 at, float size);

}  // namespace game::beam
