// Player physics step, first half: the charge tick, the cooldowns counting the special moves back to
// ready (with the user's button displays), the power-up window, the hit-state timers and the beam's
// hits. The frame step starts and disables the moves; this only counts them back.
#include <algorithm>

#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "game/fighter/fight_camera.h"
#include "game/fighter/fighter_controller.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/fighter/player_control_internal.h"
#include "game/fighter/scene_paths.h"
#include "game/rules/fight_rules.h"

namespace game {

namespace {

using engine::GameObject;
using fighter_detail::BodyBoxChild;
using fighter_detail::IsShown;
using fighter_detail::RootChild;
using fighter_detail::SetAnimatorBool;
using fighter_detail::SetShown;

// One 0.02 s physics step leaves the float timer a hair under 0.02, so the tick falls on the
// second step: 3 energy per 0.04 s at the normal pace.
constexpr double kChargeTick = 0.02;  // double on purpose: a float 0.02 step falls just short of it
constexpr int kChargeGain = 3;
constexpr float kPowerUpWindowSeconds = 20.0f;
constexpr float kDimmedAlpha = 100.0f / 255.0f;
constexpr float kDamageNormalSeconds = 0.5f;
// Added to the fighter's own maxTimeStunDamage: a maximum of 0.6 s keeps the stun flag up for
// about 1 s.
constexpr float kDamageStunExtraSeconds = 0.4f;
// These times are read against timeUltimate. Repeated hits land up to 1.35 s, nothing lands
// between 1.35 and 1.5 s, the single final hit follows from 1.5 s, and the beam ends at 1.75 s.
constexpr float kBeamEnds = 1.75f;
constexpr float kBeamFinalHit = 1.5f;
constexpr float kBeamLastTick = 1.35f;
constexpr float kBeamTickSeconds = 0.15f;
constexpr float kCaughtProjectileSeconds = 0.4f;
// Far above kBeamTickSeconds, so a beam that starts from this value lands its first hit on its
// first step in BeamHits.
constexpr float kBeamDoneTimer = 999.0f;

// One cooling move. The 1-flag dims the button once when cooling starts; the 21- and 22-flags show it
// ready, or disable it for lack of energy, once per change.
struct Cooldown {
  // Set while the move counts back and also while the user's fighter lacks the energy for it;
  // RunCooldown clears it for both reasons in the same place.
  bool Player::*isDisable;
  float Player::*timeDisable;
  float Player::*maxTimeDisable;
  // Checked when the timer runs out and again while the move is ready.
  int energyNeeded;
  bool resetsTimer;  // fire, skill and ultimate keep theirs above the maximum until next used
  engine::Ref<GameObject> MatchLink::*button;
  bool Player::*once1;
  bool Player::*once21;
  bool Player::*once22;
};
// With its timer back at zero once ready, a dash that is then disabled for lack of energy counts
// its whole time again, even if the energy returns sooner.
constexpr Cooldown kDash{.isDisable = &Player::isDisableDash,
                         .timeDisable = &Player::timeDisableDash,
                         .maxTimeDisable = &Player::maxTimeDisableDash,
                         .energyNeeded = fight_rules::kDashEnergy,
                         .resetsTimer = true,
                         .button = &MatchLink::dashButton,
                         .once1 = &Player::onceTimeDisableDash1,
                         .once21 = &Player::onceTimeDisableDash21,
                         .once22 = &Player::onceTimeDisableDash22};
// Needing no energy, it becomes ready on time alone. PowerUpWindow is what runs it, not
// FixedUpdate directly.
constexpr Cooldown kPowerUp{.isDisable = &Player::isDisablePowerUp,
                            .timeDisable = &Player::timeDisablePowerUp,
                            .maxTimeDisable = &Player::maxTimeDisablePowerUp,
                            .energyNeeded = 0,
                            .resetsTimer = true,
                            .button = &MatchLink::powerUpButton,
                            .once1 = &Player::onceTimeDisablePowerUp1,
                            .once21 = &Player::onceTimeDisablePowerUp21,
                            .once22 = &Player::onceTimeDisablePowerUp22};
constexpr Cooldown kFire{.isDisable = &Player::isDisableFire,
                         .timeDisable = &Player::timeDisableFire,
                         .maxTimeDisable = &Player::maxTimeDisableFire,
                         .energyNeeded = fight_rules::kFireEnergy,
                         .resetsTimer = false,
                         .button = &MatchLink::fireButton,
                         .once1 = &Player::onceTimeDisableFire1,
                         .once21 = &Player::onceTimeDisableFire21,
                         .once22 = &Player::onceTimeDisableFire22};
constexpr Cooldown kSkill{.isDisable = &Player::isDisableSkill,
                          .timeDisable = &Player::timeDisableSkill,
                          .maxTimeDisable = &Player::maxTimeDisableSkill,
                          .energyNeeded = fight_rules::kSkillEnergy,
                          .resetsTimer = false,
                          .button = &MatchLink::skillButton,
                          .once1 = &Player::onceTimeDisableSkill1,
                          .once21 = &Player::onceTimeDisableSkill21,
                          .once22 = &Player::onceTimeDisableSkill22};
constexpr Cooldown kUltimate{.isDisable = &Player::isDisableUltimate,
                             .timeDisable = &Player::timeDisableUltimate,
                             .maxTimeDisable = &Player::maxTimeDisableUltimate,
                             .energyNeeded = fight_rules::kUltimateEnergy,
                             .resetsTimer = false,
                             .button = &MatchLink::ultimateButton,
                             .once1 = &Player::onceTimeDisableUltimate1,
                             .once21 = &Player::onceTimeDisableUltimate21,
                             .once22 = &Player::onceTimeDisableUltimate22};

// Child 0 of a button is its cooldown image, child 2 its ready mark.
engine::Image* FindCooldownImage(Player& p, GameObject* button) {
  if (!button) return nullptr;
  // The first slot that may be overwritten. The search still goes on to the end, since a later
  // slot may hold this button with a live image.
  Player::CooldownImageSlot* free = nullptr;
  for (Player::CooldownImageSlot& slot : p.cooldownImages) {
    // An image gone (its button rebuilt) is looked up again.
    if (slot.button == button && slot.image) return slot.image.get();
    if (!free && (!slot.button || slot.button == button || !slot.image)) free = &slot;
  }
  engine::Image* image = ComponentAt<engine::Image>(button->transform(), {0});
  // A failed lookup is not stored, so it is tried again at the next call. With no slot free the
  // image is still returned, just looked up anew each time.
  if (free && image) *free = {button, image};
  return image;
}

// Leaves the result in imageHandle, null included, so a missing image does not keep the previous
// button's one there.
engine::Image* CooldownImage(Player& p, GameObject* button) {
  engine::Image* image = FindCooldownImage(p, button);
  p.imageHandle = image;
  return image;
}

// The fill grows with the time already waited: 3 s of a 12 s cooldown gives 0.25.
void ShowProgress(Player& p, GameObject* button, float time, float maxTime) {
  if (engine::Image* image = CooldownImage(p, button))
    image->SetFillAmount(engine::Mathf::Clamp(time / maxTime, 0.0f, 1.0f));
}

// Image and ready mark are handled separately, so a button that has just one of them still shows
// that one.
void ShowState(Player& p, GameObject* button, bool ready) {
  if (engine::Image* image = CooldownImage(p, button)) image->color.a = ready ? 1.0f : kDimmedAlpha;
  if (engine::Transform* mark = button ? ChildAt(button->transform(), {2}) : nullptr)
    mark->gameObject()->SetActive(ready);
}

// Advances one move by one physics step. A disabled move counts up and, past its maximum, waits
// for enough energy; an enabled one is checked for energy, for the user's fighter alone. The step
// that enables the move returns early, so the button turns ready on the following step.
void RunCooldown(Player& p, const MatchLink& gm, const Cooldown& c, float step) {
  GameObject* button = (gm.*c.button).get();
  if (p.*c.isDisable) {
    // Both flags are armed while cooling, so the first step afterwards shows the right state,
    // whether that is ready or short of energy.
    p.*c.once21 = true;
    p.*c.once22 = true;
    p.*c.timeDisable += step;
    // Past the maximum but short of energy, the move stays disabled and the timer keeps growing;
    // the display is left as it is.
    if (p.*c.timeDisable > p.*c.maxTimeDisable) {
      if (p.energy >= c.energyNeeded) {
        p.*c.isDisable = false;
        if (c.resetsTimer) p.*c.timeDisable = 0.0f;
      }
    } else if (p.isMainPlayer) {
      ShowProgress(p, button, p.*c.timeDisable, p.*c.maxTimeDisable);
      if (p.*c.once1) {
        ShowState(p, button, false);
        p.*c.once1 = false;
      }
    }
    return;
  }
  // Armed again while the move is enabled, so the next cooldown dims the button once more.
  p.*c.once1 = true;
  // Only the user's fighter is disabled for lack of energy; the bot is refused at the press.
  if (!p.isMainPlayer) return;
  if (p.energy < c.energyNeeded) {
    if (p.*c.once22) {
      // The next step therefore takes the cooling branch. A fire timer at 5.02 of 5 s is already
      // past its maximum there, so the move returns as soon as the energy suffices, without a
      // second wait.
      p.*c.isDisable = true;
      ShowState(p, button, false);
      p.*c.once21 = true;
      p.*c.once22 = false;
    }
  } else if (p.*c.once21) {
    ShowState(p, button, true);
    p.*c.once21 = false;
    p.*c.once22 = true;
  }
}

void ChargeTick(Player& p, float step) {
  if (!p.isCharging) return;
  p.timeCharging += step;
  if (static_cast<double>(p.timeCharging) >= kChargeTick) {
    // Capped at the current maximum, which PowerUpWindow raises and lowers.
    p.UpdateEnergy(std::min(p.energy + kChargeGain, p.maxEnergy));
    p.timeCharging = 0.0f;
  }
}

// Flash has no timer here: the display follows isDisableFlash, and the two flags limit it to one
// update per change.
void FlashDisplay(Player& p, const MatchLink& gm) {
  if (!p.isMainPlayer) return;
  if (p.isDisableFlash) {
    p.onceTimeDisableFlash2 = true;
    if (p.onceTimeDisableFlash1) {
      ShowState(p, gm.flashButton.get(), false);
      p.onceTimeDisableFlash1 = false;
    }
  } else {
    p.onceTimeDisableFlash1 = true;
    if (p.onceTimeDisableFlash2) {
      ShowState(p, gm.flashButton.get(), true);
      p.onceTimeDisableFlash2 = false;
    }
  }
}

// The power-up's own cooldown only runs once its window is over.
void PowerUpWindow(Player& p, const MatchLink& gm, float step) {
  // While the window is open this branch returns before RunCooldown, which holds the power-up's
  // cooldown where it stands.
  if (p.isActivePowerUp) {
    p.onceTimeActivePowerUp2 = true;
    p.maxEnergy = p.maxEnergyPowerUp;
    if (p.onceTimeActivePowerUp1) {
      if (p.isMainPlayer) {
        // Drawn once as the window opens, so the fill stands still until the cooldown runs.
        ShowProgress(p, gm.powerUpButton.get(), p.timeDisablePowerUp, p.maxTimeDisablePowerUp);
        ShowState(p, gm.powerUpButton.get(), false);
      }
      p.onceTimeActivePowerUp1 = false;
    }
    p.timeActivePowerUp += step;
    if (p.timeActivePowerUp >= kPowerUpWindowSeconds) {
      // The closing work below waits for the next step, which finds the window shut and
      // onceTimeActivePowerUp2 still set.
      p.isActivePowerUp = false;
      p.timeActivePowerUp = 0.0f;
    }
    return;
  }
  p.onceTimeActivePowerUp1 = true;
  p.maxEnergy = p.maxEnergyDefault;
  if (p.onceTimeActivePowerUp2) {
    // Energy above the normal maximum is lost with the window: 140 becomes 100 if the default is
    // 100. maxEnergy has to be lowered before UpdateEnergy is called.
    if (p.energy >= p.maxEnergyDefault) p.energy = p.maxEnergyDefault;
    p.UpdateEnergy(p.energy);
    p.isPowerUp = false;
    SetShown(RootChild(p, "PowerUp"), false);
    p.onceTimeActivePowerUp2 = false;
  }
  RunCooldown(p, gm, kPowerUp, step);
}

// HandleDamage and HandleStunDamage raise these flags but do not lower them; that happens here.
// HandleDamage also zeroes its timer after the push, so a 0.3 s push keeps isDamageNormal up for
// about 0.8 s.
void HitStateTimers(Player& p, float step) {
  if (p.isDamageNormal) {
    p.timeDamageNormal += step;
    if (p.timeDamageNormal >= kDamageNormalSeconds) {
      p.isDamageNormal = false;
      p.timeDamageNormal = 0.0f;
    }
  } else {
    p.timeDamageNormal = 0.0f;
  }
  if (p.isDamageStun) {
    p.timeDamageStun += step;
    if (p.timeDamageStun >= p.maxTimeStunDamage + kDamageStunExtraSeconds) {
      p.isDamageStun = false;
      p.timeDamageStun = 0.0f;
    }
  } else {
    p.timeDamageStun = 0.0f;
  }
}

// The projectile type comes with the ranged moves; the beam only needs its object to destroy it.
engine::Component* CaughtProjectile(const Player& p) {
  const auto& block = p.skillEnemy.rawBlock();
  return block ? dynamic_cast<engine::Component*>(block->target) : nullptr;
}

// Undoes the beam's camera, arena glow and effects, then rewinds timeUltimate so the next beam
// starts its phases from zero.
void EndUltimate(Player& p, MatchLink& gm) {
  p.ShowUltimate(1);
  SetAnimatorBool(p, "Ultimate", false);
  if (FightCamera* cam = gm.fightCamera()) cam->isCinematic = false;
  if (gm.mapMaterial) gm.mapMaterial->SetColor("_EmissionColor", gm.mapDefaultColor);
  SetShown(RootChild(p, "Energy"), false);
  p.isHandleDamageUltimate = false;
  p.isUltimating = false;
  p.timeHandleDamageUltimate = kBeamDoneTimer;
  p.timeUltimate = 0.0f;
}

// A guarding enemy takes the blocked kind of each hit.
void BeamHits(Player& p, float step) {
  // The caller has to make sure that there is a living enemy. Hits are raised as flags on it, not
  // applied here.
  Player& enemy = *p.enemyScript;
  if (p.timeUltimate >= kBeamFinalHit) {
    // Armed during the repeated hits and cleared here, so the final hit lands once although
    // several steps fall between 1.5 and 1.75 s.
    if (p.onceTimeDamageUltimate) {
      (enemy.isGuarding ? enemy.isHandleGuardAttackStun : enemy.isHandleDamageSkillStun) = true;
      if (p.ai) p.StartSequence(p.HandleOnceTimeChooseSkillForAI());
      p.onceTimeDamageUltimate = false;
    }
  }
  if (p.timeUltimate <= kBeamLastTick) {
    p.onceTimeDamageUltimate = true;
    p.timeHandleDamageUltimate += step;
    if (p.timeHandleDamageUltimate > kBeamTickSeconds) {
      (enemy.isGuarding ? enemy.isHandleGuardSkillNormal : enemy.isHandleDamageSkillNormal) = true;
      p.timeHandleDamageUltimate = 0.0f;
    }
  }
}

void BeamPacing(Player& p, MatchLink& gm, float step) {
  // The clock starts when the beam object is shown, not when the ultimate begins.
  if (!p.isUltimating || !IsShown(BodyBoxChild(p, "LaserRight"))) return;
  // A freeze holds the beam's clock, so its phases and its end wait too.
  if (!p.isStopTime) p.timeUltimate += step;
  // Checked before the hits, so the step that ends the beam deals none.
  if (p.timeUltimate >= kBeamEnds) {
    EndUltimate(p, gm);
    return;
  }
  if (engine::Component* caught = CaughtProjectile(p)) {
    p.timeHandleSkillEnemy += step;
    if (p.timeHandleSkillEnemy >= kCaughtProjectileSeconds) {
      engine::Destroy(caught->gameObject());
      p.timeHandleSkillEnemy = 0.0f;
    }
  } else {
    // Starting over when nothing is caught gives the next projectile its full 0.4 s in the beam.
    p.timeHandleSkillEnemy = 0.0f;
  }
  if (p.isHandleDamageUltimate && p.enemyScript && !p.enemyScript->isDeath) BeamHits(p, step);
}

}  // namespace

void Player::FixedUpdate() {
  MatchLink* gm = RunningMatch();
  // Outside play, or once this fighter is dead, all timers here stand still and keep their values.
  if (!gm || gm->statusGame != StatusGame::Playing || isDeath) return;
  // Read anew each step because hit reactions shorten it, down to 0.004 s in a stun's slow motion.
  const float step = engine::Time::fixedDeltaTime();
  // Runs first so energy gained in this step already counts for the cooldowns below.
  ChargeTick(*this, step);
  RunCooldown(*this, *gm, kDash, step);
  FlashDisplay(*this, *gm);
  // Ahead of fire, skill and ultimate, so they are checked against the energy left after the
  // window's cap.
  PowerUpWindow(*this, *gm, step);
  RunCooldown(*this, *gm, kFire, step);
  RunCooldown(*this, *gm, kSkill, step);
  RunCooldown(*this, *gm, kUltimate, step);
  HitStateTimers(*this, step);
  BeamPacing(*this, *gm, step);
  // A fighter whose enemy has died keeps its last velocity.
  if (enemyScript && !enemyScript->isDeath) MovementStep();
}

}  // namespace game
