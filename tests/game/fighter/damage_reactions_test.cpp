// What a hit does besides the HP: the side effects on both fighters, the slow motion of each knock-back,
// the body boxes passing through each other during a stun, the hit effects, and the death fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/physics.h"
#include "game/bot/ai.h"
#include "game/fighter/body_box.h"
#include "tests/game/fighter/melee_fixture.h"

namespace fight_test {
namespace {

using engine::Time;
using engine::Vector3;
using game::Player;

class ReactionTest : public MeleeTest {
 protected:
  void SetUp() override { Begin(); }
  Player& attacker() { return user(); }
  Player& victim() { return opponent(); }
  // No frame passes here. The handler applies the hit and starts its knock-back at once, so tests
  // can read the first velocity, the next clip or the stun flags straight after this call.
  void Hit(bool Player::*flag) {
    victim().*flag = true;
    victim().HandleReactionFlags();
  }
};

struct FlagCase {
  const char* name;
  bool Player::*flag;
};
// Hits that get through cancel the victim's dash, grab and waiting flash, while the blocked ones
// in kGuardFlags leave them alone. The first test below relies on this split.
const FlagCase kDamageFlags[] = {
    {"skill hit", &Player::isHandleDamageSkillNormal},   {"skill stun", &Player::isHandleDamageSkillStun},
    {"normal hit", &Player::isHandleDamageAttackNormal}, {"stun hit", &Player::isHandleDamageAttackStun},
    {"sub attack", &Player::isHandleDamageSubAttack},
};
const FlagCase kGuardFlags[] = {
    {"blocked hit", &Player::isHandleGuardAttackNormal},
    {"blocked stun", &Player::isHandleGuardAttackStun},
    {"blocked skill hit", &Player::isHandleGuardSkillNormal},
    {"blocked skill stun", &Player::isHandleGuardSkillStun},
};

TEST_F(ReactionTest, EveryHitTakenStopsSteeringAndBringsThePowerUpCloser) {
  // Every move flag is set before the hit, so one expression covers both groups: the flag must
  // survive exactly when the hit does not cancel moves. Each hit also adds 0.25 to
  // timeDisablePowerUp, taking it from 1.0 to 1.25.
  const auto check = [&](const FlagCase& k, bool cancelsMoves) {
    SCOPED_TRACE(k.name);
    Begin();
    victim().directionMove = {0.5f, 0.5f};
    victim().timeDisablePowerUp = 1.0f;
    victim().isDash = true;
    victim().isGrab = true;
    victim().isPressFlash = true;
    Hit(k.flag);
    EXPECT_FLOAT_EQ(victim().timeDisablePowerUp, 1.25f);
    EXPECT_EQ(victim().directionMove, engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(victim().isDash, !cancelsMoves);
    EXPECT_EQ(victim().isGrab, !cancelsMoves);
    EXPECT_EQ(victim().isPressFlash, !cancelsMoves);
  };
  for (const FlagCase& k : kDamageFlags) check(k, true);
  for (const FlagCase& k : kGuardFlags) check(k, false);
}

TEST_F(ReactionTest, OnlyAStunLandedWithThirtyEnergyReArmsTheAttackersFlash) {
  // 30 and 29 test both sides of the energy limit. The last three rows have plenty of energy and
  // still do not re-arm, so the kind of hit matters as well as the energy. Blocked stuns count
  // like those that land.
  const struct {
    const char* what;
    bool Player::*flag;
    int energy;
    bool reArmed;
  } cases[] = {
      {"stun hit", &Player::isHandleDamageAttackStun, 30, true},
      {"stun hit short of energy", &Player::isHandleDamageAttackStun, 29, false},
      {"skill stun", &Player::isHandleDamageSkillStun, 30, true},
      {"blocked stun", &Player::isHandleGuardAttackStun, 30, true},
      {"blocked skill stun", &Player::isHandleGuardSkillStun, 30, true},
      {"normal hit", &Player::isHandleDamageAttackNormal, 200, false},
      {"blocked hit", &Player::isHandleGuardAttackNormal, 200, false},
      {"sub attack", &Player::isHandleDamageSubAttack, 200, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // The scene is shared by all the cases, so the flash is barred again and the energy set anew
    // before each hit; otherwise an earlier re-arm would show up in a later case.
    attacker().isDisableFlash = true;
    attacker().energy = k.energy;
    Hit(k.flag);
    EXPECT_EQ(attacker().isDisableFlash, !k.reArmed);
  }
}

TEST_F(ReactionTest, ANormalHitLandedDuringADashLeavesItsCooldownNearlyDone) {
  attacker().isDash = true;
  // Starting from 0 makes the jump visible: the hit moves the timer to 0.06 short of its maximum.
  attacker().timeDisableDash = 0.0f;
  Hit(&Player::isHandleDamageAttackNormal);
  EXPECT_FLOAT_EQ(attacker().timeDisableDash, attacker().maxTimeDisableDash - 0.06f);
}

TEST_F(ReactionTest, ASkillHitHoldsTheVictimAsRushingForAShortWhile) {
  Hit(&Player::isHandleDamageSkillNormal);
  EXPECT_TRUE(victim().isDisableRush);
  EXPECT_TRUE(victim().isRush) << "the knock-back's start must not clear the lock";
  // The lock outlasts the push itself, which is only 0.04 seconds long for a skill hit. It must
  // still hold after 0.1 seconds and be gone by 0.2, with its timer back at 0 for the next hit.
  Seconds(0.1f);
  EXPECT_TRUE(victim().isDisableRush);
  EXPECT_TRUE(victim().isRush);
  Seconds(0.1f);
  EXPECT_FALSE(victim().isDisableRush);
  EXPECT_FALSE(victim().isRush);
  EXPECT_EQ(victim().timeDisableRush, 0.0f);
}

// The pushes that are not stuns: the victim really travels, away from its enemy, about as far as its
// speed and length say (eased by curveRush, so between a quarter and the whole of speed × length).
TEST_F(ReactionTest, EveryNonStunKnockBackMovesTheVictimAway) {
  // Speed times length is the farthest the victim may travel. A normal hit allows 60 × 0.12 = 7.2
  // units and must cover more than 1.8; a skill hit allows 120 × 0.04 = 4.8 and must cover more
  // than 1.2.
  const struct {
    const char* what;
    bool Player::*flag;
    float speed, seconds;
  } cases[] = {
      {"normal hit", &Player::isHandleDamageAttackNormal, 60.0f, 0.12f},
      {"skill hit", &Player::isHandleDamageSkillNormal, 120.0f, 0.04f},
      {"blocked hit", &Player::isHandleGuardAttackNormal, 60.0f, 0.12f},
      {"blocked skill hit", &Player::isHandleGuardSkillNormal, 60.0f, 0.12f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Begin();
    // Nothing but the push may move it.
    if (victim().ai) victim().ai->SetEnabled(false);
    Frames(2);
    // BodyBoxForward points towards the enemy, so its negative is the way the push should go. It
    // is read before the hit, along with the starting position.
    const Vector3 away = -victim().BodyBoxForward();
    const Vector3 start = victim().transform()->position();
    Hit(k.flag);
    Seconds(0.6f);
    const Vector3 moved = victim().transform()->position() - start;
    EXPECT_GT(Vector3::Dot(moved, away), 0.25f * k.speed * k.seconds);
    EXPECT_LE(moved.magnitude(), k.speed * k.seconds + 1e-3f);
    // The cross product vanishes only for movement along the line of the push, so this rules out
    // sideways drift, while the dot product above rules out a push towards the enemy.
    EXPECT_NEAR(Vector3::Cross(moved, away).magnitude(), 0.0f, 1e-2f);
    EXPECT_EQ(victim().rig->velocity, Vector3::zero()) << "at rest once it has run its course";
  }
}

TEST_F(ReactionTest, HitAnimationsCycleThroughTheirClips) {
  // Nothing is reset between hits, so the fifth shows the wrap back to the first clip. Skill hits
  // keep their own cycle of two: they start at Damage2 even after five normal hits.
  const char* normal[] = {"Damage1", "Damage2", "Damage3", "Damage4", "Damage1"};
  for (const char* state : normal) {
    Hit(&Player::isHandleDamageAttackNormal);
    EXPECT_EQ(victim().animator->nextStateName(), state);
  }
  const char* skill[] = {"Damage2", "Damage3", "Damage2"};
  for (const char* state : skill) {
    Hit(&Player::isHandleDamageSkillNormal);
    EXPECT_EQ(victim().animator->nextStateName(), state);
  }
}

// The slowest pace a reaction ran at, sampled every frame until it is over, and the pace it left.
TEST_F(ReactionTest, EachKnockBackRunsItsOwnSlowMotionAndPutsTimeBack) {
  // The physics step shrinks along with the time scale, but not always in proportion: half speed
  // goes with 0.01, half of 0.02, while 0.3 goes with 0.004. Rows marked "none" expect the
  // ordinary 1.0 and 0.02.
  const struct {
    const char* what;
    bool Player::*flag;
    float timeScale, physicsStep;
  } cases[] = {
      {"normal hit: half speed for its second half", &Player::isHandleDamageAttackNormal, 0.5f, 0.01f},
      {"blocked hit", &Player::isHandleGuardAttackNormal, 0.5f, 0.01f},
      {"stun hit: deep slow motion at the start", &Player::isHandleDamageAttackStun, 0.3f, 0.004f},
      {"skill stun", &Player::isHandleDamageSkillStun, 0.3f, 0.004f},
      {"sub attack", &Player::isHandleDamageSubAttack, 0.3f, 0.004f},
      {"skill hit: none", &Player::isHandleDamageSkillNormal, 1.0f, 0.02f},
      {"blocked stun: none", &Player::isHandleGuardAttackStun, 1.0f, 0.02f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Begin();
    // The flag is left for the frame step to handle, so the sampling below covers the reaction
    // from its first frame.
    victim().*k.flag = true;
    float slowest = 1.0f;
    float stepThen = Time::fixedDeltaTime();
    for (int frame = 0; frame < 90; ++frame) {
      Frames(1);
      // The strict comparison keeps the physics step from the first frame at the slowest pace. A
      // reaction without slow motion never gets in here, so the starting values of 1.0 and the
      // normal step stand.
      if (Time::timeScale() < slowest) {
        slowest = Time::timeScale();
        stepThen = Time::fixedDeltaTime();
      }
    }
    EXPECT_FLOAT_EQ(slowest, k.timeScale);
    EXPECT_FLOAT_EQ(stepThen, k.physicsStep);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(victim().isCanControlMove);
    EXPECT_FALSE(victim().isStun);
  }
}

TEST_F(ReactionTest, AStunnedFighterPassesThroughItsEnemyUntilTheStunEnds) {
  for (const FlagCase& k : {FlagCase{"stun", &Player::isHandleDamageAttackStun},
                            FlagCase{"blocked stun", &Player::isHandleGuardAttackStun}}) {
    SCOPED_TRACE(k.name);
    Begin();
    auto* mine = victim().bodyBox->GetComponent<engine::Collider>();
    auto* theirs = attacker().bodyBox->GetComponent<engine::Collider>();
    // The collision is ignored as soon as the hit is handled, before any physics step, and must be
    // restored when the stun ends, or the two fighters would go on passing through each other.
    Hit(k.flag);
    EXPECT_TRUE(victim().isStun);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(mine, theirs));
    Seconds(1.0f);
    EXPECT_FALSE(victim().isStun);
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(mine, theirs));
  }
}

TEST_F(ReactionTest, TheKnockBackPushesAwayFromTheEnemyAndEasesToAStop) {
  const Vector3 away = -victim().BodyBoxForward();
  Hit(&Player::isHandleDamageAttackStun);
  // A quarter of the force while time crawls, then the full push.
  EXPECT_EQ(victim().directionStun, victim().BodyBoxForward());
  // directionStun points at the enemy and the push goes against it. The velocity is already set
  // when the handler returns, at a quarter of forceStunDamage.
  EXPECT_EQ(victim().rig->velocity, away * victim().forceStunDamage * 0.25f);
  // By now the slow start is over and the push must exceed half its force, still straight away
  // from the enemy. Half a second later it has eased to nothing.
  Seconds(0.35f);
  const Vector3 v = victim().rig->velocity;
  EXPECT_GT(Vector3::Dot(v, away), victim().forceStunDamage * 0.5f);
  EXPECT_NEAR(Vector3::Cross(v, away).magnitude(), 0.0f, 1e-3f);
  Seconds(0.5f);
  EXPECT_NEAR(victim().rig->velocity.magnitude(), 0.0f, 1e-3f);
}

TEST_F(ReactionTest, EffectsAppearOnTheirAnchorsFacingTheWayTheFighterFaces) {
  const struct {
    const char* what;
    bool Player::*flag;
    int direction;
    const char* anchor;
    // Facing left negates x alone, giving (-1, 2, 3). The skill stun enlarges all three axes by
    // 1.75, giving (1.75, 3.5, 5.25).
    Vector3 scale;  // the templates are (1, 2, 3)
  } cases[] = {
      {"normal hit", &Player::isHandleDamageAttackNormal, 1, "HitPosition", {1.0f, 2.0f, 3.0f}},
      {"normal hit facing left", &Player::isHandleDamageAttackNormal, -1, "HitPosition", {-1.0f, 2.0f, 3.0f}},
      {"skill stun, larger", &Player::isHandleDamageSkillStun, 1, "HitPosition", {1.75f, 3.5f, 5.25f}},
      {"stun facing left", &Player::isHandleDamageAttackStun, -1, "HitPosition", {-1.0f, 2.0f, 3.0f}},
      {"blocked hit", &Player::isHandleGuardAttackNormal, -1, "PositionGuard", {-1.0f, 2.0f, 3.0f}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Begin();
    // Set after Begin and with no frame before the hit, because a physics step would turn the
    // fighter towards its enemy again and overwrite the chosen direction.
    victim().direction = k.direction;
    Hit(k.flag);
    engine::Transform* anchor = victim().transform()->Find(k.anchor);
    // The new scene leaves the anchor empty, so exactly one child means the hit spawned a single
    // effect. An assertion, since GetChild(0) below needs that child to exist.
    ASSERT_EQ(anchor->childCount(), 1);
    engine::Transform* fx = anchor->GetChild(0);
    EXPECT_EQ(fx->localPosition(), Vector3::zero());
    EXPECT_EQ(fx->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(fx->localScale(), k.scale);
  }
}

TEST_F(ReactionTest, TheDeathFallFlingsTheFighterDownUntilItReachesDeath) {
  victim().UpdateHP(0);
  Frames(1);
  ASSERT_TRUE(victim().isDeath);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.004f);
  // Long enough for the slow motion to end while the fall goes on. Time is back to normal here,
  // but cStun is still running, as checked further down.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  // Pushed away at full strength and falling as fast, the model turned flat, until the floor.
  const Vector3 push = -victim().directionStun * victim().forceStunDamage;
  const Vector3 v = victim().rig->velocity;
  EXPECT_NEAR(v.x, push.x, 1e-3f);
  EXPECT_NEAR(v.y, -victim().forceStunDamage, 1e-3f);
  EXPECT_NEAR(v.z, push.z, 1e-3f);
  const Vector3 model = victim().transform()->GetChild(0)->localEulerAngles();
  // Euler angles may come back just under 360 for a tiny negative turn. This maps 359.99 to -0.01,
  // so that the comparison with 0 holds on both sides of the wrap.
  const auto signedAngle = [](float degrees) { return std::fmod(degrees + 180.0f, 360.0f) - 180.0f; };
  EXPECT_NEAR(signedAngle(model.x), 0.0f, 1e-2f);
  EXPECT_NEAR(model.y, 90.0f, 1e-2f);
  EXPECT_NEAR(signedAngle(model.z), 0.0f, 1e-2f);
  EXPECT_TRUE(victim().cStun.IsRunning());

  // The fall has no fixed length; it runs until the animator reaches Death. The test plays that
  // state by hand, and within two frames the coroutine must end and leave the body at rest.
  victim().animator->Play("Death");
  Frames(2);
  EXPECT_FALSE(victim().cStun.IsRunning());
  EXPECT_EQ(victim().rig->velocity, Vector3::zero());
}

}  // namespace
}  // namespace fight_test
