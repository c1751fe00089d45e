// Overlap tests with depth and normal: sphere–sphere, sphere–box by closest point, box–box by the
// separating axis test over the 15 axes of two oriented boxes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/geometry_internal.h"

namespace engine::physics_detail {

bool FindContact(const Sphere& a, const Sphere& b, float slop, Contact& out) {
  Vector3 d = a.center - b.center;
  float reach = a.radius + b.radius;
  float dist2 = d.sqrMagnitude();
  if (dist2 > (reach + slop) * (reach + slop)) return false;
  float dist = std::sqrt(dist2);
  out.normal = dist > 1e-6f ? d / dist : Vector3::up();
  out.depth = reach - dist;
  out.point = b.center + out.normal * (b.radius - out.depth * 0.5f);
  return true;
}

bool FindContact(const Sphere& a, const Box& b, float slop, Contact& out) {
  Vector3 d = a.center - b.center;
  float l[3];
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    l[i] = Vector3::Dot(d, b.axis[i]);
    if (std::fabs(l[i]) > b.half[i]) inside = false;
  }
  if (!inside) {
    Vector3 q = b.center;
    for (int i = 0; i < 3; ++i) q += b.axis[i] * std::clamp(l[i], -b.half[i], b.half[i]);
    Vector3 diff = a.center - q;
    float dist2 = diff.sqrMagnitude();
    float reach = a.radius + slop;
    if (dist2 > reach * reach) return false;
    float dist = std::sqrt(dist2);
    if (dist > 1e-9f) {
      out.normal = diff / dist;
    } else {
      int most = 0;  // centre on the surface: the face it sticks out of most
      for (int i = 1; i < 3; ++i)
        if (std::fabs(l[i]) - b.half[i] > std::fabs(l[most]) - b.half[most]) most = i;
      out.normal = b.axis[most] * (l[most] >= 0.0f ? 1.0f : -1.0f);
    }
    out.depth = a.radius - dist;
    out.point = q;
    return true;
  }
  // Centre inside the box: it leaves through the nearest face.
  int best = 0;
  float bestGap = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    float gap = b.half[i] - std::fabs(l[i]);
    if (gap < bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  out.normal = b.axis[best] * (l[best] >= 0.0f ? 1.0f : -1.0f);
  out.depth = a.radius + bestGap;
  out.point = a.center + out.normal * bestGap;
  return true;
}

bool FindContact(const Box& a, const Box& b, float slop, Contact& out, bool withPoint) {
  // In a's axes: R[i][j] = a_i · b_j, ta = the centre offset. Cross axes a_i × b_j are scored without
  // being built (their length is sqrt(1 − R²)); only the winner gets a world normal.
  const Vector3 t = b.center - a.center;
  float R[3][3], absR[3][3], ta[3];
  bool sharedAxis = false;
  for (int i = 0; i < 3; ++i) {
    ta[i] = Vector3::Dot(t, a.axis[i]);
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
      absR[i][j] = std::fabs(R[i][j]);
      sharedAxis |= absR[i][j] > 1.0f - 1e-6f;
    }
  }

  float best = std::numeric_limits<float>::infinity();
  int bestKind = 0, bestI = 0, bestJ = 0;  // kind: 0 a's face, 1 b's face, 2 edge pair
  float bestDist = 0.0f;

  for (int i = 0; i < 3; ++i) {
    float rb = b.half.x * absR[i][0] + b.half.y * absR[i][1] + b.half.z * absR[i][2];
    float overlap = a.half[i] + rb - std::fabs(ta[i]);
    if (overlap < -slop) return false;
    if (overlap < best) {
      best = overlap, bestKind = 0, bestI = i, bestDist = ta[i];
    }
  }
  for (int j = 0; j < 3; ++j) {
    float ra = a.half.x * absR[0][j] + a.half.y * absR[1][j] + a.half.z * absR[2][j];
    float dist = ta[0] * R[0][j] + ta[1] * R[1][j] + ta[2] * R[2][j];
    float overlap = ra + b.half[j] - std::fabs(dist);
    if (overlap < -slop) return false;
    if (overlap < best) {
      best = overlap, bestKind = 1, bestJ = j, bestDist = dist;
    }
  }
  // With one axis shared (upright boxes turned about it), every cross axis repeats a face axis.
  for (int i = 0; i < 3 && !sharedAxis; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const float len2 = 1.0f - absR[i][j] * absR[i][j];
      if (len2 < 1e-10f) continue;  // parallel edges: the face axes already cover them
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
      float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
      float dist = ta[i2] * R[i1][j] - ta[i1] * R[i2][j];
      float len = std::sqrt(len2);
      float overlap = (ra + rb - std::fabs(dist)) / len;
      if (overlap < -slop) return false;
      // Faces win near-ties, so boxes resting face to face get a face normal.
      if (overlap * 1.05f + 1e-4f < best) {
        best = overlap, bestKind = 2, bestI = i, bestJ = j, bestDist = dist;
      }
    }
  }

  Vector3 axis = bestKind == 0   ? a.axis[bestI]
                 : bestKind == 1 ? b.axis[bestJ]
                                 : Vector3::Cross(a.axis[bestI], b.axis[bestJ]).normalized();
  out.normal = bestDist > 0.0f ? -axis : axis;  // from b toward a
  out.depth = best;
  if (!withPoint) return true;

  // Contact point: the middle of the overlap of the other box's extent with the reference box, in the
  // reference box's axes.
  const Box& ref = bestKind == 1 ? b : a;
  const Box& other = bestKind == 1 ? a : b;
  Vector3 d = other.center - ref.center;
  Vector3 p = ref.center;
  for (int i = 0; i < 3; ++i) {
    float c = Vector3::Dot(d, ref.axis[i]);
    float r = 0.0f;
    for (int k = 0; k < 3; ++k) r += other.half[k] * (bestKind == 1 ? absR[k][i] : absR[i][k]);
    float lo = std::max(-ref.half[i], c - r), hi = std::min(ref.half[i], c + r);
    p += ref.axis[i] * ((lo + hi) * 0.5f);
  }
  out.point = p;
  return true;
}

bool FindContact(const Shape& a, const Shape& b, float slop, Contact& out, bool withPoint) {
  if (a.isBox && b.isBox) return FindContact(a.box, b.box, slop, out, withPoint);
  if (!a.isBox && !b.isBox) return FindContact(a.sphere, b.sphere, slop, out);
  if (!a.isBox) return FindContact(a.sphere, b.box, slop, out);
  bool touching = FindContact(b.sphere, a.box, slop, out);
  out.normal = -out.normal;
  return touching;
}

}  // namespace engine::physics_detail
