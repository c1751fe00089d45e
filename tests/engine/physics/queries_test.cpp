// Ray, sphere and overlap queries, and the 2D ray.
#include "physics_fixture.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::RaycastHit;

// Checks what rays, swept spheres and overlap spheres report about a row of colliders on the x
// axis, and what a 2D ray reports. The fixture lays out the same three colliders before each of
// its tests, and a test then adds, moves, hides or relabels objects and queries at once, mostly
// without running a frame. Expected distances follow from the layout, so moving or resizing a
// collider here means reworking the numbers below. The last test uses no fixture and covers an
// engine without a physics world.
class QueryTest : public PhysicsTest {
 protected:
  // Along +x: a box "Near" (faces at 4.5 and 5.5), a sphere "Far" (surface from 9 to 11) and a trigger
  // box "Zone" (faces at 14.5 and 15.5), each with its own tag.
  void SetUp() override {
    // The creation order Near, Far, Zone matters as well as the positions: the overlap test
    // expects its results in this order.
    GameObject* nearBox = Object("Near", {5, 0, 0});
    nearBox->tag = "Wall";
    Box(nearBox);
    GameObject* far = Object("Far", {10, 0, 0});
    far->tag = "FX";
    Ball(far, 1.0f);
    GameObject* zone = Object("Zone", {15, 0, 0});
    zone->tag = "BodyBox";
    Box(zone, Vector3::one(), true);
  }
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderWithinReach) {
  struct Case {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    const char* tag;  // nullptr: no hit
    float distance;
    // The normal points out of the surface, against the ray. In the off-centre row the ray passes
    // 0.6 from the centre of the unit sphere, so it meets the surface sqrt(1 - 0.36) = 0.8 below
    // the centre, after 5 - 0.8 = 4.2, with normal (0, -0.8, 0.6).
    Vector3 normal;
  } cases[] = {
      {"first box", {0, 0, 0}, {1, 0, 0}, Physics::Infinity, "Wall", 4.5f, {-1, 0, 0}},
      {"unnormalised direction", {0, 0, 0}, {7, 0, 0}, 10, "Wall", 4.5f, {-1, 0, 0}},
      {"short of the box", {0, 0, 0}, {1, 0, 0}, 4.4f, nullptr, 0, {}},
      {"exactly at reach", {0, 0, 0}, {1, 0, 0}, 4.5f, "Wall", 4.5f, {-1, 0, 0}},
      {"sphere", {6, 0, 0}, {1, 0, 0}, 100, "FX", 3.0f, {-1, 0, 0}},
      {"triggers are hit", {12, 0, 0}, {1, 0, 0}, 100, "BodyBox", 2.5f, {-1, 0, 0}},
      {"from inside a box, that box is skipped", {5, 0, 0}, {1, 0, 0}, 100, "FX", 4.0f, {-1, 0, 0}},
      {"backwards", {20, 0, 0}, {-1, 0, 0}, 100, "BodyBox", 4.5f, {1, 0, 0}},
      {"sphere off centre", {10, -5, 0.6f}, {0, 1, 0}, 100, "FX", 5.0f - 0.8f, {0, -0.8f, 0.6f}},
      {"passing beside", {0, 1.1f, 0}, {1, 0, 0}, 100, nullptr, 0, {}},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    bool any = Physics::Raycast(c.origin, c.direction, c.maxDistance, hit);
    ASSERT_EQ(any, c.tag != nullptr);
    // After a miss there is no collider to read, so the remaining checks apply to hits alone.
    if (!any) continue;
    EXPECT_EQ(hit.collider->gameObject()->tag, c.tag);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // Distance is in world units whatever the length of the direction: {7, 0, 0} must still give
    // 4.5 and the point (4.5, 0, 0), not a multiple of 7.
    Vector3 expectedPoint = c.origin + c.direction.normalized() * c.distance;
    EXPECT_NEAR((hit.point - expectedPoint).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-4f);
  }
}

TEST_F(QueryTest, NearestWinsWhateverTheRegistrationOrder) {
  GameObject* blocker = Object("Blocker", {2, 0, 0});  // registered last, hit first
  // The half size is 0.25, so the near face stands at 2 - 0.25 = 1.75, well before Near's face at
  // 4.5.
  Box(blocker, {0.5f, 0.5f, 0.5f});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "Blocker");
  EXPECT_NEAR(hit.distance, 1.75f, 1e-5f);
}

