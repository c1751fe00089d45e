// The contact half of a physics step: find touching pairs, push dynamic bodies out, compare with the
// pairs of the last step and dispatch the callbacks.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world_internal.h"

namespace engine::physics_detail {

namespace {

// Touching collision pairs stay touching while this close, so a body resting against a wall after
// push-out does not flicker in and out of contact.
constexpr float kContactSlop = 1e-3f;
constexpr int kPushPasses = 2;

bool IsDynamic(const Rigidbody* rb) { return rb && !rb->isKinematic && Access::id(*rb) != 0; }

// Which rule a pair follows; false when it never reports.
bool Classify(const ColliderEntry& a, const ColliderEntry& b, PairKind& kind) {
  if (a.bodyId != 0 && a.bodyId == b.bodyId) return false;  // parts of one body
  if (a.isTrigger || b.isTrigger) {
    kind = PairKind::Trigger;
    return a.bodyId != 0 || b.bodyId != 0;
  }
  kind = PairKind::Collision;
  return a.bodyDynamic || b.bodyDynamic;
}

bool WasTouching(const State& s, uint64_t a, uint64_t b, PairKind kind) {
  auto it = std::lower_bound(s.pairs.begin(), s.pairs.end(), std::pair{a, b},
                             [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                               return p.a != k.first ? p.a < k.first : p.b < k.second;
                             });
  return it != s.pairs.end() && it->a == a && it->b == b && it->kind == kind;
}

// Past this many colliders (a screen full of projectiles) the pair search sorts and sweeps.
constexpr size_t kSweepFrom = 96;

// A collider's bounds grown by the slop of both sides, and by a few rounding steps so that the search
// never misses a pair the grown bounds would meet.
Aabb GrownBounds(const Aabb& box) {
  const float reach = std::max({std::fabs(box.lo.x), std::fabs(box.lo.y), std::fabs(box.lo.z),
                                std::fabs(box.hi.x), std::fabs(box.hi.y), std::fabs(box.hi.z)});
  const float grow = 2.0f * kContactSlop + reach * 1e-6f;
  const Vector3 g{grow, grow, grow};
  return {box.lo - g, box.hi + g};
}

bool Meet(const Aabb& a, const Aabb& b) {
  return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z &&
         b.lo.z <= a.hi.z;
}

// The axis the moving colliders' centres spread most along: the sweep passes over the fewest
// neighbours there. The arena's floor and walls are left out, as they span every axis anyway.
int SweepAxis(const State& s) {
  Vector3 sum, sumSq;
  float n = 0.0f;
  for (const State::Swept& e : s.swept) {
    if (s.colliders[e.index].bodyId == 0) continue;
    const Vector3 c = (e.box.lo + e.box.hi) * 0.5f;
    sum += c;
    sumSq += Vector3::Scale(c, c);
    n += 1.0f;
  }
  int axis = 0;
  float widest = -1.0f;
  for (int k = 0; n > 0.0f && k < 3; ++k) {
    const float spread = sumSq[k] - sum[k] * sum[k] / n;
    if (spread > widest) widest = spread, axis = k;
  }
  return axis;
}

// The same pairs as the index scan below, or more that the exact test then drops (both sides grown, not
// one), found by sorting the grown bounds along one axis: the cost grows with the pairs near each other,
// not with the square of the colliders.
void SweepCandidates(State& s) {
  const std::vector<ColliderEntry>& cs = s.colliders;
  s.swept.clear();
  for (size_t i = 0; i < cs.size(); ++i)
    if (!cs[i].is2D && cs[i].live)
      s.swept.push_back({GrownBounds(cs[i].shape.aabb), static_cast<uint32_t>(i)});
  if (s.swept.size() < 2) return;
  const int axis = SweepAxis(s);
  std::sort(s.swept.begin(), s.swept.end(), [axis](const State::Swept& a, const State::Swept& b) {
    return a.box.lo[axis] != b.box.lo[axis] ? a.box.lo[axis] < b.box.lo[axis] : a.index < b.index;
  });
  for (size_t p = 0; p + 1 < s.swept.size(); ++p) {
    const State::Swept& first = s.swept[p];
    for (size_t q = p + 1; q < s.swept.size() && s.swept[q].box.lo[axis] <= first.box.hi[axis]; ++q) {
      const State::Swept& second = s.swept[q];
      if (!Meet(first.box, second.box)) continue;
      const uint32_t i = std::min(first.index, second.index), j = std::max(first.index, second.index);
      const ColliderEntry& a = cs[i];
      const ColliderEntry& b = cs[j];
      if (a.bodyId == b.bodyId || (s.layerIgnore[a.layer] & (1u << b.layer))) continue;
      s.candidates.push_back(uint64_t{i} << 32 | j);
    }
  }
  std::sort(s.candidates.begin(), s.candidates.end());
}

// The pairs of 3D colliders whose bounds, grown by the slop, meet, lower index first, ascending: each
// collider's grown bounds against the bounds index from the next slot on. Four boxes a test and no
// sorting beat sweep and prune at the size of a fight, where an arena's floor and walls span every axis;
// a crowded step sweeps instead.
// Pairs on one body, pairs of two static colliders and pairs of layers that ignore each other never
// report and are left out here.
void FindCandidates(State& s) {
  s.candidates.clear();
  const std::vector<ColliderEntry>& cs = s.colliders;
  if (cs.size() >= kSweepFrom) return SweepCandidates(s);
  for (size_t i = 0; i + 1 < cs.size(); ++i) {
    const ColliderEntry& a = cs[i];
    if (a.is2D || !a.live) continue;
    // The index holds the bounds as they are: the query is grown.
    const Aabb query = GrownBounds(a.shape.aabb);
    // Layers that ignore this one are left out whole (effects that pass each other, say); 2D
    // colliders sit on no 3D layer.
    s.bounds.ForEachOverlap(
        query, ~s.layerIgnore[a.layer], false,
        [&](size_t j) {
          const ColliderEntry& b = cs[j];
          if (b.live && a.bodyId != b.bodyId) s.candidates.push_back(uint64_t{i} << 32 | j);
        },
        i + 1);
  }
}

void FindPairs(State& s) {
  FindCandidates(s);
  s.found.clear();
  for (uint64_t packed : s.candidates) {
    const auto ia = static_cast<uint32_t>(packed >> 32), ib = static_cast<uint32_t>(packed);
    const ColliderEntry& a = s.colliders[ia];
    const ColliderEntry& b = s.colliders[ib];
    PairKind kind;
    if (!Classify(a, b, kind) || IsIgnored(s, a, b)) continue;
    Contact contact;
    bool trigger = kind == PairKind::Trigger;
    if (!FindContact(a.shape, b.shape, trigger ? 0.0f : kContactSlop, contact, !trigger)) continue;
    // Triggers need a real overlap; a collision pair starts on contact and lasts while within the slop.
    if (contact.depth <= 0.0f && (trigger || !WasTouching(s, a.id, b.id, kind))) continue;

    Pair& p = s.found.emplace_back();
    p.a = a.id;
    p.b = b.id;
    p.kind = kind;
    p.ia = ia;
    p.ib = ib;
    p.contact = contact;
    if (!trigger) {
      if (const Rigidbody* ra = a.body.get()) p.velocityA = ra->velocity;
      if (const Rigidbody* rb = b.body.get()) p.velocityB = rb->velocity;
    }
  }
}

void MoveBody(State& s, Rigidbody& rb, Vector3 delta) {
  delta = WithoutFrozen(delta, rb.constraints);
  if (delta == Vector3::zero()) return;
  Transform* tr = rb.transform();
  tr->SetPosition(tr->position() + delta);
  const uint64_t bodyId = rb.GetInstanceID();
  const size_t count = s.colliders.size();
  for (size_t i = 0; i < count; ++i) {
    ColliderEntry& e = s.colliders[i];
    if (e.bodyId != bodyId) continue;
    e.shape.Translate(delta);
    RefreshBounds(s, i);
  }
}

// Dynamic bodies leave static and kinematic colliders along the contact normal and lose the velocity
// into the surface (no bounce). Two dynamic bodies share the way out by mass and meet inelastically.
// A body pushed by several contacts gets a second pass, since one push may have moved it into another.
void PushApart(State& s) {
  s.pushed.clear();
  bool pushedTwice = false;
  auto note = [&](Rigidbody* rb) {
    if (std::find(s.pushed.begin(), s.pushed.end(), rb) != s.pushed.end()) pushedTwice = true;
    s.pushed.push_back(rb);
  };
  for (int pass = 0; pass < kPushPasses; ++pass) {
    if (pass > 0 && !pushedTwice) break;
    for (Pair& p : s.found) {
      if (p.kind != PairKind::Collision) continue;
      ColliderEntry& ea = s.colliders[p.ia];
      ColliderEntry& eb = s.colliders[p.ib];
      Contact c = p.contact;
      if (pass > 0 && !FindContact(ea.shape, eb.shape, 0.0f, c, false)) continue;
      if (c.depth <= 0.0f) continue;
      Rigidbody* ra = ea.body.get();
      Rigidbody* rb = eb.body.get();
      bool dynA = IsDynamic(ra), dynB = IsDynamic(rb);
      const Vector3 n = c.normal;
      if (dynA && dynB) {
        float ma = std::max(ra->mass, 1e-7f), mb = std::max(rb->mass, 1e-7f);
        MoveBody(s, *ra, n * (c.depth * mb / (ma + mb)));
        MoveBody(s, *rb, -n * (c.depth * ma / (ma + mb)));
        float closing = Vector3::Dot(ra->velocity - rb->velocity, n);
        if (closing < 0.0f) {
          float j = -closing / (1.0f / ma + 1.0f / mb);
          ra->velocity = WithoutFrozen(ra->velocity + n * (j / ma), ra->constraints);
          rb->velocity = WithoutFrozen(rb->velocity - n * (j / mb), rb->constraints);
        }
        if (pass == 0) note(ra), note(rb);
      } else if (dynA) {
        MoveBody(s, *ra, n * c.depth);
        float into = Vector3::Dot(ra->velocity, n);
        if (into < 0.0f) ra->velocity -= n * into;
        if (pass == 0) note(ra);
      } else if (dynB) {
        MoveBody(s, *rb, -n * c.depth);
        float into = Vector3::Dot(rb->velocity, n);
        if (into > 0.0f) rb->velocity -= n * into;
        if (pass == 0) note(rb);
      }
    }
  }
}

// Events point at pair records: the new ones in State::pairs, the departed ones in State::found, where
// the comparison leaves the pairs of the last step until the next search.
void PushEvent(State& s, EventKind kind, size_t pair) {
  s.events.push_back({kind, static_cast<uint32_t>(pair)});
}

void Depart(State& s, size_t index) {
  const Pair& old = s.found[index];
  if (old.kind == PairKind::Trigger && old.announced && IsLive(old.ca.get()) && IsLive(old.cb.get()))
    PushEvent(s, EventKind::TriggerExit, index);
}

void Arrive(State& s, size_t index) {
  Pair& p = s.pairs[index];
  p.ca = s.colliders[p.ia].ref;
  p.cb = s.colliders[p.ib].ref;
  PushEvent(s, p.kind == PairKind::Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, index);
}

// Both lists are sorted by key, so one merge finds what began, lasted and ended.
void Compare(State& s) {
  s.events.clear();
  s.pairs.swap(s.found);
  const auto& old = s.found;
  auto& now = s.pairs;
  size_t i = 0, j = 0;
  while (i < old.size() || j < now.size()) {
    if (j == now.size() || (i < old.size() && old[i].KeyLess(now[j]))) {
      Depart(s, i++);
    } else if (i == old.size() || now[j].KeyLess(old[i])) {
      Arrive(s, j++);
    } else if (old[i].kind != now[j].kind) {
      Depart(s, i++);
      Arrive(s, j++);
    } else {
      Pair& o = s.found[i++];
      Pair& p = now[j];
      p.ca = std::move(o.ca);
      p.cb = std::move(o.cb);
      p.announced = o.announced;
      if (p.kind == PairKind::Trigger) PushEvent(s, EventKind::TriggerStay, j);
      ++j;
    }
  }
}

// --- Dispatch ---------------------------------------------------------------------------------------

// The collider's entry, trying the index it had when the pair was found first.
ColliderEntry* EntryOf(State& s, uint64_t id, uint32_t hint) {
  if (hint < s.colliders.size() && s.colliders[hint].id == id) return &s.colliders[hint];
  return FindEntry(s, id);
}

Rigidbody* BodyOf(State& s, Collider& c, uint32_t hint) {
  if (ColliderEntry* e = EntryOf(s, Access::id(c), hint)) return e->body.get();
  return c.attachedRigidbody();
}

struct Delivery {
  State& s;
  EventKind kind;
  const Pair& pair;
  Collider* a;
  Collider* b;

