/*
 * Keeps the registry behind the physics queries and the step: colliders and rigidbodies in id
 * order, each collider with a cached world shape, its body and its flags. Components enter and
 * leave through Register and Unregister, which also set or clear the id in their slot. SyncShapes
 * brings the cached entries up to date with the scene, and the bounds structure holds one item per
 * collider at the same index. PhysicsStep integrates the bodies before it handles contacts.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world_internal.h"

namespace engine {

namespace {
PhysicsWorld* g_physics = nullptr;

// Needs the list sorted by id, which holds because ids only grow, new entries go to the back and
// erasing keeps the order. For an absent id it returns the next larger entry or end, so callers
// compare the id: 5 in {1, 4, 7} lands on 7.
template <class Entry>
auto FindById(std::vector<Entry>& list, uint64_t id) {
  return std::lower_bound(list.begin(), list.end(), id, [](const Entry& e, uint64_t v) { return e.id < v; });
}
}  // namespace

namespace physics_detail {

void WarnMissingWorld() {
  static bool warned = false;
  if (warned) return;
  warned = true;
  Log::Warning(
      "physics components used without a PhysicsWorld: add it with engine.AddSystem<PhysicsWorld>()");
}

ColliderEntry* FindEntry(State& s, uint64_t id) {
  auto it = FindById(s.colliders, id);
  return it != s.colliders.end() && it->id == id ? &*it : nullptr;
}

// Returns whether the collider's item in the bounds must be refreshed. Body and flags are updated
// even when the shape is kept.
bool RefreshEntry(State& s, ColliderEntry& e, ChainCache* chains) {
  Collider* c = e.ref.get();
  assert(c && "a registered collider died without leaving the physics world");
  const Transform& tr = *e.transform;
  const ColliderFields fields = FieldsOf(*c, e.isBox);
  // The shape is a function of the transforms and these fields alone.
  const bool rebuild = !e.shapeBuilt || tr.ChangedSince(e.poseStamp) || !(fields == e.built);
  // The version differs once a body has joined or left since this entry last looked its body up.
  bool lookUp = e.bodiesVersion != s.bodiesVersion;
  if (rebuild) {
    uint64_t chainKey = 0;
    MakeShape(fields, tr, e.shape, &chainKey, chains);
    e.shapeBuilt = true;
    e.poseStamp = Transform::LatestChangeStamp();
    e.built = fields;
    lookUp |= chainKey != e.chainKey;  // re-parented
    e.chainKey = chainKey;
  }
  if (lookUp) {
    e.body = c->attachedRigidbody();
    e.bodiesVersion = s.bodiesVersion;
  }
  const GameObject* go = c->gameObject();
  // Masking keeps the layer usable as an index and a shift count: 33 becomes 1.
  const int layer = go->layer & 31;
  // Has to be compared before the new layer and is2D overwrite the old ones below.
  const bool boundsChanged = rebuild || layer != e.layer || c->is2D != e.is2D;
  e.layer = layer;
  e.live = !go->isDestroyed();
  e.isTrigger = c->isTrigger;
  e.is2D = c->is2D;
  const Rigidbody* rb = e.body.get();
  e.bodyId = rb ? rb->GetInstanceID() : 0;
  // A body that isn't registered has id 0 and doesn't count as dynamic.
  e.bodyDynamic = rb && !rb->isKinematic && Access::id(*rb) != 0;
  return boundsChanged;
}

void SyncShapes(State& s) {
  // Transforms may have changed since the last pass, and the cached chains hold only while none
  // does.
  s.chains.depth = 0;
  // When the counts differ, single items can't be matched by index, so all are rebuilt after the
  // loop. Every entry is refreshed either way.
  const bool whole = s.bounds.size() != s.colliders.size();
  for (size_t i = 0; i < s.colliders.size(); ++i)
    if (RefreshEntry(s, s.colliders[i], &s.chains) && !whole) RefreshBounds(s, i);
  if (whole) RebuildBounds(s);
}

void RebuildBounds(State& s) {
  s.bounds.Resize(s.colliders.size());
  for (size_t i = 0; i < s.colliders.size(); ++i) RefreshBounds(s, i);
}

bool IsIgnored(const State& s, const ColliderEntry& a, const ColliderEntry& b) {
  // One row is enough because IgnoreLayerCollision sets both.
  if (s.layerIgnore[a.layer] & (1u << b.layer)) return true;
  if (s.ignored.empty()) return false;
  uint64_t lo = std::min(a.instanceId, b.instanceId), hi = std::max(a.instanceId, b.instanceId);
  auto it = std::lower_bound(s.ignored.begin(), s.ignored.end(), std::pair{lo, hi},
                             [](const IgnoredPair& p, const std::pair<uint64_t, uint64_t>& k) {
                               return p.lo != k.first ? p.lo < k.first : p.hi < k.second;
                             });
  return it != s.ignored.end() && it->lo == lo && it->hi == hi;
}

}  // namespace physics_detail

using physics_detail::Access;

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<physics_detail::State>()) {
  assert(!g_physics && "only one PhysicsWorld runs at a time");
  g_physics = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Components still registered here outlive the world only in a quiet teardown; forget them.
  for (auto& e : state_->colliders)
    if (Collider* c = e.ref.get()) Access::slot(*c).id = 0;
  // A cleared id lets the component register with a later world without tripping the assert there.
  for (auto& b : state_->bodies)
    if (Rigidbody* rb = b.ref.get()) Access::slot(*rb).id = 0;
  if (g_physics == this) g_physics = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_physics; }

Vector3 PhysicsWorld::gravity() const { return state_->gravity; }
void PhysicsWorld::SetGravity(Vector3 g) { state_->gravity = g; }
bool PhysicsWorld::autoSyncTransforms() const { return state_->autoSync; }
void PhysicsWorld::SetAutoSyncTransforms(bool on) { state_->autoSync = on; }
void PhysicsWorld::SyncTransforms() { physics_detail::SyncShapes(*state_); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(state_->colliders.size()); }
int PhysicsWorld::rigidbodyCount() const { return static_cast<int>(state_->bodies.size()); }

physics_detail::State& PhysicsWorld::StateForQuery() {
  Engine* engine = Engine::CurrentOrNull();
  // During a frame with auto sync off, queries see the shapes as last synced; outside a frame, or
  // with no engine, they are refreshed on each query.
  if (state_->autoSync || !engine || !engine->inFrame()) physics_detail::SyncShapes(*state_);
  return *state_;
}

void PhysicsWorld::Register(Collider& c) {
  auto& s = *state_;
  assert(Access::id(c) == 0 && "collider registered twice");
  physics_detail::ColliderEntry e;
  e.ref = &c;
  e.id = s.nextId++;
  e.instanceId = c.GetInstanceID();
  e.transform = c.transform();
  e.isBox = c.shape() == Collider::Shape::Box;
  // Reads the ref, transform and kind, so those must be set first.
  physics_detail::RefreshEntry(s, e);
  Access::slot(c).id = e.id;
  s.colliders.push_back(std::move(e));
  // Also needed after an erase, which shifts the index of each later collider.
  physics_detail::RebuildBounds(s);
}

void PhysicsWorld::Unregister(Collider& c) {
  auto& s = *state_;
  uint64_t id = Access::id(c);
  // Makes leaving twice, or without having joined, harmless.
  if (id == 0) return;
  auto it = FindById(s.colliders, id);
  assert(it != s.colliders.end() && it->id == id && "collider left a physics world it never joined");
  s.colliders.erase(it);
  Access::slot(c).id = 0;
  physics_detail::RebuildBounds(s);
}

void PhysicsWorld::Register(Rigidbody& rb) {
  auto& s = *state_;
  assert(Access::id(rb) == 0 && "rigidbody registered twice");
  Access::slot(rb).id = s.nextId++;
  s.bodies.push_back({Ref<Rigidbody>(&rb), Access::id(rb)});
  // Must precede the sync, which looks bodies up again only when this version has moved.
  ++s.bodiesVersion;
  // Colliders below it belong to it from now on, also for queries before the next step.
  physics_detail::SyncShapes(s);
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
  auto& s = *state_;
  uint64_t id = Access::id(rb);
  if (id == 0) return;
  auto it = FindById(s.bodies, id);
  assert(it != s.bodies.end() && it->id == id && "rigidbody left a physics world it never joined");
  s.bodies.erase(it);
  Access::slot(rb).id = 0;
  // No sync here: each collider looks its body up again at its next refresh.
  ++s.bodiesVersion;
}

void PhysicsWorld::PhysicsStep(float stepSeconds) {
  auto& s = *state_;
  // Integration calls no user code, so the body list cannot change under this loop.
  for (auto& b : s.bodies) {
    Rigidbody* rb = b.ref.get();
    assert(rb && "a registered rigidbody died without leaving the physics world");
    rb->Step(stepSeconds, s.gravity);
  }
  physics_detail::StepContacts(s);
}

}  // namespace engine
