// What a hit costs: the damage formula for each reaction flag in single-precision float with truncation,
// several flags in one frame, hits that kill, the training floor and refill, and a double knock-out.
#include <gtest/gtest.h>

#include "engine/store/saved_state.h"
#include "game/cameras/camera_follow.h"
#include "game/rules/match_keys.h"
#include "tests/game/fighter/melee_fixture.h"

namespace fight_test {
namespace {

using game::Player;
using game::StatusGame;

// The user hits the opponent: the opponent's enemyScript is the user.
class DamageTest : public MeleeTest {
 protected:
  void SetUp() override { Begin(); }
  Player& attacker() { return user(); }
  Player& victim() { return opponent(); }

  // Attack and magic 100 against a 25 % reduction: a base of 75.
  void WorkedExample() {
    attacker().damage = 100;
    attacker().magic = 100;
    victim().damageReductionRate = 25.0f;
    victim().maxHP = 1000;
    victim().UpdateHP(1000);
  }
  // Calls the reaction handler directly instead of running a frame, so the difference in HP comes
  // from the hit alone. The handler must also clear the flag, or a second call would charge the
  // same hit again.
  int Cost(bool Player::*flag) {
    const int before = victim().hp;
    victim().*flag = true;
    victim().HandleReactionFlags();
    return before - victim().hp;
  }
};

TEST_F(DamageTest, EachReactionCostsItsShareOfTheAttackersStat) {
  // All costs derive from the base of 75. A stun triples it (225), a dash or flash makes that
  // double (150), and a block takes a third (25). Power-up multiplies by 1.5, so 112.5 becomes
  // 112. Grabbing halves, so 37.5 becomes 37. Truncation happens between steps: a stun while
  // grabbing and dashing costs 74, which is 37 doubled, and not 75, which is half of 150.
  const struct {
    const char* what;
    bool Player::*flag;
    bool powered, dashing, flashing, grabbing;
    int cost;
  } cases[] = {
      {"normal hit", &Player::isHandleDamageAttackNormal, false, false, false, false, 75},
      {"stun hit", &Player::isHandleDamageAttackStun, false, false, false, false, 225},
      {"stun hit while dashing", &Player::isHandleDamageAttackStun, false, true, false, false, 150},
      {"blocked normal hit", &Player::isHandleGuardAttackNormal, false, false, false, false, 25},
      {"powered normal hit", &Player::isHandleDamageAttackNormal, true, false, false, false, 112},
      {"powered stun hit", &Player::isHandleDamageAttackStun, true, false, false, false, 337},
      {"powered blocked hit", &Player::isHandleGuardAttackNormal, true, false, false, false, 37},
      {"stun hit while flashing", &Player::isHandleDamageAttackStun, false, false, true, false, 150},
      {"normal hit while grabbing", &Player::isHandleDamageAttackNormal, false, false, false, true, 37},
      {"stun hit while grabbing", &Player::isHandleDamageAttackStun, false, false, false, true, 112},
      {"stun hit grabbing and dashing", &Player::isHandleDamageAttackStun, false, true, false, true, 74},
      {"sub attack", &Player::isHandleDamageSubAttack, false, false, false, false, 150},
      {"skill hit", &Player::isHandleDamageSkillNormal, false, false, false, false, 37},
      {"skill stun", &Player::isHandleDamageSkillStun, false, false, false, false, 225},
      {"blocked stun", &Player::isHandleGuardAttackStun, false, false, false, false, 75},
      {"blocked skill hit", &Player::isHandleGuardSkillNormal, false, false, false, false, 12},
      {"blocked skill stun", &Player::isHandleGuardSkillStun, false, false, false, false, 75},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // The cases share one scene, so the HP goes back to 1000 each time and all four stance flags
    // are assigned, even when false, so that nothing carries over from the case before.
    WorkedExample();
    attacker().isPowerUp = k.powered;
    attacker().isDash = k.dashing;
    attacker().isFlash = k.flashing;
    attacker().isGrabing = k.grabbing;
    EXPECT_EQ(Cost(k.flag), k.cost);
    EXPECT_FALSE(victim().*k.flag) << "consumed";
  }
}

TEST_F(DamageTest, TheStatsAreSinglePrecisionAndTruncated) {
  // 76.4 × 29 / 100 is 22.156 in floats: 22, and a stun three times that.
  attacker().damage = 29;
  victim().damageReductionRate = 23.6f;
  victim().UpdateHP(500);
  EXPECT_EQ(Cost(&Player::isHandleDamageAttackNormal), 22);
  // Cost measures a difference, so this hit may start from the 478 HP the first one left.
  EXPECT_EQ(Cost(&Player::isHandleDamageAttackStun), 66);
}

TEST_F(DamageTest, ABlockedHitOfBaseTwoCostsNothingButStillPushesTheGuardBack) {
  // With no reduction the base is 2, and a third of that truncates to 0. The guard animation and
  // the push must still start, so neither may depend on HP having been lost.
  attacker().damage = 2;
  victim().damageReductionRate = 0.0f;
  victim().UpdateHP(500);
  EXPECT_EQ(Cost(&Player::isHandleGuardAttackNormal), 0);
  EXPECT_TRUE(Bool(victim(), "Guard"));
  EXPECT_TRUE(victim().cRush.IsRunning());
}

TEST_F(DamageTest, FlagsOfOneFrameAreAllAppliedInTheirFixedOrder) {
  WorkedExample();
  // The stun is raised first on purpose: the order of these assignments has no effect, only the
  // order inside the handler does. The sum, 300, would be the same either way, so the order shows
  // in which knock-back is still running.
  victim().isHandleDamageAttackStun = true;
  victim().isHandleDamageAttackNormal = true;
  victim().HandleReactionFlags();
  EXPECT_EQ(victim().hp, 1000 - 75 - 225);
  // The normal hit comes first; the stun after it takes over its knock-back.
  EXPECT_FALSE(victim().cRush.IsRunning());
  EXPECT_TRUE(victim().cStun.IsRunning());

  // A fresh scene stops the stun and restarts the animation cycles, on which the clip name checked
  // below depends.
  Begin();
  WorkedExample();
  victim().isHandleDamageAttackNormal = true;
  victim().isHandleDamageSkillNormal = true;
  victim().HandleReactionFlags();
  EXPECT_EQ(victim().hp, 1000 - 37 - 75);
  // A first skill hit plays Damage2 and a first normal hit plays Damage1, so Damage1 as the next
  // state means the normal hit was handled last and replaced the skill hit's clip.
  EXPECT_EQ(victim().animator->nextStateName(), "Damage1") << "the skill hit's animation came first";
}

TEST_F(DamageTest, AHitToExactlyZeroStartsNoKnockBackAndTheFallAtOnce) {
  WorkedExample();
  // Exactly the cost of one normal hit, so the HP lands on 0 without passing it. A whole frame
  // runs here, not just the handler, because the death is expected from the fighter's step.
  victim().UpdateHP(75);
  victim().isHandleDamageAttackNormal = true;
  Frames(1);
  EXPECT_EQ(victim().hp, 0);
  EXPECT_TRUE(victim().isDeath);
  EXPECT_FALSE(victim().isDamageNormal) << "no knock-back ran";
  EXPECT_TRUE(victim().cStun.IsRunning()) << "the death fall";
  EXPECT_TRUE(victim().isStun);
  EXPECT_EQ(gm().statusGame, StatusGame::End);
}

TEST_F(DamageTest, TheSurvivingSideScoresTheRound) {
  const struct {
    const char* who;
    bool userDies;
    bool isWin;
    int score1, score2;
  } cases[] = {{"the opponent dies", false, true, 1, 0}, {"the user dies", true, false, 0, 1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.who);
    // Each case needs new scores: the second expects 0 and 1, which would fail if the point from
    // the first case were still stored.
    Begin();
    Player& dying = k.userDies ? user() : opponent();
    // The power-up and its child object are switched on first, so the checks below show that dying
    // turns both off.
    dying.isPowerUp = true;
    dying.transform()->Find("PowerUp")->gameObject()->SetActive(true);
    dying.UpdateHP(0);
    Frames(1);
    EXPECT_TRUE(dying.isDeath);
    EXPECT_EQ(gm().isWin, k.isWin);
    EXPECT_EQ(engine::SavedState::GetInt(game::match_keys::kScorePlayer1), k.score1);
    EXPECT_EQ(engine::SavedState::GetInt(game::match_keys::kScorePlayer2), k.score2);
    EXPECT_EQ(gm().statusGame, StatusGame::End);
    EXPECT_TRUE(gm().cameraFollow->isEndGame);
    EXPECT_FALSE(dying.isPowerUp);
    EXPECT_FALSE(dying.transform()->Find("PowerUp")->gameObject()->activeSelf());
    for (const char* wall : {"Top", "Left", "Right"})
      EXPECT_FALSE(gm().mapGameplay->transform()->Find(wall)->gameObject()->activeSelf()) << wall;
  }
}

TEST_F(DamageTest, WhenBothFallToZeroInOneFrameOnlyTheFirstToStepDies) {
  for (Player* p : {&user(), &opponent()}) {
    // Each fighter has 1 HP and a hit waiting, so whichever steps first dies and ends the round
    // before the other's hit is handled. The opponent therefore keeps its 1 HP, and the point goes
    // to player 2.
    p->UpdateHP(1);
    p->isHandleDamageAttackNormal = true;
  }
  Frames(1);
  // The user steps first; in the End state the opponent's step no longer runs.
  EXPECT_TRUE(user().isDeath);
  EXPECT_FALSE(opponent().isDeath);
  EXPECT_EQ(opponent().hp, 1);
  EXPECT_EQ(engine::SavedState::GetInt(game::match_keys::kScorePlayer1), 0);
  EXPECT_EQ(engine::SavedState::GetInt(game::match_keys::kScorePlayer2), 1);
  EXPECT_FALSE(gm().isWin);
}

class TrainingDamageTest : public DamageTest {
 protected:
  // Replaces the base SetUp instead of extending it, so only the training scene is begun.
  void SetUp() override { Begin("Training"); }
};

TEST_F(TrainingDamageTest, AFighterStopsAtOneHPAndRefillsThreeSecondsAfterTheLastHit) {
  WorkedExample();
  // The first hit leaves 100 - 75 = 25. The second would give -50, but training holds the HP at 1,
  // so there is no death and the match stays in Playing.
  victim().UpdateHP(100);
  victim().isHandleDamageAttackNormal = true;
  Frames(1);
  EXPECT_EQ(victim().hp, 25);
  victim().isHandleDamageAttackNormal = true;
  Frames(1);
  EXPECT_EQ(victim().hp, 1);
  EXPECT_FALSE(victim().isDeath);
  EXPECT_EQ(gm().statusGame, StatusGame::Playing);

  // The two waits bracket the three-second delay: still 1 HP at 2.5 seconds after the last hit,
  // and back to maxHP, 1000, by 3.5.
  Seconds(2.5f);
  EXPECT_EQ(victim().hp, 1) << "the lagging bar is still draining";
  Seconds(1.0f);
  EXPECT_EQ(victim().hp, 1000);
}

}  // namespace
}  // namespace fight_test
