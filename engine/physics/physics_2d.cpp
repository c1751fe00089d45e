/*
 * Finds the nearest 2D collider along a ray in the x–y plane, using the 3D bounds and ray tests.
 * Each candidate is tested with its own ray, moved to the z of that collider's centre, so
 * colliders at different depths compete by distance in the plane alone. The best hit is flattened
 * to two dimensions at the end; without a world or with unusable arguments the result stays empty.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_internal.h"

namespace engine {

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D result;
  PhysicsWorld* w = PhysicsWorld::Current();
  float len = direction.magnitude();
  if (!w) physics_detail::WarnMissingWorld();
  if (!w || !(len > 1e-12f) || !(distance >= 0.0f)) return result;
  physics_detail::State& s = w->StateForQuery();
  const Vector3 dir{direction.x / len, direction.y / len, 0.0f};
  const Vector3 inv = physics_detail::InverseDirection(dir);
  // Shrinks with each better hit, while `distance` stays whole for the fraction.
  float reach2D = distance;
  const physics_detail::ColliderEntry* best = nullptr;
  physics_detail::RayHit bestHit;
  // The ray runs through each collider's own cross-section plane, so only x and y bound the search.
  const Vector2 end = origin + Vector2{dir.x, dir.y} * (std::isfinite(distance) ? distance : 1e30f);
  const float inf = Physics::Infinity;
  const physics_detail::Aabb reach{{std::min(origin.x, end.x), std::min(origin.y, end.y), -inf},
                                   {std::max(origin.x, end.x), std::max(origin.y, end.y), inf}};
  s.bounds.ForEachOverlap(reach, static_cast<uint32_t>(layerMask), true, [&](size_t i) {
    const physics_detail::ColliderEntry& e = s.colliders[i];
    const Vector3 o{origin.x, origin.y, e.shape.center().z};
    physics_detail::RayHit h;
    if (!physics_detail::RayAabb(e.shape.aabb, o, inv, reach2D) ||
        !physics_detail::RayCast(e.shape, o, dir, reach2D, h) || !physics_detail::IsLive(e.ref.get()))
      return;
    if (best && h.distance >= bestHit.distance) return;
    best = &e;
    bestHit = h;
    reach2D = h.distance;
  });
  if (!best) return result;
  result.collider = best->ref.get();
  result.rigidbody = best->body.get();
  result.point = {bestHit.point.x, bestHit.point.y};
  // Dropping z can shorten the normal, so it is scaled back to unit length: (0.6, 0, 0.8) becomes
  // (1, 0).
  result.normal = Vector2{bestHit.normal.x, bestHit.normal.y}.normalized();
  result.distance = bestHit.distance;
  // A hit at 2.5 of 10 gives 0.25; infinite and zero distances give 0.
  result.fraction = std::isfinite(distance) && distance > 0.0f ? bestHit.distance / distance : 0.0f;
  return result;
}

}  // namespace engine
