// The user's own controls: the on-screen joystick, the keyboard and any gamepad, all written into the
// same press interface the buttons and the bot use. Action keys and buttons are taken before the frame
// step acts on presses, as the on-screen buttons' are; steering is taken after it, as the joystick is.
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"

namespace game {

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using fighter_detail::SetAnimatorBool;

// D and A name screen sides; the animator is told forward or back by where the enemy stands.
struct MoveKey {
  KeyCode key;
  bool Player::*isMove;
  bool horizontal;
  bool positive;  // right or up
};
constexpr MoveKey kMoveKeys[] = {
    {KeyCode::D, &Player::isMoveForward, true, true},
    {KeyCode::A, &Player::isMoveBack, true, false},
    {KeyCode::W, &Player::isMoveUp, false, true},
    {KeyCode::S, &Player::isMoveDown, false, false},
};

// One action: its key and gamepad button, and the press flags they write while held, in the frame
// they go down and in the frame they come up (null: nothing).
struct ActionInput {
  KeyCode key;
  GamepadButton button;
  bool Player::*whileHeld;
  bool Player::*onDown;
  bool Player::*onUp;
};
constexpr ActionInput kActions[] = {
    {KeyCode::R, GamepadButton::LeftShoulder, &Player::isPressChargeDown, nullptr, &Player::isPressChargeUp},
    {KeyCode::T, GamepadButton::DPadDown, nullptr, &Player::isPressPowerUpDown, nullptr},
    {KeyCode::L, GamepadButton::RightShoulder, nullptr, &Player::isPressDashDown, nullptr},
    {KeyCode::O, GamepadButton::DPadUp, nullptr, &Player::isPressUltimateDown, nullptr},
    {KeyCode::I, GamepadButton::North, nullptr, &Player::isPressSkillDown, nullptr},
    {KeyCode::F, GamepadButton::DPadLeft, nullptr, &Player::isPressFlashDown, nullptr},
    {KeyCode::U, GamepadButton::West, nullptr, &Player::isPressFireDown, nullptr},
    {KeyCode::K, GamepadButton::DPadRight, nullptr, &Player::isPressGrabDown, nullptr},
    {KeyCode::J, GamepadButton::South, nullptr, &Player::isPressAttackDown, nullptr},
    {KeyCode::Q, GamepadButton::East, nullptr, &Player::isPressGuardDown, &Player::isPressGuardUp},
};

// The pads connected this frame, looked up once: the actions below ask about each of them.
struct ConnectedPads {
  int ids[engine::kMaxGamepads];
  int count = 0;
  ConnectedPads() {
    for (int pad = 0; pad < engine::kMaxGamepads; ++pad)
      if (Input::IsGamepadConnected(pad)) ids[count++] = pad;
  }
  template <class Query>
  bool Any(Query query) const {
    for (int i = 0; i < count; ++i)
      if (query(ids[i])) return true;
    return false;
  }
};

bool Held(const ActionInput& a, const ConnectedPads& pads) {
  return Input::GetKey(a.key) || pads.Any([&](int pad) { return Input::GetButton(pad, a.button); });
}
bool WentDown(const ActionInput& a, const ConnectedPads& pads) {
  return Input::GetKeyDown(a.key) || pads.Any([&](int pad) { return Input::GetButtonDown(pad, a.button); });
}
bool WentUp(const ActionInput& a, const ConnectedPads& pads) {
  return Input::GetKeyUp(a.key) || pads.Any([&](int pad) { return Input::GetButtonUp(pad, a.button); });
}

// A gamepad stick pushed off centre steers instead of the on-screen joystick (the client applies the
// dead zone).
engine::Vector2 SteeringDirection() {
  for (int pad = 0; pad < engine::kMaxGamepads; ++pad) {
    if (!Input::IsGamepadConnected(pad)) continue;
    const engine::Vector2 stick{Input::GetAxis(pad, engine::GamepadAxis::X),
                                Input::GetAxis(pad, engine::GamepadAxis::Y)};
    if (stick.x != 0.0f || stick.y != 0.0f) return stick;
  }
  const MatchLink* gm = RunningMatch();
  return gm && gm->moveJoystick ? gm->moveJoystick->Direction() : engine::Vector2{};
}

bool CanSteer(const Player& p) {
  return p.isCanControlMove &&
         !(p.isPowerUping || p.isCharging || p.isDash || p.isFlash || p.isRush || p.isStun || p.isGuarding ||
           p.isDamageNormal || p.isDamageStun || p.isStopTime || p.isUltimating || p.isSkilling);
}

void ReadMoveKey(Player& p, const MoveKey& k) {
  if (Input::GetKey(k.key)) {
    if (k.horizontal) {
      const bool forward = (p.direction == 1) == k.positive;
      SetAnimatorBool(p, "IsMoveForward", forward);
      SetAnimatorBool(p, "IsMoveBack", !forward);
    } else {
      SetAnimatorBool(p, "IsMoveUp", k.positive);
      SetAnimatorBool(p, "IsMoveDown", !k.positive);
    }
    p.*k.isMove = true;
  }
  if (Input::GetKeyUp(k.key)) {
    SetAnimatorBool(p, k.horizontal ? "IsMoveForward" : "IsMoveUp", false);
    SetAnimatorBool(p, k.horizontal ? "IsMoveBack" : "IsMoveDown", false);
    p.*k.isMove = false;
  }
}

}  // namespace

void Player::ReadUserActions() {
  const ConnectedPads pads;
  for (const ActionInput& a : kActions) {
    if (a.whileHeld && Held(a, pads)) this->*a.whileHeld = true;
    if (a.onDown && WentDown(a, pads)) this->*a.onDown = true;
    if (a.onUp && WentUp(a, pads)) this->*a.onUp = true;
  }
}

void Player::ReadUserSteering() {
  if (!CanSteer(*this)) return;
  directionMove = SteeringDirection();
  for (const MoveKey& k : kMoveKeys) ReadMoveKey(*this, k);
}

}  // namespace game
