/*
 * Builds three scenes from code alone and registers each builder under its scene name. Small
 * helpers create the materials, scene objects and canvas elements, and the behaviours attached to
 * those objects then animate them from the engine's clocks. In the main scene the canvas comes
 * before the fighters, because its two state labels are handed to each fighter's PoseTour, which
 * writes the current state name into them. The builders fill a behaviour's references after
 * AddComponent, and the behaviours test each reference before using it.
 */
#include "app/client/preview/preview_scene.h"

#include "content/fighter_poses.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/pose_joint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_profile.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderable.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace preview {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The controller has no parameters and no transitions, so nothing here moves it out of Idle on its
// own; PoseTour changes state by name. The longest state that does not loop is PowerUp at 1.5 s,
// which still fits the tour's 1.6 s step. Raising a length above that would cut the pose short.
constexpr const char* kControllerJson = R"({
  "parameters": [],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "MoveForward", "length": 0.6, "loop": true},
    {"name": "MoveBack", "length": 0.6, "loop": true},
    {"name": "MoveUp", "length": 0.6, "loop": true},
    {"name": "MoveDown", "length": 0.6, "loop": true},
    {"name": "Attack1", "length": 0.45, "loop": false},
    {"name": "Attack2", "length": 0.45, "loop": false},
    {"name": "Attack3", "length": 0.5, "loop": false},
    {"name": "Attack4", "length": 0.6, "loop": false},
    {"name": "Guard", "length": 0.5, "loop": true},
    {"name": "Damage1", "length": 0.35, "loop": false},
    {"name": "Damage2", "length": 0.35, "loop": false},
    {"name": "StunDamage", "length": 0.6, "loop": false},
    {"name": "Fall", "length": 0.8, "loop": true},
    {"name": "Death", "length": 1.2, "loop": false},
    {"name": "Charge", "length": 0.8, "loop": true},
    {"name": "PowerUp", "length": 1.5, "loop": false},
    {"name": "Dash", "length": 0.3, "loop": false},
    {"name": "Skill1", "length": 1.2, "loop": false},
    {"name": "Grab", "length": 0.6, "loop": false}
  ],
  "transitions": []
})";

// Each name must match a state in kControllerJson exactly, since CrossFade looks states up by
// these strings. Death stands last, so a tour with offset 0 wraps from it back to Idle. The array
// size is spelled out: a state added to the JSON is shown only once it is listed here and the 20
// is raised.
constexpr std::array<const char*, 20> kTour = {"Idle",    "MoveForward", "MoveBack",   "MoveUp",  "MoveDown",
                                               "Attack1", "Attack2",     "Attack3",    "Attack4", "Guard",
                                               "Damage1", "Damage2",     "StunDamage", "Fall",    "Charge",
                                               "PowerUp", "Dash",        "Skill1",     "Grab",    "Death"};

// Emission is written only when some channel is above zero, so a plain material leaves
// "_EmissionColor" unset. Every call makes a new material; objects share one only when the caller
// passes the same pointer on.
std::shared_ptr<engine::Material> Solid(const char* name, Color c, Color emission = Color::black()) {
  auto m = std::make_shared<engine::Material>(name);
  m->SetColor(c);
  if (emission.r + emission.g + emission.b > 0.0f) m->SetColor("_EmissionColor", emission);
  return m;
}

