// Internal to engine/physics: what the PhysicsWorld keeps between steps.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/bounds_index_internal.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry_internal.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

// Lets the physics internals read the registration slots of components.
struct Access {
  static Slot& slot(Collider& c) { return c.slot_; }
  static uint64_t id(const Collider& c) { return c.slot_.id; }
  static Slot& slot(Rigidbody& rb) { return rb.slot_; }
  static uint64_t id(const Rigidbody& rb) { return rb.slot_.id; }
};

// A collider in the world, with its pose as of the last sync.
struct ColliderEntry {
  Ref<Collider> ref;
  uint64_t id = 0;          // registration sequence number: the stable visiting order
  uint64_t instanceId = 0;  // for the ignore list
  // Fixed for the collider's life: its object's transform and its kind.
  const Transform* transform = nullptr;
  bool isBox = true;
  Shape shape;
  Ref<Rigidbody> body;
  uint64_t chainKey = 0;  // parent chain the body was looked up for
  uint32_t bodiesVersion = 0;
  // What `shape` was built from, so an unchanged collider is not rebuilt: the transform stamp of the
  // build and the collider's own fields.
  bool shapeBuilt = false;
  uint64_t poseStamp = 0;
  ColliderFields built;
  int layer = 0;
  bool isTrigger = false;
  bool is2D = false;
  // Read at the last sync, for the pair search of the same step.
  bool live = true;  // its object is not being destroyed
  bool bodyDynamic = false;
  uint64_t bodyId = 0;  // 0 when static
};

struct BodyEntry {
  Ref<Rigidbody> ref;
  uint64_t id = 0;
};

enum class PairKind : uint8_t { Trigger, Collision };

// A touching pair, keyed by the two registration ids (a < b).
struct Pair {
  // User-provided, so that emplace_back() does not clear the whole record before the defaults.
  Pair() {}
  uint64_t a = 0, b = 0;
  PairKind kind = PairKind::Trigger;
  // Indices into the collider list: exact during the step that found the pair, a hint afterwards.
  uint32_t ia = 0, ib = 0;
  Contact contact;  // normal points from b toward a
  Vector3 velocityA, velocityB;
  // Kept so a pair whose collider left the world can still report its exit.
  Ref<Collider> ca, cb;
  // False when its enter was dropped (a callback took a side away first): it then leaves silently.
  bool announced = true;

  bool KeyLess(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
};

enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

struct Event {
  EventKind kind;
  uint32_t pair;  // into State::pairs, or State::found for an exit
};

struct IgnoredPair {
  uint64_t lo, hi;  // collider instance ids
  Ref<Collider> a, b;
};

inline constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

struct State {
  Vector3 gravity = kDefaultGravity;
  bool autoSync = false;
  uint64_t nextId = 1;
  uint32_t bodiesVersion = 1;

  std::vector<ColliderEntry> colliders;  // ascending id
  std::vector<BodyEntry> bodies;         // ascending id
  std::vector<Pair> pairs;               // touching after the last step, ascending key
  // The pair search's output; after the comparison, the pairs of the step before (for exits).
  std::vector<Pair> found;
  std::vector<IgnoredPair> ignored;  // ascending (lo, hi)
  uint32_t layerIgnore[32] = {};

  // What queries and the pair search scan first, one slot per collider in the same order. Kept up to
  // date whenever shapes change.
  BoundsIndex bounds;

  // Scratch kept for its capacity.
  // The pair search's first pass: collider index pairs packed as lower << 32 | higher, ascending.
  std::vector<uint64_t> candidates;
  // The sweep of a crowded step: each collider's grown bounds, by their start along the sweep axis.
  struct Swept {
    Aabb box;
    uint32_t index;
  };
  std::vector<Swept> swept;
  std::vector<Event> events;
  std::vector<Rigidbody*> pushed;
  ChainCache chains;  // reset by every sync
};

inline Vector3 WithoutFrozen(Vector3 v, RigidbodyConstraints c) {
  if (HasConstraints(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.0f;
  if (HasConstraints(c, RigidbodyConstraints::FreezePositionY)) v.y = 0.0f;
  if (HasConstraints(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.0f;
  return v;
}
// A collider whose object is being destroyed takes no further part in contacts or queries.
inline bool IsLive(const Collider* c) { return c && !c->gameObject()->isDestroyed(); }

// Logs once per process that components are used without a PhysicsWorld in the engine.
void WarnMissingWorld();
ColliderEntry* FindEntry(State& s, uint64_t id);
// Re-reads every collider's pose (and, when its parents changed, its body) from the transforms.
void SyncShapes(State& s);
// Copies the bounds and layers of every collider (or of collider i) into State::bounds.
void RebuildBounds(State& s);
inline void RefreshBounds(State& s, size_t i) {
  const ColliderEntry& e = s.colliders[i];
  const uint32_t bit = 1u << e.layer;
  s.bounds.Set(i, e.shape.aabb, e.is2D ? 0u : bit, e.is2D ? bit : 0u);
}
// Re-reads the entry; true when its bounds or layers changed. `chains` shares world matrices of common
// ancestors within one sync.
bool RefreshEntry(State& s, ColliderEntry& e, ChainCache* chains = nullptr);
bool IsIgnored(const State& s, const ColliderEntry& a, const ColliderEntry& b);

// The contact half of a physics step: find pairs, push out, diff with the last step, dispatch.
void StepContacts(State& s);

}  // namespace engine::physics_detail
