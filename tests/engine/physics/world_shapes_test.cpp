// World shapes from the transform hierarchy: mirrored and rotated boxes, scaled spheres, and the
// separating-axis test between oriented boxes.
#include "physics_fixture.h"

#include <cmath>

namespace physics_test {
namespace {

using engine::Physics;

class WorldShapeTest : public PhysicsTest {
 protected:
  // A small kinematic trigger box; one step later its log says whether it touched anything.
  bool ProbeTouches(Vector3 at, Vector3 size = {0.2f, 0.2f, 0.2f}) {
    GameObject* probe = Object("Probe", at);
    Box(probe, size, true);
    Body(probe, true);
    Record(probe);
    log->clear();
    Step();
    engine::Destroy(probe);
    Step();
    return !log->empty() && log->front().rfind("Probe enter", 0) == 0;
  }
  bool PointInside(Vector3 p, int layer) { return !Physics::OverlapSphere(p, 0.001f, 1 << layer).empty(); }
};

TEST_F(WorldShapeTest, MirroredFighterReachesToTheOtherSide) {
  struct Case {
    float facing;  // x scale of the fighter root
    Vector3 probe;
    bool touches;
  } cases[] = {
      {1, {1.5f, 0, 0}, true},   {1, {-1.5f, 0, 0}, false},   {-1, {-1.5f, 0, 0}, true},
      {-1, {1.5f, 0, 0}, false}, {-1, {-0.45f, 0, 0}, false},  // the gap between body and reach stays a gap
                                                               // when mirrored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "facing " << c.facing << ", probe at " << c.probe);
    GameObject* fighter = Object("Fighter");
    fighter->transform()->SetLocalScale({c.facing, 1, 1});
    BoxCollider* reach = Box(Object("AttackBox", {}, fighter->transform()), {1, 1, 1}, true);
    reach->center = {1.5f, 0, 0};  // [1, 2] on the fighter's own x
    EXPECT_EQ(ProbeTouches(c.probe), c.touches);
    engine::Destroy(fighter);
    Step();
  }
}

TEST_F(WorldShapeTest, MirroredBoxCoversExactlyItsMirrorImage) {
  // Mirrored: root turned and flipped on x; child moved, tilted and offset.
  GameObject* root = Object("Root", {1, 0, 0});
  root->transform()->SetLocalEulerAngles({0, 30, 0});
  root->transform()->SetLocalScale({-1, 1, 1});
  GameObject* child = Object("Child", {}, root->transform());
  child->transform()->SetLocalPosition({1.5f, 0.5f, 0.2f});
  child->transform()->SetLocalEulerAngles({0, 0, 20});
  child->layer = 8;
  BoxCollider* mirrored = Box(child, {2, 1, 0.5f});
  mirrored->center = {0.3f, 0, 0};
  // The same shape built without negative scale: x of positions negated, the tilt reversed.
  GameObject* plainRoot = Object("PlainRoot", {1, 0, 0});
  plainRoot->transform()->SetLocalEulerAngles({0, 30, 0});
  GameObject* plain = Object("Plain", {}, plainRoot->transform());
  plain->transform()->SetLocalPosition({-1.5f, 0.5f, 0.2f});
  plain->transform()->SetLocalEulerAngles({0, 0, -20});
  plain->layer = 9;
  Box(plain, {2, 1, 0.5f})->center = {-0.3f, 0, 0};

  int inside = 0, outside = 0;
  for (float x = -3.03f; x < 3.0f; x += 0.21f) {
    for (float y = -1.07f; y < 2.0f; y += 0.19f) {
      for (float z = -2.01f; z < 2.0f; z += 0.23f) {
        bool a = PointInside({x, y, z}, 8);
        ASSERT_EQ(a, PointInside({x, y, z}, 9)) << "at " << Vector3{x, y, z};
        (a ? inside : outside)++;
      }
    }
  }
  EXPECT_GT(inside, 20);
  EXPECT_GT(outside, 20);
}

TEST_F(WorldShapeTest, BoxesSeparatedOnlyAlongCrossedEdgesDoNotTouch) {
  // Two unit cubes, each turned 45° so that an edge faces the other; the edges cross at right angles.
  // No face axis separates them; only the cross product of the two edges does. The whole pair is
  // turned so that their world bounding boxes overlap.
  struct Case {
    float gap;
    bool touches;
  } cases[] = {{0.05f, false}, {-0.05f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    GameObject* frame = Object("Frame");
    frame->transform()->SetLocalEulerAngles({25, 40, 10});
    GameObject* lower = Object("Lower", {}, frame->transform());
    lower->transform()->SetLocalEulerAngles({0, 0, 45});
    BoxCollider* lowerBox = Box(lower);
    GameObject* upper = Object("Upper", {}, frame->transform());
    upper->transform()->SetLocalPosition({0, std::sqrt(2.0f) + c.gap, 0});
    upper->transform()->SetLocalEulerAngles({45, 0, 0});
    BoxCollider* upperBox = Box(upper, Vector3::one(), true);
    Body(upper, true);
    Record(upper);
    ASSERT_TRUE(lowerBox->bounds().Intersects(upperBox->bounds()));
    log->clear();
    Step();
    EXPECT_EQ(!log->empty(), c.touches);
    engine::Destroy(frame);
    Step();
  }
}

TEST_F(WorldShapeTest, UprightBoxesTurnedAboutTheirSharedAxisMissWhereTheirBoundsOverlap) {
  // A unit cube turned 45° about y and an unturned one beside its corner: the bounds overlap, the
  // turned cube's face 0.2 short of the other. Cubes sharing their up axis use the face axes only.
  struct Case {
    float offset;
    bool touches;
  } cases[] = {{1.0f, false}, {0.8f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    GameObject* turned = Object("Turned");
    turned->transform()->SetLocalEulerAngles({0, 45, 0});
    BoxCollider* turnedBox = Box(turned);
    GameObject* beside = Object("Beside", {c.offset, 0, c.offset});
    BoxCollider* besideBox = Box(beside, Vector3::one(), true);
    Body(beside, true);
    Record(beside);
    ASSERT_TRUE(turnedBox->bounds().Intersects(besideBox->bounds()));
    log->clear();
    Step();
    EXPECT_EQ(!log->empty(), c.touches);
    engine::Destroy(turned);
    engine::Destroy(beside);
    Step();
  }
}

TEST_F(WorldShapeTest, SphereRadiusGrowsWithTheLargestScaleAxis) {
  struct Case {
    Vector3 scale;
    float worldRadius;
  } cases[] = {{{1, 3, -2}, 1.5f}, {{-4, 1, 1}, 2.0f}, {{0.5f, 0.5f, 0.5f}, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scale);
    GameObject* holder = Object("Holder");
    holder->transform()->SetLocalScale(c.scale);
    Ball(Object("Ball", {}, holder->transform()), 0.5f);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, -10, 0}, Vector3::up(), 100, hit));
    EXPECT_NEAR(hit.distance, 10 - c.worldRadius, 1e-4f);
    engine::Destroy(holder);
    Step();
  }
}

TEST_F(WorldShapeTest, BoundsEncloseTheTurnedBox) {
  GameObject* go = Object("Crate", {1, 2, 3});
  go->transform()->SetLocalEulerAngles({0, 0, 45});
  engine::Bounds b = Box(go, {2, 2, 1})->bounds();
  EXPECT_NEAR(b.center.x, 1.0f, 1e-5f);
  EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(b.extents.y, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(b.extents.z, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