// Position, angles and scale are all local to the parent; a null parent puts the object at the top
// of the scene.
GameObject* Node(const std::string& name, Transform* parent, Vector3 at, Vector3 euler = {},
                 Vector3 scale = Vector3::one()) {
  GameObject* go = engine::CreateGameObject(name, parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalEulerAngles(euler);
  go->transform()->SetLocalScale(scale);
  return go;
}

// The size becomes the object's local scale, so anything parented to a shape would be stretched
// with it. That is why the fighter's parts hang from the unscaled Body and Chest nodes and not
// from one another.
GameObject* Shape(const std::string& name, Transform* parent, PrimitiveType type,
                  const std::shared_ptr<engine::Material>& material, Vector3 at, Vector3 size,
                  Vector3 euler = {}) {
  GameObject* go = Node(name, parent, at, euler, size);
  auto* r = go->AddComponent<engine::Renderable>();
  r->shape = type;
  r->sharedMaterial = material;
  return go;
}

// Walks the animator through the pose set, one state every 1.6 s.
class PoseTour : public engine::Behaviour<PoseTour> {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Text> label;
  int offset = 0;
  float timer = 0.0f;
  int index = 0;

  // Shows the first pose at once, without waiting for the timer. Show reads the offset, animator
  // and label, so these must be filled in by the time Start runs.
  void Start() override { Show(); }
  void Update() override {
    timer += engine::Time::deltaTime();
    if (timer < 1.6f) return;
    // The timer restarts from zero and drops any overshoot, so a step lasts 1.6 s plus up to one
    // frame. However long a frame is, the tour advances by one state and skips none.
    timer = 0.0f;
    index = (index + 1) % static_cast<int>(kTour.size());
    Show();
  }

 private:
  void Show() {
    // The offset shifts the starting point while index itself stays within 0 to 19. With offset 9
    // and index 15 the sum is 24, and 24 % 20 = 4 picks MoveDown.
    const char* state = kTour[static_cast<size_t>((index + offset) % static_cast<int>(kTour.size()))];
    if (animator) animator->CrossFade(state, 0.15f);
    if (label) label->text = state;
  }
};

// Swings its body back and forth by velocity alone, so only the physics step moves it.
class Swing : public engine::Behaviour<Swing> {
 public:
  engine::Ref<engine::Rigidbody> body;
  void FixedUpdate() override {
    if (!body) return;
    const float t = engine::Time::fixedTime();
    // Integrating 6 cos(1.5 t) gives a displacement of 4 sin(1.5 t), so the body travels over a
    // stretch 8 units wide and returns about every 4.2 s. The midpoint depends on the clock when
    // the swing begins: it is the starting place only if fixedTime is then near zero. Writing the
    // whole vector also clears y and z speed at every step.
    body->velocity = Vector3{6.0f * std::cos(1.5f * t), 0.0f, 0.0f};
  }
};

// Drains and refills the bars and sweeps the cooldown; fades the overlay out at the start.
class HudPulse : public engine::Behaviour<HudPulse> {
 public:
  engine::Ref<engine::Image> left, right, cooldown, fade;
  void Update() override {
    const float t = engine::Time::time();
    // Both bars run between 0.10 and 1.00 (0.55 minus or plus 0.45), so they never empty
    // completely. The different rates, 0.7 and 0.9, keep the two sides from moving in step.
    if (left) left->SetFillAmount(0.55f + 0.45f * std::cos(0.7f * t));
    if (right) right->SetFillAmount(0.55f + 0.45f * std::sin(0.9f * t));
    // Climbs from 0 to just under 1 and starts over every 2.5 s, since 0.4 * 2.5 = 1.
    if (cooldown) cooldown->SetFillAmount(std::fmod(0.4f * t, 1.0f));
    // Alpha is 1 minus the clock: 0.75 at 0.25 s, and held at 0 from 1 s on. The overlay is left
    // in place once transparent, so it must not take touches.
    if (fade) fade->color.a = std::max(0.0f, 1.0f - t);
  }
};

using content::FighterJoint;

// Tags a part of the figure with its joint, as the game's fighters are tagged.
GameObject* Joint(GameObject* part, FighterJoint joint, GameObject* pivot = nullptr, bool pivotAtTop = true) {
  // Without a pivot object the tag's pivot stays null. Parts that belong together, such as an arm
  // and its hand, are given the same pivot object so that both tags refer to one transform.
  auto* tag = part->AddComponent<engine::PoseJoint>();
  tag->joint = content::JointIndex(joint);
  tag->pivot = pivot ? pivot->transform() : nullptr;
  tag->pivotAtTop = pivotAtTop;
  return part;
}

// Builds root, then model, then the Body node, with the legs under Body and the torso, head and
// arms under Chest. The animator sits on the model, above all the tagged joints, and the tour sits
// on the root. The proportions below are in world units, since no node above the parts scales them
// other than by the mirror's sign.
void BuildFighter(const char* name, Vector3 at, bool mirrored, Color primary, Color secondary, int tourOffset,
                  engine::Ref<engine::Text> label) {
  // Mirroring is a scale of -1 along x on the root, so it flips the whole figure including the
  // model's 120 degree turn. One set of measurements therefore serves both fighters and makes them
  // face each other.
  GameObject* root = Node(name, nullptr, at, {}, mirrored ? Vector3{-1, 1, 1} : Vector3::one());
  // Face the camera three quarters on, towards the other fighter.
  GameObject* model = Node("Character", root->transform(), {}, {0, 120, 0});
  // Being static, the controller is parsed on the first call only, and both fighters' animators
  // are made from the same one.
  static const auto controller =
      engine::AnimatorController::Parse(kControllerJson, "preview.json").value.value();
  auto* animator = model->AddComponent<engine::Animator>(controller);
  auto skin = Solid("Skin", Color::FromBytes(240, 200, 170));
  auto top = Solid("Top", primary), bottom = Solid("Bottom", secondary),
       accent = Solid("Accent", Color::FromBytes(250, 220, 80));

  // The root stands at floor height and Body sits one leg length above it, so hanging the legs
  // down by 1.6 brings the feet to y = 0. Most offsets below are fractions of these values;
  // changing one moves the parts that depend on it.
  const float legs = 1.6f, torso = 1.3f, head = 0.7f, w = 1.0f, t = 0.32f, arm = 1.35f;
  GameObject* body = Joint(Node("Body", model->transform(), {0, legs, 0}), FighterJoint::Body);
  // Set on the Body node's tag alone. The Hips cube at the end of this function carries the same
  // joint, but its tag keeps the default.
  body->GetComponent<engine::PoseJoint>()->lifts = true;
  Transform* hips = body->transform();
  // The chest node sits 0.6 * 1.3 = 0.78 above Body. The torso, head and arms are children of it,
  // so turning the chest carries them along while the legs stay behind.
  Transform* chest = Joint(Node("Chest", hips, {0, 0.6f * torso, 0}), FighterJoint::Chest)->transform();
  // The cube is 1.105 tall and runs from 0.585 below the chest node to 0.52 above it. Its lower
  // end is 0.195 above Body, where the Hips cube reaches up to about 0.267, so the two overlap and
  // leave no gap at the waist.
  Joint(Shape("Torso", chest, PrimitiveType::Cube, top, {0, -0.025f * torso, 0}, {w, 0.85f * torso, 0.55f}),
        FighterJoint::Chest);
  // The centre is at 0.546 + 0.35 = 0.896, which puts the bottom of a 0.7 wide sphere at 0.546,
  // just clear of the torso's top at 0.52.
  GameObject* headShape = Shape("Head", chest, PrimitiveType::Sphere, skin,
                                {0, 0.42f * torso + 0.5f * head, 0}, Vector3::one() * head);
  // The head is its own pivot, with pivotAtTop false, unlike the limbs. The visor's tag below
  // names the same pivot and flag, so the two must be changed together.
  Joint(headShape, FighterJoint::Head, headShape, false);
  Joint(Shape("Visor", chest, PrimitiveType::Cube, accent, {0, 0.42f * torso + 0.55f * head, 0.32f},
              {0.4f, 0.08f, 0.08f}),
        FighterJoint::Head, headShape, false);
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    // Half the torso plus half the limb's thickness, 0.5 + 0.16 = 0.66, sets the arm's inner side
    // flush with the torso's side at 0.5.
    const float x = side * (0.5f * w + 0.5f * t);
    const float shoulder = 0.4f * torso;
    const FighterJoint armJoint = left ? FighterJoint::ArmLeft : FighterJoint::ArmRight;
    // The capsule's centre lies half an arm below the shoulder and its y scale is also half an
    // arm, because the primitive is two units tall: 0.675 * 2 gives the full 1.35. Its top then
    // meets the shoulder, where pivotAtTop places the pivot. The legs use the same arithmetic.
    GameObject* armShape = Shape(left ? "ArmLeft" : "ArmRight", chest, PrimitiveType::Capsule, top,
                                 {x, shoulder - 0.5f * arm, 0}, {t, 0.5f * arm, t});
    Joint(armShape, armJoint, armShape);
    Joint(Shape(left ? "HandLeft" : "HandRight", chest, PrimitiveType::Sphere, accent,
                {x, shoulder - arm - 0.1f, 0}, Vector3::one() * (1.3f * t)),
          armJoint, armShape);
    const FighterJoint legJoint = left ? FighterJoint::LegLeft : FighterJoint::LegRight;
    GameObject* legShape = Shape(left ? "LegLeft" : "LegRight", hips, PrimitiveType::Capsule, bottom,
                                 {side * 0.25f * w, -0.5f * legs, 0}, {1.15f * t, 0.5f * legs, 1.15f * t});
    Joint(legShape, legJoint, legShape);
    // The foot's centre is 0.1 above the end of the leg and its height is 0.2, so the sole lies
    // exactly at y = 0, on the floor. It is pushed 0.12 forward so that the toes show.
    Joint(Shape(left ? "FootLeft" : "FootRight", hips, PrimitiveType::Cube, accent,
                {side * 0.25f * w, -legs + 0.1f, 0.12f}, {0.4f, 0.2f, 0.7f}),
          legJoint, legShape);
  }
  Joint(Shape("Hips", hips, PrimitiveType::Cube, bottom, {0, 0.08f * torso, 0},
              {0.85f * w, 0.25f * torso, 0.55f}),
        FighterJoint::Body);
  auto* tour = root->AddComponent<PoseTour>();
  tour->animator = animator;
  tour->label = label;
  tour->offset = tourOffset;
}

