// SphereCollider: a sphere in the object's local space; its world radius grows with the largest axis
// of the object's world scale.
#pragma once

#include "engine/core/math/vector.h"
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
 public:
  Vector3 center;
  float radius = 0.5f;

  Shape shape() const override { return Shape::Sphere; }
};

}  // namespace engine
