// Player on-screen buttons: the press interface they write, and their wiring to the match controller's
// button objects.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/pointer_events.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"

namespace game {

namespace {

struct ButtonWiring {
  engine::Ref<engine::GameObject> GameManager::*button;
  void (Player::*down)();
  void (Player::*up)();
};

// Wiring order: attack, guard, charge, dash, flash, power-up, fire, skill, ultimate, grab.
constexpr ButtonWiring kButtons[] = {
    {&GameManager::attackButton, &Player::ButtonPressAttackDown, &Player::ButtonPressAttackUp},
    {&GameManager::guardButton, &Player::ButtonPressGuardDown, &Player::ButtonPressGuardUp},
    {&GameManager::chargeButton, &Player::ButtonPressChargeDown, &Player::ButtonPressChargeUp},
    {&GameManager::dashButton, &Player::ButtonPressDashDown, &Player::ButtonPressDashUp},
    {&GameManager::flashButton, &Player::ButtonPressFlashDown, &Player::ButtonPressFlashUp},
    {&GameManager::powerUpButton, &Player::ButtonPressPowerUpDown, &Player::ButtonPressPowerUpUp},
    {&GameManager::fireButton, &Player::ButtonPressFireDown, &Player::ButtonPressFireUp},
    {&GameManager::skillButton, &Player::ButtonPressSkillDown, &Player::ButtonPressSkillUp},
    {&GameManager::ultimateButton, &Player::ButtonPressUltimateDown, &Player::ButtonPressUltimateUp},
    {&GameManager::grabButton, &Player::ButtonPressGrabDown, &Player::ButtonPressGrabUp},
};

// The listener holds a Ref, so a destroyed fighter is never called.
auto Call(engine::Ref<Player> self, void (Player::*handler)()) {
  return [self = std::move(self), handler] {
    if (Player* p = self.get()) (p->*handler)();
  };
}

}  // namespace

void Player::WireButtons() {
  const GameManager& gm = *GameManager::Instance;
  for (const ButtonWiring& w : kButtons) {
    const engine::Ref<engine::GameObject>& button = gm.*w.button;
    engine::PointerEvents* events = button ? button->GetComponent<engine::PointerEvents>() : nullptr;
    if (!events) {
      engine::Log::Warning("Player: a fight button has no PointerEvents; it stays unwired");
      continue;
    }
    events->onPointerDown.AddListener(Call(this, w.down));
    events->onPointerUp.AddListener(Call(this, w.up));
  }
}

void Player::ButtonPressAttackDown() { isPressAttackDown = true; }
void Player::ButtonPressAttackUp() {}
void Player::ButtonPressGuardDown() { isPressGuardDown = true; }
void Player::ButtonPressGuardUp() { isPressGuardUp = true; }
void Player::ButtonPressChargeDown() { isPressChargeDown = true; }
void Player::ButtonPressChargeUp() { isPressChargeUp = true; }
void Player::ButtonPressDashDown() { isPressDashDown = true; }
void Player::ButtonPressDashUp() {}
void Player::ButtonPressFlashDown() { isPressFlashDown = true; }
void Player::ButtonPressFlashUp() {}
void Player::ButtonPressPowerUpDown() { isPressPowerUpDown = true; }
void Player::ButtonPressPowerUpUp() {}
void Player::ButtonPressFireDown() { isPressFireDown = true; }
void Player::ButtonPressFireUp() {}
void Player::ButtonPressSkillDown() { isPressSkillDown = true; }
void Player::ButtonPressSkillUp() {}
void Player::ButtonPressUltimateDown() { isPressUltimateDown = true; }
void Player::ButtonPressUltimateUp() {}
void Player::ButtonPressGrabDown() { isPressGrabDown = true; }
void Player::ButtonPressGrabUp() {}

}  // namespace game
