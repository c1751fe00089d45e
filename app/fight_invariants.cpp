#include "fight_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/arena.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "game/cameras/camera_follow.h"
#include "game/effects/auto_destroy.h"
#include "game/effects/destroy_obj.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "game/rules/match_keys.h"

namespace app {

namespace {

using engine::Vector3;
using game::Player;

// Frames of 1/60 s: a bound is broken only once it is exceeded by more than this.
constexpr float kSlackSeconds = 0.1f;
// A freeze may outlive its owner's move by a frame or two while the two fighters' frames catch up.
constexpr int kOrphanFrames = 2;
// Effects are looked over every half second; each may outlive its life by that much before it counts.
constexpr int kEffectScanFrames = 30;
constexpr double kEffectSlackSeconds = kEffectScanFrames / 60.0 + kSlackSeconds;
// A knock-back's distance may fall short by this share (the physics step's rounding, a body nudged at
// the start) and run over by the other (the attacker's body pushing on through its own lunge).
constexpr float kShortShare = 0.25f;
constexpr float kOverShare = 0.5f;
constexpr float kKnockbackSlack = 0.25f;  // units, either way
// The shortest physics step a push sets itself: its slow second half.
constexpr float kSlowHalfStepSeconds = 0.01f - 1e-5f;
// A body pressed into a wall is pushed back out of it by up to this.
constexpr float kWallGive = 1.0f;

const float kRingDiagonal =
    std::hypot(2.0f * content::kArenaHalfWidth, content::kCeilingHeight - content::kFloorHeight);

// The reaction flags, in the order the fighter takes them.
constexpr std::array<bool Player::*, 9> kHitFlags = {
    &Player::isHandleDamageSkillNormal,  &Player::isHandleDamageSkillStun,
    &Player::isHandleDamageAttackNormal, &Player::isHandleDamageAttackStun,
    &Player::isHandleDamageSubAttack,    &Player::isHandleGuardAttackNormal,
    &Player::isHandleGuardAttackStun,    &Player::isHandleGuardSkillNormal,
    &Player::isHandleGuardSkillStun};
constexpr std::array<bool Player::*, 5> kStunFlags = {
    &Player::isHandleDamageSkillStun, &Player::isHandleDamageAttackStun, &Player::isHandleDamageSubAttack,
    &Player::isHandleGuardAttackStun, &Player::isHandleGuardSkillStun};

// How long a running flag may stay up.
enum class FlagBound {
  WhileFree,  // the move's clip plays while it is up: the fighter idling with it up is stuck
  Stun,       // from its start or the last hit taken
  DamageNormal,
  DamageStun,
  Rush,
  Guard,  // the bot's guard: while the enemy attacks, then the guard's own bound
};
struct FlagRule {
  const char* name;
  bool Player::*flag;
  FlagBound bound;
  float idleSeconds = 0.0f;  // WhileFree: what the move's sequence may still wait out with the fighter idle
  int moreFades = 0;         // WhileFree: fades beyond the one into the move it may wait for
};
// A dash's and a flash's end waits out the chain window whatever became of the strike; a hit taken
// mid-flash does not stop the flash, so its teleport may play out with the fighter already idle.
constexpr FlagRule kFlags[] = {
    {"isDash", &Player::isDash, FlagBound::WhileFree, move_timing::kChainWindowSeconds},
    {"isFlash", &Player::isFlash, FlagBound::WhileFree,
     move_timing::kFlashSeconds + move_timing::kChainWindowSeconds},
    {"isUltimating", &Player::isUltimating, FlagBound::WhileFree},
    {"isSkilling", &Player::isSkilling, FlagBound::WhileFree},
    // Taken while idle fades into a walk, the power-up waits for that fade, the fade back and its own.
    {"isPowerUping", &Player::isPowerUping, FlagBound::WhileFree, 0.0f, 2},
    {"isGrabing", &Player::isGrabing, FlagBound::WhileFree},
    {"isCharging", &Player::isCharging, FlagBound::WhileFree},
    {"isAttacking", &Player::isAttacking, FlagBound::WhileFree},
    {"isStun", &Player::isStun, FlagBound::Stun},
    {"isDamageNormal", &Player::isDamageNormal, FlagBound::DamageNormal},
    {"isDamageStun", &Player::isDamageStun, FlagBound::DamageStun},
    {"isRush", &Player::isRush, FlagBound::Rush},
    {"isGuarding", &Player::isGuarding, FlagBound::Guard},
};
constexpr size_t kFlagCount = std::size(kFlags);

std::string Seconds(float s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(s));
  return text;
}

std::string Units(float u) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(u));
  return text;
}

