// Bounds: an axis-aligned box in world space.
#pragma once

#include "engine/core/math/vector.h"

namespace engine {

// Stores a box as centre and half size, which reduces the point and overlap tests to one distance
// comparison per axis; the constructor takes the full size and halves it.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  Bounds() = default;
  Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return Bounds((lo + hi) * 0.5f, hi - lo); }

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(Vector3 p) const {
    Vector3 d = p - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
  }
  // Boxes that only touch count: centres 3 apart on x with half sizes 1 and 2 pass, since 3 <= 3.
  bool Intersects(const Bounds& o) const {
    Vector3 d = o.center - center;
    return std::fabs(d.x) <= extents.x + o.extents.x && std::fabs(d.y) <= extents.y + o.extents.y &&
           std::fabs(d.z) <= extents.z + o.extents.z;
  }
};

}  // namespace engine