void BuildWorld() {
  GameObject* cam = Node("Main Camera", nullptr, {0, 3.2f, -12}, {8, 0, 0});
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 4.5f;
  // A negative near plane reaches behind the camera, which an orthographic projection allows, so
  // nothing near the camera is clipped.
  camera->nearClipPlane = -50.0f;
  camera->farClipPlane = 50.0f;
  camera->backgroundColor = Color::FromBytes(18, 22, 36);

  auto floor = Solid("Floor", Color::FromBytes(90, 95, 110), Color::FromBytes(20, 60, 140));
  // One unit thick and centred at -0.5, so the upper face is at y = 0, the height the fighters'
  // measurements count on. Its depth of 12 ends at z = 6, where the backdrop stands.
  Shape("Floor", nullptr, PrimitiveType::Cube, floor, {0, -0.5f, 0}, {30, 1, 12});
  Shape("Backdrop", nullptr, PrimitiveType::Quad, Solid("Backdrop", Color::FromBytes(40, 60, 110)), {0, 4, 6},
        {30, 10, 1});

  // One of each primitive along the front.
  const std::array<std::pair<PrimitiveType, const char*>, 5> lineup = {{{PrimitiveType::Cube, "Cube"},
                                                                        {PrimitiveType::Sphere, "Sphere"},
                                                                        {PrimitiveType::Capsule, "Capsule"},
                                                                        {PrimitiveType::Cylinder, "Cylinder"},
                                                                        {PrimitiveType::Quad, "Quad"}}};
  auto shiny = Solid("Lineup", Color::FromBytes(200, 200, 210));
  for (size_t i = 0; i < lineup.size(); ++i) {
    // Five shapes two units apart, at x = -4, -2, 0, 2 and 4, which centres the row. A sixth entry
    // would need a new starting x.
    const float x = -4.0f + 2.0f * static_cast<float>(i);
    Shape(lineup[i].second, nullptr, lineup[i].first, shiny, {x, 0.9f, -3.0f}, Vector3::one() * 0.8f,
          {0, 30, 0});
  }
  // Raised by 0.01 so that it does not share the floor's surface at y = 0 and flicker against it.
  Shape("Plane", nullptr, PrimitiveType::Plane, Solid("Mat", Color::FromBytes(60, 140, 90)),
        {7.5f, 0.01f, -3}, Vector3::one() * 0.2f);

  GameObject* ball = Shape("Swinger", nullptr, PrimitiveType::Sphere,
                           Solid("Glow", Color::FromBytes(255, 160, 60), Color::FromBytes(255, 120, 30)),
                           {0, 5.0f, 1}, Vector3::one() * 0.6f);
  auto* body = ball->AddComponent<engine::Rigidbody>();
  // Swing sets only sideways speed, so without gravity the ball keeps its height of 5.
  body->useGravity = false;
  ball->AddComponent<Swing>()->body = body;
  // Parented to the ball, so the emitter travels with it. At 60 particles a second living 0.6 s
  // each, about 36 are alive at any time.
  auto* sparks = Node("Sparks", ball->transform(), {})->AddComponent<engine::ParticleSystem>();
  sparks->startColor = Color::FromBytes(255, 190, 90);
  sparks->startSize = 0.5f;
  sparks->startSpeed = 1.5f;
  sparks->startLifetime = 0.6f;
  sparks->emissionRate = 60.0f;
}

