/*
 * Builds small scenes in a live engine and checks what the view offers for drawing: world
 * matrices, the list of items and the camera's projection. A scene is set up through the test
 * helpers, stepped or animated, then read by a SceneView made for that moment, which blends
 * physics steps by its alpha and, given the fighters' poses, moves the limbs as the animator says.
 * Two tests also check that this reading leaves the body or the transforms as they were.
 */
#include "platform/view/scene_view.h"

#include <gtest/gtest.h>

#include "client_test_support.h"
#include "content/fighter_poses.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace {

using client_test::ExpectNear;
using engine::Quaternion;
using engine::Vector3;
using platform::SceneView;

class SceneViewTest : public ::testing::Test {
 protected:
  SceneViewTest() { engine.AddSystem<engine::PhysicsWorld>(); }

  // Null means the object was not drawn. The result points into the vector passed in, so it dies
  // with that vector or when the vector is assigned anew.
  const platform::DrawItem* Find(const std::vector<platform::DrawItem>& items, const engine::GameObject* go) {
    for (const auto& item : items)
      if (item.object == go) return &item;
    return nullptr;
  }

  engine::Engine engine;
};

TEST_F(SceneViewTest, MovingBodiesAreDrawnBetweenTheirLastTwoSteps) {
  engine::GameObject* ball = client_test::Place("Ball", nullptr, {0, 0, 0});
  auto* body = ball->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  body->velocity = {10, 0, 0};
  body->angularVelocity = {0, 0, 1};
  engine::GameObject* shell =
      client_test::Limb("Shell", ball->transform(), engine::PrimitiveType::Sphere, {0, 1, 0}, Vector3::one());
  engine.Frame(0.02f);  // one step: from x 0 to x 0.2, turned by 0.02 rad
  ASSERT_NEAR(body->position().x, 0.2f, 1e-4f);

  const struct {
    float alpha;
    float x;
  } cases[] = {{0.0f, 0.0f}, {0.5f, 0.1f}, {1.0f, 0.2f}};
  for (const auto& c : cases) {
    SceneView view(c.alpha);
    // A matrix takes the origin to the object's own position, so an empty point reads out the
    // drawn centre; at alpha 0.5 that is halfway from 0 to 0.2.
    const Vector3 centre = view.WorldMatrix(*ball->transform()).TransformPoint({});
    ExpectNear(centre, {c.x, 0, 0});
    // The child rides along, turned with the body's drawn rotation.
    const Quaternion turn = body->InterpolatedRotation(c.alpha);
    ExpectNear(view.WorldMatrix(*shell->transform()).TransformPoint({}), centre + turn * Vector3{0, 1, 0});
  }
  EXPECT_NEAR(body->position().x, 0.2f, 1e-6f) << "drawing moved the body";
}

TEST_F(SceneViewTest, MirroredMatricesFlipTheirWinding) {
  const struct {
    Vector3 rootScale;
    // True when an odd number of scale axes is negative: (−1, −1, 1) amounts to a half turn and
    // keeps its winding, while (2, 1, −0.5) is a reflection.
    bool mirrored;
  } cases[] = {{{1, 1, 1}, false}, {{-1, 1, 1}, true}, {{-1, -1, 1}, false}, {{2, 1, -0.5f}, true}};
  for (const auto& c : cases) {
    engine::GameObject* root = client_test::Place("Root", nullptr, {}, c.rootScale);
    engine::GameObject* shape =
        client_test::Limb("Shape", root->transform(), engine::PrimitiveType::Cube, {}, Vector3::one());
    SceneView view(0.0f, &content::FighterPoses());
    const auto items = view.Collect(engine.world());
    const platform::DrawItem* item = Find(items, shape);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mirrored, c.mirrored) << c.rootScale;
    engine::Destroy(root);
    engine.Frame(0.0f);
  }
}

