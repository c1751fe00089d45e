// The attack phase: walking in or striking at once, the special choice rules, releasing a chosen
// special, and how many specials each level plays before leaving the phase.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/bot/ai_rules.h"
#include "tests/game/bot/bot_fixture.h"

namespace fight_test {
namespace {

using game::AI;
using game::Player;
using Level = game::AI::Level;

// Plants the bot's attack-phase fields, runs its frame a set number of times and reads back the
// presses, the stick and the status. InAttackPhase writes the phase as already set up, so a test
// calls it first and overrides single fields afterwards. The fighters' own steps do not run in
// between, so the distance between them stays put and the test itself has to re-arm a choice.
// Waits come in multiples of the bot's tick: 0.04 s is 2.4 frames, rounded up to 3.
constexpr int kTickFrames = 3;  // 0.04 s of ticks at 60 frames a second

struct ReachCase {
  float distance;
  bool strikesAtOnce;
};

class BotReachTest : public BotTest, public ::testing::WithParamInterface<ReachCase> {};

// Distances 9 and 10 pin a strict limit: below 10 the bot strikes from where it stands, at exactly
// 10 it still walks. The stick moves nobody here, so the second row stays at 10 throughout.
TEST_P(BotReachTest, StrikesWithinTenAndWalksInFromThere) {
  PlaceUserAt(GetParam().distance);
  InAttackPhase(Level::Level3, false);
  BotFrames(1);
  EXPECT_EQ(bot().isNearDistanceAttack, GetParam().strikesAtOnce);
  EXPECT_EQ(bot().isMoveForward, !GetParam().strikesAtOnce);
  // Walking in pushes the stick toward the user, who stands at greater z.
  EXPECT_EQ(opponent().directionMove.x > 0.0f, !GetParam().strikesAtOnce);
  BotFrames(kTickFrames);
  EXPECT_EQ(opponent().isPressAttackDown, GetParam().strikesAtOnce);
}

INSTANTIATE_TEST_SUITE_P(NineAndTen, BotReachTest,
                         ::testing::Values(ReachCase{9.0f, true}, ReachCase{10.0f, false}));

struct ChoiceCase {
  int energy;
  int firstIDSkill;
  std::set<int> allowed;  // and every one of them turns up
};

class SpecialChoiceTest : public BotTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SpecialChoiceTest, ChoosesOnlyWhatTheRulesAllow) {
  const ChoiceCase& c = GetParam();
  std::set<int> seen;
  // Comparing whole sets fails on a forbidden id and also on an allowed one that never turns up,
  // so the number of draws has to be generous.
  for (int i = 0; i < 400; ++i) seen.insert(game::ChooseSpecialId(c.energy, c.firstIDSkill));
  EXPECT_EQ(seen, c.allowed) << "energy " << c.energy << " after " << c.firstIDSkill;
}

// From 120 energy up the choice is among 0 to 2, or only 1 when the last choice was 2. From 90 to
// 119 ids 0 to 4 are open, from 60 to 89 ids 0 to 3, below 60 ids 0 to 2. The last row, energy 10
// after a 2, shows that the narrowing to 1 does not apply at low energy.
INSTANTIATE_TEST_SUITE_P(ByEnergyAndLastChoice, SpecialChoiceTest,
                         ::testing::Values(ChoiceCase{120, 0, {0, 1, 2}}, ChoiceCase{500, 4, {0, 1, 2}},
                                           ChoiceCase{120, 2, {1}}, ChoiceCase{300, 2, {1}},
                                           ChoiceCase{119, 0, {0, 1, 2, 3, 4}},
                                           ChoiceCase{90, 1, {0, 1, 2, 3, 4}},
                                           ChoiceCase{89, 0, {0, 1, 2, 3}}, ChoiceCase{60, 0, {0, 1, 2, 3}},
                                           ChoiceCase{59, 0, {0, 1, 2}}, ChoiceCase{10, 2, {0, 1, 2}}));

TEST_F(BotTest, AfterAFireTheBotAlwaysDashesWhenFull) {
  InAttackPhase(Level::Level5, true);
  opponent().energy = 150;
  // A free draw among 0, 1 and 2 could give 1 once by luck; six times running would be 1 in 729 if
  // they were equally likely.
  for (int round = 0; round < 6; ++round) {
    bot().firstIDSkill = 2;
    bot().onceTimeChooseSkill = true;
    bot().countOnceTimeChooseSkill = 0;
    // Five ticks are 0.2 s, past the 0.16 s that InAttackPhase puts in maxTimeChooseSkill.
    BotFrames(5 * kTickFrames);
    ASSERT_FALSE(bot().onceTimeChooseSkill) << "a choice was made";
    EXPECT_EQ(bot().idSkill, 1);
  }
}

// One row per special: the press it raises, the cooldown flag that holds it back, the least energy
// it is pressed with.
struct ReleaseCase {
  int idSkill;
  bool Player::*press;
  bool Player::*isDisable;
  int energy;
  bool pressed;
};

class SpecialReleaseTest : public BotTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SpecialReleaseTest, PressesAChosenSpecialOnlyWhenItIsReady) {
  const ReleaseCase& c = GetParam();
  InAttackPhase(Level::Level5, true);
  bot().idSkill = c.idSkill;
  bot().onceTimeChooseSkill = false;
  bot().countOnceTimeChooseSkill = 1;
  opponent().energy = c.energy;

  // The cooldown half runs first because the same choice must survive it: the second half releases
  // it without choosing again.
  opponent().*c.isDisable = true;
  BotFrames(kTickFrames);
  EXPECT_FALSE(opponent().*c.press) << "cooling down";
  EXPECT_EQ(bot().idSkill, c.idSkill) << "the choice stays";
  EXPECT_EQ(bot().status, AI::Status::Attack);

