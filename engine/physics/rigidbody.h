// Rigidbody: moves its object once per physics step from velocity, gravity, forces and constraints.
// Colliders on the object and on its children belong to it: they move with it and never pair with
// each other.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"
#include "engine/physics/physics_slot.h"

namespace engine {

enum class ForceMode {
  Force,           // mass-scaled, over the step: Δv = F / mass × dt
  Acceleration,    // over the step, mass ignored: Δv = a × dt
  Impulse,         // at once, mass-scaled: Δv = J / mass
  VelocityChange,  // at once, mass ignored: Δv = v
};

// Frozen axes are world axes: the position (or rotation) along them stays put and the velocity along
// them is zeroed every step.
enum class RigidbodyConstraints : uint8_t {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<uint8_t>(a) &
                                           static_cast<uint8_t>(RigidbodyConstraints::FreezeAll));
}
inline RigidbodyConstraints& operator|=(RigidbodyConstraints& a, RigidbodyConstraints b) { return a = a | b; }
inline RigidbodyConstraints& operator&=(RigidbodyConstraints& a, RigidbodyConstraints b) { return a = a & b; }
// True when every flag of `flags` is set in `c`.
constexpr bool HasConstraints(RigidbodyConstraints c, RigidbodyConstraints flags) {
  return (c & flags) == flags;
}

class Rigidbody : public Behaviour<Rigidbody> {
 public:
  Vector3 velocity;
  Vector3 angularVelocity;  // radians per second, world axes
  float mass = 1.0f;
  float drag = 0.0f;                // each step v ← v / (1 + drag × dt)
  float angularDrag = 0.05f;        // the same for the angular velocity
  float maxAngularVelocity = 7.0f;  // radians per second
  // Diagonal inertia in the body's own axes; scales how torques turn into spin.
  Vector3 inertiaTensor = Vector3::one();
  bool useGravity = true;
  // Moved only by its transform or MovePosition / MoveRotation; pushes dynamic bodies, is never pushed.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // Applied at the next physics step, then cleared.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  Vector3 position() const;
  // Teleports now; no interpolation across the jump.
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  // Moves to `p` (turns to `q`) at the next physics step instead of integrating the velocity.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  // Pose at the start of the last physics step, for drawing between the last two steps.
  Vector3 previousPosition() const { return previousPosition_; }
  Quaternion previousRotation() const { return previousRotation_; }
  // Between the previous and the current pose; `alpha` is usually Engine::physicsInterpolation().
  Vector3 InterpolatedPosition(float alpha) const;
  Quaternion InterpolatedRotation(float alpha) const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Access;
  // One physics step of this body.
  void Step(float dt, Vector3 gravity);

  physics_detail::Slot slot_;
  // What AddForce / AddTorque gathered since the last step, already divided by mass or inertia.
  Vector3 accumulatedAcceleration_;
  Vector3 accumulatedVelocityChange_;
  Vector3 accumulatedAngularAcceleration_;
  Vector3 accumulatedAngularVelocityChange_;
  Vector3 pendingPosition_;
  Quaternion pendingRotation_;
  bool hasPendingPosition_ = false;
  bool hasPendingRotation_ = false;
  Vector3 previousPosition_;
  Quaternion previousRotation_;
};

}  // namespace engine
