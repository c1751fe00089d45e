// Physics2D: queries in the x–y plane over the colliders marked is2D. Each collider is seen as its
// cross-section in the plane z = its world centre's z.
#pragma once

#include "engine/core/math/vector.h"
#include "engine/physics/physics.h"

namespace engine {

struct RaycastHit2D {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // distance / the query's distance

  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  // Nearest 2D collider along the ray; an empty hit when there is none. Like the 3D ray, a collider
  // that contains the origin is not hit.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Physics::Infinity,
                              int layerMask = Physics::DefaultRaycastLayers);
};

}  // namespace engine
