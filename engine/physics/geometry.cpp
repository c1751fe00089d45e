/*
 * Turns a collider's fields and transform chain into a world-space box or sphere with its bounds,
 * and answers closest-point and containment questions on such shapes. Local matrices are composed
 * from the root down, then a box splits the world matrix into unit axes and lengths. The same walk
 * folds instance IDs into a chain key. A ChainCache lets colliders with common ancestors reuse
 * matrices from the previous call; it matches transforms by pointer alone, so they must not move
 * or be reparented while it is in use.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/geometry_internal.h"
#include "engine/physics/sphere_collider.h"

namespace engine::physics_detail {

namespace {

Affine LocalAffine(const Transform& tr) {
  Quaternion q = tr.localRotation();
  Vector3 s = tr.localScale();
  float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  // Dividing by the squared length lets an unnormalised quaternion still give a pure rotation: (0,
  // 0, 2, 2) has n = 8, k = 0.25 and turns x onto y. An all-zero one gives no rotation.
  float k = n > 0.0f ? 2.0f / n : 0.0f;
  float xx = q.x * q.x * k, yy = q.y * q.y * k, zz = q.z * q.z * k;
  float xy = q.x * q.y * k, xz = q.x * q.z * k, yz = q.y * q.z * k;
  float wx = q.w * q.x * k, wy = q.w * q.y * k, wz = q.w * q.z * k;
  Affine a;
  a.col[0] = Vector3{1.0f - (yy + zz), xy + wz, xz - wy} * s.x;
  a.col[1] = Vector3{xy - wz, 1.0f - (xx + zz), yz + wx} * s.y;
  a.col[2] = Vector3{xz + wy, yz - wx, 1.0f - (xx + yy)} * s.z;
  a.t = tr.localPosition();
  return a;
}

// Applies local first, then parent. Full columns are kept, so the shear of a turned child under an
// unevenly scaled parent survives.
Affine Compose(const Affine& parent, const Affine& local) {
  Affine r;
  for (int i = 0; i < 3; ++i)
    r.col[i] =
        parent.col[0] * local.col[i].x + parent.col[1] * local.col[i].y + parent.col[2] * local.col[i].z;
  r.t = parent.Apply(local.t);
  return r;
}

uint64_t MixKey(uint64_t key, uint64_t id) {
  // The shifted key makes the result depend on order, not just on which IDs are in the chain.
  key ^= id + 0x9E3779B97F4A7C15ull + (key << 6) + (key >> 2);
  return key;
}

Vector3 AnyPerpendicular(Vector3 v) {
  // A vector close to the x axis would give a cross product near zero with right, so it is crossed
  // with up.
  Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(v, other).normalized();
}

// Right-handed unit axes from the (possibly scaled, mirrored or sheared) columns of a world matrix. A
// box is symmetric, so a mirrored column may point either way: only the centre carries the mirroring.
void AxesFromColumns(const Vector3 v[3], const float len[3], Vector3 out[3]) {
  int i0 = 0;
  for (int i = 1; i < 3; ++i)
    if (len[i] > len[i0]) i0 = i;
  // Scaled to nothing on every axis: no direction is left to recover.
  if (len[i0] < 1e-20f) {
    out[0] = Vector3::right();
    out[1] = Vector3::up();
    out[2] = Vector3::forward();
    return;
  }
  int i1 = (i0 + 1) % 3, i2 = (i0 + 2) % 3;
  // Start from the longest column and straighten the second longest against it; the shortest,
  // whose direction is least reliable, is replaced by a cross product.
  if (len[i2] > len[i1]) std::swap(i1, i2);
  out[i0] = v[i0] / len[i0];
  Vector3 u = v[i1] - out[i0] * Vector3::Dot(out[i0], v[i1]);
  float lu = u.magnitude();
  out[i1] = lu > 1e-20f ? u / lu : AnyPerpendicular(out[i0]);
  // The operand order keeps the axes right-handed: i0 = 0, i1 = 2 gives out[1] = out[2] x out[0].
  bool cyclic = (i0 + 1) % 3 == i1;
  out[i2] = cyclic ? Vector3::Cross(out[i0], out[i1]) : Vector3::Cross(out[i1], out[i0]);
}

// The usual case, a rotation with scale and no shear: each column is an axis. False otherwise.
bool AxesFromOrthogonalColumns(const Vector3 v[3], const float len[3], Vector3 out[3]) {
  constexpr float kTiny = 1e-20f, kSkew = 1e-5f;
  // A flattened column cannot be normalised, so the general method has to fill in its axis.
  if (len[0] < kTiny || len[1] < kTiny || len[2] < kTiny) return false;
  for (int i = 0; i < 3; ++i) out[i] = v[i] * (1.0f / len[i]);
  if (std::fabs(Vector3::Dot(out[0], out[1])) > kSkew || std::fabs(Vector3::Dot(out[1], out[2])) > kSkew ||
      std::fabs(Vector3::Dot(out[0], out[2])) > kSkew)
    return false;
  if (Vector3::Dot(Vector3::Cross(out[0], out[1]), out[2]) < 0.0f) out[2] = -out[2];  // mirrored
  return true;
}

}  // namespace

Affine WorldAffine(const Transform& transform, uint64_t* chainKey) {
  constexpr int kMaxDepth = 16;
  const Transform* chain[kMaxDepth];
  int n = 0;
  const Transform* t = &transform;
  for (; t && n < kMaxDepth; t = t->parent()) chain[n++] = t;
  uint64_t key = 0;
  // Chains deeper than 16 recurse: of 20 transforms, the upper 4 come from the inner call and the
  // nearest 16 are composed onto them. The key continues the same way.
  Affine world = t ? WorldAffine(*t, &key) : Affine{};
  bool haveBase = t != nullptr;
  for (int i = n - 1; i >= 0; --i) {
    key = MixKey(key, chain[i]->GetInstanceID());
    Affine local = LocalAffine(*chain[i]);
    world = haveBase ? Compose(world, local) : local;
    haveBase = true;
  }
  if (chainKey) *chainKey = key;
  return world;
}

Affine WorldAffine(const Transform& transform, uint64_t* chainKey, ChainCache& cache) {
  constexpr int kMaxDepth = ChainCache::kDepth;
  const Transform* chain[kMaxDepth];
  int n = 0;
  const Transform* t = &transform;
  for (; t && n < kMaxDepth; t = t->parent()) chain[n++] = t;
  if (t) return WorldAffine(transform, chainKey);  // deeper than the cache
  // chain[n - 1] is the root, at level 0. The deepest level still cached is where this chain joins.
  int level = std::min(n, cache.depth) - 1;
  while (level >= 0 && cache.levels[level].transform != chain[n - 1 - level]) --level;
  // One matching transform is enough, since its ancestors then match too. With root, arm, hand
  // cached, the chain root, arm, foot joins at level 1 and computes only foot.
  Affine world = level >= 0 ? cache.levels[level].world : Affine{};
  uint64_t key = level >= 0 ? cache.levels[level].key : 0;
  for (int d = level + 1; d < n; ++d) {
    const Transform* tr = chain[n - 1 - d];
    key = MixKey(key, tr->GetInstanceID());
    Affine local = LocalAffine(*tr);
    world = d > 0 ? Compose(world, local) : local;
    cache.levels[d] = {tr, world, key};
  }
  // Levels past this chain may hang from a replaced transform, so they must stop counting as
  // cached.
  cache.depth = n;
  if (chainKey) *chainKey = key;
  return world;
}

void MakeShape(const ColliderFields& fields, const Affine& world, Shape& s) {
  float len[3];
  for (int i = 0; i < 3; ++i) len[i] = world.col[i].magnitude();
  s.isBox = fields.isBox;
  if (fields.isBox) {
    s.box.center = world.Apply(fields.center);
    if (!AxesFromOrthogonalColumns(world.col, len, s.box.axis)) AxesFromColumns(world.col, len, s.box.axis);
    s.box.half = {std::fabs(fields.size.x) * 0.5f * len[0], std::fabs(fields.size.y) * 0.5f * len[1],
                  std::fabs(fields.size.z) * 0.5f * len[2]};
    // Each axis adds its reach along the world axis: half sizes 1 and 1 turned 45 degrees about z
    // reach 0.707 + 0.707 = 1.414 on x.
    Vector3 ext;
    for (int j = 0; j < 3; ++j)
      ext[j] = s.box.half.x * std::fabs(s.box.axis[0][j]) + s.box.half.y * std::fabs(s.box.axis[1][j]) +
               s.box.half.z * std::fabs(s.box.axis[2][j]);
    s.aabb = {s.box.center - ext, s.box.center + ext};
  } else {
    s.sphere.center = world.Apply(fields.center);
    // The largest scale wins, so the shape stays a sphere: size.x 0.5 under scale (1, 3, 2) gives
    // radius 1.5.
    s.sphere.radius = std::fabs(fields.size.x) * std::max({len[0], len[1], len[2]});
    Vector3 r{s.sphere.radius, s.sphere.radius, s.sphere.radius};
    s.aabb = {s.sphere.center - r, s.sphere.center + r};
  }
}

void MakeShape(const ColliderFields& fields, const Transform& tr, Shape& s, uint64_t* chainKey,
               ChainCache* chains) {
  if (tr.parent() || fields.isBox) {
    MakeShape(fields, chains ? WorldAffine(tr, chainKey, *chains) : WorldAffine(tr, chainKey), s);
    return;
  }
  // A sphere on a root object, the flying projectile: no matrix needed.
  Vector3 scale = tr.localScale();
  s.isBox = false;
  s.sphere.center = tr.localPosition();
  if (!(fields.center == Vector3::zero()))
    s.sphere.center += tr.localRotation() * Vector3::Scale(scale, fields.center);
  s.sphere.radius =
      std::fabs(fields.size.x) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  Vector3 r{s.sphere.radius, s.sphere.radius, s.sphere.radius};
  s.aabb = {s.sphere.center - r, s.sphere.center + r};
  // Equals the key the matrix walk gives a lone root, so both paths agree.
  if (chainKey) *chainKey = MixKey(0, tr.GetInstanceID());
}

Shape MakeShape(const Collider& c) {
  Shape s;
  MakeShape(FieldsOf(c, c.shape() == Collider::Shape::Box), *c.transform(), s);
  return s;
}

// Clamping in the box's own axes leaves a point inside the box where it is, up to rounding.
Vector3 ClosestPoint(const Box& b, Vector3 p) {
  Vector3 d = p - b.center;
  Vector3 q = b.center;
  for (int i = 0; i < 3; ++i) {
    float l = Vector3::Dot(d, b.axis[i]);
    l = std::clamp(l, -b.half[i], b.half[i]);
    q += b.axis[i] * l;
  }
  return q;
}

// Strict on both shapes: a point exactly on the surface is outside, and a box with a zero half
// size contains nothing.
bool Contains(const Shape& s, Vector3 p) {
  if (!s.isBox) return (p - s.sphere.center).sqrMagnitude() < s.sphere.radius * s.sphere.radius;
  Vector3 d = p - s.box.center;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(Vector3::Dot(d, s.box.axis[i])) >= s.box.half[i]) return false;
  return true;
}

}  // namespace engine::physics_detail
