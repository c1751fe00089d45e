// The idle and move phases: guarding, powering up and charging by level, the steering it writes, and
// what stops it.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "tests/game/bot/bot_fixture.h"

namespace fight_test {
namespace {

using game::AI;
using Level = game::AI::Level;

// Puts the bot into its idle or move phase with the limits drawn far off, changes one condition
// and checks what the next frames press, steer or time. InIdlePhase clears onceTimeIdle, which
// skips the first-idle step; the test of that step therefore sets the level by hand. The move
// tests plant their fields in the same way. Since only the bot's frame runs, flags and velocities
// set on the fighters stay until the bot or the test changes them, which lets a test tell one
// write from a repeated one.
struct LevelCase {
  Level level;
  bool guards;
  bool powersUp;
};

class BotIdleLevelTest : public BotTest, public ::testing::WithParamInterface<LevelCase> {};

// The press goes to the fighter and isGuard is the bot's own record of it; both have to agree from
// the first frame of the attack.
TEST_P(BotIdleLevelTest, GuardsOnlyFromLevel3) {
  InIdlePhase(GetParam().level);
  user().isAttacking = true;
  BotFrames(1);
  EXPECT_EQ(opponent().isPressGuardDown, GetParam().guards);
  EXPECT_EQ(bot().isGuard, GetParam().guards);
}

TEST_P(BotIdleLevelTest, PowersUpOnlyFromLevel2) {
  InIdlePhase(GetParam().level);
  BotFrames(1);
  EXPECT_EQ(opponent().isPressPowerUpDown, GetParam().powersUp);
}

// Level2 is the row that tells the two limits apart: it powers up but does not guard.
INSTANTIATE_TEST_SUITE_P(EveryLevel, BotIdleLevelTest,
                         ::testing::Values(LevelCase{Level::Level1, false, false},
                                           LevelCase{Level::Level2, false, true},
                                           LevelCase{Level::Level3, true, true},
                                           LevelCase{Level::Level4, true, true},
                                           LevelCase{Level::Level5, true, true}));

TEST_F(BotTest, AGuardIsHeldAFifthOfASecondAfterTheAttackEnds) {
  InIdlePhase(Level::Level3);
  user().isAttacking = true;
  BotFrames(1);
  user().isAttacking = false;
  // As the fighter's frame would: the charge release taken, the held guard press left standing.
  opponent().isPressChargeUp = false;
  opponent().isPressGuardDown = false;
  // Half of the 0.2 s hold. The seven frames further down make 13 in all, about 0.217 s, just past
  // it.
  BotFrames(6);  // 0.1 s
  EXPECT_TRUE(bot().isGuard);
  EXPECT_TRUE(opponent().isPressGuardDown);
  EXPECT_FALSE(opponent().isPressGuardUp);
  BotFrames(7);
  EXPECT_FALSE(bot().isGuard);
  EXPECT_TRUE(opponent().isPressGuardUp);
}

TEST_F(BotTest, ChargesFromTwoThirdsEnergyAndLetsGoWhenFull) {
  InIdlePhase(Level::Level1);
  opponent().energy = (2 * opponent().maxEnergy) / 3;
  BotFrames(1);
  EXPECT_TRUE(opponent().isPressChargeDown);
  // Meaningful only because InIdlePhase skips the first-idle step, which raises isPressChargeUp on
  // its own.
  EXPECT_FALSE(opponent().isPressChargeUp);
  opponent().energy = opponent().maxEnergy;
  BotFrames(1);
  EXPECT_TRUE(opponent().isPressChargeUp);
}

TEST_F(BotTest, TheFirstIdleReleasesChargeAndGuardAndDrawsItsWait) {
  bot().level = Level::Level1;
  // The flag has to be up from the start, otherwise the frame below would skip the release and the
  // draw.
  ASSERT_TRUE(bot().onceTimeIdle);
  BotFrames(1);
  EXPECT_TRUE(opponent().isPressChargeUp);
  EXPECT_TRUE(opponent().isPressGuardUp);
  EXPECT_GE(bot().maxTimeIdle, 0.4f);
  EXPECT_LE(bot().maxTimeIdle, 0.8f);
  EXPECT_FALSE(bot().onceTimeIdle);
}

// What holds the idle timer back: a held charge, a power-up playing, a guard against an attack.
struct IdleWaitCase {
  const char* what;
  Level level;
  // A plain function pointer, so the lambdas in the table capture nothing and get their objects
  // passed in: me is the bot's fighter, enemy the user's.
  void (*apply)(game::Player& me, game::Player& enemy, AI& bot);
  bool advances;
};

class BotIdleWaitTest : public BotTest, public ::testing::WithParamInterface<IdleWaitCase> {};

TEST_P(BotIdleWaitTest, TheIdleTimerWaitsOnlyForWhatHoldsIt) {
  const IdleWaitCase& c = GetParam();
  InIdlePhase(c.level);
  c.apply(opponent(), user(), bot());
  BotFrames(10);
  EXPECT_EQ(bot().timeIdle > 0.0f, c.advances) << c.what;
  EXPECT_EQ(bot().status, AI::Status::Idle) << c.what;
}

// The first row is the control: at the same level with nothing set the timer runs, so the flags
// alone stop it in the next three. The last row shows that an attack does not hold the timer by
// itself, only together with a guard.
INSTANTIATE_TEST_SUITE_P(
    ByState, BotIdleWaitTest,
    ::testing::Values(
        IdleWaitCase{"nothing", Level::Level3, [](game::Player&, game::Player&, AI&) {}, true},
        IdleWaitCase{"charge held", Level::Level3,
                     [](game::Player& me, game::Player&, AI&) { me.isPressChargeDown = true; }, false},
        IdleWaitCase{"powering up", Level::Level3,
                     [](game::Player& me, game::Player&, AI&) { me.isPowerUping = true; }, false},
        IdleWaitCase{"guarding an attack", Level::Level3,
                     [](game::Player&, game::Player& enemy, AI& bot) {
                       bot.isGuard = true;
                       enemy.isAttacking = true;
                     },
                     false},
        IdleWaitCase{"attacked without a guard", Level::Level1,
                     [](game::Player&, game::Player& enemy, AI&) { enemy.isAttacking = true; }, true}));

// The stick's x is world z, its y world y.
struct SteerCase {
  int typeMove;
  engine::Vector2 stick;
};

class BotSteeringTest : public BotTest, public ::testing::WithParamInterface<SteerCase> {};

// The user stands 40 further along z and 30 higher, a line of length 50, so the unit direction is
// 40/50 and 30/50: stick (0.8, 0.6) toward the user and the exact opposite for moving away.
TEST_P(BotSteeringTest, SteersAlongTheLineBetweenTheBodyBoxes) {
  // 50 apart, beyond Level1's reach, so the move phase holds.
  user().transform()->SetPosition({0.0f, 40.0f, 40.0f});
  bot().level = Level::Level1;
  bot().status = AI::Status::Move;
  // Marks the phase as already set up, so the typeMove and maxTimeMove planted here stay in force.
  bot().onceTimeMove = false;
  bot().maxTimeMove = 100.0f;
  bot().typeMove = GetParam().typeMove;
  BotFrames(1);
  EXPECT_NEAR(opponent().directionMove.x, GetParam().stick.x, 1e-5f);
  EXPECT_NEAR(opponent().directionMove.y, GetParam().stick.y, 1e-5f);
  EXPECT_EQ(bot().status, AI::Status::Move);
}

INSTANTIATE_TEST_SUITE_P(TowardAndAway, BotSteeringTest,
                         ::testing::Values(SteerCase{0, {0.8f, 0.6f}}, SteerCase{1, {-0.8f, -0.6f}}));

// Reach depends on the level: 60 is inside Level3's, while the steering test relies on 50 being
// outside Level1's. Even a move phase that has not been set up yet gives way.
TEST_F(BotTest, WithinReachTheMovePhaseTurnsIntoAttackAtOnce) {
  PlaceUserAt(60.0f);
  bot().level = Level::Level3;
  bot().status = AI::Status::Move;
  bot().onceTimeMove = true;
  BotFrames(1);
  EXPECT_EQ(bot().status, AI::Status::Attack);
  EXPECT_FALSE(bot().onceTimeAttack) << "the attack set-up ran in the same frame";
}

TEST_F(BotTest, StoppingSteeringHaltsTheFighterOnce) {
  bot().level = Level::Level1;
  bot().status = AI::Status::Move;
  bot().onceTimeMove = false;
  bot().maxTimeMove = 100.0f;
  bot().typeMove = 0;
  BotFrames(1);
  bot().maxTimeMove = 0.0f;  // the move phase runs out
  opponent().rig->velocity = {0.0f, 0.0f, 7.0f};
  BotFrames(1);
  ASSERT_EQ(bot().status, AI::Status::Idle);
  EXPECT_EQ(opponent().directionMove, engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(opponent().rig->velocity, engine::Vector3::zero());
  // A second planted velocity tells a single halt from one repeated on every idle frame, which
  // would wipe out any motion the fighter is given later.
  opponent().rig->velocity = {0.0f, 0.0f, 7.0f};
  BotFrames(1);
  EXPECT_EQ(opponent().rig->velocity, engine::Vector3(0.0f, 0.0f, 7.0f)) << "only once";
}

TEST_F(BotTest, BeingHitSendsTheBotBackToIdle) {
  InAttackPhase(Level::Level3, false);
  BotFrames(1);
  // Without a stick that was pushed before the hit, finding it at rest afterwards would prove
  // nothing.
  ASSERT_NE(opponent().directionMove, engine::Vector2(0.0f, 0.0f)) << "walking in";
  opponent().isDamageNormal = true;
  BotFrames(1);
  EXPECT_EQ(bot().status, AI::Status::Idle);
  EXPECT_EQ(opponent().directionMove, engine::Vector2(0.0f, 0.0f));
}

TEST_F(BotTest, ADeadFighterEndsAllPlay) {
  InAttackPhase(Level::Level3, false);
  BotFrames(1);
  user().isDeath = true;
  // Cleared so that the last check sees only presses made after the death. Ten frames hold three
  // full ticks, enough for a new one to show.
  opponent().isPressAttackDown = false;
  BotFrames(10);
  EXPECT_EQ(bot().status, AI::Status::Idle);
  EXPECT_EQ(opponent().directionMove, engine::Vector2(0.0f, 0.0f));
  EXPECT_FALSE(opponent().isPressAttackDown);
}

TEST_F(BotTest, SwitchedOffTheStickGoesToRest) {
  opponent().directionMove = {0.5f, 0.5f};
  // No bot frame follows, so the stick has to be reset by the switching off itself.
  bot().SetEnabled(false);
  EXPECT_EQ(opponent().directionMove, engine::Vector2(0.0f, 0.0f));
}

// A Level3 bot guards within one frame of an attack, so a missing press means the gate held.
// isTest is lowered again before the match status changes, so each gate is tried alone.
TEST_F(BotTest, NothingHappensOutsidePlayOrUnderTest) {
  InIdlePhase(Level::Level3);
  user().isAttacking = true;
  bot().isTest = true;
  BotFrames(1);
  EXPECT_FALSE(opponent().isPressGuardDown);
  bot().isTest = false;
  gm().statusGame = game::StatusGame::End;
  BotFrames(1);
  EXPECT_FALSE(opponent().isPressGuardDown);
}

}  // namespace
}  // namespace fight_test
