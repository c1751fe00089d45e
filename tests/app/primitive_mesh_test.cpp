#include "platform/gl/primitive_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::PrimitiveType;
using engine::Vector3;
using platform::BuildPrimitive;

struct Extent {
  PrimitiveType type;
  const char* name;
  Vector3 min, max;
};

class PrimitiveMesh : public ::testing::TestWithParam<Extent> {};

// The unit sizes content places shapes by: a cube of side 1, a sphere 1 across, capsules and cylinders
// 1 across and 2 tall, a 1×1 quad, a 10×10 plane.
TEST_P(PrimitiveMesh, FillsItsUnitBounds) {
  const Extent e = GetParam();
  const platform::MeshData mesh = BuildPrimitive(e.type);
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const auto& v : mesh.vertices)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], v.position[i]);
      hi[i] = std::max(hi[i], v.position[i]);
    }
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lo[i], e.min[i], 1e-4f) << e.name << " axis " << i;
    EXPECT_NEAR(hi[i], e.max[i], 1e-4f) << e.name << " axis " << i;
  }
}

// Back faces are culled, so every triangle must turn its front (counter-clockwise, right-handed)
// the way its normals point, and normals must be unit length for the lighting.
TEST_P(PrimitiveMesh, TrianglesFaceAlongTheirNormals) {
  const Extent e = GetParam();
  const platform::MeshData mesh = BuildPrimitive(e.type);
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  int faces = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto& a = mesh.vertices[mesh.indices[i]];
    const auto& b = mesh.vertices[mesh.indices[i + 1]];
    const auto& c = mesh.vertices[mesh.indices[i + 2]];
    const Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position);
    if (n.magnitude() < 1e-7f) continue;  // the poles of round shapes
    ++faces;
    const Vector3 mean = a.normal + b.normal + c.normal;
    EXPECT_GT(Vector3::Dot(n, mean), 0.0f) << e.name << " triangle " << i / 3 << " faces inwards";
  }
  EXPECT_GT(faces, 0) << e.name;
  for (const auto& v : mesh.vertices) EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f) << e.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMesh,
    ::testing::Values(Extent{PrimitiveType::Cube, "cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Extent{PrimitiveType::Sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Extent{PrimitiveType::Capsule, "capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      Extent{PrimitiveType::Cylinder, "cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      Extent{PrimitiveType::Quad, "quad", {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
                      Extent{PrimitiveType::Plane, "plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMesh, QuadFacesBackAndPlaneFacesUp) {
  EXPECT_EQ(BuildPrimitive(PrimitiveType::Quad).vertices.front().normal, Vector3(0, 0, -1));
  EXPECT_EQ(BuildPrimitive(PrimitiveType::Plane).vertices.front().normal, Vector3(0, 1, 0));
}

}  // namespace
