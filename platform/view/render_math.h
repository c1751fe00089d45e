// Small 4×4 matrix maths for the renderer: column-major like OpenGL, built from the engine's vectors
// and quaternions.
#pragma once

#include <array>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"

namespace platform {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[column * 4 + row]

  static Mat4 Identity() { return {}; }
  static Mat4 Translation(engine::Vector3 t);
  static Mat4 Rotation(engine::Quaternion q);
  static Mat4 Scale(engine::Vector3 s);
  // Translation × rotation × scale, the way a transform places its object.
  static Mat4 TRS(engine::Vector3 t, engine::Quaternion q, engine::Vector3 s);
  // View volume to clip space; `nearPlane` may be negative for an orthographic box.
  static Mat4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);
  static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);

  float& at(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
  float at(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

  Mat4 operator*(const Mat4& o) const;
  engine::Vector3 TransformPoint(engine::Vector3 p) const;
  engine::Vector3 TransformDirection(engine::Vector3 d) const;
  // Clip-space position (x, y, z, w) of a point.
  std::array<float, 4> Project(engine::Vector3 p) const;

  // Of the upper 3×3: negative when the matrix mirrors (front faces flip winding).
  float Determinant3() const;
  // Inverse transpose of the upper 3×3, for normals, as nine floats column-major.
  std::array<float, 9> NormalMatrix() const;
  // Inverse of a matrix made of rotation and translation only.
  Mat4 InverseRigid() const;
};

// Reads a depth-buffer value (0..1) back as the distance in front of the eye, for a projection that
// leaves depth independent of x and y (orthographic or perspective): with z = 2 * depth − 1,
// distance = (a * z + b) / (c * z + d). A shader gets the four numbers as one vector.
struct DepthToDistance {
  float a = 0, b = 0, c = 0, d = 1;
  static DepthToDistance Of(const Mat4& projection);
  float operator()(float depth) const;
};

}  // namespace platform
