// BoxCollider: an oriented box in the object's local space; the world box follows the transform
// hierarchy, scale and mirroring included.
#pragma once

#include "engine/core/math/vector.h"
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();

  Shape shape() const override { return Shape::Box; }
};

}  // namespace engine