// Both anchors are the same point, so sizeDelta is the widget's actual size. Callers that want a
// stretched widget move anchorMax afterwards and pass a zero size, as Fill and the fade overlay
// do.
GameObject* Widget(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                   Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* go = engine::CreateGameObject(name, parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return go;
}

// Keeps a picture's sprite name and outline together, so a call can give both in one pair of
// braces or leave them out and get a rectangle.
struct Sprite {
  std::string name;
  engine::ImageShape shape = engine::ImageShape::Rect;
};

// Touch handling stays at the image's default; callers switch raycastTarget off on pictures that
// lie over a control.
engine::Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                       Color c, Sprite sprite = {}, Vector2 pivot = {0.5f, 0.5f}) {
  auto* image = Widget(name, parent, anchor, at, size, pivot)->AddComponent<engine::Image>();
  image->color = c;
  image->sprite = std::move(sprite.name);
  image->shape = sprite.shape;
  return image;
}

engine::Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size,
                    std::string text, int fontSize,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  auto* label = Widget(name, parent, anchor, at, size)->AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->alignment = align;
  // Text never takes touches, so a press on a caption reaches the button beneath it.
  label->raycastTarget = false;
  return label;
}

// Carries the two state labels out of BuildCanvas to the fighters built after it.
struct Hud {
  engine::Ref<engine::Text> leftState, rightState;
};