TEST_F(SceneViewTest, HiddenObjectsAndDisabledRenderablesAreNotDrawn) {
  engine::GameObject* shown =
      client_test::Limb("Shown", nullptr, engine::PrimitiveType::Cube, {}, Vector3::one());
  engine::GameObject* hidden =
      client_test::Limb("Hidden", nullptr, engine::PrimitiveType::Cube, {}, Vector3::one());
  engine::GameObject* parent = client_test::Place("Parent", nullptr, {});
  engine::GameObject* underHidden =
      client_test::Limb("Child", parent->transform(), engine::PrimitiveType::Cube, {}, Vector3::one());
  engine::GameObject* off =
      client_test::Limb("Off", nullptr, engine::PrimitiveType::Cube, {}, Vector3::one());
  // A zero on one axis makes the matrix singular, leaving the cube no volume and its normals no
  // inverse to come from.
  engine::GameObject* flat = client_test::Limb("Flat", nullptr, engine::PrimitiveType::Cube, {}, {1, 0, 1});
  hidden->SetActive(false);
  // The child's own flag is left on; it must vanish because its parent is off.
  parent->SetActive(false);
  off->GetComponent<engine::Renderable>()->SetEnabled(false);

  SceneView view(0.0f, &content::FighterPoses());
  const auto items = view.Collect(engine.world());
  EXPECT_NE(Find(items, shown), nullptr);
  EXPECT_EQ(Find(items, hidden), nullptr);
  EXPECT_EQ(Find(items, underHidden), nullptr);
  EXPECT_EQ(Find(items, off), nullptr);
  EXPECT_EQ(Find(items, flat), nullptr) << "a shape squashed to nothing";
}

TEST_F(SceneViewTest, MaterialColoursAndEmissionAreRead) {
  engine::GameObject* wall =
      client_test::Limb("Wall", nullptr, engine::PrimitiveType::Cube, {}, Vector3::one());
  auto material = std::make_shared<engine::Material>("Map");
  material->SetColor({0.3f, 0.4f, 0.5f, 1});
  material->SetColor("_EmissionColor", {0.1f, 0.2f, 0.9f, 1});
  // The wall shares this material instead of copying it, so the colour change further down reaches
  // it without touching the renderable.
  wall->GetComponent<engine::Renderable>()->sharedMaterial = material;
  SceneView view(0.0f, &content::FighterPoses());
  auto items = view.Collect(engine.world());
  ASSERT_NE(Find(items, wall), nullptr);
  EXPECT_EQ(Find(items, wall)->emission, engine::Color(0.1f, 0.2f, 0.9f, 1));
  // The fighters dim the map's glow during cinematics by changing the shared material.
  material->SetColor("_EmissionColor", engine::Color::black());
  SceneView later(0.0f, &content::FighterPoses());
  items = later.Collect(engine.world());
  EXPECT_EQ(Find(items, wall)->emission, engine::Color::black());
  EXPECT_EQ(Find(items, wall)->color, engine::Color(0.3f, 0.4f, 0.5f, 1));
}

TEST_F(SceneViewTest, PosesLimbsFromTheAnimatorWithoutTouchingTheScene) {
  client_test::Fighter f = client_test::BuildFighter({5, 0, 0});
  // Kept from before the animator runs, to show at the end that the pose lives in the view's
  // matrices and not in the transforms.
  const Vector3 handLocal = f.handRight->localPosition();
  const Quaternion armTurn = f.shoulderRight->localRotation();
  f.animator->Play("Attack1");
  f.animator->Step(0.45f * 0.5f);  // the jab is out

  SceneView view(0.0f, &content::FighterPoses());
  view.Collect(engine.world());
  const Vector3 hand = view.WorldMatrix(*f.handRight).TransformPoint({});
  const Vector3 arm = view.WorldMatrix(*f.shoulderRight).TransformPoint({});
  // The chest sits at 6; the shoulder is the top of the arm capsule, 1.5 above its centre.
  const Vector3 shoulder{5 + 1.3f, 6 - 0.5f + 1.5f, 0};
  EXPECT_GT(hand.z, 1.5f) << "the fist is out in front: " << hand;
  // The shoulder works out at (6.3, 7, 0), so the hand may be anywhere from 6 to 8 in height.
  EXPECT_NEAR(hand.y, shoulder.y, 1.0f) << "at shoulder height: " << hand;
  EXPECT_GT(arm.z, 0.5f) << "the arm swings with the hand: " << arm;

  EXPECT_EQ(f.handRight->localPosition(), handLocal);
  EXPECT_EQ(f.shoulderRight->localRotation(), armTurn);
}