bool AnyRaised(const Player& p, std::span<bool Player::*const> flags) {
  return std::any_of(flags.begin(), flags.end(), [&](bool Player::*f) { return p.*f; });
}

engine::GameObject* BodyBoxChild(const Player& p, const char* name) {
  engine::Transform* t = p.bodyBox ? p.bodyBox->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// The fighter's own clock: scaled time while its animator runs; nothing while it is frozen.
float FighterDelta(const Player& p) {
  const float speed = p.animator ? std::max(0.0f, p.animator->speed) : 1.0f;
  return engine::Time::deltaTime() * speed;
}

// A move that may hold its enemy frozen, or the camera in a cinematic, is running.
bool RunsCinematic(const Player& p) {
  return !p.isStopTime && (p.isSkilling || p.isPowerUping || p.isUltimating || p.isGrabing);
}

// The body box faces the enemy as of the last physics step: just after the two have crossed, it still
// faces the old way, and a push set from it runs into the enemy until the next step turns it.
bool FacesEnemy(const Player& p) {
  const Player* enemy = p.enemyScript.get();
  if (!enemy || !p.bodyBox || !enemy->bodyBox) return false;
  const Vector3 towards = enemy->bodyBox->transform()->position() - p.bodyBox->transform()->position();
  return Vector3::Dot(towards, p.bodyBox->transform()->forward()) > 0.0f;
}

// How far the body can go along `away` before a wall stops it.
float RoomToWall(const Player& p, Vector3 away, float lookAhead) {
  const auto* box = p.GetComponent<engine::BoxCollider>();
  if (!box) return lookAhead;
  const engine::Bounds b = box->bounds();
  const float reach =
      std::fabs(b.extents.x * away.x) + std::fabs(b.extents.y * away.y) + std::fabs(b.extents.z * away.z);
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(b.center, away, lookAhead + reach))
    if (hit.gameObject() && hit.gameObject()->tag == "Wall") return std::max(0.0f, hit.distance - reach);
  return lookAhead;
}

}  // namespace

void FightInvariants::FixedUpdate() {
  shortestStep_ = std::min(shortestStep_, engine::Time::fixedDeltaTime());
}

void FightInvariants::Update() {
  ++frame_;
  game::GameManager* gm = game::GameManager::Instance;
  if (frame_ % kEffectScanFrames == 0) CheckEffects();
  if (!gm) return;
  const bool playing = gm->statusGame == game::StatusGame::Playing;
  const engine::Ref<Player> fighters[2] = {gm->player1, gm->player2};
  for (int side = 0; side < 2; ++side) {
    Watch& w = watches_[static_cast<size_t>(side)];
    if (w.fighter.get() != fighters[side].get()) {
      w = Watch{};
      w.fighter = fighters[side];
    }
    if (w.fighter) CheckFighter(w, side, playing, FighterDelta(*w.fighter));
  }
  if (playing) CheckCamera();
  shortestStep_ = engine::Time::fixedDeltaTime();
}

