// Which components are in the physics world: shown and enabled ones, copies on their own.
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Hiding the root has to take out the collider of its child too. The counts are read directly
// after SetActive and SetEnabled, with no step between, so both must take effect at once.
TEST_F(PhysicsTest, OnlyShownEnabledComponentsAreInTheWorld) {
  GameObject* root = Object("Root");
  Body(root);
  GameObject* child = Object("Child", {}, root->transform());
  BoxCollider* box = Box(child);
  EXPECT_EQ(physics.colliderCount(), 1);
  EXPECT_EQ(physics.rigidbodyCount(), 1);
  root->SetActive(false);
  EXPECT_EQ(physics.colliderCount(), 0);
  EXPECT_EQ(physics.rigidbodyCount(), 0);
  root->SetActive(true);
  box->SetEnabled(false);
  EXPECT_EQ(physics.colliderCount(), 0);
  box->SetEnabled(true);
  engine::Destroy(root);
  // Destroy is followed by a step before the counts are read, unlike hiding and disabling.
  Step();
  EXPECT_EQ(physics.colliderCount(), 0);
  EXPECT_EQ(physics.rigidbodyCount(), 0);
}

TEST_F(PhysicsTest, CopiesJoinTheWorldOnTheirOwn) {
  GameObject* prefab = engine::CreatePrefab("Shell");
  Box(prefab, Vector3::one(), true);
  Body(prefab, true);
  EXPECT_EQ(physics.colliderCount(), 0) << "templates never take part";

  GameObject* first = engine::Instantiate(*prefab, Vector3{0, 0, 0}, Quaternion::identity());
  // Copied from the live first object, not from the template, so both kinds of source are covered.
  GameObject* second = engine::Instantiate(*first, Vector3{0.5f, 0, 0}, Quaternion::identity());
  EXPECT_EQ(physics.colliderCount(), 2);
  EXPECT_EQ(physics.rigidbodyCount(), 2);
  Record(first);
  Record(second);
  // The boxes overlap by 0.5. Both objects are called "Shell", so the two equal lines are one pair
  // heard from each side.
  EXPECT_EQ(StepLog(), (CallbackLog{"Shell enter Shell", "Shell enter Shell"})) << "two bodies, one pair";

  engine::Destroy(first);
  Step();
  EXPECT_EQ(physics.colliderCount(), 1);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0.5f, 5, 0}, Vector3::down(), 10, hit));
  EXPECT_EQ(hit.collider, second->GetComponent<BoxCollider>());
}

TEST_F(PhysicsTest, AddingABodyAboveAColliderMakesItPartOfThatBody) {
  GameObject* root = Object("Root");
  GameObject* part = Object("Part", {}, root->transform());
  Box(part, Vector3::one(), true);
  Box(Object("Other", {}, root->transform()), Vector3::one(), true);
  Record(part);
  // The body comes last on purpose: both colliders are registered already and must be handed over
  // to it.
  Body(root, true);
  EXPECT_EQ(StepLog(), CallbackLog{}) << "both parts now belong to one body";
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, Vector3::down(), 10, hit));
  // The silent log alone would not prove this, because triggers without any body are silent too.
  EXPECT_EQ(hit.rigidbody, root->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, ReparentedColliderFollowsItsNewBody) {
  GameObject* a = Object("A");
  Body(a, true);
  GameObject* b = Object("B", {0.5f, 0, 0});
  Body(b, true);
  GameObject* part = Object("Part", {}, a->transform());
  Box(part, Vector3::one(), true);
  Box(b, Vector3::one(), true);
  Record(part);
  EXPECT_EQ(StepLog(), (CallbackLog{"Part enter B"}));
  // The move puts both boxes under B's body, so the open pair must end with an exit.
  part->transform()->SetParent(b->transform());
  EXPECT_EQ(StepLog(), (CallbackLog{"Part exit B"})) << "a part of B does not touch B";
}

}  // namespace
}  // namespace physics_test