// Two colliders met at the very same distance: the one registered first is the hit, and RaycastAll
// lists them in registration order, whichever order the bounds index visits them in.
TEST_F(QueryTest, ATieGoesToTheColliderRegisteredFirst) {
  // The three boxes coincide, so a ray going up meets all of them at 5 - 0.5 = 4.5. The fixture's
  // own row lies along x, out of its way.
  for (const char* name : {"TwinA", "TwinB", "TwinC"}) Box(Object(name, {0, 5, 0}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "TwinA");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  std::vector<std::string> names;
  for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, {0, 1, 0})) names.push_back(h.gameObject()->name);
  EXPECT_THAT(names, ::testing::ElementsAre("TwinA", "TwinB", "TwinC"));
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  // Seen from x = 20 the faces are at 4.5 (Zone), 9 (Far) and 14.5 (Near), the reverse of
  // registration order, so the list can't pass by simply keeping that order.
  std::vector<RaycastHit> hits = Physics::RaycastAll({20, 0, 0}, {-1, 0, 0});
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.gameObject()->name);
  EXPECT_THAT(names, ::testing::ElementsAre("Zone", "Far", "Near"));
  // A reach of 4 ends at x = 16, half a unit short of Zone.
  EXPECT_TRUE(Physics::RaycastAll({20, 0, 0}, {-1, 0, 0}, 4).empty());
}

TEST_F(QueryTest, LayerMasksAndHiddenObjectsKeepRaysOff) {
  GameObject* nearBox = engine::FindGameObject("Near");
  nearBox->layer = Physics::IgnoreRaycastLayer;
  engine::Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "Far") << "the ignore-raycast layer is off by default";
  // The mask has one bit per layer, and an explicit mask replaces the default, so the layer
  // skipped above can be asked for by name.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit, 1 << Physics::IgnoreRaycastLayer));
  EXPECT_EQ(hit.gameObject()->name, "Near");
  // No sync follows, so a deactivated object has to drop out of the very next query. With Near
  // still on the ignored layer, Zone is the first one left.
  engine::FindGameObject("Far")->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "Zone");
}

TEST_F(QueryTest, HitReportsTheBodyOfAChildCollider) {
  GameObject* fighter = Object("Fighter", {0, 5, 0});
  Rigidbody* rb = Body(fighter);
  // The child has a collider but no body of its own. The hit must name the child as its object and
  // still find the Rigidbody on the parent.
  Box(Object("BodyBox", {0, 5, 0}, fighter->transform()), Vector3::one(), true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100, hit));
  EXPECT_EQ(hit.gameObject()->name, "BodyBox");
  EXPECT_EQ(hit.rigidbody, rb);
}