void FightInvariants::CheckFighter(Watch& w, int side, bool playing, float dt) {
  Player& p = *w.fighter;
  if (!w.limits && p.animator && p.animator->controller()) {
    FightLimits limits;
    if (auto error = BuildFightLimits(*p.animator->controller(), p, limits))
      return Report(side, "limits", *error);
    w.limits = limits;
    w.flagTime.assign(kFlagCount, 0.0f);
  }
  // A dead fighter and the frames between rounds are not fought.
  if (!playing || p.isDeath || !w.limits) {
    w.state = -1;
    w.knockback.reset();
    w.hp = -1;
    std::fill(w.flagTime.begin(), w.flagTime.end(), 0.0f);
    return;
  }
  const bool hit = AnyRaised(p, kHitFlags);
  CheckHp(w, side, p);
  CheckState(w, side, p, hit, dt);
  CheckFlags(w, side, p, hit, dt);
  CheckBeamAndFreeze(w, side, p);
  CheckKnockback(w, side, p, engine::Time::deltaTime());
}

void FightInvariants::CheckState(Watch& w, int side, const Player& p, bool hit, float dt) {
  const engine::Animator* animator = p.animator.get();
  if (!animator || !animator->controller()) return;
  const int state = animator->controller()->FindState(animator->currentStateName());
  if (state < 0) return;
  if (p.enemyScript && p.enemyScript->isAttacking)
    w.sinceEnemyAttacked = 0.0f;
  else
    w.sinceEnemyAttacked += dt;
  // A hit cuts the clip short and may make it play again: its time starts over.
  if (state != w.state || hit) {
    w.state = state;
    w.stateTime = 0.0f;
    w.energyAtStateStart = p.energy;
    w.maxEnergyAtStateStart = p.maxEnergy;
    return;
  }
  w.stateTime += dt;
  const StateLimit& limit = w.limits->states[static_cast<size_t>(state)];
  float held = w.stateTime;
  float bound = limit.seconds;
  switch (limit.bound) {
    case StateBound::Free:
    case StateBound::Terminal:
      return;
    case StateBound::Timed:
      break;
    case StateBound::Guard:
      held = std::min(held, w.sinceEnemyAttacked);
      break;
    case StateBound::Charge:
      // A powered window may close meanwhile and cut the bar back: the charge was filling the larger one.
      bound += FightLimits::ChargeFillSeconds(w.energyAtStateStart,
                                              std::max(p.maxEnergy, w.maxEnergyAtStateStart));
      break;
    case StateBound::DashFlight:
      bound += FightLimits::DashFlightSeconds(p.speedMove, kRingDiagonal);
      break;
  }
  if (held > bound + kSlackSeconds)
    Report(side, "state-held",
           "\"" + animator->currentStateName() + "\" held " + Seconds(held) + ", bound " + Seconds(bound));
}

void FightInvariants::CheckFlags(Watch& w, int side, const Player& p, bool hit, float dt) {
  const FightLimits& limits = *w.limits;
  const StateLimit* state = w.state >= 0 ? &limits.states[static_cast<size_t>(w.state)] : nullptr;
  const bool free = state && state->bound == StateBound::Free;
  for (size_t i = 0; i < kFlagCount; ++i) {
    const FlagRule& rule = kFlags[i];
    float& time = w.flagTime[i];
    if (!(p.*rule.flag) || (hit && rule.bound != FlagBound::WhileFree)) {
      time = 0.0f;
      continue;
    }
    float held = time;
    float bound = 0.0f;
    switch (rule.bound) {
      case FlagBound::WhileFree:
        // Each spell of idling counts alone: a chained move keeps the flag up across several.
        if (hit || !free) time = 0.0f;
        if (free) time += dt;
        held = time;
        bound = limits.longestFadeFromFree * static_cast<float>(1 + rule.moreFades) + rule.idleSeconds;
        break;
      case FlagBound::Stun:
        time += dt;
        held = time;
        bound = limits.stunSeconds;
        break;
      case FlagBound::DamageNormal:
        time += dt;
        held = time;
        bound = limits.damageNormalSeconds;
        break;
      case FlagBound::DamageStun:
        time += dt;
        held = time;
        bound = limits.damageStunSeconds;
        break;
      case FlagBound::Rush:
        time += dt;
        held = time;
        bound = limits.rushSeconds;
        break;
      case FlagBound::Guard: {
        time += dt;
        held = std::min(time, w.sinceEnemyAttacked);
        const int guard =
            p.animator && p.animator->controller() ? p.animator->controller()->FindState("Guard") : -1;
        bound = guard >= 0 ? limits.states[static_cast<size_t>(guard)].seconds : 0.0f;
        break;
      }
    }
    if (held > bound + kSlackSeconds) {
      std::string where = rule.bound == FlagBound::WhileFree ? " while idle" : "";
      Report(side, "flag-held",
             std::string(rule.name) + " up " + Seconds(held) + where + ", bound " + Seconds(bound));
    }
  }
}

