/*
 * Gathers forces, torques and requested moves between physics steps and turns them into motion in
 * Step. The Add calls sum into accumulators and the Move calls leave a pending pose; Step consumes
 * both and clears them, whether the body is kinematic or not. The transform holds the current
 * pose, and the body itself keeps only the pose before the last step, which the Interpolated
 * methods blend with the current one.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_internal.h"

namespace engine {

namespace {

// Floor for the divisor in AddForce, so a zero or negative mass gives a huge but finite push in
// the force's own direction.
constexpr float kMinMass = 1e-7f;

Vector3 WithoutFrozenRotation(Vector3 w, RigidbodyConstraints c) {
  if (HasConstraints(c, RigidbodyConstraints::FreezeRotationX)) w.x = 0.0f;
  if (HasConstraints(c, RigidbodyConstraints::FreezeRotationY)) w.y = 0.0f;
  if (HasConstraints(c, RigidbodyConstraints::FreezeRotationZ)) w.z = 0.0f;
  return w;
}

}  // namespace

// Mass is divided out at the time of the call, so changing it before the step does not alter
// forces already added. A force of 10 on mass 2 adds 5 to the acceleration, or 0.1 to the velocity
// over a step of 0.02 s; as an impulse it adds 5 at once.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  float m = std::max(mass, kMinMass);
  switch (mode) {
    case ForceMode::Force:
      accumulatedAcceleration_ += force / m;
      break;
    case ForceMode::Acceleration:
      accumulatedAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      accumulatedVelocityChange_ += force / m;
      break;
    case ForceMode::VelocityChange:
      accumulatedVelocityChange_ += force;
      break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  // World torque through the inverse inertia, which is diagonal in the body's own axes.
  auto throughInertia = [&](Vector3 t) {
    Quaternion q = rotation();
    Vector3 local = Quaternion::Inverse(q) * t;
    // An axis with zero or negative inertia gets inverse 0, so torque does not turn the body about
    // it.
    auto inv = [](float i) { return i > 0.0f ? 1.0f / i : 0.0f; };
    local = Vector3::Scale(local, {inv(inertiaTensor.x), inv(inertiaTensor.y), inv(inertiaTensor.z)});
    return q * local;
  };
  switch (mode) {
    case ForceMode::Force:
      accumulatedAngularAcceleration_ += throughInertia(torque);
      break;
    case ForceMode::Acceleration:
      accumulatedAngularAcceleration_ += torque;
      break;
    case ForceMode::Impulse:
      accumulatedAngularVelocityChange_ += throughInertia(torque);
      break;
    case ForceMode::VelocityChange:
      accumulatedAngularVelocityChange_ += torque;
      break;
  }
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::SetPosition(Vector3 p) {
  transform()->SetPosition(p);
  previousPosition_ = p;
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(Quaternion q) {
  transform()->SetRotation(q);
  previousRotation_ = transform()->rotation();
}

// Calling again before the step replaces the earlier target.
void Rigidbody::MovePosition(Vector3 p) {
  pendingPosition_ = p;
  hasPendingPosition_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
  pendingRotation_ = q;
  hasPendingRotation_ = true;
}

Vector3 Rigidbody::InterpolatedPosition(float alpha) const {
  return Vector3::Lerp(previousPosition_, position(), alpha);
}

Quaternion Rigidbody::InterpolatedRotation(float alpha) const {
  return Quaternion::Slerp(previousRotation_, rotation(), alpha);
}

void Rigidbody::OnEnable() {
  // Without this, interpolation before the first step would blend from a stale or unset pose.
  previousPosition_ = position();
  previousRotation_ = rotation();
  if (PhysicsWorld* world = PhysicsWorld::Current())
    world->Register(*this);
  else
    physics_detail::WarnMissingWorld();
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Unregister(*this);
}

void Rigidbody::Step(float dt, Vector3 gravity) {
  Transform* tr = transform();
  const Vector3 pos = tr->position();
  const Quaternion rot = tr->rotation();
  previousPosition_ = pos;
  previousRotation_ = rot;

  // A kinematic body takes only the pending pose; its velocity fields are neither used nor
  // changed.
  if (isKinematic) {
    if (hasPendingPosition_) tr->SetPosition(pendingPosition_);
    if (hasPendingRotation_) tr->SetRotation(pendingRotation_);
  } else {
    Vector3 acceleration = accumulatedAcceleration_ + (useGravity ? gravity : Vector3::zero());
    Vector3 v = velocity + accumulatedVelocityChange_ + acceleration * dt;
    // Dividing, unlike multiplying by 1 - drag × dt, can never reverse the velocity, however large
    // the drag.
    if (drag > 0.0f) v *= 1.0f / (1.0f + drag * dt);
    velocity = physics_detail::WithoutFrozen(v, constraints);

    Vector3 w = angularVelocity + accumulatedAngularVelocityChange_ + accumulatedAngularAcceleration_ * dt;
    if (!(w == Vector3::zero())) {
      if (angularDrag > 0.0f) w *= 1.0f / (1.0f + angularDrag * dt);
      w = Vector3::ClampMagnitude(w, std::max(maxAngularVelocity, 0.0f));
      w = WithoutFrozenRotation(w, constraints);
    }
    angularVelocity = w;

    // Uses the velocity just updated: from rest under -9.81 with dt = 0.02, velocity becomes
    // -0.1962 and the body falls 0.003924 in its first step.
    Vector3 next = pos + velocity * dt;
    if (hasPendingPosition_) next = pendingPosition_;
    // Comes after the pending position is taken, so frozen axes hold against MovePosition too.
    if (HasConstraints(constraints, RigidbodyConstraints::FreezePositionX)) next.x = pos.x;
    if (HasConstraints(constraints, RigidbodyConstraints::FreezePositionY)) next.y = pos.y;
    if (HasConstraints(constraints, RigidbodyConstraints::FreezePositionZ)) next.z = pos.z;
    if (!(next == pos)) tr->SetPosition(next);

    if (hasPendingRotation_) {
      tr->SetRotation(pendingRotation_);
    } else if (!(angularVelocity == Vector3::zero())) {
      float speed = angularVelocity.magnitude();
      // Squares of tiny components can underflow to a zero length, which must not divide the axis
      // below.
      if (speed > 0.0f) {
        // Angular velocity is in world axes, so the turn multiplies from the left. At π radians
        // per second and dt = 0.02 it is 3.6 degrees; normalizing stops rounding errors from
        // building up.
        Quaternion turn = Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, angularVelocity / speed);
        tr->SetRotation((turn * rot).normalized());
      }
    }
  }

  accumulatedAcceleration_ = accumulatedVelocityChange_ = Vector3::zero();
  accumulatedAngularAcceleration_ = accumulatedAngularVelocityChange_ = Vector3::zero();
  hasPendingPosition_ = hasPendingRotation_ = false;
}

}  // namespace engine