TEST_F(QueryTest, RayOnATurnedMirroredBoxGetsTheFaceNormal) {
  GameObject* root = Object("Root", {0, -5, 0});
  root->transform()->SetLocalScale({-1, 1, 1});
  root->transform()->SetLocalEulerAngles({0, 0, 90});  // the box's x axis points along world y
  // The slab's long side of 2 stands upright, so its top is at -5 + 1 = -4, 4 from the origin.
  // Ignoring the turn would give 4.5, and a sign lost in the mirroring would flip the normal.
  Box(Object("Slab", {0, -5, 0}, root->transform()), {2, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 100, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

// Inside a frame, queries see the poses of the last physics step unless synced, as engine users expect.
class Mover : public engine::Behaviour<Mover> {
 public:
  std::vector<bool> seen;
  void Update() override {
    // The box starts below the ray's origin and jumps above it, so the upward ray can hit only if
    // the query uses the new position.
    transform()->SetPosition({0, 50, 0});
    seen.push_back(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100));
    Physics::SyncTransforms();
    seen.push_back(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100));
  }
};

TEST_F(QueryTest, QueriesInsideAFrameSeeTheLastSyncedPoses) {
  GameObject* go = Object("Mover", {0, -50, 0});
  Box(go);
  Mover* mover = go->AddComponent<Mover>();
  // A single frame runs Update once, which leaves exactly two entries: before and after the sync.
  engine.Frame(1.0f / 60.0f);
  EXPECT_THAT(mover->seen, ::testing::ElementsAre(false, true));
}

TEST_F(QueryTest, SphereCastTouchesFacesEdgesAndSpheres) {
  struct Case {
    const char* name;
    Vector3 origin;
    float radius;
    const char* hitName;
    // How far the sphere's centre travels, not how far away the touched point is: the face at 4.5
    // is met after 4.5 - 0.5 = 4. Against the corner the centre is 0.3 off in both y and z, which
    // leaves sqrt(0.25 - 0.18) along x.
    float distance;
    Vector3 point, normal;
  } cases[] = {
      {"face", {0, 0, 0}, 0.5f, "Near", 4.0f, {4.5f, 0, 0}, {-1, 0, 0}},
      // Centre 0.3 above the box's top edge: it meets the edge when 0.4 short of the face.
      {"edge", {0, 0.8f, 0}, 0.5f, "Near", 4.1f, {4.5f, 0.5f, 0}, {-0.8f, 0.6f, 0}},
      {"corner", {0, 0.8f, 0.8f}, 0.5f, "Near", 4.5f - std::sqrt(0.25f - 0.18f), {4.5f, 0.5f, 0.5f}, {}},
      {"over the box, onto the sphere",
       {0, 1.01f, 0},
       0.5f,
       "Far",
       10.0f - std::sqrt(2.25f - 1.0201f),
       {},
       {}},
      {"starting inside the box", {5, 0, 0}, 0.2f, "Far", 3.8f, {9, 0, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(c.origin, c.radius, {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.gameObject()->name, c.hitName);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // A row without a normal skips both comparisons and relies on the radius check below.
    if (c.normal.sqrMagnitude() > 0) {
      EXPECT_NEAR((hit.point - c.point).magnitude(), 0.0f, 1e-3f);
      EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-3f);
    }
    // Where the sphere's centre is at the moment of contact; casts here run along +x, so only x
    // changes.
    Vector3 centre = c.origin + Vector3{hit.distance, 0, 0};
    EXPECT_NEAR((hit.point - centre).magnitude(), c.radius, 1e-3f) << "the point is on the swept sphere";
  }
  RaycastHit hit;
  // The sphere's underside runs at y = 2.1, above Far's top at 1. The next cast would need 4.0 to
  // reach Near.
  EXPECT_FALSE(Physics::SphereCast({0, 2.6f, 0}, 0.5f, {1, 0, 0}, hit, 100)) << "clear of everything";
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 3.9f)) << "stops short";
}

TEST_F(QueryTest, OverlapSphereListsWhatItTouches) {
  std::vector<std::string> names;
  // The sphere spans x from 5.5 to 9.5: it just touches Near's face at 5.5, which counts, and
  // reaches past Far's surface at 9.
  for (Collider* c : Physics::OverlapSphere({7.5f, 0, 0}, 2.0f)) names.push_back(c->gameObject()->name);
  EXPECT_THAT(names, ::testing::ElementsAre("Near", "Far"));
  EXPECT_TRUE(Physics::OverlapSphere({7.5f, 3, 0}, 1.0f).empty());
}

TEST_F(QueryTest, Raycast2DSeesOnlyTwoDimensionalColliders) {
  GameObject* flat = Object("Flat", {3, 0, 7});  // any z: the ray runs in its plane
  Box(flat)->is2D = true;
  engine::RaycastHit2D hit = engine::Physics2D::Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name, "Flat");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
  // The fraction is the distance over the reach asked for: 2.5 / 10.
  EXPECT_NEAR(hit.fraction, 0.25f, 1e-5f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-5f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
  EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {1, 0}, 2));
  EXPECT_FALSE(engine::Physics2D::Raycast({0, 2}, {1, 0}, 10)) << "3D colliders are not in the 2D world";

  // This ray runs at z = 7, straight through Flat and far from the fixture's row at z = 0, so a
  // hit could only come from the 2D box.
  EXPECT_FALSE(Physics::Raycast({0, 0, 7}, {1, 0, 0}, 100)) << "and 2D colliders are not in the 3D one";
}

TEST(PhysicsWithoutWorld, ComponentsStayOutAndQueriesFindNothing) {
  std::vector<std::string> warnings;
  // The sink collects lines of any level, and the previous one is kept so it can be put back.
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, const std::string& line) { warnings.push_back(line); });
  {
    // The inner scope destroys the engine before the sink is restored, so lines logged during
    // teardown are counted too.
    engine::Engine engine;
    GameObject* go = engine::CreateGameObject("Crate");
    go->AddComponent<BoxCollider>();
    // With a working simulation this velocity would move the crate within three frames; the exact
    // zero position below shows that nothing was simulated.
    go->AddComponent<Rigidbody>()->velocity = {1, 0, 0};
    engine.RunFrames(3);
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 100));
    EXPECT_EQ(go->transform()->position(), Vector3::zero());
  }
  // The lambda holds a reference to the local vector, so it must not stay installed after the test
  // returns.
  engine::Log::SetSink(previous);
  // Zero is accepted as well, because an earlier test in the same process may already have used up
  // the one line.
  EXPECT_LE(warnings.size(), 1u) << "one line, at most once per process";
}

}  // namespace
}  // namespace physics_test