void FightInvariants::CheckBeamAndFreeze(Watch& w, int side, const Player& p) {
  const engine::GameObject* beam = BodyBoxChild(p, "LaserRight");
  if (beam && beam->activeSelf() && !p.isUltimating)
    Report(side, "beam-shown", "the beam is out with no ultimate");
  const bool orphan = p.isStopTime && !(p.enemyScript && RunsCinematic(*p.enemyScript));
  w.orphanFrames = orphan ? w.orphanFrames + 1 : 0;
  if (w.orphanFrames > kOrphanFrames)
    Report(side, "freeze-orphan", "frozen while the enemy runs no cinematic move");
}

void FightInvariants::CheckCamera() {
  const game::GameManager* gm = game::GameManager::Instance;
  const game::CameraFollow* camera = gm ? gm->cameraFollow.get() : nullptr;
  bool orphan = camera && camera->isCinematic && !camera->isEndGame;
  for (const engine::Ref<Player>& p : {gm->player1, gm->player2})
    if (p && RunsCinematic(*p)) orphan = false;
  cameraOrphanFrames_ = orphan ? cameraOrphanFrames_ + 1 : 0;
  if (cameraOrphanFrames_ > kOrphanFrames)
    Report(-1, "freeze-orphan", "the camera holds a cinematic no running move owns");
}

void FightInvariants::CheckHp(Watch& w, int side, const Player& p) {
  // The Training dummy refills to full; nothing else raises HP in a fight.
  const bool refill = game::MatchMode() == game::OfflineMode::Training && p.hp == p.maxHP;
  if (w.hp >= 0 && p.hp > w.hp && !refill)
    Report(side, "hp-rose", "HP rose from " + std::to_string(w.hp) + " to " + std::to_string(p.hp));
  if (p.hp < 0 || p.hp > p.maxHP)
    Report(side, "hp-rose", "HP " + std::to_string(p.hp) + " outside 0.." + std::to_string(p.maxHP));
  w.hp = p.hp;
}

void FightInvariants::CheckKnockback(Watch& w, int side, Player& p, float dt) {
  // A new hit replaces the push being measured; a stun among the hits pushes another way.
  if (AnyRaised(p, kHitFlags)) {
    w.knockback.reset();
    if (!AnyRaised(p, kStunFlags)) StartKnockback(w, p);
    return;
  }
  if (!w.knockback) return;
  Knockback& k = *w.knockback;
  // Whatever else moves the body (a teleport, being carried by the enemy's lunge, a stun's own push that
  // the hit landed on), or holds it (a freeze, the fall), leaves this push unmeasurable.
  // So does a pace the push does not set itself: the other fighter's stun slow motion shortens the
  // physics step, and the push's distance follows its steps.
  if (p.isStopTime || p.isFlash || p.isDash || p.isFollowEnemy || p.isStun || p.hp < 1 || !FacesEnemy(p) ||
      std::min(shortestStep_, engine::Time::fixedDeltaTime()) < kSlowHalfStepSeconds) {
    w.knockback.reset();
    return;
  }
  // The push re-reads its direction every step, as the fighters turn to face each other: each frame's
  // way is measured along the direction the body faced when that velocity was set.
  const Vector3 at = p.transform()->position();
  k.moved += Vector3::Dot(at - k.last, k.away);
  k.last = at;
  k.away = -p.bodyBox->transform()->forward().normalized();
  k.elapsed += dt;
  if (k.elapsed < k.window) return;
  const float moved = k.moved;
  const bool wall = k.room < k.expected;
  const float expected = wall ? k.room : k.expected;
  const float least = wall ? -kWallGive : expected * (1.0f - kShortShare) - kKnockbackSlack;
  ++knockbacksMeasured;
  if (moved < least || moved > k.expected * (1.0f + kOverShare) + kKnockbackSlack)
    Report(side, "knockback",
           std::string(k.kind) + " hit at frame " + std::to_string(k.frame) + " pushed " + Units(moved) +
               " units, expected " + Units(expected) + (wall ? " (a wall in the way)" : ""));
  w.knockback.reset();
}

