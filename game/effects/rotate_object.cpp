#include "game/effects/rotate_object.h"

#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void RotateObject::FixedUpdate() {
  // Adding to the local Euler y is turning before the rest of the rotation; done on the quaternion, it
  // never meets the angle wrap-around of a read-back. Renormalised, as an endless spin would otherwise
  // drift off unit length (and start scaling what it turns).
  engine::Transform* t = transform();
  const float degrees = engine::Time::fixedDeltaTime() * speed;
  t->SetLocalRotation((engine::Quaternion::Euler(0.0f, degrees, 0.0f) * t->localRotation()).normalized());
}

}  // namespace game
