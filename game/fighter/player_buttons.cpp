// Player on-screen buttons: the press interface they write, how they grow while pressed, and their
// wiring to the match controller's button objects.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/pointer_events.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"

namespace game {

namespace {

// Turns touches on the match's button objects into flags on Player, without starting any move
// itself. WireButtons walks the kButtons table and subscribes a down and an up handler to each
// button; the handlers pass their table index to Press or Release, which resize the button and
// raise the flag named in its row. Player::Update later reads these flags, decides whether the
// move may start and clears them. WireButtons therefore has to run while a match is running,
// before any touch can reach the fighter.
struct ButtonSpec {
  engine::Ref<engine::GameObject> MatchLink::*button;
  void (Player::*down)();
  void (Player::*up)();
  float restScale;
  float pressedScale;       // 1.1 times the rest scale
  bool Player::*isDisable;  // a cooling move's button does not grow while disabled; null: always grows
  bool Player::*pressFlag;
  // Set for guard and charge alone: they are held, so their press flag survives from frame to
  // frame until the release is handled.
  bool Player::*releaseFlag;  // null: the release only scales back
};

// The values index kButtons directly, so both must keep the same order; a row moved alone would
// make a handler raise another move's flag.
enum ButtonIndex { kAttack, kGuard, kCharge, kDash, kFlash, kPowerUp, kFire, kSkill, kUltimate, kGrab };

// Wiring order: attack, guard, charge, dash, flash, power-up, fire, skill, ultimate, grab.
constexpr ButtonSpec kButtons[] = {
    {&MatchLink::attackButton, &Player::ButtonPressAttackDown, &Player::ButtonPressAttackUp, 0.85f, 0.935f,
     nullptr, &Player::isPressAttackDown, nullptr},
    {&MatchLink::guardButton, &Player::ButtonPressGuardDown, &Player::ButtonPressGuardUp, 0.65f, 0.715f,
     nullptr, &Player::isPressGuardDown, &Player::isPressGuardUp},
    {&MatchLink::chargeButton, &Player::ButtonPressChargeDown, &Player::ButtonPressChargeUp, 0.65f, 0.715f,
     nullptr, &Player::isPressChargeDown, &Player::isPressChargeUp},
    {&MatchLink::dashButton, &Player::ButtonPressDashDown, &Player::ButtonPressDashUp, 0.6f, 0.66f,
     &Player::isDisableDash, &Player::isPressDashDown, nullptr},
    {&MatchLink::flashButton, &Player::ButtonPressFlashDown, &Player::ButtonPressFlashUp, 0.6f, 0.66f,
     &Player::isDisableFlash, &Player::isPressFlashDown, nullptr},
    {&MatchLink::powerUpButton, &Player::ButtonPressPowerUpDown, &Player::ButtonPressPowerUpUp, 0.6f, 0.66f,
     &Player::isDisablePowerUp, &Player::isPressPowerUpDown, nullptr},
    {&MatchLink::fireButton, &Player::ButtonPressFireDown, &Player::ButtonPressFireUp, 0.6f, 0.66f,
     &Player::isDisableFire, &Player::isPressFireDown, nullptr},
    {&MatchLink::skillButton, &Player::ButtonPressSkillDown, &Player::ButtonPressSkillUp, 0.7f, 0.77f,
     &Player::isDisableSkill, &Player::isPressSkillDown, nullptr},
    {&MatchLink::ultimateButton, &Player::ButtonPressUltimateDown, &Player::ButtonPressUltimateUp, 0.8f,
     0.88f, &Player::isDisableUltimate, &Player::isPressUltimateDown, nullptr},
    {&MatchLink::grabButton, &Player::ButtonPressGrabDown, &Player::ButtonPressGrabUp, 0.65f, 0.715f, nullptr,
     &Player::isPressGrabDown, nullptr},
};

void ScaleButton(const ButtonSpec& b, float scale) {
  // The button is looked up on each call, so with no running match or no button object only the
  // resizing is skipped and the flags still work.
  const MatchLink* gm = RunningMatch();
  engine::GameObject* button = gm ? (gm->*b.button).get() : nullptr;
  if (button) button->transform()->SetLocalScale({scale, scale, scale});
}

// The flag is set even when the button stays small.
void Press(Player& p, ButtonIndex i) {
  const ButtonSpec& b = kButtons[i];
  // Skill at rest is 0.7 and grows to 0.77, but stays at 0.7 while isDisableSkill is set. Attack
  // has no disable flag and grows on each press.
  if (!b.isDisable || !(p.*b.isDisable)) ScaleButton(b, b.pressedScale);
  // The frame step tests the disable flag again, so a press on a cooling move is dropped there.
  p.*b.pressFlag = true;
}

void Release(Player& p, ButtonIndex i) {
  const ButtonSpec& b = kButtons[i];
  // Done without looking at the disable flag: a move that starts cooling while its button is held
  // would otherwise leave the button enlarged.
  ScaleButton(b, b.restScale);
  if (b.releaseFlag) p.*b.releaseFlag = true;
}

// The listener holds a Ref, so a destroyed fighter is never called.
auto Call(engine::Ref<Player> self, void (Player::*handler)()) {
  return [self = std::move(self), handler] {
    if (Player* p = self.get()) (p->*handler)();
  };
}

}  // namespace

void Player::WireButtons() {
  // Dereferenced unchecked, so a running match is a precondition of this call.
  const MatchLink& gm = *RunningMatch();
  for (const ButtonSpec& w : kButtons) {
    const engine::Ref<engine::GameObject>& button = gm.*w.button;
    engine::PointerEvents* events = button ? button->GetComponent<engine::PointerEvents>() : nullptr;
    if (!events) {
      engine::Log::Warning("Player: a fight button has no PointerEvents; it stays unwired");
      // One incomplete button does not stop the others from being wired.
      continue;
    }
    // Each call adds listeners and removes none, so a second call would run every handler twice
    // per touch.
    events->onPointerDown.AddListener(Call(this, w.down));
    events->onPointerUp.AddListener(Call(this, w.up));
  }
}

void Player::ButtonPressAttackDown() { Press(*this, kAttack); }
// Only resizes the button. The frame step has its own clearing of the attack flag, so holding the
// button gives one attempt, not a series.
void Player::ButtonPressAttackUp() { Release(*this, kAttack); }
void Player::ButtonPressGuardDown() { Press(*this, kGuard); }
void Player::ButtonPressGuardUp() { Release(*this, kGuard); }
void Player::ButtonPressChargeDown() { Press(*this, kCharge); }
// A tap that goes down and up within one frame leaves both charge flags set; ChargePress handles
// the press first and then the release, so the charge is started and marked as released early.
void Player::ButtonPressChargeUp() { Release(*this, kCharge); }
void Player::ButtonPressDashDown() { Press(*this, kDash); }
void Player::ButtonPressDashUp() { Release(*this, kDash); }
void Player::ButtonPressFlashDown() { Press(*this, kFlash); }
void Player::ButtonPressFlashUp() { Release(*this, kFlash); }
void Player::ButtonPressPowerUpDown() { Press(*this, kPowerUp); }
void Player::ButtonPressPowerUpUp() { Release(*this, kPowerUp); }
void Player::ButtonPressFireDown() { Press(*this, kFire); }
void Player::ButtonPressFireUp() { Release(*this, kFire); }
void Player::ButtonPressSkillDown() { Press(*this, kSkill); }
void Player::ButtonPressSkillUp() { Release(*this, kSkill); }
void Player::ButtonPressUltimateDown() { Press(*this, kUltimate); }
void Player::ButtonPressUltimateUp() { Release(*this, kUltimate); }
// Grab has no disable flag to test; GrabPress instead refuses it while isGrab or isGrabing is set,
// and drops the press.
void Player::ButtonPressGrabDown() { Press(*this, kGrab); }
void Player::ButtonPressGrabUp() { Release(*this, kGrab); }

}  // namespace game
