// Which presses the frame step turns into actions: the free and open rules, the energy each move needs,
// the chain window that skips the free test, and presses made while the match is not Playing.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/bot/ai.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

using game::Player;

// Presses are made by setting a flag on the fighter, running Player::Update directly and reading
// back flags, energy, animator bools and running sequences. The kMoves table feeds ActionTest and,
// filtered by MovesWhere, the cooling and costly suites; kChains feeds ChainTest, and the TEST_F
// cases hold rules that fit no table. In the move suites PressOnce does press, step, judgement and
// reset in that order, so one test can press several times without one press colouring the next.
// Begin has to run before a test prepares a fighter, because it starts the fight and installs the
// animator controller.
struct MoveCase {
  const char* name;
  bool Player::*press;
  bool Player::*isDisable;  // null: the move has no cooldown and ignores the input lock
  bool held;                // the press stays set until its release
  int energyNeeded;
  int cost;  // taken at the press (dash and flash pay in the first step of their sequences)
  // Judged straight after one Update, so it must read state that this step sets and that Reset
  // clears; otherwise an earlier press would count as a start.
  std::function<bool(const Player&)> started;
};

// In each row the cost equals the energy needed, so a press made with exactly enough leaves 0. The
// four rows with a null isDisable are charge, grab, guard and attack.
const MoveCase kMoves[] = {
    {"charge", &Player::isPressChargeDown, nullptr, true, 0, 0,
     [](const Player& p) { return p.chargeCoroutine.IsRunning(); }},
    {"power-up", &Player::isPressPowerUpDown, &Player::isDisablePowerUp, false, 0, 0,
     [](const Player& p) { return p.powerUpCoroutine.IsRunning(); }},
    {"dash", &Player::isPressDashDown, &Player::isDisableDash, false, 30, 30,
     [](const Player& p) { return p.isPressDash && p.dashCoroutine.IsRunning(); }},
    {"ultimate", &Player::isPressUltimateDown, &Player::isDisableUltimate, false, 90, 90,
     [](const Player& p) { return p.isUltimating && p.isDisableUltimate && Bool(p, "Ultimate"); }},
    {"skill", &Player::isPressSkillDown, &Player::isDisableSkill, false, 60, 60,
     [](const Player& p) { return p.isDisableSkill && Bool(p, "Skill1"); }},
    {"flash", &Player::isPressFlashDown, &Player::isDisableFlash, false, 30, 30,
     [](const Player& p) { return p.isPressFlash && p.flashCoroutine.IsRunning(); }},
    {"fire", &Player::isPressFireDown, &Player::isDisableFire, false, 30, 30,
     [](const Player& p) { return p.isDisableFire && Bool(p, "Fire"); }},
    {"grab", &Player::isPressGrabDown, nullptr, false, 0, 0, [](const Player& p) { return Bool(p, "Grab"); }},
    {"guard", &Player::isPressGuardDown, nullptr, true, 0, 0,
     [](const Player& p) { return Bool(p, "Guard"); }},
    {"attack", &Player::isPressAttackDown, nullptr, false, 0, 0,
     [](const Player& p) { return !p.isReadyAttack; }},
};

// Any one of these keeps the fighter from starting a move that needs it free.
bool Player::*const kBusyFlags[] = {&Player::isPowerUping, &Player::isCharging, &Player::isDash,
                                    &Player::isFlash,      &Player::isMoveBack, &Player::isMoveForward,
                                    &Player::isMoveDown,   &Player::isMoveUp,   &Player::isStopTime,
                                    &Player::isUltimating, &Player::isSkilling};

// The derived suites inherit the press cycle but not the tests: a TEST_P runs only for the suite
// it names, with that suite's own parameters.
class ActionTest : public ControlTest, public ::testing::WithParamInterface<MoveCase> {
 protected:
  void SetUp() override {
    Begin();
    Reset();
  }
  // Presses the move, runs one frame step, and says whether the move started; then puts the fighter
  // back to ready so the next press is judged afresh. `energyAfter` keeps what the press left.
  bool PressOnce() {
    // The order matters: the start and the energy are read before Reset, which clears the cooldown
    // flags and fills the energy back to 200.
    const MoveCase& m = GetParam();
    user().*m.press = true;
    user().Update();
    EXPECT_EQ(user().*m.press, m.held) << "a one-shot press is used up whether or not it starts";
    const bool started = m.started(user());
    energyAfter = user().energy;
    // Charge and guard keep their flag after the step, so without this the next Update in the same
    // test would see the old press.
    user().*m.press = false;
    Reset();
    return started;
  }
  // Clears what a started move leaves behind. Of kBusyFlags it clears only isUltimating, so a test
  // that sets another busy flag must clear that flag itself.
  void Reset() {
    Player& p = user();
    MakeReady(p);
    p.isDelayButton = p.isPressDash = p.isPressFlash = p.isUltimating = false;
    // Charge, power-up, dash and flash are judged by IsRunning, so a sequence left over from an
    // earlier press would look like a new start.
    for (engine::SequenceHandle* h :
         {&p.chargeCoroutine, &p.powerUpCoroutine, &p.dashCoroutine, &p.flashCoroutine})
      p.StopSequence(*h);
    // These bools hold their value until something writes them, and several moves are judged by
    // them.
    for (const char* b : {"Grab", "Guard", "Fire", "Skill1", "Ultimate"}) p.animator->SetBool(b, false);
  }