TEST_F(SceneViewTest, LimbsTurnAboutTheirJoints) {
  client_test::Fighter f = client_test::BuildFighter({});
  const struct {
    const char* state;
    float time;
    engine::Transform* client_test::Fighter::*part;
    Vector3 joint;  // in the parent's space: the top of the arm, the hip
    // The foot's reach comes from two offsets at right angles, 3.8 and 0.3: the root of 14.44 +
    // 0.09 is about 3.81.
    float reach;    // distance from the joint to the part's centre
  } cases[] = {
      {"Attack1", 0.5f, &client_test::Fighter::shoulderRight, {1.3f, 1.0f, 0}, 1.5f},
      {"Attack1", 0.5f, &client_test::Fighter::handRight, {1.3f, 1.0f, 0}, 3.2f},
      {"Attack3",
       0.55f,
       &client_test::Fighter::footRight,
       {0.6f, 0.0f, 0},
       std::sqrt(3.8f * 3.8f + 0.3f * 0.3f)},
  };
  for (const auto& c : cases) {
    f.animator->Play(c.state);
    f.animator->Step(0.45f * c.time);
    SceneView view(0.0f, &content::FighterPoses());
    engine::Transform* part = f.*c.part;
    const Vector3 at = view.WorldMatrix(*part).TransformPoint({});
    // The joint goes through the parent's drawn matrix, so a parent that moves in the pose carries
    // both points and its motion cancels out.
    const Vector3 joint = view.WorldMatrix(*part->parent()).TransformPoint(c.joint);
    EXPECT_NEAR((at - joint).magnitude(), c.reach, 1e-3f) << c.state << " " << part->gameObject()->name;
    const Vector3 rest =
        part->parent()->TransformPoint(part->localPosition()) - part->parent()->TransformPoint(c.joint);
    // The distance alone is not enough: an arm spinning about its own centre would also stay 1.5
    // from the shoulder. Comparing the drawn direction with the resting one, in degrees, shows
    // that the limb really swung.
    EXPECT_GT(Vector3::Angle(at - joint, rest), 20.0f)
        << c.state << " " << part->gameObject()->name << " did not turn";
  }
}

TEST_F(SceneViewTest, MirroredFighterStrikesTheOtherWay) {
  client_test::Fighter f = client_test::BuildFighter({}, {1, 1, -1});
  f.animator->Play("Attack1");
  f.animator->Step(0.45f * 0.5f);
  SceneView view(0.0f, &content::FighterPoses());
  // The same moment of the same attack reaches beyond +1.5 unmirrored; the root's z scale of −1
  // turns that into less than −1.5.
  EXPECT_LT(view.WorldMatrix(*f.handRight).TransformPoint({}).z, -1.5f);
}

TEST(CameraView, TheFightCameraShowsZLeftToRightAndYUp) {
  engine::Engine engine;
  engine::GameObject* go = client_test::Place("Main Camera", nullptr, {0, 52, 0});
  // A yaw of −90 turns the camera's forward from +z to −x and its right from +x to +z, which puts
  // z across the screen.
  go->transform()->SetLocalEulerAngles({0, -90, 0});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  // Half the height of the view: 17 up from the centre is the top edge, and 17 × 16/9, about 30.2
  // along z, is the side edge.
  camera->orthographicSize = 17.0f;
  // The near plane lies behind the eye, so points at the camera's own x, at distance 0, are still
  // inside the box.
  camera->nearClipPlane = -150.0f;
  camera->farClipPlane = 150.0f;
  const platform::CameraView view = platform::ViewOf(camera, 16.0f / 9.0f);

  const struct {
    Vector3 world;
    float ndcX, ndcY;
  } cases[] = {
      {{0, 52, 0}, 0, 0},
      {{0, 52 + 17, 0}, 0, 1},
      {{0, 52, 17 * 16.0f / 9.0f}, 1, 0},
      {{0, 52, -17 * 16.0f / 9.0f}, -1, 0},
      {{-100, 52, 0}, 0, 0},  // depth does not move an orthographic picture
  };
  for (const auto& c : cases) {
    const auto clip = view.viewProjection.Project(c.world);
    EXPECT_NEAR(clip[0] / clip[3], c.ndcX, 1e-4f) << c.world;
    EXPECT_NEAR(clip[1] / clip[3], c.ndcY, 1e-4f) << c.world;
    EXPECT_LE(std::abs(clip[2] / clip[3]), 1.0f) << c.world << " is clipped";
  }
}

TEST(CameraView, PerspectiveCamerasLookAlongTheirForward) {
  engine::Engine engine;
  engine::GameObject* go = client_test::Place("Main Camera", nullptr, {0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  const platform::CameraView view = platform::ViewOf(camera, 1.0f);
  const auto ahead = view.viewProjection.Project({0, 0, 0});
  EXPECT_GT(ahead[3], 0.0f);
  EXPECT_NEAR(ahead[0] / ahead[3], 0.0f, 1e-5f);
  const auto right = view.viewProjection.Project({1, 0, 0});
  EXPECT_GT(right[0] / right[3], 0.0f) << "+x is to the right of a camera looking down +z";
  // Ten units behind the eye w is negative, and dividing by it would mirror the point as if it lay
  // ahead, so only the sign is checked.
  const auto behind = view.viewProjection.Project({0, 0, -20});
  EXPECT_LT(behind[3], 0.0f);
}

}  // namespace