// Elements are added from back to front, since later siblings draw over earlier ones. Moving a
// block can therefore hide it or let it cover something else.
Hud BuildCanvas() {
  GameObject* canvasGo = engine::CreateGameObject("Canvas");
  canvasGo->AddComponent<engine::Canvas>();
  Transform* canvas = canvasGo->transform();
  auto* pulse = canvasGo->AddComponent<HudPulse>();

  Hud hud;
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    const Vector2 corner{left ? 0.0f : 1.0f, 1.0f};
    // Anchor and pivot share the outer top corner, and dir flips each x offset, so one set of
    // numbers lays out both sides. The left panel starts 20 in from the left edge, the right one
    // 20 in from the right.
    const float dir = left ? 1.0f : -1.0f;
    const Vector2 pivot{left ? 0.0f : 1.0f, 1.0f};
    Transform* panel =
        Widget(left ? "Player1UI" : "Player2UI", canvas, corner, {20 * dir, -20}, {620, 190}, pivot)
            ->transform();
    Picture("Portrait", panel, pivot, {}, {150, 150}, Color::white(),
            {left ? "portrait_character_1" : "portrait_character_2", engine::ImageShape::Portrait}, pivot);
    // Starts 15 past the 150 wide portrait and ends at 165 + 455 = 620, the panel's width. The
    // fill that follows is inset by 4 on every side: 447 by 36, starting at 169 and -50.
    Picture("HPBack", panel, pivot, {165 * dir, -46}, {455, 44}, Color(0.05f, 0.05f, 0.08f, 0.85f), {},
            pivot);
    engine::Image* hp = Picture("HPFill", panel, pivot, {169 * dir, -50}, {447, 36},
                                Color::FromBytes(70, 220, 90), {}, pivot);
    hp->type = engine::ImageType::Filled;
    // Opposite origins make the two bars mirror each other.
    hp->fillOrigin = left ? 0 : 1;
    (left ? pulse->left : pulse->right) = hp;
    // Label pivots at its centre, unlike the pictures around it, so half the bar's width is added:
    // 165 + 227 puts the text in the middle under the bar.
    engine::Text* state = Label("State", panel, pivot, {(165 + 227) * dir, -120}, {455, 40}, "", 30);
    (left ? hud.leftState : hud.rightState) = state;
  }
  Label("Title", canvas, {0.5f, 1}, {0, -60}, {700, 80}, "Quillfen client preview", 48);

  // A draggable slider, a button that steps the quality level, a radial cooldown.
  GameObject* sliderGo = Widget("Volume", canvas, {0.5f, 0}, {0, 80}, {500, 40});
  // The slider's own image is what catches touches. The fill and handle have raycastTarget off, so
  // a drag that begins on them still lands on the object holding the Slider.
  sliderGo->AddComponent<engine::Image>()->color = Color(0.1f, 0.1f, 0.15f, 0.8f);
  GameObject* fill = Widget("Fill", sliderGo->transform(), {0, 0}, {}, {0, 0});
  auto* fillRect = fill->GetComponent<engine::RectTransform>();
  // Anchors from corner to corner with a zero sizeDelta make the fill cover its parent, and the
  // pivot at x = 0 keeps its left edge as the fixed side.
  fillRect->anchorMax = {1, 1};
  fillRect->pivot = {0, 0.5f};
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->color = Color::FromBytes(90, 170, 255);
  fillImage->raycastTarget = false;
  engine::Image* handle = Picture("Handle", sliderGo->transform(), {0.5f, 0.5f}, {}, {50, 50}, Color::white(),
                                  {"ui_knob", engine::ImageShape::Disc});
  handle->raycastTarget = false;
  auto* slider = sliderGo->AddComponent<engine::Slider>();
  slider->fillRect = fillRect;
  slider->handleRect = handle->GetComponent<engine::RectTransform>();
  slider->SetValueWithoutNotify(0.6f);

  engine::Image* buttonImage =
      Picture("Button_Quality", canvas, {1, 0}, {-200, 260}, {300, 90}, Color::FromBytes(60, 120, 220),
              {"ui_button_wide", engine::ImageShape::Pill});
  engine::Text* buttonLabel = Label("Label", buttonImage->transform(), {0.5f, 0.5f}, {}, {300, 90}, "", 32);
  auto* button = buttonImage->gameObject()->AddComponent<engine::Button>();
  // The click listener outlives this function, so the lambdas hold copies: labelRef by value here
  // and showQuality by value in the listener. The reference is tested on each use in case the
  // label is gone by then.
  engine::Ref<engine::Text> labelRef = buttonLabel;
  auto showQuality = [labelRef] {
    if (labelRef)
      labelRef->text =
          "Quality: " +
          engine::QualitySettings::names()[static_cast<size_t>(engine::QualitySettings::GetQualityLevel())];
  };
  // The label was created with no text, so it is filled once here and then after each click.
  showQuality();
  button->onClick.AddListener([showQuality] {
    // The remainder wraps the highest level back to 0: with three levels, 2 goes to 3 % 3 = 0. It
    // also keeps the index into names() in range.
    engine::QualitySettings::SetQualityLevel((engine::QualitySettings::GetQualityLevel() + 1) %
                                             engine::QualitySettings::levelCount());
    showQuality();
  });

  // Three pictures share one centre: a 150 wide dark disc, the 130 wide sweep that leaves 10 of it
  // showing all round, and a 166 wide ring on top as the rim. Move them together.
  Picture("CooldownBack", canvas, {1, 0}, {-200, 110}, {150, 150}, Color(0.05f, 0.05f, 0.1f, 0.6f),
          {"ui_button_round", engine::ImageShape::Disc});
  engine::Image* cooldown =
      Picture("Cooldown", canvas, {1, 0}, {-200, 110}, {130, 130}, Color::FromBytes(220, 60, 50),
              {"ui_button_round", engine::ImageShape::Disc});
  cooldown->type = engine::ImageType::Filled;
  cooldown->fillMethod = engine::FillMethod::Radial360;
  cooldown->fillOrigin = 2;
  cooldown->raycastTarget = false;
  Picture("Ready", canvas, {1, 0}, {-200, 110}, {166, 166}, Color(1, 1, 1, 0.9f),
          {"ui_button_ring", engine::ImageShape::Ring})
      ->raycastTarget = false;
  pulse->cooldown = cooldown;

  engine::Image* base = Picture("Joystick", canvas, {0, 0}, {260, 260}, {360, 360}, Color(1, 1, 1, 0.25f),
                                {"ui_joystick_base", engine::ImageShape::Disc});
  engine::Image* knob = Picture("Handle", base->transform(), {0.5f, 0.5f}, {}, {150, 150},
                                Color(1, 1, 1, 0.7f), {"ui_joystick_knob", engine::ImageShape::Disc});
  // Touches on the knob fall through to the base, the object that holds the Joystick.
  knob->raycastTarget = false;
  auto* stick = base->gameObject()->AddComponent<engine::Joystick>();
  stick->handleRange = 130.0f;
  stick->handle = knob->GetComponent<engine::RectTransform>();

  // On top of everything, fading out over the first second.
  GameObject* fadeGo = Widget("BgTranstation", canvas, {0, 0}, {}, {0, 0});
  auto* fadeRect = fadeGo->GetComponent<engine::RectTransform>();
  fadeRect->anchorMax = {1, 1};
  auto* fade = fadeGo->AddComponent<engine::Image>();
  fade->color = Color::black();
  // The overlay covers the whole canvas even after it has faded to nothing; taking touches would
  // block every control under it.
  fade->raycastTarget = false;
  pulse->fade = fade;
  return hud;
}

