#include "content/fight_canvas_parts.h"

#include <array>
#include <cmath>

#include "content/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;

// The buttons fan out from the attack button in the bottom-right corner, within reach of the right
// thumb: an inner ring of the melee moves and an outer ring of the specials, placed by angle around the
// attack button (90° straight up, 180° straight left).
constexpr Vector2 kAttackCentre{-220, 210};  // from the bottom-right corner
constexpr float kInnerRing = 290.0f;
constexpr float kOuterRing = 540.0f;

struct ButtonSpec {
  const char* name;
  const char* icon;
  float ring;  // distance from the attack button; 0 for the attack button itself
  float degrees;
  float size;         // before the rest scale
  float restScale;    // the button handlers press to 1.1 × this and release back to it
  bool readyAtStart;  // the moves with a cooldown start unavailable
  Color color;
  engine::Ref<engine::GameObject> ActionButtons::*field;
};

// clang-format off
const std::array<ButtonSpec, 10> kButtons = {{
  {"Button_Attack",   "ATTACK", 0,          0,   300, 0.85f, true,  Color::FromBytes(220,  60,  50), &ActionButtons::attack},
  {"Button_Guard",    "GUARD",  kInnerRing, 180, 200, 0.65f, true,  Color::FromBytes( 70, 130, 220), &ActionButtons::guard},
  {"Button_Grab",     "GRAB",   kInnerRing, 135, 200, 0.65f, true,  Color::FromBytes(200, 140,  60), &ActionButtons::grab},
  {"Button_Charge",   "CHARGE", kInnerRing, 90,  200, 0.65f, true,  Color::FromBytes(240, 200,  60), &ActionButtons::charge},
  {"Button_Flash",    "FLASH",  kOuterRing, 180, 180, 0.6f,  false, Color::FromBytes(200, 230, 255), &ActionButtons::flash},
  {"Button_PowerUp",  "POWER",  kOuterRing, 162, 180, 0.6f,  false, Color::FromBytes(255, 120,  40), &ActionButtons::powerUp},
  {"Button_Fire",     "FIRE",   kOuterRing, 144, 180, 0.6f,  false, Color::FromBytes(255,  80,  30), &ActionButtons::fire},
  {"Button_Dash",     "DASH",   kOuterRing, 126, 180, 0.6f,  false, Color::FromBytes( 90, 200, 230), &ActionButtons::dash},
  {"Button_Skill",    "SKILL",  kOuterRing, 108, 180, 0.7f,  false, Color::FromBytes(150,  90, 240), &ActionButtons::skill},
  {"Button_Ultimate", "ULTI",   kOuterRing, 90,  180, 0.8f,  false, Color::FromBytes(250,  60, 160), &ActionButtons::ultimate},
}};
// clang-format on

Vector2 Centre(const ButtonSpec& spec) {
  const float radians = spec.degrees * engine::Mathf::Deg2Rad;
  return kAttackCentre + Vector2{std::cos(radians), std::sin(radians)} * spec.ring;
}

constexpr float kDimmedAlpha = 100.0f / 255.0f;  // what the cooldown display shows for "not yet"

engine::GameObject* BuildButton(engine::Transform* canvas, const ButtonSpec& spec) {
  engine::Image* back = Panel(spec.name, canvas, At({1, 0}, Centre(spec), {spec.size, spec.size}),
                              Color(0.05f, 0.05f, 0.1f, 0.6f), kRoundButton);
  engine::GameObject* button = back->gameObject();
  button->transform()->SetLocalScale(engine::Vector3::one() * spec.restScale);
  button->AddComponent<engine::PointerEvents>();

  engine::Image* cooldown =
      Panel("Cooldown", button->transform(), Fill(10, 10, 10, 10), spec.color, kRoundButton);
  cooldown->type = engine::ImageType::Filled;
  cooldown->fillMethod = engine::FillMethod::Radial360;
  cooldown->fillOrigin = 2;  // sweeps clockwise from the top
  cooldown->raycastTarget = false;
  if (!spec.readyAtStart) cooldown->color.a = kDimmedAlpha;
  Label("Icon", button->transform(), Fill(), spec.icon, static_cast<int>(spec.size * 0.2f));
  engine::Image* ready =
      Panel("Ready", button->transform(), Fill(-8, -8, -8, -8), Color(1, 1, 1, 0.9f), kButtonRing);
  ready->raycastTarget = false;
  ready->gameObject()->SetActive(spec.readyAtStart);
  return button;
}

engine::Joystick* BuildJoystick(engine::Transform* canvas) {
  engine::Image* base =
      Panel("Joystick", canvas, At({0, 0}, {260, 260}, {360, 360}), Color(1, 1, 1, 0.25f), kJoystickBase);
  engine::Image* knob = Panel("Handle", base->gameObject()->transform(), At({0.5f, 0.5f}, {}, {150, 150}),
                              Color(1, 1, 1, 0.7f), kJoystickKnob);
  knob->raycastTarget = false;
  auto* stick = base->gameObject()->AddComponent<engine::Joystick>();
  stick->handleRange = 130.0f;
  stick->handle = knob->GetComponent<engine::RectTransform>();
  return stick;
}

}  // namespace

Controls BuildControls(engine::Transform* canvas) {
  Controls controls;
  controls.joystick = BuildJoystick(canvas);
  for (const ButtonSpec& spec : kButtons) controls.buttons.*spec.field = BuildButton(canvas, spec);
  return controls;
}

}  // namespace content
