// The cooldown rule of the special moves and the user's button displays: fill while cooling, dimmed
// while disabled, the ready mark when usable; lack of energy disables only the user's moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

using game::GameManager;
using game::Player;

// Steps a fighter's physics and reads the outcome in two places: the fighter's own disable flag
// and timer, and the button the game manager holds for that move. The parameterized tests run one
// body over a table of member pointers, one row per move, while the single tests set energy and
// flags by hand to reach the threshold cases. The scene must exist before any of these are read,
// so the fixture begins it in SetUp. The alpha here is compared exactly, so the display has to
// arrive at the identical float.
constexpr float kDimmed = 100.0f / 255.0f;

class CooldownTest : public ControlTest {
 protected:
  void SetUp() override { Begin(); }
  engine::Transform* Button(engine::Ref<engine::GameObject> GameManager::*button) {
    return (gm().*button)->transform();
  }
  engine::Image& Fill(engine::Ref<engine::GameObject> GameManager::*button) {
    return *Button(button)->GetChild(0)->gameObject()->GetComponent<engine::Image>();
  }
  // The children of a button are found by position: child 0 carries the fill image and child 2 the
  // ready mark, so reordering them in the scene breaks these helpers.
  bool ReadyMark(engine::Ref<engine::GameObject> GameManager::*button) {
    return Button(button)->GetChild(2)->gameObject()->activeSelf();
  }
  bool Dimmed(engine::Ref<engine::GameObject> GameManager::*button) {
    return Fill(button).color.a == kDimmed && !ReadyMark(button);
  }
  bool ShownReady(engine::Ref<engine::GameObject> GameManager::*button) {
    return Fill(button).color.a == 1.0f && ReadyMark(button);
  }
};

struct MoveCase {
  const char* name;
  bool Player::*isDisable;
  float Player::*timeDisable;
  float Player::*maxTimeDisable;
  engine::Ref<engine::GameObject> GameManager::*button;
  // True where the timer goes back to 0 as soon as the cooldown ends, false where it runs on past
  // its maximum until the move is used again.
  bool resetsTimer;
};

const MoveCase kMoves[] = {
    {"dash", &Player::isDisableDash, &Player::timeDisableDash, &Player::maxTimeDisableDash,
     &GameManager::dashButton, true},
    {"powerUp", &Player::isDisablePowerUp, &Player::timeDisablePowerUp, &Player::maxTimeDisablePowerUp,
     &GameManager::powerUpButton, true},
    {"fire", &Player::isDisableFire, &Player::timeDisableFire, &Player::maxTimeDisableFire,
     &GameManager::fireButton, false},
    {"skill", &Player::isDisableSkill, &Player::timeDisableSkill, &Player::maxTimeDisableSkill,
     &GameManager::skillButton, false},
    {"ultimate", &Player::isDisableUltimate, &Player::timeDisableUltimate, &Player::maxTimeDisableUltimate,
     &GameManager::ultimateButton, false},
};

class MoveCooldownTest : public CooldownTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveCooldownTest, FromTheStartTheMoveCoolsDownOnItsOwnButtonThenShowsReady) {
  const MoveCase& m = GetParam();
  const float maxTime = user().*m.maxTimeDisable;
  // Full energy leaves the running timer as the only thing that can keep the move disabled.
  user().energy = 200;
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(user().*m.isDisable);
  EXPECT_TRUE(Dimmed(m.button));
  // The step already taken adds a little to the half, which the tolerance of 0.02 absorbs.
  PhysicsSeconds(user(), maxTime / 2.0f);
  EXPECT_NEAR(Fill(m.button).fillAmount(), 0.5f, 0.02f);
  EXPECT_TRUE(user().*m.isDisable);

