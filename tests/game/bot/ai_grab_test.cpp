// The attack phase's set-up by level (grab or not, how long the melee combo runs) and the grab that
// closes a combo: pressed until the fighter takes it, let go once it holds, given up when it never
// connects.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/game/bot/bot_fixture.h"

namespace fight_test {
namespace {

using game::AI;
using Level = game::AI::Level;

constexpr int kTickFrames = 3;  // 0.04 s of ticks at 60 frames a second

using Plan = std::pair<bool, int>;  // isGrab, maxCountCombo

struct SetUpCase {
  Level level;
  bool poweredUp;
  std::set<Plan> plans;  // every plan the set-up may draw, and each one turns up
};

class AttackSetUpTest : public BotTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(AttackSetUpTest, DrawsOnlyThePlansOfItsLevel) {
  const SetUpCase& c = GetParam();
  opponent().isPowerUp = c.poweredUp;
  std::set<Plan> seen;
  for (int i = 0; i < 300; ++i) {
    bot().level = c.level;
    bot().status = AI::Status::Attack;
    bot().onceTimeAttack = true;
    bot().isGrab = false;
    BotFrames(1);
    ASSERT_FALSE(bot().onceTimeAttack);
    seen.insert({bot().isGrab, bot().maxCountCombo});
  }
  EXPECT_EQ(seen, c.plans) << "level " << static_cast<int>(c.level) + 1;
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, AttackSetUpTest,
    ::testing::Values(SetUpCase{Level::Level1, false, {{false, 0}, {false, 1}, {false, 2}}},
                      SetUpCase{Level::Level1, true, {{false, 2}, {false, 3}, {false, 4}, {false, 5}}},
                      SetUpCase{Level::Level2, false, {{false, 0}, {false, 1}, {false, 2}}},
                      SetUpCase{Level::Level2, true, {{false, 2}, {false, 3}, {false, 4}, {false, 5}}},
                      SetUpCase{Level::Level3, false, {{true, 2}, {false, 3}}},
                      SetUpCase{Level::Level3, true, {{true, 5}, {false, 6}}},
                      SetUpCase{Level::Level4, false, {{true, 2}, {false, 3}}},
                      SetUpCase{Level::Level4, true, {{true, 5}, {false, 6}}},
                      SetUpCase{Level::Level5, false, {{true, 2}, {false, 3}}},
                      SetUpCase{Level::Level5, true, {{true, 5}, {false, 6}}}));

// The combo has run its length and a grab closes it.
struct GrabCase {
  const char* what;
  bool accepted;  // the fighter took the grab press
  bool connects;  // the fighter holds the opponent
  int ticks;
  bool done;  // the combo counts as finished
  AI::Status status;
};

class BotGrabTest : public BotTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(BotGrabTest, ClosesTheComboWithAGrab) {
  const GrabCase& c = GetParam();
  PlaceUserAt(5.0f);
  InAttackPhase(Level::Level3, false);
  bot().isGrab = true;
  bot().maxCountCombo = 0;
  opponent().countComboAttack = 1;
  bot().isPressGrabOK = c.accepted;
  opponent().isGrabing = c.connects;
  opponent().animator->SetBool("Grab", true);
  BotFrames(c.ticks * kTickFrames);
  EXPECT_EQ(bot().isDoneNearDistanceAttack, c.done) << c.what;
  EXPECT_EQ(bot().status, c.status) << c.what;
  EXPECT_FALSE(opponent().isPressAttackDown) << c.what << ": the combo is over";
  EXPECT_EQ(opponent().isPressGrabDown, !c.accepted) << c.what << ": pressed until taken";
  if (c.done) {
    EXPECT_FALSE(Bool(opponent(), "Grab")) << c.what << ": let go";
  } else {
    EXPECT_EQ(bot().countOnceTimeChooseSkill, 0) << c.what << ": no special while a grab is pending";
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByHowItGoes, BotGrabTest,
    ::testing::Values(
        GrabCase{"not taken yet", false, false, 40, false, AI::Status::Attack},
        GrabCase{"taken, not holding, before a second", true, false, 23, false, AI::Status::Attack},
        GrabCase{"taken, never holding", true, false, 27, false, AI::Status::Idle},
        GrabCase{"holding, before a fifth of a second", true, true, 4, false, AI::Status::Attack},
        GrabCase{"holding a fifth of a second", true, true, 7, true, AI::Status::Attack}));

}  // namespace
}  // namespace fight_test