  // Callbacks may hide, disable or destroy either side; the rest of the event is then dropped. An exit
  // is still told after its collider left the world.
  bool StillValid() const {
    if (!IsLive(a) || !IsLive(b)) return false;
    if (kind == EventKind::TriggerExit) return true;
    return Access::id(*a) == pair.a && Access::id(*b) == pair.b;
  }

  Collision MakeCollision(Collider& self, Collider& other, bool selfIsA) const {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = BodyOf(s, other, selfIsA ? pair.ib : pair.ia);
    collision.gameObject = other.gameObject();
    collision.transform = other.transform();
    collision.relativeVelocity = selfIsA ? pair.velocityA - pair.velocityB : pair.velocityB - pair.velocityA;
    ContactPoint cp;
    cp.point = pair.contact.point;
    cp.normal = selfIsA ? pair.contact.normal : -pair.contact.normal;
    cp.separation = -pair.contact.depth;
    cp.thisCollider = &self;
    cp.otherCollider = &other;
    collision.contacts.push_back(cp);
    return collision;
  }

  // Calls `call` on the components `go` has now, until one of them ends the event (false) or takes
  // the object away. Components added by a callback land at the end and are not called; destroyed ones
  // stay in place until the end of the frame, so the indices hold. The transform has no contact hooks.
  template <class Call>
  bool Each(GameObject* go, Call&& call) {
    const Transform* transform = go->transform();
    const size_t count = go->components().size();
    for (size_t k = 0; k < count; ++k) {
      Component* c = go->components()[k].get();
      if (c == transform) continue;
      call(*c);
      if (!StillValid()) return false;
      if (!go->activeInHierarchy() || go->isDestroyed()) break;
    }
    return true;
  }