  // The extra 0.1 s carries the timer past its maximum whatever the rounding of the single steps.
  PhysicsSeconds(user(), maxTime / 2.0f + 0.1f);
  EXPECT_FALSE(user().*m.isDisable);
  EXPECT_TRUE(ShownReady(m.button));
  if (m.resetsTimer) {
    EXPECT_EQ(user().*m.timeDisable, 0.0f);
  } else {
    EXPECT_GT(user().*m.timeDisable, maxTime) << "reset only when the move is next used";
  }
}

TEST_P(MoveCooldownTest, TheBotsMoveIsNeverDisabledForLackOfEnergy) {
  const MoveCase& m = GetParam();
  // Cleared by hand, so that only the steps below could set it again.
  opponent().*m.isDisable = false;
  opponent().energy = 0;
  PhysicsSeconds(opponent(), 1.0f);
  EXPECT_FALSE(opponent().*m.isDisable);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveCooldownTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CooldownTest, AReadyDashShortOfEnergyRunsAFullNewCooldownAndWaitsForThirty) {
  user().isDisableDash = false;
  user().energy = 25;
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(user().isDisableDash);
  EXPECT_TRUE(Dimmed(&GameManager::dashButton));
  // The step that disables the dash also restarts its timer, and counts no time of its own yet.
  EXPECT_EQ(user().timeDisableDash, 0.0f);

  PhysicsSteps(user(), 1);
  EXPECT_LT(Fill(&GameManager::dashButton).fillAmount(), 0.01f);
  PhysicsSeconds(user(), 4.0f);
  EXPECT_GT(Fill(&GameManager::dashButton).fillAmount(), 0.99f);
  // By now the fill has been full, so the missing energy is what still holds the dash back.
  PhysicsSeconds(user(), 1.0f);
  EXPECT_TRUE(user().isDisableDash) << "25 energy is not enough";
  EXPECT_TRUE(Dimmed(&GameManager::dashButton));

  user().energy = 30;
  PhysicsSteps(user(), 2);
  EXPECT_FALSE(user().isDisableDash);
  EXPECT_TRUE(ShownReady(&GameManager::dashButton));
}

TEST_F(CooldownTest, ExpiredFireShortOfEnergyStaysDimAndFullUntilThirty) {
  user().energy = 20;
  PhysicsSeconds(user(), 3.0f);
  EXPECT_TRUE(user().isDisableFire);
  EXPECT_TRUE(Dimmed(&GameManager::fireButton));
  EXPECT_GT(Fill(&GameManager::fireButton).fillAmount(), 0.99f);

  user().energy = 30;
  PhysicsSteps(user(), 1);
  EXPECT_FALSE(user().isDisableFire) << "back at once: the timer stayed above its maximum";
  // The flag is checked after the first step, the button only after a second one.
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(ShownReady(&GameManager::fireButton));
}

TEST_F(CooldownTest, AReadyMoveThatLosesItsEnergyIsDisabledAndDimmed) {
  MakeReady(user());
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(ShownReady(&GameManager::skillButton));
  // One point short of what the skill needs: the flag and the button both change within a single
  // step.
  user().energy = 59;
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(user().isDisableSkill);
  EXPECT_TRUE(Dimmed(&GameManager::skillButton));
}

TEST_F(CooldownTest, TheFlashButtonFollowsItsArming) {
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(Dimmed(&GameManager::flashButton));
  user().isDisableFlash = false;  // a stun hit landed
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(ShownReady(&GameManager::flashButton));
  user().isDisableFlash = true;
  PhysicsSteps(user(), 1);
  EXPECT_TRUE(Dimmed(&GameManager::flashButton));
}

TEST_F(CooldownTest, ADeadFightersPhysicsStepDoesNothing) {
  user().isDeath = true;
  user().isCharging = true;
  PhysicsSeconds(user(), 1.0f);
  // A living fighter's dash cools from the start of the match, so a timer still at 0 shows that
  // the whole step was skipped.
  EXPECT_EQ(user().timeDisableDash, 0.0f);
  EXPECT_EQ(user().timeCharging, 0.0f);
}

}  // namespace
}  // namespace fight_test