void BuildPreview() {
  BuildWorld();
  const Hud hud = BuildCanvas();
  // Offset 5 starts this fighter at Attack1 and offset 9 starts the other at Guard. Both tours
  // step at the same pace, so they stay four states apart and show different poses.
  BuildFighter("Player1", {-2.6f, 0, 0}, false, Color::FromBytes(200, 60, 60), Color::FromBytes(60, 50, 70),
               5, hud.leftState);
  BuildFighter("Player2", {2.6f, 0, 0}, true, Color::FromBytes(60, 110, 220), Color::FromBytes(40, 50, 60), 9,
               hud.rightState);
}

// Slides its material's main texture along u with the running time, as the game's UvScroll does.
class PatternDrift : public engine::Behaviour<PatternDrift> {
 public:
  engine::Ref<engine::Renderable> shape;
  void Update() override {
    // The offset is computed from the clock rather than added up, so no error builds up. It moves
    // half a texture repeat a second; with two repeats across a wall 20 wide, that is 5 units a
    // second.
    if (shape) shape->material()->SetTextureOffset("_MainTex", {-engine::Time::time() * 0.5f, 0.0f});
  }
};

// A wall of energy bands facing the camera, and a band of clouds under it, both drifting.
void BuildPatternPreview() {
  GameObject* cam = Node("Main Camera", nullptr, {0, 0, -10});
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5.0f;
  camera->backgroundColor = Color::FromBytes(18, 22, 36);
  auto patterned = [](const char* name, Color color, const char* texture, Vector2 tiling) {
    auto m = Solid(name, color);
    m->SetTexture("_MainTex", texture);
    m->SetTextureScale("_MainTex", tiling);
    return m;
  };
  const struct {
    const char* name;
    const char* texture;
    // The walls meet exactly at y = -2: the upper spans -2 to 5, the lower -5 to -2. Together they
    // fill the 10 units of height that an orthographic size of 5 shows.
    float y, height;
  } walls[] = {{"EnergyWall", "energy", 1.5f, 7.0f}, {"CloudWall", "clouds", -3.5f, 3.0f}};
  for (const auto& w : walls) {
    GameObject* wall = Shape(w.name, nullptr, PrimitiveType::Quad,
                             patterned(w.name, Color::FromBytes(60, 110, 200), w.texture, {2, 1}),
                             {0, w.y, 0}, {20, w.height, 1});
    wall->AddComponent<PatternDrift>()->shape = wall->GetComponent<engine::Renderable>();
  }
}