  bool ToObject(GameObject* go, Collider& self, Collider& other, bool selfIsA) {
    if (!go || !go->activeInHierarchy() || go->isDestroyed()) return true;
    // Valid on entry (checked before the first delivery and after every callback since).
    switch (kind) {
      case EventKind::TriggerEnter:
        return Each(go, [&](Component& c) { c.OnTriggerEnter(other); });
      case EventKind::TriggerStay:
        return Each(go, [&](Component& c) { c.OnTriggerStay(other); });
      case EventKind::TriggerExit:
        return Each(go, [&](Component& c) { c.OnTriggerExit(other); });
      case EventKind::CollisionEnter: {
        Collision collision = MakeCollision(self, other, selfIsA);
        return Each(go, [&](Component& c) { c.OnCollisionEnter(collision); });
      }
    }
    return true;
  }

  bool ToSide(Collider& self, Collider& other, bool selfIsA) {
    GameObject* own = self.gameObject();
    Rigidbody* body = BodyOf(s, self, selfIsA ? pair.ia : pair.ib);
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    if (!ToObject(own, self, other, selfIsA)) return false;
    if (bodyObject && bodyObject != own && !ToObject(bodyObject, self, other, selfIsA)) return false;
    return true;
  }

  // False when the event was dropped before anyone heard it.
  bool Run() {
    if (!StillValid()) return false;
    if (ToSide(*a, *b, true)) ToSide(*b, *a, false);
    return true;
  }
};

void Dispatch(State& s) {
  // Callbacks never re-enter the step, but they may register colliders; work on our own list.
  std::vector<Event> events;
  events.swap(s.events);
  for (const Event& e : events) {
    bool departed = e.kind == EventKind::TriggerExit;
    Pair& pair = departed ? s.found[e.pair] : s.pairs[e.pair];
    Collider* a = pair.ca.get();
    Collider* b = pair.cb.get();
    if (!a || !b) continue;
    bool heard = Delivery{s, e.kind, pair, a, b}.Run();
    if (!heard && !departed) pair.announced = false;
  }
  events.clear();
  if (s.events.empty()) s.events.swap(events);
}

}  // namespace

void StepContacts(State& s) {
  SyncShapes(s);
  FindPairs(s);
  PushApart(s);
  Compare(s);
  Dispatch(s);
}

}  // namespace engine::physics_detail