void FightInvariants::StartKnockback(Watch& w, Player& p) {
  // The fighter takes the flags in this order, each push replacing the last: the latest one raised wins.
  struct Kind {
    const char* name;
    bool Player::*flag;
    bool skill;
    bool guard;
  };
  const Kind kinds[] = {{"skillNormal", &Player::isHandleDamageSkillNormal, true, false},
                        {"attackNormal", &Player::isHandleDamageAttackNormal, false, false},
                        {"guardAttackNormal", &Player::isHandleGuardAttackNormal, false, true},
                        {"guardSkillNormal", &Player::isHandleGuardSkillNormal, false, true}};
  const Kind* kind = nullptr;
  for (const Kind& k : kinds)
    if (p.*k.flag) kind = &k;
  if (!kind || !p.bodyBox || !FacesEnemy(p)) return;
  const float maxTime = kind->skill ? move_timing::kSkillKnockbackSeconds : p.maxTimeDamage;
  const float force = kind->skill ? p.forceDamage * 2.0f : p.forceDamage;
  const bool slow = !kind->skill;
  Knockback k;
  k.kind = kind->name;
  k.frame = frame_;
  k.last = p.transform()->position();
  k.away = -p.bodyBox->transform()->forward().normalized();
  k.expected = KnockbackDistance(p.curveRush, maxTime, force, slow);
  k.room = RoomToWall(p, k.away, k.expected + 1.0f);
  // The push runs in physics time, which the frames' scaled time follows; two frames more for the
  // first step and the last.
  k.window = KnockbackSeconds(maxTime, slow) + 2.0f / 60.0f;
  w.knockback = k;
}

template <class Effect, class Life>
void FightInvariants::TrackEffects(std::vector<Tracked<Effect>>& tracked, Life life) {
  const double now = engine::Time::timeAsDouble();
  std::erase_if(tracked, [](const Tracked<Effect>& t) { return !t.effect; });
  for (Effect* e : engine::FindObjectsOfType<Effect>()) {
    const bool known = std::any_of(tracked.begin(), tracked.end(),
                                   [e](const Tracked<Effect>& t) { return t.effect.get() == e; });
    if (!known) tracked.push_back({e, now, life(*e), false});
  }
  for (Tracked<Effect>& t : tracked) {
    const double age = now - t.seen;
    if (t.reported || age <= t.life + kEffectSlackSeconds) continue;
    t.reported = true;
    Report(-1, "effect-outlived",
           "\"" + t.effect->gameObject()->name + "\" alive " + Seconds(static_cast<float>(age)) + ", life " +
               Seconds(t.life));
  }
}

void FightInvariants::CheckEffects() {
  TrackEffects(autoDestroys_, [](const game::AutoDestroy& e) { return e.maxTime; });
  TrackEffects(destroyObjs_, [](const game::DestroyObj& e) { return e.timer; });
}

void FightInvariants::Report(int side, const char* invariant, std::string detail) {
  if (!reported_.insert({side, invariant}).second) return;
  violations.push_back({frame_, side, invariant, std::move(detail)});
}

}  // namespace app
