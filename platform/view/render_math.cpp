/*
 * Builds and combines the matrices that carry points from model to world, eye and clip space, and
 * turns depth values back into distances. The builders start from the identity a default Mat4
 * holds and write just the cells that differ, so an untouched cell is a deliberate 0 or 1. Vectors
 * are columns: in a * b, b acts first. Divisors such as aspect and the gap between the planes must
 * not be 0; that is left to the caller.
 */
#include "platform/view/render_math.h"

#include <cmath>

namespace platform {

using engine::Quaternion;
using engine::Vector3;

Mat4 Mat4::Translation(Vector3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

// Needs a unit quaternion, as nothing is normalised here. A half turn about y, (0, 1, 0, 0), gives
// the diagonal −1, 1, −1.
Mat4 Mat4::Rotation(Quaternion q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Mat4 r;
  r.at(0, 0) = 1 - 2 * (y * y + z * z);
  r.at(0, 1) = 2 * (x * y - w * z);
  r.at(0, 2) = 2 * (x * z + w * y);
  r.at(1, 0) = 2 * (x * y + w * z);
  r.at(1, 1) = 1 - 2 * (x * x + z * z);
  r.at(1, 2) = 2 * (y * z - w * x);
  r.at(2, 0) = 2 * (x * z - w * y);
  r.at(2, 1) = 2 * (y * z + w * x);
  r.at(2, 2) = 1 - 2 * (x * x + y * y);
  return r;
}

Mat4 Mat4::Scale(Vector3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Mat4 r = Rotation(q);
  // Scale on the right multiplies whole columns and translation on the left fills the last one, so
  // this equals the three-matrix product without computing it.
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) *= s.x;
    r.at(row, 1) *= s.y;
    r.at(row, 2) *= s.z;
  }
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
  Mat4 r;
  r.at(0, 0) = 1.0f / halfWidth;
  r.at(1, 1) = 1.0f / halfHeight;
  // Negative because the eye looks down −z: with planes 1 and 3, eye z −1 lands on −1 and eye z −3
  // on 1.
  r.at(2, 2) = -2.0f / (farPlane - nearPlane);
  r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return r;
}

Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
  // Degrees times pi / 360 is half the angle in radians; 90° gives f = 1.
  const float f = 1.0f / std::tan(verticalFovDegrees * 3.14159265f / 360.0f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
  r.at(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
  // Makes clip w the distance in front of the eye, so the divide by w shrinks far things; the
  // identity's 1 below must go.
  r.at(3, 2) = -1.0f;
  r.at(3, 3) = 0.0f;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, c);
      r.at(row, c) = sum;
    }
  return r;
}

// Ignores the bottom row, so a projection matrix needs Project instead.
Vector3 Mat4::TransformPoint(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Mat4::TransformDirection(Vector3 d) const {
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

std::array<float, 4> Mat4::Project(Vector3 p) const {
  std::array<float, 4> out{};
  for (int row = 0; row < 4; ++row)
    out[static_cast<size_t>(row)] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
  return out;
}

float Mat4::Determinant3() const {
  return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

std::array<float, 9> Mat4::NormalMatrix() const {
  // The inverse transpose is the cofactor matrix over the determinant; the determinant's size does not
  // matter for normals that are normalised later, but its sign does.
  const float det = Determinant3();
  // A flattened matrix has no inverse; 1 keeps the result finite.
  const float s = det == 0.0f ? 1.0f : 1.0f / det;
  auto cof = [&](int r, int c) {
    // Taking the indices cyclically builds in the cofactor signs, so no separate plus and minus
    // pattern is needed.
    const int r0 = (r + 1) % 3, r1 = (r + 2) % 3, c0 = (c + 1) % 3, c1 = (c + 2) % 3;
    return at(r0, c0) * at(r1, c1) - at(r0, c1) * at(r1, c0);
  };
  std::array<float, 9> n{};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) n[static_cast<size_t>(c * 3 + r)] = cof(r, c) * s;
  return n;
}

Mat4 Mat4::InverseRigid() const {
  Mat4 r;
  // A rotation's transpose is its inverse; any scale in the matrix would break this.
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 3; ++c) r.at(row, c) = at(c, row);
  const Vector3 t{at(0, 3), at(1, 3), at(2, 3)};
  for (int row = 0; row < 3; ++row)
    r.at(row, 3) = -(r.at(row, 0) * t.x + r.at(row, 1) * t.y + r.at(row, 2) * t.z);
  return r;
}

// Clip z and w are P22 * e + P23 and P32 * e + P33 for eye z e (negative in front); solving
// z = clip z / clip w for e gives the distance −e.
DepthToDistance DepthToDistance::Of(const Mat4& p) {
  // Perspective planes 1 and 3 give (0, 3, −1, 2): depth 0 reads 3 / 3 = 1, depth 1 reads 3 / 1 =
  // 3.
  return {p.at(3, 3), -p.at(2, 3), p.at(3, 2), -p.at(2, 2)};
}

float DepthToDistance::operator()(float depth) const {
  const float z = 2.0f * depth - 1.0f;
  return (a * z + b) / (c * z + d);
}

}  // namespace platform
