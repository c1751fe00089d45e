// Rays and swept spheres against the world shapes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/geometry_internal.h"

namespace engine::physics_detail {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Compared with a direction component in the slab tests but with a squared length in the edge
// test, where it stands for a sideways part of about 1e-6.
constexpr float kParallel = 1e-12f;

// Entry distance of a ray (in box axes) into a centred box of half extents `ext`; 0 if it starts inside.
bool SlabEnter(const float o[3], const float d[3], Vector3 ext, float& tEnter) {
  float tmin = -kInf, tmax = kInf;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to two faces never crosses them, so this axis either rules the box out or
    // sets no limit; dividing by the near-zero component could give infinities or NaN.
    if (std::fabs(d[i]) < kParallel) {
      if (std::fabs(o[i]) > ext[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (-ext[i] - o[i]) * inv, t2 = (ext[i] - o[i]) * inv;
    // A negative component meets the positive face first: with o = 3, d = -1 and ext = 1, t1 = 4
    // and t2 = 2 swap to enter at 2 and leave at 4.
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (tmax < 0.0f) return false;
  tEnter = std::max(tmin, 0.0f);
  return true;
}

// First t >= 0 where the ray meets the sphere's surface from outside.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
  Vector3 oc = o - c;
  // The quadratic's leading term is left out, so d must have unit length. From 5 units in front of
  // a sphere of radius 1: b = -5, cc = 24, disc = 1 and t = 4.
  float b = Vector3::Dot(oc, d);
  float cc = oc.sqrMagnitude() - r * r;
  if (cc < 0.0f) return false;  // starts inside
  float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

// With unit, perpendicular box axes lengths are kept, so a t found in this frame is also the
// distance along the world ray.
void ToBoxAxes(const Box& b, Vector3 origin, Vector3 direction, float o[3], float d[3]) {
  Vector3 rel = origin - b.center;
  for (int i = 0; i < 3; ++i) {
    o[i] = Vector3::Dot(rel, b.axis[i]);
    d[i] = Vector3::Dot(direction, b.axis[i]);
  }
}

bool RayBox(const Box& b, Vector3 origin, Vector3 direction, float maxDistance, RayHit& out) {
  float o[3], d[3];
  ToBoxAxes(b, origin, direction, o, d);
  // The strict comparison lets an origin exactly on a face through, so a ray heading inwards from
  // there hits at distance 0.
  if (std::fabs(o[0]) < b.half.x && std::fabs(o[1]) < b.half.y && std::fabs(o[2]) < b.half.z) return false;
  float tmin = -kInf, tmax = kInf;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < kParallel) {
      if (std::fabs(o[i]) > b.half[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (-b.half[i] - o[i]) * inv, t2 = (b.half[i] - o[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    // The axis entered last gives the face that is hit; on a tie, at an edge, the lower axis keeps
    // it.
    if (t1 > tmin) {
      tmin = t1;
      enterAxis = i;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (enterAxis < 0 || tmin < 0.0f || tmin > maxDistance) return false;
  out.distance = tmin;
  out.point = origin + direction * tmin;
  // Moving along +axis enters through the negative face, so the normal opposes the ray's component
  // on that axis.
  out.normal = b.axis[enterAxis] * (d[enterAxis] > 0.0f ? -1.0f : 1.0f);
  return true;
}

// The swept sphere meets the box where its centre enters the box grown by the radius, rounded at the
// edges and corners: three boxes grown along one axis each, twelve edge cylinders, eight corner spheres.
bool SphereBox(const Box& b, Vector3 origin, float radius, Vector3 direction, float maxDistance,
               float& tHit) {
  float o[3], d[3];
  ToBoxAxes(b, origin, direction, o, d);
  float quick;
  // The fully grown box encloses the rounded one, so missing it or entering it too late rules out
  // a hit before the costlier tests.
  if (!SlabEnter(o, d, b.half + Vector3{radius, radius, radius}, quick) || quick > maxDistance) return false;

  float best = kInf;
  for (int k = 0; k < 3; ++k) {
    Vector3 ext = b.half;
    ext[k] += radius;
    float t;
    if (SlabEnter(o, d, ext, t)) best = std::min(best, t);
  }
  const float r2 = radius * radius;
  for (int k = 0; k < 3; ++k) {
    int i = (k + 1) % 3, j = (k + 2) % 3;
    // Squared length of the direction across edge k. It can be below 1, so here the quadratic
    // keeps it and divides the root by it.
    float a = d[i] * d[i] + d[j] * d[j];
    if (a < kParallel) continue;
    for (float si : {-1.0f, 1.0f}) {
      for (float sj : {-1.0f, 1.0f}) {
        float px = o[i] - si * b.half[i], py = o[j] - sj * b.half[j];
        float bb = px * d[i] + py * d[j];
        float cc = px * px + py * py - r2;
        float disc = bb * bb - a * cc;
        if (disc < 0.0f) continue;
        float t = (-bb - std::sqrt(disc)) / a;
        if (t < 0.0f || t >= best) continue;
        // The cylinder is endless, so a hit counts only within the edge's length; the corner
        // spheres cover what lies past its ends.
        if (std::fabs(o[k] + t * d[k]) <= b.half[k]) best = t;
      }
    }
  }
  Vector3 lo{o[0], o[1], o[2]}, dir{d[0], d[1], d[2]};
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit picks a sign: corner 5, binary 101, is (+x, -y, +z).
    Vector3 c{corner & 1 ? b.half.x : -b.half.x, corner & 2 ? b.half.y : -b.half.y,
              corner & 4 ? b.half.z : -b.half.z};
    float t;
    if (RaySphere(lo, dir, c, radius, t)) best = std::min(best, t);
  }
  if (best > maxDistance) return false;
  tHit = best;
  return true;
}

}  // namespace

bool RayAabb(const Aabb& box, Vector3 origin, Vector3 invDirection, float maxDistance) {
  // Parallel axes carry a huge finite inverse: the slab then admits all or nothing (or, at worst, lets
  // a box through to the exact test), and no 0 × inf appears.
  float tx1 = (box.lo.x - origin.x) * invDirection.x, tx2 = (box.hi.x - origin.x) * invDirection.x;
  float ty1 = (box.lo.y - origin.y) * invDirection.y, ty2 = (box.hi.y - origin.y) * invDirection.y;
  float tz1 = (box.lo.z - origin.z) * invDirection.z, tz2 = (box.hi.z - origin.z) * invDirection.z;
  // Starting from 0 and ending at maxDistance drops boxes behind the origin or out of reach, while
  // an origin inside the box passes.
  float tmin = std::max({std::min(tx1, tx2), std::min(ty1, ty2), std::min(tz1, tz2), 0.0f});
  float tmax = std::min({std::max(tx1, tx2), std::max(ty1, ty2), std::max(tz1, tz2), maxDistance});
  return tmin <= tmax;
}

Vector3 InverseDirection(Vector3 d) {
  auto inv = [](float v) { return std::fabs(v) < 1e-20f ? (std::signbit(v) ? -1e30f : 1e30f) : 1.0f / v; };
  return {inv(d.x), inv(d.y), inv(d.z)};
}

bool RayCast(const Shape& s, Vector3 origin, Vector3 direction, float maxDistance, RayHit& out) {
  if (s.isBox) return RayBox(s.box, origin, direction, maxDistance, out);
  float t;
  if (!RaySphere(origin, direction, s.sphere.center, s.sphere.radius, t) || t > maxDistance) return false;
  out.distance = t;
  out.point = origin + direction * t;
  // A sphere of zero radius has no outward direction to divide out, so the normal faces back along
  // the ray.
  out.normal = s.sphere.radius > 0.0f ? (out.point - s.sphere.center) / s.sphere.radius : -direction;
  return true;
}

bool SphereCast(const Shape& s, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                RayHit& out) {
  float t;
  Vector3 surface;
  if (s.isBox) {
    // A sphere that overlaps the box at the start reports no hit. Contains is needed for radius 0,
    // where no squared distance is below 0.
    if ((ClosestPoint(s.box, origin) - origin).sqrMagnitude() < radius * radius || Contains(s, origin))
      return false;
    if (!SphereBox(s.box, origin, radius, direction, maxDistance, t)) return false;
    Vector3 c = origin + direction * t;
    surface = ClosestPoint(s.box, c);
    Vector3 n = c - surface;
    float len = n.magnitude();
    out.normal = len > 1e-6f ? n / len : -direction;
  } else {
    // Two spheres touch when their centres are the sum of the radii apart, so the sweep becomes a
    // ray against one larger sphere. Target radius 1, swept radius 0.5, centre 5 ahead: reach 1.5,
    // t = 3.5, contact point at 4.
    float reach = s.sphere.radius + radius;
    if (!RaySphere(origin, direction, s.sphere.center, reach, t) || t > maxDistance) return false;
    Vector3 c = origin + direction * t;
    out.normal = reach > 0.0f ? (c - s.sphere.center) / reach : -direction;
    surface = s.sphere.center + out.normal * s.sphere.radius;
  }
  out.distance = t;
  out.point = surface;
  return true;
}

}  // namespace engine::physics_detail
