/*
 * Checks the renderer's matrix type against answers reached another way: rotation and the
 * parent-child product against the engine's quaternions and transforms, normals and inverses
 * against the rules they must obey. The tests before the last share one small table of points, so
 * a transposed matrix or a swapped product shows up as a misplaced point. The last one turns
 * distances into depth values and back.
 */
#include "platform/view/render_math.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client_test_support.h"
#include "engine/core/engine.h"

namespace {

using client_test::ExpectNear;
using engine::Quaternion;
using engine::Vector3;
using platform::Mat4;

const Quaternion kTurns[] = {Quaternion::identity(), Quaternion::Euler(90, 0, 0),
                             Quaternion::Euler(0, -90, 0), Quaternion::Euler(30, 45, 60),
                             Quaternion::Euler(-170, 10, 95)};
const Vector3 kPoints[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3f, -2, 5}};

TEST(RenderMath, RotationMatrixTurnsLikeTheQuaternion) {
  for (const Quaternion& q : kTurns)
    for (const Vector3& p : kPoints) ExpectNear(Mat4::Rotation(q).TransformPoint(p), q * p);
}

TEST(RenderMath, TrsPlacesPointsLikeTheTransformHierarchy) {
  engine::Engine engine;
  engine::GameObject* parent = client_test::Place("Parent", nullptr, {3, -1, 2}, {2, 1, -1});
  parent->transform()->SetLocalRotation(Quaternion::Euler(10, 70, -20));
  engine::GameObject* child = client_test::Place("Child", parent->transform(), {0.5f, 1, -2}, {1, 3, 1});
  child->transform()->SetLocalRotation(Quaternion::Euler(-40, 5, 15));
  auto trs = [](const engine::Transform* t) {
    return Mat4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  };
  // The child's matrix stands on the right because it applies first, taking a point into the
  // parent's space before the parent's matrix takes it to the world. Swapped, the parent's uneven
  // scale would act in the wrong space.
  const Mat4 world = trs(parent->transform()) * trs(child->transform());
  for (const Vector3& p : kPoints)
    ExpectNear(world.TransformPoint(p), child->transform()->TransformPoint(p), 1e-3f);
}

TEST(RenderMath, NormalMatrixKeepsNormalsPerpendicularUnderUnevenScale) {
  const Mat4 m = Mat4::TRS({1, 2, 3}, Quaternion::Euler(20, 30, 40), {3, 0.5f, -2});
  const auto n = m.NormalMatrix();
  auto apply = [&](Vector3 v) {
    // The nine numbers are read column by column, so n[0], n[3] and n[6] form the first row.
    return Vector3{n[0] * v.x + n[3] * v.y + n[6] * v.z, n[1] * v.x + n[4] * v.y + n[7] * v.z,
                   n[2] * v.x + n[5] * v.y + n[8] * v.z};
  };
  // A surface spanned by two tangents keeps its normal perpendicular to both once transformed.
  const Vector3 t1{1, 1, 0}, t2{0, 1, 1};
  const Vector3 normal = Vector3::Cross(t1, t2);
  const Vector3 moved = apply(normal);
  EXPECT_NEAR(Vector3::Dot(moved, m.TransformDirection(t1)), 0.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(moved, m.TransformDirection(t2)), 0.0f, 1e-4f);
  // Mirrored by the odd negative scale, a sphere's normals still point away from its centre.
  EXPECT_LT(m.Determinant3(), 0.0f);
  // For an inverse transpose this dot product is p · p = 1 whatever the scale; a matrix left
  // multiplied by the determinant, here 3 × 0.5 × −2 = −3, would turn it negative.
  for (const Vector3& p : kPoints)
    EXPECT_GT(Vector3::Dot(apply(p.normalized()), m.TransformDirection(p.normalized())), 0.0f) << p;
}

TEST(RenderMath, RigidInverseUndoesTheMatrix) {
  for (const Quaternion& q : kTurns) {
    const Mat4 m = Mat4::TRS({4, -5, 6}, q, Vector3::one());
    for (const Vector3& p : kPoints)
      ExpectNear(m.InverseRigid().TransformPoint(m.TransformPoint(p)), p, 1e-4f);
  }
}

// Depth of field reads distances back from the depth buffer: exact for both kinds of camera, also in
// an orthographic box that reaches behind the eye, as the fight camera's does.
TEST(RenderMath, DepthReadsBackAsTheDistanceInFrontOfTheEye) {
  const struct {
    const char* camera;
    Mat4 projection;
    float distances[4];
  } cases[] = {
      {"fight box", Mat4::Orthographic(30, 17, -150, 150), {-150, -15, 0, 60}},
      {"orthographic", Mat4::Orthographic(8, 5, 0.3f, 100), {0.3f, 10, 50, 100}},
      {"perspective", Mat4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000), {0.3f, 2, 10, 400}},
  };
  for (const auto& c : cases) {
    const auto toDistance = platform::DepthToDistance::Of(c.projection);
    for (float distance : c.distances) {
      const auto clip = c.projection.Project({0.7f, -0.4f, -distance});  // the eye looks down −z
      // The divide by clip[3] and the halving turn clip space into the 0 to 1 of a depth buffer:
      // in the fight box, distance 60 gives (60 + 150) / 300 = 0.7.
      const float depth = clip[2] / clip[3] * 0.5f + 0.5f;
      // The tolerance grows with distance, from 0.001 up to 1 unit away to 0.4 at 400, as
      // perspective depth gets coarser far off.
      EXPECT_NEAR(toDistance(depth), distance, 1e-3f * std::max(1.0f, distance)) << c.camera;
    }
  }
}

}  // namespace
