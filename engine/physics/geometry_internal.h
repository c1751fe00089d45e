// Internal to engine/physics: world-space shapes and the tests between them.
#pragma once

#include <cstdint>

#include "engine/core/math/vector.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine::physics_detail {

// World matrix of a transform: linear part by columns, then translation.
struct Affine {
  Vector3 col[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 t;
  Vector3 Apply(Vector3 p) const { return t + col[0] * p.x + col[1] * p.y + col[2] * p.z; }
};
// Also returns a key of the parent chain, so a cache can tell when the object was re-parented.
Affine WorldAffine(const Transform& transform, uint64_t* chainKey = nullptr);

// The world matrices (and chain keys) of the last chain built, root first. Siblings and children then
// start from their shared ancestors, with the same arithmetic in the same order. Valid only while no
// transform changes.
struct ChainCache {
  static constexpr int kDepth = 16;
  struct Level {
    const Transform* transform;
    Affine world;
    uint64_t key;
  };
  Level levels[kDepth];
  int depth = 0;
};
Affine WorldAffine(const Transform& transform, uint64_t* chainKey, ChainCache& cache);

struct Box {
  Vector3 center;
  Vector3 axis[3];  // orthonormal, right-handed
  Vector3 half;     // half extents along the axes
};
struct Sphere {
  Vector3 center;
  float radius = 0.0f;
};

struct Aabb {
  Vector3 lo, hi;
};

struct Shape {
  bool isBox = true;
  Box box;
  Sphere sphere;
  Aabb aabb;
  Vector3 center() const { return isBox ? box.center : sphere.center; }
  void Translate(Vector3 d) {
    if (isBox)
      box.center += d;
    else
      sphere.center += d;
    aabb.lo += d;
    aabb.hi += d;
  }
};
// What a collider's world shape is made of besides the transforms: its kind and its own centre and
// size (a sphere keeps its radius in size.x).
struct ColliderFields {
  bool isBox = true;
  Vector3 center, size;
  bool operator==(const ColliderFields&) const = default;
};
// `isBox` is the collider's kind, which callers that keep it need not ask for again.
inline ColliderFields FieldsOf(const Collider& c, bool isBox) {
  if (isBox) {
    const auto& box = static_cast<const BoxCollider&>(c);
    return {true, box.center, box.size};
  }
  const auto& sphere = static_cast<const SphereCollider&>(c);
  return {false, sphere.center, {sphere.radius, 0.0f, 0.0f}};
}
// Built in place: a Shape returned by value and then copied would be read back as wide loads right
// after it was written field by field, which stalls.
void MakeShape(const ColliderFields& fields, const Affine& world, Shape& out);
// From `transform` (the collider's own) as it is now; `chainKey` as for WorldAffine.
void MakeShape(const ColliderFields& fields, const Transform& transform, Shape& out,
               uint64_t* chainKey = nullptr, ChainCache* chains = nullptr);
Shape MakeShape(const Collider& c);

// Where two shapes touch. `normal` points from b toward a; depth > 0 means overlap.
struct Contact {
  Vector3 normal;
  Vector3 point;
  float depth = 0.0f;
};
// False when the shapes are further apart than `slop`. Without `withPoint`, out.point is left alone.
bool FindContact(const Shape& a, const Shape& b, float slop, Contact& out, bool withPoint = true);
bool FindContact(const Sphere& a, const Sphere& b, float slop, Contact& out);
bool FindContact(const Sphere& a, const Box& b, float slop, Contact& out);
bool FindContact(const Box& a, const Box& b, float slop, Contact& out, bool withPoint = true);

Vector3 ClosestPoint(const Box& b, Vector3 p);
bool Contains(const Shape& s, Vector3 p);  // strictly inside

struct RayHit {
  float distance = 0.0f;
  Vector3 point;
  Vector3 normal;
};
// Conservative: may pass a box the ray misses by a hair, never rejects one it hits.
bool RayAabb(const Aabb& box, Vector3 origin, Vector3 invDirection, float maxDistance);
// For RayAabb: 1 / direction, with a huge value of the right sign on parallel axes.
Vector3 InverseDirection(Vector3 direction);
// `direction` is unit length. Misses shapes that contain the origin.
bool RayCast(const Shape& s, Vector3 origin, Vector3 direction, float maxDistance, RayHit& out);
// A sphere of `radius` swept from `origin`; misses shapes it overlaps at the start.
bool SphereCast(const Shape& s, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                RayHit& out);

}  // namespace engine::physics_detail