  // Needed because PressOnce refills the energy before it returns, so reading user().energy
  // afterwards would give 200 whatever the move cost.
  int energyAfter = 0;
};

TEST_P(ActionTest, StartsWhenFreeAndReady) {
  // Reset in SetUp left 200, so a dash must leave 170 and an ultimate 110, while a charge must
  // leave 200.
  const int before = user().energy;
  EXPECT_TRUE(PressOnce());
  EXPECT_EQ(energyAfter, before - GetParam().cost);
}

TEST_P(ActionTest, WaitsForAFreeFighter) {
  for (size_t i = 0; i < std::size(kBusyFlags); ++i) {
    user().*kBusyFlags[i] = true;
    EXPECT_FALSE(PressOnce()) << "busy flag #" << i;
    // Leaves only the next flag set on the next pass, so each one is shown to block the move by
    // itself.
    user().*kBusyFlags[i] = false;
  }
  // Shows that the refusals came from the flags: with all of them cleared, the same fighter starts
  // the same move.
  EXPECT_TRUE(PressOnce());
}

TEST_P(ActionTest, OnlySpecialMovesWaitForTheInputLockAndARunningDashOrFlash) {
  const bool special = GetParam().isDisable != nullptr;
  for (bool Player::*lock : {&Player::isDelayButton, &Player::isPressFlash, &Player::isPressDash}) {
    // Not cleared in this loop because Reset, at the end of PressOnce, clears all three.
    // Presetting isPressDash or isPressFlash cannot pass for a start, as those rows also need
    // their sequence running.
    user().*lock = true;
    EXPECT_EQ(PressOnce(), !special) << "only the six special moves wait";
  }
}

// A type of its own lets the suite take a filtered list. A row with a null isDisable must stay
// out, since the test writes through that member pointer.
class CoolingMoveTest : public ActionTest {};

TEST_P(CoolingMoveTest, WaitsForItsCooldown) {
  user().*GetParam().isDisable = true;
  // For skill, fire and ultimate the cooldown flag is part of the start check, so here it is the
  // animator bool, still false, that shows the refusal.
  EXPECT_FALSE(PressOnce());
}

class CostlyMoveTest : public ActionTest {};

// Checks both sides of the limit. For fire, 29 is refused and stays 29, while 30 starts the move
// and leaves 0.
TEST_P(CostlyMoveTest, NeedsItsEnergy) {
  const MoveCase& m = GetParam();
  user().energy = m.energyNeeded - 1;
  EXPECT_FALSE(PressOnce());
  EXPECT_EQ(energyAfter, m.energyNeeded - 1);
  // Has to be set again, because the refused press ended in a Reset that put the energy at 200.
  user().energy = m.energyNeeded;
  EXPECT_TRUE(PressOnce());
  EXPECT_EQ(energyAfter, m.energyNeeded - m.cost);
}

TEST_P(ActionTest, APressMadeWhileNotPlayingWaitsForPlay) {
  const MoveCase& m = GetParam();
  // Nothing is reset between the passes: a start in one status would still show in the next.
  for (game::StatusGame s : {game::StatusGame::Nothing, game::StatusGame::SearchingForPlayer,
                             game::StatusGame::Start, game::StatusGame::End}) {
    gm().statusGame = s;
    user().*m.press = true;
    user().Update();
    EXPECT_TRUE(user().*m.press);
    EXPECT_FALSE(m.started(user()));
  }
  gm().statusGame = game::StatusGame::Playing;
  // No new press is made here; the one left from the loop is what starts the move in the first
  // Playing step.
  user().Update();
  EXPECT_TRUE(m.started(user()));
}