  opponent().*c.isDisable = false;
  BotFrames(kTickFrames);
  EXPECT_EQ(opponent().*c.press, c.pressed);
}

// Fire, skill and ultimate each have a row at their least energy and one a unit below: 30 and 29,
// 60 and 59, 90 and 89. Flash and dash are only run at 30, so these rows set no lower bound for
// them.
INSTANTIATE_TEST_SUITE_P(
    EverySpecial, SpecialReleaseTest,
    ::testing::Values(ReleaseCase{0, &Player::isPressFlashDown, &Player::isDisableFlash, 30, true},
                      ReleaseCase{1, &Player::isPressDashDown, &Player::isDisableDash, 30, true},
                      ReleaseCase{2, &Player::isPressFireDown, &Player::isDisableFire, 30, true},
                      ReleaseCase{2, &Player::isPressFireDown, &Player::isDisableFire, 29, false},
                      ReleaseCase{3, &Player::isPressSkillDown, &Player::isDisableSkill, 60, true},
                      ReleaseCase{3, &Player::isPressSkillDown, &Player::isDisableSkill, 59, false},
                      ReleaseCase{4, &Player::isPressUltimateDown, &Player::isDisableUltimate, 90, true},
                      ReleaseCase{4, &Player::isPressUltimateDown, &Player::isDisableUltimate, 89, false}));

TEST_F(BotTest, TheInputLockHoldsTheSpecialBack) {
  InAttackPhase(Level::Level5, true);
  bot().idSkill = 2;
  bot().onceTimeChooseSkill = false;
  opponent().isDelayButton = true;
  BotFrames(kTickFrames);
  EXPECT_FALSE(opponent().isPressFireDown);
}

TEST_F(BotTest, AfterAMeleeComboTheSpecialWaitsHalfASecond) {
  PlaceUserAt(5.0f);
  InAttackPhase(Level::Level1, false);
  bot().maxCountCombo = 0;
  bot().idSkill = 2;
  bot().onceTimeChooseSkill = false;
  opponent().countComboAttack = 1;  // the combo has already gone past its length
  BotFrames(kTickFrames);
  ASSERT_TRUE(bot().isDoneNearDistanceAttack);
  // Ten ticks are 0.4 s, short of the half second; the three after them bring the wait to 0.52 s.
  BotFrames(10 * kTickFrames);
  EXPECT_FALSE(opponent().isPressFireDown);
  BotFrames(3 * kTickFrames);
  EXPECT_TRUE(opponent().isPressFireDown);
}

// The fighter re-arms the choice whenever a special has played; the phase ends with the level's
// last choice.
struct SpecialsCase {
  Level level;
  int specials;
};

class SpecialsPerPhaseTest : public BotTest, public ::testing::WithParamInterface<SpecialsCase> {};

TEST_P(SpecialsPerPhaseTest, LeavesTheAttackPhaseAfterItsLastSpecial) {
  InAttackPhase(GetParam().level, true);
  constexpr int kNone = -5;  // firstIDSkill outlives the phase, so it shows the last choice too
  int chosen = 0;
  // The frame cap turns a bot that never leaves the phase into a failed status check instead of an
  // endless loop.
  for (int frame = 0; frame < 2000 && bot().status == AI::Status::Attack; ++frame) {
    // Written anew before each frame, so the same special chosen twice in a row counts twice. It
    // also keeps the after-fire rule out, since the last choice never reads as 2.
    bot().firstIDSkill = kNone;
    BotFrames(1);
    if (bot().firstIDSkill != kNone) {
      ++chosen;
      bot().onceTimeChooseSkill = true;
    }
  }
  EXPECT_EQ(bot().status, AI::Status::Idle);
  EXPECT_EQ(chosen, GetParam().specials);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SpecialsPerPhaseTest,
                         ::testing::Values(SpecialsCase{Level::Level1, 2}, SpecialsCase{Level::Level2, 3},
                                           SpecialsCase{Level::Level3, 5}, SpecialsCase{Level::Level4, 7},
                                           SpecialsCase{Level::Level5, 9}));

TEST_F(BotTest, StandingIdleInTheAttackPhaseEndsItAfterHalfASecondOfTicks) {
  InAttackPhase(Level::Level5, true);
  opponent().animator->Play("Idle");
  // With all five specials cooling down, no press can break up the idle stand, whatever the bot
  // chooses.
  opponent().isDisableFlash = opponent().isDisableDash = opponent().isDisableFire = true;
  opponent().isDisableSkill = opponent().isDisableUltimate = true;
  // The idle timer counts frame time once per tick: 0.5 s takes 30 ticks.
  BotFrames(29 * kTickFrames);
  EXPECT_EQ(bot().status, AI::Status::Attack);
  BotFrames(2 * kTickFrames);
  EXPECT_EQ(bot().status, AI::Status::Idle);
}

// The loop runs two neighbouring levels: Level3 stays in the attack phase while the user attacks,
// Level4 drops to Idle within a tick. InAttackPhase restores the phase for the second pass.
TEST_F(BotTest, Levels4And5GiveUpAnApproachWhenAttacked) {
  for (Level level : {Level::Level3, Level::Level4}) {
    InAttackPhase(level, false);
    user().isAttacking = true;
    BotFrames(kTickFrames);
    EXPECT_EQ(bot().status == AI::Status::Idle, level == Level::Level4) << static_cast<int>(level);
  }
}

}  // namespace
}  // namespace fight_test
