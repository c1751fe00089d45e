#include "content/showcase_scene.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "content/arena.h"
#include "content/fight_plane.h"
#include "content/fighter_controller.h"
#include "content/fighter_model.h"
#include "content/fighter_palette.h"
#include "content/scene_parts.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_follow2.h"
#include "game/cameras/face_camera.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Low enough that the floor shows along the bottom of the view; the stage's local x runs along the
// screen (world z).
constexpr float kStageHeight = kFloorHeight + 16.0f;
// The showcase camera measures its central box (±42 × ±18) in the fighters' local space. Scaled down
// with the stage, the box fits the close view (20) of a 16:9 screen, so a fighter inside it is in sight.
constexpr float kStageScale = 0.8f;
// Where a sparring fighter's middle may go, in stage space: a little beyond the box, so the view now
// and then widens for it, and never so low that a fighter's feet (half its 9 high below the middle)
// sink into the floor.
constexpr float kRoamX = 50.0f;
constexpr float kRoamUp = 22.0f;
constexpr float kRoamDown = 14.0f;
static_assert(kStageHeight + kStageScale * (-kRoamDown - 4.5f) > kFloorHeight);
constexpr float kModelYaw = 130.0f;  // toward the opponent, three-quarters toward the viewer
constexpr float kTagGap = 1.5f;      // from the crown to the colour bar

// One side of the spar: steps in and strikes a four-hit chain, backs off, or drifts up, down or away
// for a while, with the animator playing the matching moves. Purely for show: nothing is hit.
class Sparring : public engine::Behaviour<Sparring> {
 public:
  engine::Ref<Transform> opponent;  // the other fighter's root, under the same stage
  engine::Ref<engine::Animator> animator;
  engine::Ref<Transform> model;  // turned to face the opponent
  float speed = 22.0f;           // stage units per second
  float reach = 9.0f;            // striking distance

  void Awake() override {
    // The animations call the fight's event handlers; a spar takes none of them.
    if (!animator || !animator->controller()) return;
    std::set<std::string> names;
    for (const engine::AnimatorState& state : animator->controller()->states())
      for (const engine::AnimationEvent& e : state.events) names.insert(e.functionName);
    for (const std::string& name : names)
      animator->AddEventHandler(name, *this, [](const engine::AnimationEvent&) {});
  }

  void Update() override {
    if (!opponent) return;
    const float dt = engine::Time::deltaTime();
    planLeft -= dt;
    if (planLeft <= 0.0f) ChoosePlan();
    Transform* t = transform();
    const Vector3 here = t->localPosition();
    const Vector3 them = opponent->localPosition();
    const float side = them.x >= here.x ? 1.0f : -1.0f;  // toward the opponent
    if (model) model->SetLocalEulerAngles({0.0f, side * kModelYaw, 0.0f});

    Vector3 goal = plan == Plan::Close ? them + Vector3{-side * reach, closeLift, 0.0f} : awayPoint;
    goal.x = engine::Mathf::Clamp(goal.x, -kRoamX, kRoamX);
    goal.y = engine::Mathf::Clamp(goal.y, -kRoamDown, kRoamUp);
    const Vector3 next = Vector3::MoveTowards(here, goal, speed * dt);
    t->SetLocalPosition(next);
    Animate(next - here, side, Vector3::Distance(next, them) <= reach + 1.0f);
  }

 private:
  enum class Plan { Close, Away };

  void ChoosePlan() {
    const Vector3 here = transform()->localPosition();
    if (engine::Random::value() < 0.55f) {
      plan = Plan::Close;
      closeLift = engine::Random::Range(-3.0f, 3.0f);
      planLeft = engine::Random::Range(1.5f, 2.5f);
    } else {
      plan = Plan::Away;
      awayPoint = {here.x + engine::Random::Range(-30.0f, 30.0f), engine::Random::Range(-kRoamDown, kRoamUp),
                   0.0f};
      planLeft = engine::Random::Range(1.0f, 2.0f);
    }
    strike = 0;
    strikeLeft = 0.0f;
  }