TEST_P(ActionTest, ADeadFighterUsesNoPressAndOnlyFalls) {
  const MoveCase& m = GetParam();
  user().isDeath = true;
  user().onceTimeDeath = false;  // died in an earlier frame
  user().*m.press = true;
  user().Update();
  EXPECT_TRUE(user().*m.press);
  EXPECT_FALSE(m.started(user()));
  // These bools show that the step did act on the dead fighter, so the untouched press is not
  // merely the result of a step that did nothing.
  EXPECT_TRUE(Bool(user(), "StunDamage"));
  EXPECT_TRUE(Bool(user(), "Fall"));
}

// GoogleTest allows only letters, digits and underscores in parameter names, so the hyphen in
// "power-up" has to go.
std::string MoveName(const ::testing::TestParamInfo<MoveCase>& info) {
  return std::string(info.param.name) == "power-up" ? "powerUp" : info.param.name;
}

// Copies the matching rows in table order, so a row added to kMoves joins the filtered suites
// without further edits.
std::vector<MoveCase> MovesWhere(const std::function<bool(const MoveCase&)>& keep) {
  std::vector<MoveCase> out;
  for (const MoveCase& m : kMoves)
    if (keep(m)) out.push_back(m);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Moves, ActionTest, ::testing::ValuesIn(kMoves), MoveName);
INSTANTIATE_TEST_SUITE_P(Moves, CoolingMoveTest, ::testing::ValuesIn(MovesWhere([](const MoveCase& m) {
                           return m.isDisable != nullptr;
                         })),
                         MoveName);
// Rows that need no energy are left out, as the test would set their energy to 0 - 1 = -1 and
// expect a refusal.
INSTANTIATE_TEST_SUITE_P(Moves, CostlyMoveTest, ::testing::ValuesIn(MovesWhere([](const MoveCase& m) {
                           return m.energyNeeded > 0;
                         })),
                         MoveName);

// The moves a running dash or flash may chain into without the free test.
struct ChainCase {
  const char* name;
  bool Player::*press;
  bool forceToDashAfter;
  bool forceToFlashAfter;
  // Reads only the flag set at the press, not the sequence, because a chained dash is accepted
  // before its sequence starts running.
  std::function<bool(const Player&)> started;
};

// A chained dash uses up only the dash flag and a chained flash only the flash flag; ultimate,
// skill and fire clear both.
const ChainCase kChains[] = {
    {"dash", &Player::isPressDashDown, false, true, [](const Player& p) { return p.isPressDash; }},
    {"flash", &Player::isPressFlashDown, true, false, [](const Player& p) { return p.isPressFlash; }},
    {"ultimate", &Player::isPressUltimateDown, false, false, [](const Player& p) { return p.isUltimating; }},
    {"skill", &Player::isPressSkillDown, false, false, [](const Player& p) { return p.isDisableSkill; }},
    {"fire", &Player::isPressFireDown, false, false, [](const Player& p) { return p.isDisableFire; }},
};

class ChainTest : public ControlTest, public ::testing::WithParamInterface<ChainCase> {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(user());
    // isDash is one of kBusyFlags, so without the chain window each press in this suite is
    // refused.
    user().isDash = true;  // a dash's follow-up strike is playing
  }
};

TEST_P(ChainTest, BothForceFlagsLetABusyFighterChain) {
  user().isForceToDash = user().isForceToFlash = true;
  user().*GetParam().press = true;
  user().Update();
  EXPECT_TRUE(GetParam().started(user()));
  EXPECT_EQ(user().isForceToDash, GetParam().forceToDashAfter);
  EXPECT_EQ(user().isForceToFlash, GetParam().forceToFlashAfter);
  EXPECT_FALSE(user().*GetParam().press);
}

