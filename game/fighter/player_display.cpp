// Player HP and energy display, and the lagging damage bar.
#include <algorithm>
#include <string>

#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/rules/match_keys.h"

namespace game {

namespace {

// A bar with no maximum (nothing set the stats, as online) reads empty rather than NaN.
float Fraction(int value, int maximum) {
  return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

void ShowPair(engine::Text* label, engine::Slider* bar, int value, int maximum) {
  if (label) label->text = std::to_string(value) + "/" + std::to_string(maximum);
  if (bar) bar->SetValue(Fraction(value, maximum));
}

}  // namespace

void Player::UpdateHP(int value) {
  // A training fighter cannot be brought below 1 HP.
  if (value <= 0 && MatchMode() == OfflineMode::Training) value = 1;
  hp = std::max(value, 0);
  ShowHP();
  timeSubHP = 0.0f;
  Restart(subHPCoroutine, HandleSubHPBar());
}

void Player::UpdateEnergy(int value) {
  energy = value;
  ShowPair(energyText.get(), energyBar.get(), energy, maxEnergy);
}

void Player::ShowHP() { ShowPair(hpText.get(), hpBar.get(), hp, maxHP); }

engine::Sequence Player::HandleSubHPBar() {
  // Every UpdateHP restarts this, so the bar waits for 2 s of physics time without a new hit.
  while (timeSubHP <= 2.0f) {
    timeSubHP += engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  float t = 0.0f;
  while (t <= 1.0f) {
    if (subHPBar) {
      const float v = subHPBar->value();
      subHPBar->SetValue(v + (Fraction(hp, maxHP) - v) * engine::Mathf::Clamp01(t / 1.0f));
    }
    t += engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  // The training dummy refills once the bar has caught up.
  if (MatchMode() == OfflineMode::Training) {
    hp = maxHP;
    ShowHP();
    if (subHPBar) subHPBar->SetValue(1.0f);
  }
}

}  // namespace game
