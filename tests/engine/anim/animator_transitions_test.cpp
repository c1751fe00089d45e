// Which state an animator is in: parameter-driven and exit-time transitions, any-state transitions,
// cross-fades, Play, pausing, and fresh copies from Instantiate.
#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

using namespace engine;
using anim_test::AnimatorTest;

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  // Asking about a layer that does not exist answers false, even for the name of the current
  // state.
  EXPECT_FALSE(animator->IsInState(1, "Idle")) << "only layer 0 exists";
  EXPECT_FALSE(animator->GetBool("Attack1"));
  EXPECT_EQ(animator->GetNormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, BoolDrivesTheMoveStateBothWays) {
  animator->SetBool("IsMoveForward", true);
  // One frame is 1/60 s, enough to start the fade but not to finish it. Until it ends the source
  // counts as the current state and the destination is only the next one.
  engine.RunFrames(1);
  EXPECT_TRUE(animator->IsInState(0, "Idle")) << "the 0.1 s fade has only begun";
  EXPECT_EQ(animator->nextStateName(), "MoveForward");
  // Rounds to 7 frames, so with the first one the fade has had well over its 0.1 s.
  RunSeconds(0.12);
  EXPECT_TRUE(animator->IsInState(0, "MoveForward"));
  EXPECT_FALSE(animator->IsInTransition());

  animator->SetBool("IsMoveForward", false);
  RunSeconds(0.15);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

TEST_F(AnimatorTest, NonLoopingStateReturnsToIdleAtItsExitTime) {
  animator->Play("Attack1");
  // The clip lasts 0.5 s, or 30 frames, so 29 stop one short of the exit time.
  engine.RunFrames(29);
  EXPECT_TRUE(animator->IsInState(0, "Attack1"));
  EXPECT_NEAR(animator->GetNormalizedTime(), 29.0f / 30.0f, 1e-4f);
  // Three more frames cross the end. The small normalized time below shows that Idle begins at its
  // start and does not take over the attack's time.
  RunSeconds(0.05);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  EXPECT_LT(animator->GetNormalizedTime(), 0.05f) << "Idle started over";
}

TEST_F(AnimatorTest, StateWithoutWayOutHoldsItsLastPose) {
  animator->Play("Pose");
  RunSeconds(1.0);
  EXPECT_TRUE(animator->IsInState(0, "Pose"));
  // One second of a 0.5 s clip is normalized 2. That number is not clamped for a clip that does
  // not loop, but the clip time is, at the length of 0.5.
  EXPECT_NEAR(animator->GetNormalizedTime(), 2.0f, 1e-3f) << "normalized time keeps counting";
  EXPECT_FLOAT_EQ(animator->GetClipTime(), 0.5f);
}

TEST_F(AnimatorTest, LoopingExitTimeWaitsForTheNextCrossing) {
  animator->Play("Charge");  // loops every 0.6 s; leaves at normalized 0.5 (0.3 s) once released
  // At 0.4 s the exit point of the first loop, 0.3 s, has already gone by with the condition
  // unmet.
  RunSeconds(0.4);
  animator->SetBool("Release", true);
  RunSeconds(0.45);  // 0.85 s: past the first crossing (0.3 s), before the second (0.9 s)
  EXPECT_TRUE(animator->IsInState(0, "Charge"))
      << "a held condition alone must not fire an exit-time transition";
  // Reaches 0.95 s, past 0.6 + 0.3 = 0.9, where the exit point is crossed with the condition now
  // held.
  RunSeconds(0.1);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

TEST_F(AnimatorTest, FiringTransitionConsumesItsTrigger) {
  animator->SetTrigger("Hit");
  engine.RunFrames(1);
  EXPECT_TRUE(animator->IsInState(0, "Hit"));
  // GetBool also reads triggers. It is false because the transition that fired took the trigger,
  // not because time has passed.
  EXPECT_FALSE(animator->GetBool("Hit"));
  RunSeconds(0.35);
  EXPECT_TRUE(animator->IsInState(0, "Idle")) << "the trigger does not fire a second time";
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsIt) {
  animator->SetTrigger("Hit");
  // No frame runs in between, so the trigger is withdrawn before any transition can see it.
  animator->ResetTrigger("Hit");
  engine.RunFrames(1);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

TEST_F(AnimatorTest, FirstListedMatchWins) {
  // Both ways out of Idle are open in the same frame, so only their order decides.
  animator->SetBool("Attack1", true);
  animator->SetTrigger("Hit");  // its any-state transition is listed before Idle's own
  engine.RunFrames(1);
  EXPECT_TRUE(animator->IsInState(0, "Hit"));
}

// One row of the condition table. The threshold is JSON text, or null to leave the key out, as the
// bool rows do. The value is a double so that one field can serve each parameter type; the test
// converts it.
struct ConditionCase {
  const char* type;
  const char* mode;
  const char* threshold;
  double value;
  bool fires;
};

class ConditionModes : public ::testing::TestWithParam<ConditionCase> {
 protected:
  // Has no animator system yet; the test adds it once the controller has parsed.
  Engine engine;
};

TEST_P(ConditionModes, ComparesStrictlyWithTheThreshold) {
  const ConditionCase c = GetParam();
  // Builds, for the first row, {"parameter": "P", "mode": "greater", "threshold": 0.5}. The
  // transition around it has neither an exit time nor a duration, so when the condition holds the
  // animator is in B after a single frame.
  std::string condition = std::string(R"({"parameter": "P", "mode": ")") + c.mode + "\"";
  if (c.threshold) condition += std::string(R"(, "threshold": )") + c.threshold;
  const std::string json = std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type + R"("}],
      "defaultState": "A", "states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}],
      "transitions": [{"from": "A", "to": "B", "conditions": [)" +
                           condition + "}]}]}";
  auto controller = AnimatorController::Parse(json, "conditions.json");
  ASSERT_TRUE(controller) << controller.error;
  engine.AddSystem<AnimatorSystem>();
  auto* animator = CreateGameObject("A")->AddComponent<Animator>(*controller);
  // Copied into a string so that the comparisons below look at the text; comparing the char
  // pointers would compare addresses.
  const std::string type = c.type;
  if (type == "float") animator->SetFloat("P", static_cast<float>(c.value));
  if (type == "int") animator->SetInteger("P", static_cast<int>(c.value));
  if (type == "bool") animator->SetBool("P", c.value != 0);
  engine.RunFrames(1);
  // A row that must not fire is checked the same way as one that must, which catches a condition
  // that is true too often.
  EXPECT_EQ(animator->IsInState(0, "B"), c.fires);
}

// The rows with the value equal to the threshold matter most: 0.5 is neither greater nor less than
// 0.5, and 2 neither greater nor less than 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionModes,
    ::testing::Values(
        ConditionCase{"float", "greater", "0.5", 0.6, true},
        ConditionCase{"float", "greater", "0.5", 0.5, false},
        ConditionCase{"float", "less", "0.5", 0.4, true}, ConditionCase{"float", "less", "0.5", 0.5, false},
        ConditionCase{"int", "equals", "2", 2, true}, ConditionCase{"int", "equals", "2", 3, false},
        ConditionCase{"int", "notEqual", "2", 3, true}, ConditionCase{"int", "notEqual", "2", 2, false},
        ConditionCase{"int", "greater", "2", 3, true}, ConditionCase{"int", "greater", "2", 2, false},
        ConditionCase{"int", "less", "2", 1, true}, ConditionCase{"int", "less", "2", 2, false},
        ConditionCase{"bool", "false", nullptr, 0, true}, ConditionCase{"bool", "false", nullptr, 1, false}));

// The fixture gives the trigger and the state it leads to the same name, so one string serves for
// both.
struct SelfCase {
  const char* trigger;
  bool restarts;
};

// AnimatorTest already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class AnyStateToSelf : public AnimatorTest, public ::testing::WithParamInterface<SelfCase> {};

TEST_P(AnyStateToSelf, RetriggerRestartsOnlyWhenAllowed) {
  const SelfCase c = GetParam();
  animator->SetTrigger(c.trigger);
  engine.RunFrames(1);
  ASSERT_TRUE(animator->IsInState(0, c.trigger));
  // Lets the state move away from 0, so that a restart can be told from a state that was just
  // entered.
  RunSeconds(0.1);
  const float before = animator->GetNormalizedTime();

  animator->SetTrigger(c.trigger);
  engine.RunFrames(1);
  EXPECT_TRUE(animator->IsInState(0, c.trigger));
  if (c.restarts) {
    // Exactly 0: the frame in which the transition fires enters the state but does not advance it.
    EXPECT_EQ(animator->GetNormalizedTime(), 0.0f);
    EXPECT_FALSE(animator->GetBool(c.trigger));
  } else {
    EXPECT_GT(animator->GetNormalizedTime(), before);
    // The trigger stays set, so it can still fire later, once the animator is in a state that the
    // transition may leave.
    EXPECT_TRUE(animator->GetBool(c.trigger)) << "a transition that did not fire consumes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Fixture, AnyStateToSelf,
                         ::testing::Values(SelfCase{"Hit", false}, SelfCase{"Stun", true}),
                         [](const auto& info) { return std::string(info.param.trigger); });

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentUntilItEnds) {
  animator->CrossFade("Attack1", 0.21f);
  RunSeconds(0.1);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->nextStateName(), "Attack1");
  // Six frames make 0.1 s, a weight of about 0.476. The destination runs from the start of the
  // fade, so it is at 0.1 / 0.5 = 0.2 of its clip.
  EXPECT_NEAR(animator->transitionWeight(), 0.1f / 0.21f, 1e-4f);
  EXPECT_NEAR(animator->GetNextNormalizedTime(), 0.2f, 1e-4f);

  // Twelve frames end at 0.2 s, still inside the 0.21 s fade; the single frame that follows
  // crosses its end.
  RunSeconds(0.1);  // 0.2 s
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  engine.RunFrames(1);  // 0.2167 s
  EXPECT_TRUE(animator->IsInState(0, "Attack1"));
  EXPECT_FALSE(animator->IsInTransition());
  // 13 frames of a 30-frame clip, about 0.433. Had the attack started over when it became current,
  // this would be near 0.
  EXPECT_NEAR(animator->GetNormalizedTime(), (13.0f / 60.0f) / 0.5f, 1e-4f)
      << "the destination kept its time";
}

TEST_F(AnimatorTest, CrossFadeToTheStateAlreadyFadedToDoesNotRestart) {
  animator->CrossFade("Attack1", 0.21f);
  RunSeconds(0.1);
  // A restarted fade would put the weight back to 0. Game code may therefore ask for the same fade
  // again and again without holding it at its start.
  animator->CrossFade("Attack1", 0.21f);
  EXPECT_NEAR(animator->transitionWeight(), 0.1f / 0.21f, 1e-4f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndDropsAFade) {
  animator->CrossFade("Attack1", 0.21f);
  RunSeconds(0.1);
  // Takes effect inside the call; the checks below run no frame.
  animator->Play("Hit");
  EXPECT_TRUE(animator->IsInState(0, "Hit"));
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNormalizedTime(), 0.0f);
}

// The two ways to stop an animator: its own speed, or the time scale of the whole game. Each row
// sets one to 0 and leaves the other at 1.
struct PauseCase {
  const char* name;
  float speed;
  float timeScale;
};

class AnimatorPause : public AnimatorTest, public ::testing::WithParamInterface<PauseCase> {
 protected:
  // The time scale is shared by the whole program and outlives the fixture. A test that stopped
  // early would otherwise leave later tests frozen.
  void TearDown() override { Time::SetTimeScale(1.0f); }
};

TEST_P(AnimatorPause, FreezesTimeTransitionsAndEvents) {
  animator->Play("Attack1");
  // Three frames, just short of the attack's first event at 0.06 s. Running longer would put an
  // event in the list before the pause and spoil the check that it is empty.
  RunSeconds(0.05);
  const float frozenAt = animator->GetNormalizedTime();
  animator->speed = GetParam().speed;
  Time::SetTimeScale(GetParam().timeScale);
  // Set while time stands still. Frames go on running for a second, yet none may use the trigger
  // up.
  animator->SetTrigger("Hit");
  RunSeconds(1.0);
  EXPECT_TRUE(animator->IsInState(0, "Attack1"));
  // Compared exactly, since frozen time must not change at all.
  EXPECT_EQ(animator->GetNormalizedTime(), frozenAt);
  EXPECT_TRUE(calls().empty());

  animator->speed = 1.0f;
  Time::SetTimeScale(1.0f);
  engine.RunFrames(1);
  EXPECT_TRUE(animator->IsInState(0, "Hit")) << "the trigger waited";
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorPause,
                         ::testing::Values(PauseCase{"SpeedZero", 0.0f, 1.0f},
                                           PauseCase{"TimeScaleZero", 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, SpeedScalesPlayback) {
  animator->speed = 0.5f;
  animator->Play("Attack1");
  // 0.5 s at half speed is 0.25 s of the clip, half of its 0.5 s length.
  RunSeconds(0.5);
  EXPECT_TRUE(animator->IsInState(0, "Attack1"));
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesWarnOncePerNameAndChangeNothing) {
  anim_test::LogCapture log;
  // The second identical call adds no warning, and neither does the read of Jump further down.
  // With the wrong-type call and the unknown state that makes three, in call order.
  animator->SetBool("Jump", true);
  animator->SetBool("Jump", true);
  animator->SetFloat("Attack1", 1.0f);  // a bool
  animator->Play("Fly");
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  // Asserted, because the next lines index the list.
  ASSERT_EQ(log.warnings.size(), 3u);
  EXPECT_NE(log.warnings[0].find("'Jump'"), std::string::npos) << log.warnings[0];
  EXPECT_NE(log.warnings[1].find("SetFloat on bool parameter 'Attack1'"), std::string::npos)
      << log.warnings[1];
  EXPECT_NE(log.warnings[2].find("'Fly'"), std::string::npos) << log.warnings[2];
}

TEST_F(AnimatorTest, DisablingResetsUnlessAskedToKeepState) {
  animator->SetBool("Attack1", true);
  animator->Play("Hit");
  // Switching the component off and on discards both the state and the parameters.
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  EXPECT_FALSE(animator->GetBool("Attack1"));

  animator->keepAnimatorStateOnDisable = true;
  animator->Play("Hit");
  // Hides the whole object this time, not just the component. With the flag set, Hit survives; its
  // time stays at 0 because the frames in between do not reach a hidden animator.
  animator->gameObject()->SetActive(false);
  RunSeconds(0.1);
  animator->gameObject()->SetActive(true);
  EXPECT_TRUE(animator->IsInState(0, "Hit"));
  EXPECT_EQ(animator->GetNormalizedTime(), 0.0f) << "a hidden animator does not advance";
}

TEST(AnimatorSystem, AddedLaterTakesUpAnimatorsAlreadyEnabled) {
  // Uses its own engine instead of the fixture, whose constructor adds the system before the
  // animator exists. Here the animator is enabled first, and the system has to find it when it is
  // added.
  Engine engine;
  auto* animator = CreateGameObject("Fighter")->AddComponent<Animator>(anim_test::LoadFighter());
  engine.AddSystem<AnimatorSystem>();
  animator->Play("Attack1");
  engine.RunFrames(3);
  EXPECT_GT(animator->GetNormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, InstantiatedCopyIsAFreshAnimatorOfTheSameController) {
  GameObject* prefab = CreatePrefab("FighterTemplate");
  auto* source = prefab->AddComponent<Animator>(animator->controller());
  // Each of these three lines changes something different: a setting, a parameter and the current
  // state. Only the setting is expected in the copy; the others start from the controller's
  // defaults.
  source->speed = 0.5f;
  source->SetBool("IsMoveForward", true);
  source->Play("Hit");

  GameObject* copy = Instantiate(*prefab);
  auto* fresh = copy->GetComponent<Animator>();
  ASSERT_NE(fresh, source);
  // The controller is shared by pointer, not duplicated.
  EXPECT_EQ(fresh->controller(), source->controller());
  EXPECT_EQ(fresh->speed, 0.5f);
  EXPECT_TRUE(fresh->IsInState(0, "Idle"));
  EXPECT_FALSE(fresh->GetBool("IsMoveForward"));

  fresh->Play("Attack1");
  RunSeconds(0.1);
  EXPECT_TRUE(source->IsInState(0, "Hit")) << "the template never plays";
  // The copied speed is in effect: 0.1 s at half speed is 0.05 s, a tenth of the 0.5 s clip.
  EXPECT_NEAR(fresh->GetNormalizedTime(), 0.1f, 1e-4f);
}

}  // namespace
