// Transform hierarchy maths: world pose through parents, mirroring, look-at, re-parenting.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

using namespace engine;

// Compares two vectors component by component within a tolerance, which the tests use to check
// Transform poses against values worked out by hand. They set a pose through angles, scale or a
// parent, then read back directions and world or local positions. Child lookup and sibling order
// are compared exactly.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps) << a << " vs " << b;
  EXPECT_NEAR(a.y, b.y, eps) << a << " vs " << b;
  EXPECT_NEAR(a.z, b.z, eps) << a << " vs " << b;
}

class TransformTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(TransformTest, EulerAxesFollowTheEngineConvention) {
  struct Case {
    Vector3 euler;
    Vector3 forward;
    Vector3 right;
  };
  // The turned rows use one axis apiece: +90 about y takes forward from +z to +x, +90 about x tips
  // forward down to -y, and +90 about z lifts right to +y.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},    {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}}, {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
      {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
  };
  Transform* t = CreateGameObject("t")->transform();
  for (const Case& c : cases) {
    t->SetEulerAngles(c.euler);
    ExpectNear(t->forward(), c.forward);
    ExpectNear(t->right(), c.right);
  }
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 0, 200}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // q and -q are the same rotation, and different Euler triples can describe one rotation too,
    // so the test wants an absolute dot product near 1 rather than equal angles.
    EXPECT_GT(std::fabs(Quaternion::Dot(q, back)), 0.9999f) << e;
  }
}

TEST_F(TransformTest, WorldPoseComposesThroughParentsIncludingMirroring) {
  Transform* root = CreateGameObject("root")->transform();
  root->SetPosition({0, 0, 10});
  root->SetEulerAngles({0, 90, 0});
  root->SetLocalScale({-1, 1, 1});  // mirrored fighter
  Transform* hand = CreateGameObject("hand", root)->transform();
  hand->SetLocalPosition({2, 1, 0});
  // Local +x, mirrored to -x, turned by +90 about y: -x becomes +z.
  ExpectNear(hand->position(), {0, 1, 12});
  ExpectNear(root->InverseTransformPoint(hand->position()), {2, 1, 0});

  // Under a turned and mirrored parent the world point has to be converted to a local one before
  // it is stored; reading it back shows that both directions agree.
  hand->SetPosition({3, 3, 3});
  ExpectNear(hand->position(), {3, 3, 3});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
  Transform* a = CreateGameObject("a")->transform();
  a->SetPosition({5, 0, 0});
  a->SetLocalScale({2, 2, 2});
  Transform* b = CreateGameObject("b")->transform();
  b->SetPosition({6, 0, 0});

  // Keeping the world pose gives a local x of (6 - 5) / 2 = 0.5, as the parent's scale divides the
  // offset. Leaving the parent with the local pose kept then turns that 0.5 into the world x.
  b->SetParent(a, true);
  ExpectNear(b->position(), {6, 0, 0});
  ExpectNear(b->localPosition(), {0.5f, 0, 0});
  b->SetParent(nullptr, false);
  ExpectNear(b->position(), {0.5f, 0, 0});
}

TEST_F(TransformTest, FindAndChildIndicesFollowChildOrder) {
  Transform* root = CreateGameObject("root")->transform();
  Transform* first = CreateGameObject("Top", root)->transform();
  Transform* second = CreateGameObject("Left", root)->transform();
  CreateGameObject("Inner", second);
  EXPECT_EQ(root->Find("Left"), second);
  EXPECT_EQ(root->Find("Left/Inner")->gameObject()->name, "Inner");
  EXPECT_EQ(root->Find("Inner"), nullptr) << "Find looks at direct children only";
  EXPECT_EQ(root->GetChild(0), first);
  second->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), second);
  EXPECT_EQ(first->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardTarget) {
  Transform* cam = CreateGameObject("cam")->transform();
  cam->SetPosition({10, 0, 0});
  cam->LookAt(Vector3{0, 0, 0});
  ExpectNear(cam->forward(), {-1, 0, 0});
  ExpectNear(cam->up(), {0, 1, 0});
}

}  // namespace