TEST_P(ChainTest, OneForceFlagIsNotYetAChainWindow) {
  for (bool Player::*force : {&Player::isForceToDash, &Player::isForceToFlash}) {
    user().*force = true;
    user().*GetParam().press = true;
    user().Update();
    EXPECT_FALSE(GetParam().started(user()));
    // Cleared so that the second pass has only the flash flag set; with both set the window would
    // be open.
    user().*force = false;
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, ChainTest, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, AChainedDashStartsOnceTheRunningDashIsOver) {
  Begin();
  MakeReady(user());
  user().isDash = user().isForceToDash = user().isForceToFlash = true;
  user().isPressDashDown = true;
  user().Update();
  // The press was accepted by the direct Update; the engine frame gives the waiting sequence a
  // chance to start too early.
  Frames(1);
  EXPECT_FALSE(user().dashCoroutine.IsRunning()) << "still waiting for the running dash";
  // No dash sequence is running in this test, so the end of the dash has to be set by hand.
  user().isDash = false;
  Frames(1);
  EXPECT_TRUE(user().dashCoroutine.IsRunning());
}

TEST_F(ControlTest, AFreeFighterInsideAChainWindowPaysForTheMoveOnce) {
  Begin();
  MakeReady(user());
  user().isForceToDash = user().isForceToFlash = true;
  user().isPressFireDown = true;
  user().Update();
  // A free fighter with both flags set meets the normal rule and the chain rule at once. Paying
  // under both would leave 140 instead of 170.
  EXPECT_EQ(user().energy, 200 - 30);
  EXPECT_TRUE(user().isForceToDash && user().isForceToFlash) << "the normal start leaves the window open";
}

// Power-up, skill and ultimate also wait for the enemy's ultimate to end; fire does not.
struct EnemyUltimateCase {
  const char* name;
  bool Player::*press;
  bool waits;
  std::function<bool(const Player&)> started;
};

TEST_F(ControlTest, TheEnemysUltimateHoldsBackTheCinematicMoves) {
  const EnemyUltimateCase cases[] = {
      {"power-up", &Player::isPressPowerUpDown, true,
       [](const Player& p) { return p.powerUpCoroutine.IsRunning(); }},
      {"ultimate", &Player::isPressUltimateDown, true, [](const Player& p) { return p.isUltimating; }},
      {"skill", &Player::isPressSkillDown, true, [](const Player& p) { return p.isDisableSkill; }},
      {"fire", &Player::isPressFireDown, false, [](const Player& p) { return p.isDisableFire; }},
  };
  Begin();
  for (const EnemyUltimateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fight, and skill and fire are judged by their cooldown flags, so those
    // must be false before each press.
    MakeReady(user());
    user().isUltimating = false;
    user().isDelayButton = false;
    opponent().isUltimating = true;
    user().*c.press = true;
    user().Update();
    EXPECT_EQ(c.started(user()), !c.waits);
  }
}

TEST_F(ControlTest, PowerUpAndChargeStartOnlyFromIdle) {
  Begin();
  MakeReady(user());
  // The test controller has no transitions, so the fighter stays in this state until the next
  // Play.
  user().animator->Play("Attack1");
  user().isPressPowerUpDown = true;
  user().isPressChargeDown = true;
  user().Update();
  EXPECT_FALSE(user().powerUpCoroutine.IsRunning());
  EXPECT_FALSE(user().chargeCoroutine.IsRunning());
  EXPECT_TRUE(user().isPressChargeDown) << "a held charge is tried again next frame";
  user().animator->Play("Idle");
  // Only the charge can start now: the refused power-up press was used up by the first step, while
  // the held charge flag stayed set.
  user().Update();
  EXPECT_TRUE(user().chargeCoroutine.IsRunning());
}

TEST_F(ControlTest, PowerUpWaitsWhileTheChargeAuraShows) {
  Begin();
  MakeReady(user());
  // Begin hides the effects, so showing this one is the only thing that keeps an otherwise idle
  // and ready fighter from powering up.
  user().bodyBox->transform()->Find("EnergyEffectRight")->gameObject()->SetActive(true);
  user().isPressPowerUpDown = true;
  user().Update();
  EXPECT_FALSE(user().powerUpCoroutine.IsRunning());
}

TEST_F(ControlTest, AnAcceptedGrabTellsTheBot) {
  // MakeReady is not needed, as grab has neither a cooldown nor an energy cost.
  Begin();
  opponent().isPressGrabDown = true;
  opponent().Update();
  EXPECT_TRUE(Bool(opponent(), "Grab"));
  EXPECT_TRUE(opponent().ai->isPressGrabOK);
}

TEST_F(ControlTest, NoSecondGrabWhileOneRuns) {
  Begin();
  // Neither flag is in kBusyFlags, so WaitsForAFreeFighter does not cover them. Each is set alone
  // to show that either one is enough.
  for (bool Player::*grab : {&Player::isGrab, &Player::isGrabing}) {
    user().*grab = true;
    user().isPressGrabDown = true;
    user().Update();
    EXPECT_FALSE(Bool(user(), "Grab"));
    user().*grab = false;
  }
}

TEST_F(ControlTest, AttackNeedsTheChainWindowOpen) {
  Begin();
  // Set by hand and without MakeReady, which would make the attack ready again.
  user().isReadyAttack = false;
  user().isPressAttackDown = true;
  user().Update();
  EXPECT_FALSE(user().isPressAttackDown) << "dropped, not queued";
  EXPECT_EQ(user().countComboAttack, 0);
}

}  // namespace
}  // namespace fight_test