  void Animate(Vector3 step, float side, bool inReach) {
    if (!animator) return;
    const bool moving = step.sqrMagnitude() > 1e-8f;
    const bool sideways = moving && std::abs(step.x) >= std::abs(step.y);
    const bool forward = sideways && step.x * side > 0.0f;
    animator->SetBool("IsMoveForward", forward);
    animator->SetBool("IsMoveBack", sideways && !forward);
    animator->SetBool("IsMoveUp", moving && !sideways && step.y > 0.0f);
    animator->SetBool("IsMoveDown", moving && !sideways && step.y < 0.0f);
    strikeLeft -= engine::Time::deltaTime();
    if (plan != Plan::Close || !inReach || strikeLeft > 0.0f) return;
    static constexpr std::array<const char*, 4> kChain = {"Attack1", "Attack2", "Attack3", "Attack4"};
    animator->SetTrigger(kChain[static_cast<size_t>(strike % 4)]);
    ++strike;
    strikeLeft = 0.38f;
  }

  Plan plan = Plan::Away;
  float closeLift = 0.0f;  // Close: height above the opponent to strike from
  Vector3 awayPoint;       // Away: where to go
  float planLeft = 0.0f;
  int strike = 0;
  float strikeLeft = 0.0f;
};

struct Sparrer {
  Transform* root;
  Sparring* sparring;
};

Sparrer BuildSparrer(int id, Transform* stage, float x) {
  const FighterLook& look = FighterProfiles().at(static_cast<size_t>(id)).look;
  // The root sits at the fighter's middle, so the box and the camera work on what is seen.
  GameObject* root = Node(FighterName(id), stage, {x, 0.0f, 0.0f});
  GameObject* holder = Node("Model", root->transform(), {0.0f, -0.5f * look.height, 0.0f});
  GameObject* model = Node("Character", holder->transform());
  // Scenes are registered only once the controller parsed.
  auto* animator = model->AddComponent<engine::Animator>(LoadFighterController().value.value());
  BuildFighterBody(model->transform(), look, id);
  Node("PositionCamera", root->transform());

  auto* sparring = root->AddComponent<Sparring>();
  sparring->animator = animator;
  sparring->model = holder->transform();
  return {root->transform(), sparring};
}

// A bar in the fighter's accent colour over its head, turned to the camera whatever the fighter does.
void BuildTag(int id, Transform* fighter, Transform* camera) {
  const FighterLook& look = FighterProfiles().at(static_cast<size_t>(id)).look;
  GameObject* tag =
      Shape("Tag", fighter, engine::PrimitiveType::Cube, SolidMaterial(FighterName(id) + "Tag", look.accent),
            {0.0f, 0.5f * look.height + kTagGap, 0.0f}, {3.0f, 0.6f, 0.1f});
  tag->AddComponent<game::FaceCamera>()->mLookAt = camera;
}

engine::GameObject* BuildShowcaseCamera() {
  GameObject* go = Node("Main Camera", nullptr, {0.0f, kStageHeight, 0.0f}, {0.0f, kFightPlaneYaw, 0.0f});
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = game::CameraFollow2::kWideSize;
  camera->nearClipPlane = -150.0f;  // on the fighters' plane, as the fight camera
  camera->farClipPlane = 150.0f;
  camera->backgroundColor = engine::Color::FromBytes(15, 18, 30);
  go->AddComponent<engine::AudioListener>();
  return go;
}

}  // namespace

void BuildShowcase() {
  BuildArena();
  GameObject* cameraObject = BuildShowcaseCamera();
  BuildPostVolume();
  Transform* stage = Node("Stage", nullptr, {0.0f, kStageHeight, 0.0f}, {0.0f, kFightPlaneYaw, 0.0f},
                          Vector3::one() * kStageScale)
                         ->transform();

  // A different pair each time the attract mode comes round.
  const int first = engine::Random::Range(0, kCharacterCount);
  const int second = (first + engine::Random::Range(1, kCharacterCount)) % kCharacterCount;
  const Sparrer a = BuildSparrer(first, stage, -kSpawnHalfDistance);
  const Sparrer b = BuildSparrer(second, stage, kSpawnHalfDistance);
  a.sparring->opponent = b.root;
  b.sparring->opponent = a.root;
  BuildTag(first, a.root, cameraObject->transform());
  BuildTag(second, b.root, cameraObject->transform());

  auto* follow = cameraObject->AddComponent<game::CameraFollow2>();
  follow->player1 = a.root;
  follow->player2 = b.root;
}

}  // namespace content
