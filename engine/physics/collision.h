// Collision: what OnCollisionEnter receives. The pointers are valid for the duration of the call.
#pragma once

#include <cassert>
#include <vector>

#include "engine/core/math/vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;           // points from the other collider toward the receiving one
  float separation = 0.0f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

class Collision {
 public:
  // The other side of the contact.
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // nullptr when the other collider is static
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  // Receiver's velocity minus the other's, as they met (before push-out).
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const {
    assert(index >= 0 && index < contactCount() && "contact index out of range");
    return contacts[static_cast<size_t>(index)];
  }
};

}  // namespace engine
