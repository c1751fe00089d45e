#include "platform/view/pose_set.h"

#include <gtest/gtest.h>

#include <string>

#include "client_test_support.h"
#include "content/fighter_poses.h"
#include "engine/core/engine.h"

namespace {

using platform::Pose;
using Joint = content::FighterJoint;
using engine::Quaternion;
using engine::Vector3;

// The fighters' poses as the renderer evaluates them.
Pose EvaluatePose(std::string_view state, float normalizedTime, bool loop) {
  // Every test goes through this one call, so all of them read the same pose table.
  return platform::EvaluatePose(content::FighterPoses(), state, normalizedTime, loop);
}

// Returns a reference into the pose, so the pose has to outlive its use.
const Quaternion& Turn(const Pose& p, Joint j) {
  return p.turns[static_cast<size_t>(content::JointIndex(j))];
}

// Where a limb hanging straight down points in a pose.
Vector3 LimbDirection(const Pose& p, Joint j) { return Turn(p, j) * Vector3::down(); }

// Takes the worst joint instead of an average, so a single joint out of place is enough to fail a
// comparison. The result is in degrees.
float LargestAngle(const Pose& a, const Pose& b) {
  float worst = 0.0f;
  for (size_t i = 0; i < a.turns.size(); ++i)
    worst = std::max(worst, Quaternion::Angle(a.turns[i], b.turns[i]));
  return worst;
}

// One expectation: at this moment of this state, this limb is the one that strikes.
struct Reach {
  const char* state;
  float normalizedTime;
  Joint limb;
};

class PoseReachesForward : public ::testing::TestWithParam<Reach> {};

// At the moment of the blow the striking limb points at the opponent, ahead of the fighter (+z).
TEST_P(PoseReachesForward, StrikingLimbPointsAhead) {
  const Reach r = GetParam();
  // The direction has length 1, so z above 0.85 keeps the limb within about 32 degrees of straight
  // ahead, and |y| below 0.5 keeps it within 30 degrees of level.
  const Vector3 d = LimbDirection(EvaluatePose(r.state, r.normalizedTime, false), r.limb);
  EXPECT_GT(d.z, 0.85f) << r.state << " limb points " << d;
  EXPECT_LT(std::abs(d.y), 0.5f) << r.state << " limb points " << d;
}

// Moves that strike with both arms at once, Attack4 and Grab, have a row for each arm. ComboFire
// has three rows because its blows alternate right, left, right at different times.
INSTANTIATE_TEST_SUITE_P(
    Strikes, PoseReachesForward,
    ::testing::Values(Reach{"Attack1", 0.5f, Joint::ArmRight}, Reach{"Attack2", 0.5f, Joint::ArmLeft},
                      Reach{"Attack3", 0.55f, Joint::LegRight}, Reach{"Attack4", 0.6f, Joint::ArmLeft},
                      Reach{"Attack4", 0.6f, Joint::ArmRight}, Reach{"Fire", 0.5f, Joint::ArmRight},
                      Reach{"Skill1", 0.6f, Joint::ArmLeft}, Reach{"Ultimate", 0.75f, Joint::ArmRight},
                      Reach{"Grab", 0.5f, Joint::ArmLeft}, Reach{"Grab", 0.5f, Joint::ArmRight},
                      Reach{"ComboFire", 0.22f, Joint::ArmRight}, Reach{"ComboFire", 0.49f, Joint::ArmLeft},
                      Reach{"ComboFire", 0.76f, Joint::ArmRight}));

class LoopingPose : public ::testing::TestWithParam<const char*> {};

// A loop's last moment meets its first, so the cycle shows no jump; and it moves in between.
TEST_P(LoopingPose, JoinsSeamlesslyAndMoves) {
  const char* state = GetParam();
  const Pose start = EvaluatePose(state, 0.0f, true);
  // At 0.999 a thousandth of the cycle is still to go, so a small angle is allowed. Time 3.0 has
  // to wrap round to the very start, hence the much tighter limit on the next check.
  EXPECT_LT(LargestAngle(start, EvaluatePose(state, 0.999f, true)), 1.5f) << state;
  EXPECT_LT(LargestAngle(start, EvaluatePose(state, 3.0f, true)), 0.01f) << state << " after three loops";
  float moved = 0.0f;
  // Three samples are taken because a cycle may pass through its starting pose half way; one that
  // differs is enough.
  for (float t : {0.25f, 0.5f, 0.75f})
    moved = std::max(moved, LargestAngle(start, EvaluatePose(state, t, true)));
  EXPECT_GT(moved, 1.0f) << state << " stands still";
}

INSTANTIATE_TEST_SUITE_P(States, LoopingPose,
                         ::testing::Values("Idle", "MoveForward", "MoveBack", "MoveUp", "MoveDown", "Guard",
                                           "Fall", "Charge", "Attack7_1", "StunDamage"));

class ReturningPose : public ::testing::TestWithParam<const char*> {};

// One-shot moves end back in the stance the idle starts from, so the fade out of them is short.
TEST_P(ReturningPose, EndsInTheRestStance) {
  const char* state = GetParam();
  // The idle's first moment serves as the rest stance, so changing the idle pose also moves the
  // target for every state listed below.
  EXPECT_LT(LargestAngle(EvaluatePose(state, 1.0f, false), EvaluatePose("Idle", 0.0f, true)), 0.5f) << state;
  // Without this check a state that never leaves the idle stance would pass the one above.
  EXPECT_GT(LargestAngle(EvaluatePose(state, 0.5f, false), EvaluatePose("Idle", 0.0f, true)), 10.0f) << state;
}

INSTANTIATE_TEST_SUITE_P(States, ReturningPose,
                         ::testing::Values("Attack1", "Attack2", "Attack3", "Attack4", "Damage1", "Damage2",
                                           "Damage3", "Damage4", "Skill1", "Ultimate", "Fire", "ComboFire",
                                           "Grab", "GrabSuccess"));

TEST(PoseSet, NonLoopingStatesHoldTheirLastPosePastTheEnd) {
  // Time 4.0 must be held at the end and not wrapped, or the fallen fighter would start dying
  // again.
  EXPECT_LT(LargestAngle(EvaluatePose("Death", 1.0f, false), EvaluatePose("Death", 4.0f, false)), 0.01f);
}

TEST(PoseSet, DeathLiesOnTheBack) {
  const Pose p = EvaluatePose("Death", 1.0f, false);
  // Up turned by the body joint gives the direction from hips to head. Its height below 0.1 means
  // within about 6 degrees of flat, and a negative z means the head points away from the opponent.
  const Vector3 spine = Turn(p, Joint::Body) * Vector3::up();
  EXPECT_LT(std::abs(spine.y), 0.1f) << "the torso lies flat, not " << spine;
  EXPECT_LT(spine.z, -0.9f) << "fallen backwards, away from the opponent";
  EXPECT_LT(p.lift.y, -0.6f) << "the hips come down to the floor";
}

TEST(PoseSet, GuardRaisesBothArmsAndCrouches) {
  // Taken at time 0, so the guard has to be up from its first moment.
  const Pose p = EvaluatePose("Guard", 0.0f, true);
  EXPECT_GT(LimbDirection(p, Joint::ArmLeft).z, 0.7f);
  EXPECT_GT(LimbDirection(p, Joint::ArmRight).z, 0.7f);
  EXPECT_LT(p.lift.y, 0.0f);
}

TEST(PoseSet, StatesWithoutAPoseBorrowTheirFamilysOrStandIdle) {
  const struct {
    const char* state;
    const char* standIn;
  } cases[] = {{"Attack99", "Attack1"}, {"Damage7", "Damage1"}, {"MoveSideways", "MoveForward"},
               {"Skill4", "Skill1"},    {"Victory", "Idle"},    {"", "Idle"}};
  for (const auto& c : cases)
    for (float t : {0.0f, 0.4f, 0.8f})
      EXPECT_LT(LargestAngle(EvaluatePose(c.state, t, false), EvaluatePose(c.standIn, t, false)), 0.01f)
          << c.state << " at " << t;
}

TEST(PoseSet, BlendRunsFromOnePoseToTheOther) {
  const Pose a = EvaluatePose("Idle", 0.0f, true);
  const Pose b = EvaluatePose("Attack1", 0.5f, false);
  EXPECT_LT(LargestAngle(platform::BlendPoses(a, b, 0.0f), a), 0.01f);
  EXPECT_LT(LargestAngle(platform::BlendPoses(a, b, 1.0f), b), 0.01f);
  const Pose half = platform::BlendPoses(a, b, 0.5f);
  // Half way, the arm must be equally far from both ends. Equal angles alone would also hold if
  // the two poses were the same, so toA must exceed 10 degrees as well.
  const float toA = Quaternion::Angle(Turn(half, Joint::ArmRight), Turn(a, Joint::ArmRight));
  const float toB = Quaternion::Angle(Turn(half, Joint::ArmRight), Turn(b, Joint::ArmRight));
  EXPECT_NEAR(toA, toB, 0.5f);
  EXPECT_GT(toA, 10.0f);
}

TEST(PoseSet, AnimatorPoseFollowsItsStateAndBlendsOverTheFade) {
  engine::Engine engine;
  client_test::Fighter f = client_test::BuildFighter({});
  engine::Animator& animator = *f.animator;
  animator.Play("Attack1");
  // This step of 0.225 s has to land on normalized time 0.5, so the test depends on Attack1
  // lasting 0.45 s. If that length changes, change the step too.
  animator.Step(0.45f * 0.5f);
  EXPECT_LT(
      LargestAngle(platform::PoseOf(content::FighterPoses(), animator), EvaluatePose("Attack1", 0.5f, false)),
      0.01f);

  animator.CrossFade("Guard", 0.2f);
  animator.Step(0.1f);  // half way through the fade
  ASSERT_TRUE(animator.IsInTransition());
  // Attack1 is evaluated as a one-shot and Guard as a loop, as in the tests above. Times and
  // weight come from the animator, so this comparison alone would accept a wrong weight; the final
  // check pins it to 0.1 / 0.2 = 0.5.
  const Pose expected = platform::BlendPoses(EvaluatePose("Attack1", animator.GetNormalizedTime(), false),
                                             EvaluatePose("Guard", animator.GetNextNormalizedTime(), true),
                                             animator.transitionWeight());
  EXPECT_LT(LargestAngle(platform::PoseOf(content::FighterPoses(), animator), expected), 0.01f);
  EXPECT_NEAR(animator.transitionWeight(), 0.5f, 0.01f);
}

}  // namespace
