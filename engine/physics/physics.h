// Physics: ray, sphere and overlap queries over the 3D colliders, collision ignoring and gravity.
// Queries hit triggers too, and never hit a collider that contains the ray's (or sphere's) start.
// Without a PhysicsWorld they find nothing.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/math/vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a query hit. The pointers are good until the end of the frame; keep a Ref for longer.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
  Vector3 point;
  Vector3 normal;  // surface normal at `point`, facing the ray
  float distance = 0.0f;

  GameObject* gameObject() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

  static Vector3 gravity();
  static void SetGravity(Vector3 g);

  // Nearest hit along the ray within maxDistance; `hit` is left alone on a miss.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers);
  // A sphere swept along the ray; `hit.point` is where it first touches, `hit.distance` how far its
  // centre travelled. Colliders the sphere overlaps at the start are skipped.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
  // Colliders that touch the sphere, in registration order.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);

  // Takes the pair out of contacts (an overlapping trigger pair gets OnTriggerExit at the next step)
  // or puts it back (OnTriggerEnter again if still overlapping). Lasts while both colliders live.
  static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* a, const Collider* b);
  // The same for every pair of colliders on the two layers (0..31).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static void SyncTransforms();
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool on);
};

}  // namespace engine