// Turns red and blue by turns, every frame, in the scene and in the HUD.
class Blinker : public engine::Behaviour<Blinker> {
 public:
  std::shared_ptr<engine::Material> lamp;
  engine::Ref<engine::Image> badge;
  bool red = false;
  void Update() override {
    // Flips once per Update whatever the frame rate, starting with red. Lamp and badge get the
    // same colour in the same frame, so any difference seen between them comes from the rendering.
    red = !red;
    const Color c = red ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
    if (lamp) lamp->SetColor("_EmissionColor", c);
    if (badge) badge->color = c;
  }
};

// Stripes in focus above stripes far behind it, a see-through pane in focus, and a lamp beside a HUD
// badge that both blink every frame: what motion blur and depth of field do, and that the HUD never
// smears.
void BuildPostPreview() {
  // Placed at minus the focus distance and looking along z, so whatever stands at z = 0 is exactly
  // in focus.
  GameObject* cam = Node("Main Camera", nullptr, {0, 0, -kPostPreviewFocus});
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<engine::Camera>();
  // Without perspective the far stripes are drawn as large as the near ones, so only their
  // sharpness differs.
  camera->orthographic = true;
  camera->orthographicSize = 5.0f;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 100.0f;
  camera->backgroundColor = Color::black();

  auto* volume = engine::CreateGameObject("PostVolume")->AddComponent<engine::PostProfile>();
  volume->Add<engine::ToneMapping>();
  volume->Add<engine::MotionBlur>().intensity = 1.0f;
  engine::DepthOfField& focus = volume->Add<engine::DepthOfField>();
  focus.focusDistance = kPostPreviewFocus;
  focus.aperture = 1.0f;  // fully soft 10 units from the focus

  // Black with white emission, so the stripes' brightness comes from emission and not from
  // lighting.
  auto white = Solid("Stripe", Color::black(), Color::white());
  const struct {
    const char* name;
    // The soft row at z = 30 is 40 from the camera and 30 past the focus, well beyond the 10 units
    // at which blur is full.
    float y, z;
  } rows[] = {{"SharpStripes", 2.0f, 0.0f}, {"SoftStripes", -2.0f, 30.0f}};
  // Sixteen bars 0.2 wide, 0.4 apart, run from x = -6 to 0 with gaps as wide as the bars. The pane
  // (1.5 to 3) and the lamp (4.25 to 5.75) stay clear of them.
  for (const auto& row : rows)
    for (int i = 0; i < 16; ++i)
      Shape(row.name, nullptr, PrimitiveType::Cube, white,
            {-6.0f + 0.4f * static_cast<float>(i), row.y, row.z}, {0.2f, 1.5f, 0.2f});

  // A see-through pane in focus with nothing but the far background behind it: drawn without depth,
  // it must not be judged by that background's.
  Shape("Pane", nullptr, PrimitiveType::Quad, Solid("Pane", Color(1, 1, 1, 0.9f), Color::white()),
        {2.25f, -2.0f, 0.0f}, {1.5f, 1.5f, 1.0f});

  auto* blinker = cam->AddComponent<Blinker>();
  blinker->lamp = Solid("Lamp", Color::black(), Color::black());
  // The cube and the blinker hold the same material, so the emission written there shows on the
  // cube. A separate copy here would stay dark.
  Shape("Lamp", nullptr, PrimitiveType::Cube, blinker->lamp, {5.0f, 2.0f, 0.0f}, {1.5f, 1.5f, 0.2f});
  GameObject* canvas = engine::CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  blinker->badge =
      Picture("Badge", canvas->transform(), {0.5f, 0.5f}, {500, -300}, {160, 160}, Color::white());
}

}  // namespace

void RegisterPreviewScene() {
  engine::SceneManager::Register(kPreviewScene, BuildPreview);
  engine::SceneManager::Register(kPatternPreviewScene, BuildPatternPreview);
  engine::SceneManager::Register(kPostPreviewScene, BuildPostPreview);
}

}  // namespace preview
