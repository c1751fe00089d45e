/*
 * Builds every shape as vertices with normals plus a list of triangle indices. Flat shapes come
 * from AddFace, which appends one rectangle; round ones come from AddRing, which appends a circle
 * of vertices, and StitchRings, which joins neighbouring circles. The helpers only append, so
 * indices count from the vertices already in the mesh, and rings must go in from top to bottom
 * before they are stitched. The largest mesh, the capsule, has 130 vertices, well within 16-bit
 * indices.
 */
#include "platform/gl/primitive_mesh.h"

#include <cmath>

namespace platform {

namespace {

using engine::Vector3;

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 12;  // around the y axis
constexpr int kRings = 8;      // pole to pole on a sphere

// The face points along u × v, so swapping u and v turns it over, as Cube does between opposite
// sides. The four corners belong to this face alone, which keeps the normal flat right up to the
// edges.
void AddFace(MeshData& mesh, Vector3 centre, Vector3 u, Vector3 v) {
  const Vector3 n = Vector3::Cross(u, v).normalized();
  const auto base = static_cast<uint16_t>(mesh.vertices.size());
  for (const auto& [su, sv] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}})
    mesh.vertices.push_back({centre + u * su + v * sv, n});
  for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<uint16_t>(base + i));
}

// Quads between consecutive rings of kSegments + 1 vertices each, ring 0 on top.
void StitchRings(MeshData& mesh, uint16_t first, int ringCount) {
  const int stride = kSegments + 1;
  for (int i = 0; i + 1 < ringCount; ++i)
    for (int j = 0; j < kSegments; ++j) {
      const auto a = static_cast<uint16_t>(first + i * stride + j);
      const auto b = static_cast<uint16_t>(a + stride);
      const auto c = static_cast<uint16_t>(a + 1);
      const auto d = static_cast<uint16_t>(b + 1);
      // For the first quad a = 0, b = 13, c = 1 and d = 14, which gives 0-1-13 and 1-14-13, both
      // counter-clockwise from outside.
      mesh.indices.insert(mesh.indices.end(), {a, c, b, c, d, b});
    }
}

// A ring of radius `r` at height `y`, normals from `normalOf(direction around y)`.
template <class NormalFn>
void AddRing(MeshData& mesh, float r, float y, NormalFn normalOf) {
  // The `<=` lays a 13th vertex over the first, so the last quad can use j + 1 without wrapping
  // round.
  for (int j = 0; j <= kSegments; ++j) {
    const float phi = 2.0f * kPi * static_cast<float>(j) / kSegments;
    const Vector3 around{std::cos(phi), 0.0f, std::sin(phi)};
    mesh.vertices.push_back({Vector3{around.x * r, y, around.z * r}, normalOf(around)});
  }
}

MeshData Cube() {
  MeshData m;
  const Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward();
  AddFace(m, x * 0.5f, y, z);
  AddFace(m, x * -0.5f, z, y);
  AddFace(m, y * 0.5f, z, x);
  AddFace(m, y * -0.5f, x, z);
  AddFace(m, z * 0.5f, x, y);
  AddFace(m, z * -0.5f, y, x);
  return m;
}

// Latitude rings of a sphere of radius 0.5; the capsule splits it at the equator and pulls the halves
// apart by `stretch`.
MeshData RoundShape(float stretch) {
  MeshData m;
  const int half = kRings / 2;
  int ringCount = 0;
  auto ring = [&](float theta, float yOffset) {
    const float s = std::sin(theta), c = std::cos(theta);
    AddRing(m, 0.5f * s, 0.5f * c + yOffset, [&](Vector3 around) {
      return Vector3{around.x * s, c, around.z * s};
    });
    ++ringCount;
  };
  if (stretch == 0.0f) {
    for (int i = 0; i <= kRings; ++i) ring(kPi * static_cast<float>(i) / kRings, 0.0f);
  } else {
    // Both halves include the equator, here at y = 0.5 and −0.5, and stitching those two rings
    // makes the straight side. That is ten rings against the sphere's nine.
    for (int i = 0; i <= half; ++i) ring(0.5f * kPi * static_cast<float>(i) / half, stretch);
    for (int i = 0; i <= half; ++i) ring(0.5f * kPi * (1.0f + static_cast<float>(i) / half), -stretch);
  }
  StitchRings(m, 0, ringCount);
  return m;
}

MeshData Cylinder() {
  MeshData m;
  AddRing(m, 0.5f, 1.0f, [](Vector3 around) { return around; });
  AddRing(m, 0.5f, -1.0f, [](Vector3 around) { return around; });
  StitchRings(m, 0, 2);
  // The caps can't share the side's rim, whose normals point outwards. Each adds a centre and 13
  // rim vertices, so the centres are vertices 26 and 40.
  for (float side : {1.0f, -1.0f}) {
    const auto centre = static_cast<uint16_t>(m.vertices.size());
    const Vector3 n{0.0f, side, 0.0f};
    m.vertices.push_back({Vector3{0.0f, side, 0.0f}, n});
    AddRing(m, 0.5f, side, [&](Vector3) { return n; });
    for (int j = 0; j < kSegments; ++j) {
      const auto p = static_cast<uint16_t>(centre + 1 + j);
      const auto q = static_cast<uint16_t>(p + 1);
      // Growing j turns from x towards z, clockwise about +y, so the top fan takes its rim
      // vertices in reverse.
      if (side > 0.0f)
        m.indices.insert(m.indices.end(), {centre, q, p});
      else
        m.indices.insert(m.indices.end(), {centre, p, q});
    }
  }
  return m;
}

}  // namespace

MeshData BuildPrimitive(engine::PrimitiveType type) {
  switch (type) {
    case engine::PrimitiveType::Cube:
      return Cube();
    case engine::PrimitiveType::Sphere:
      return RoundShape(0.0f);
    case engine::PrimitiveType::Capsule:
      return RoundShape(0.5f);
    case engine::PrimitiveType::Cylinder:
      return Cylinder();
    case engine::PrimitiveType::Quad: {
      MeshData m;
      AddFace(m, Vector3::zero(), Vector3::up(), Vector3::right());
      return m;
    }
    case engine::PrimitiveType::Plane: {
      MeshData m;
      AddFace(m, Vector3::zero(), Vector3::forward() * 10.0f, Vector3::right() * 10.0f);
      return m;
    }
  }
  return Cube();
}

}  // namespace platform
