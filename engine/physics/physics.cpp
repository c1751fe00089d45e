/*
 * Answers ray, swept-sphere and overlap queries over the 3D colliders and edits gravity and the
 * ignore rules, all on the state owned by the current PhysicsWorld. A ray or sweep normalizes its
 * direction, gets the state from StateForQuery, which may refresh the shapes first, narrows the
 * colliders by their bounds and runs the exact test on those left. The nearest-hit searches
 * shorten their reach with each better hit. Queries and setters warn when there is no world, while
 * the getters quietly return a default.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_internal.h"

namespace engine {

using physics_detail::ColliderEntry;
using physics_detail::RayHit;
using physics_detail::State;

namespace {

// WarnMissingWorld speaks only once per run, so later calls return null silently and callers must
// still check the result.
PhysicsWorld* WorldOrWarn() {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w) physics_detail::WarnMissingWorld();
  return w;
}

// Turns the entry's Refs into plain pointers; rigidbody stays null when the collider has no
// attached body.
RaycastHit ToHit(const ColliderEntry& e, const RayHit& h) {
  RaycastHit hit;
  hit.collider = e.ref.get();
  hit.rigidbody = e.body.get();
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  return hit;
}

// Visits the 3D colliders whose bounds the ray (or a sphere of `grow` along it) may cross; `visit`
// returns the reach left for the rest.
template <class Visit>
void ForEachRayCandidate(State& s, Vector3 origin, Vector3 dir, float maxDistance, int layerMask, float grow,
                         Visit visit) {
  Vector3 inv = physics_detail::InverseDirection(dir);
  Vector3 g{grow, grow, grow};
  // Short sweeps are the common case: the segment's own bounds reject most colliders outright.
  physics_detail::Aabb reach{{-Physics::Infinity, -Physics::Infinity, -Physics::Infinity},
                             {Physics::Infinity, Physics::Infinity, Physics::Infinity}};
  // An infinite distance times a zero direction component would be NaN, so such rays keep the
  // unbounded box. Otherwise, from the origin along +x with maxDistance 10 and grow 0.5, the box
  // spans x -0.5 to 10.5 and y and z -0.5 to 0.5.
  if (std::isfinite(maxDistance)) {
    Vector3 end = origin + dir * maxDistance;
    reach = {Vector3{std::min(origin.x, end.x), std::min(origin.y, end.y), std::min(origin.z, end.z)} - g,
             Vector3{std::max(origin.x, end.x), std::max(origin.y, end.y), std::max(origin.z, end.z)} + g};
  }
  // The cast keeps the mask's bit pattern, so AllLayers (~0) becomes 32 set bits.
  s.bounds.ForEachOverlap(reach, static_cast<uint32_t>(layerMask), false, [&](size_t i) {
    const ColliderEntry& e = s.colliders[i];
    // Growing the collider's box by the sphere radius lets the sweep be tested as a thin ray along
    // the centre's path.
    physics_detail::Aabb box{e.shape.aabb.lo - g, e.shape.aabb.hi + g};
    // maxDistance is this function's own copy and shrinks as hits come in: after a hit at 12 on a
    // ray of 100, boxes that begin beyond 12 are rejected here without an exact test. `reach`
    // keeps its first size.
    if (physics_detail::RayAabb(box, origin, inv, maxDistance)) maxDistance = visit(e, maxDistance);
  });
}

bool UnitDirection(Vector3 direction, Vector3& out) {
  float len = direction.magnitude();
  // Written as a negated comparison so that a NaN length fails too, as does a zero direction,
  // which has no unit vector.
  if (!(len > 1e-12f)) return false;
  out = direction / len;
  return true;
}

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Vector3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->gravity() : physics_detail::kDefaultGravity;
}

void Physics::SetGravity(Vector3 g) {
  if (PhysicsWorld* w = WorldOrWarn()) w->SetGravity(g);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, int layerMask) {
  PhysicsWorld* w = WorldOrWarn();
  Vector3 dir;
  // The negated test turns away NaN as well as negative distances; zero and infinity pass. `dir`
  // is set only once UnitDirection has succeeded, so nothing may use it before this line.
  if (!w || !UnitDirection(direction, dir) || !(maxDistance >= 0.0f)) return false;
  State& s = w->StateForQuery();
  // Points into s.colliders, so the list must not change until ToHit has read the entry.
  const ColliderEntry* best = nullptr;
  RayHit bestHit;
  ForEachRayCandidate(s, origin, dir, maxDistance, layerMask, 0.0f, [&](const ColliderEntry& e, float reach) {
    RayHit h;
    if (!physics_detail::RayCast(e.shape, origin, dir, reach, h)) return reach;
    if (best && h.distance >= bestHit.distance) return reach;  // ties go to the earlier collider
    // A collider that is no longer live must not shorten the reach, or it would hide a live one
    // behind it.
    if (!physics_detail::IsLive(e.ref.get())) return reach;
    best = &e;
    bestHit = h;
    return h.distance;
  });
  if (!best) return false;
  hit = ToHit(*best, bestHit);
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  RaycastHit ignored;
  return Raycast(origin, direction, maxDistance, ignored, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
  std::vector<RaycastHit> hits;
  PhysicsWorld* w = WorldOrWarn();
  Vector3 dir;
  if (!w || !UnitDirection(direction, dir) || !(maxDistance >= 0.0f)) return hits;
  State& s = w->StateForQuery();
  ForEachRayCandidate(s, origin, dir, maxDistance, layerMask, 0.0f, [&](const ColliderEntry& e, float reach) {
    RayHit h;
    if (physics_detail::RayCast(e.shape, origin, dir, reach, h) && physics_detail::IsLive(e.ref.get()))
      hits.push_back(ToHit(e, h));
    // The reach stays whole so that a near hit doesn't cut off the ones behind it.
    return reach;
  });
  // Stable: equal distances keep registration order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask) {
  PhysicsWorld* w = WorldOrWarn();
  Vector3 dir;
  // A zero radius is allowed; a negative or NaN one finds nothing.
  if (!w || !UnitDirection(direction, dir) || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return false;
  State& s = w->StateForQuery();
  const ColliderEntry* best = nullptr;
  RayHit bestHit;
  // Same search as in Raycast, but the radius is passed as `grow`; with 0 there, colliders that
  // the sphere only grazes would be dropped before the exact test.
  ForEachRayCandidate(s, origin, dir, maxDistance, layerMask, radius,
                      [&](const ColliderEntry& e, float reach) {
                        RayHit h;
                        if (!physics_detail::SphereCast(e.shape, origin, radius, dir, reach, h)) return reach;
                        if (best && h.distance >= bestHit.distance) return reach;
                        if (!physics_detail::IsLive(e.ref.get())) return reach;
                        best = &e;
                        bestHit = h;
                        return h.distance;
                      });
  if (!best) return false;
  hit = ToHit(*best, bestHit);
  return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
  std::vector<Collider*> out;
  PhysicsWorld* w = WorldOrWarn();
  if (!w || !(radius >= 0.0f)) return out;
  State& s = w->StateForQuery();
  // The probe is filled by hand as a sphere shape. Its aabb has to be set as well, because the
  // bounds search reads that and not the sphere.
  physics_detail::Shape probe;
  probe.isBox = false;
  probe.sphere = {center, radius};
  Vector3 r{radius, radius, radius};
  probe.aabb = {center - r, center + r};
  s.bounds.ForEachOverlap(probe.aabb, static_cast<uint32_t>(layerMask), false, [&](size_t i) {
    const ColliderEntry& e = s.colliders[i];
    physics_detail::Contact c;
    // Zero slop leaves out shapes that are merely close, and `false` skips the contact point, as
    // only the yes or no is used.
    if (physics_detail::FindContact(probe, e.shape, 0.0f, c, false) && physics_detail::IsLive(e.ref.get()))
      out.push_back(e.ref.get());
  });
  return out;
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b) {
    Log::Warning("Physics::IgnoreCollision: a collider is missing");
    return;
  }
  PhysicsWorld* w = WorldOrWarn();
  if (!w || a == b) return;
  auto& list = w->state_->ignored;
  // Drops pairs that have lost a collider. This has to come before the search below, since erasing
  // would invalidate its iterator; the order of the remaining pairs is kept.
  std::erase_if(list, [](const physics_detail::IgnoredPair& p) { return !p.a || !p.b; });
  // Each pair is stored once with the smaller id first, so ids 9 and 4 give (4, 9) whichever way
  // round they are passed. Swapping the pointers keeps each Ref beside its own id.
  if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
  uint64_t lo = a->GetInstanceID(), hi = b->GetInstanceID();
  auto it =
      std::lower_bound(list.begin(), list.end(), std::pair{lo, hi},
                       [](const physics_detail::IgnoredPair& p, const std::pair<uint64_t, uint64_t>& k) {
                         // Orders by lo, then hi: (3, 9), (4, 5), (4, 7). IsIgnored searches with
                         // the same order, so the two must change together.
                         return p.lo != k.first ? p.lo < k.first : p.hi < k.second;
                       });
  bool present = it != list.end() && it->lo == lo && it->hi == hi;
  // Inserting at the lower bound keeps the list sorted. A repeated request changes nothing.
  if (ignore && !present) list.insert(it, {lo, hi, Ref<Collider>(a), Ref<Collider>(b)});
  if (!ignore && present) list.erase(it);
}

// Looks only at explicit pairs, not at the layer rules. Pairs with a dead collider may still be
// listed, hence the check of both Refs.
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w || !a || !b) return false;
  uint64_t lo = std::min(a->GetInstanceID(), b->GetInstanceID());
  uint64_t hi = std::max(a->GetInstanceID(), b->GetInstanceID());
  for (const auto& p : w->state_->ignored)
    if (p.lo == lo && p.hi == hi && p.a && p.b) return true;
  return false;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Keeps both the array index and the shift below in range.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Log::Warning("Physics::IgnoreLayerCollision: layers are 0..31, got ", layer1, " and ", layer2);
    return;
  }
  PhysicsWorld* w = WorldOrWarn();
  if (!w) return;
  auto& m = w->state_->layerIgnore;
  if (ignore) {
    // Both rows are written so that a lookup needs only one of them: for layers 2 and 5, row 2
    // gets bit 5 and row 5 gets bit 2.
    m[layer1] |= 1u << layer2;
    m[layer2] |= 1u << layer1;
  } else {
    m[layer1] &= ~(1u << layer2);
    m[layer2] &= ~(1u << layer1);
  }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w || layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (w->state_->layerIgnore[layer1] >> layer2) & 1u;
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* w = WorldOrWarn()) w->SyncTransforms();
}

bool Physics::autoSyncTransforms() {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->autoSyncTransforms();
}

void Physics::SetAutoSyncTransforms(bool on) {
  if (PhysicsWorld* w = WorldOrWarn()) w->SetAutoSyncTransforms(on);
}

}  // namespace engine
