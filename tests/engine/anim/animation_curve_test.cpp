// AnimationCurve: Hermite evaluation, clamping, the helpers and the JSON form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_curve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Two keys with unequal tangents over a 2 s segment, so every Hermite basis term counts.
AnimationCurve Bent() {
  // Keys read {time, value, in tangent, out tangent}. The first segment leaves with slope 2 and
  // arrives with slope -1, both scaled by its 2 s length, so a mixed-up tangent or a forgotten
  // scale changes the result. The second segment is flat at both ends.
  return AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, -1.0f, 0.0f}, {3.0f, 4.0f, 0.0f, 0.0f}});
}

TEST(AnimationCurve, HitsEveryKeyExactly) {
  // Each key ends one segment and starts the next, so this also checks that the pieces meet
  // without a gap.
  const AnimationCurve c = Bent();
  for (const Keyframe& k : c.keys()) EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.value) << "at " << k.time;
}

TEST(AnimationCurve, FollowsTheHermiteSegmentBetweenKeys) {
  // t = 0.5 on [0, 2]: s = 0.25, h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875;
  // 0.84375·0 + 0.140625·2·2 + 0.15625·1 + (-0.046875)·2·(-1) = 0.8125.
  EXPECT_FLOAT_EQ(Bent().Evaluate(0.5f), 0.8125f);
  // t = 2.5 on [2, 3], flat tangents: s = 0.5 is the midpoint of 1 and 4.
  EXPECT_FLOAT_EQ(Bent().Evaluate(2.5f), 2.5f);
}

TEST(AnimationCurve, ClampsOutsideTheKeyRange) {
  // Outside the keys the nearest end value holds: 0 before the first key, 4 after the last at 3.
  // NaN gives 0 here, a curve without keys gives 0, and a single key gives its own value even
  // before its time.
  const AnimationCurve c = Bent();
  EXPECT_EQ(c.Evaluate(-5.0f), 0.0f);
  EXPECT_EQ(c.Evaluate(3.5f), 4.0f);
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(AnimationCurve({{1.0f, 7.0f, 0.0f, 0.0f}}).Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurve, KeysAtOneTimeStepAndInfiniteTangentsHold) {
  // Two keys share time 1. Just before it the flat segment still gives 0; exactly on it the later
  // listed key wins, giving 5.
  const AnimationCurve step({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}});
  EXPECT_EQ(step.Evaluate(0.999f), 0.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent cannot go through the Hermite sum, where it would give infinity or NaN.
  // The segment keeps its left value, 2, until the next key.
  const AnimationCurve held({{0.0f, 2.0f, 0.0f, inf}, {1.0f, 9.0f, 0.0f, 0.0f}});
  EXPECT_EQ(held.Evaluate(0.7f), 2.0f);
}

TEST(AnimationCurve, Helpers) {
  // The line runs from (0, 1) to (2, 0), a slope of -0.5, so 0.5 s gives 1 - 0.25 = 0.75.
  const AnimationCurve linear = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 0.25f);

  const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // With s = 0.25 this is 3·0.0625 - 2·0.015625 = 0.15625, well under the 0.25 of a straight line.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s² − 2s³: slow at the ends
  EXPECT_LT(ease.Evaluate(0.01f), 0.001f);

  const AnimationCurve flat = AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
  EXPECT_EQ(flat.Evaluate(0.3f), 3.0f);
  EXPECT_EQ(flat.Evaluate(9.0f), 3.0f);
}

TEST(AnimationCurveJson, ReadsKeysWithTangents) {
  // These are the keys of Bent() as JSON, so the same 0.8125 shows that the four numbers are read
  // in the same order.
  auto c = AnimationCurve::Parse(R"({"keys": [[0, 0, 0, 2], [2, 1, -1, 0], [3, 4, 0, 0]]})", "rush.json");
  ASSERT_TRUE(c) << c.error;
  EXPECT_FLOAT_EQ(c->Evaluate(0.5f), 0.8125f);
}

TEST(AnimationCurveJson, EmbeddedCurveNamesItsPathInErrors) {
  const auto doc = nlohmann::json::parse(R"({"curveRush": {"keys": [[0, 0, 0, 0], [1, "1", 0, 0]]}})");
  // The third argument is where the curve sits in the larger document. It goes between the file
  // name and the key path, so the message leads to the right curve.
  auto c = AnimationCurve::FromJson(doc["curveRush"], "fighter.json", "curveRush");
  EXPECT_EQ(c.error, "fighter.json: curveRush.keys[1][1]: expected a number");
}

struct BadCurve {
  const char* json;
  const char* error;
};

class AnimationCurveJsonErrors : public ::testing::TestWithParam<BadCurve> {};

TEST_P(AnimationCurveJsonErrors, NamesTheProblem) {
  auto c = AnimationCurve::Parse(GetParam().json, "rush.json");
  EXPECT_FALSE(c);
  EXPECT_EQ(c.error, std::string("rush.json: ") + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationCurveJsonErrors,
    ::testing::Values(
        BadCurve{R"([])", "expected an object"}, BadCurve{R"({})", "keys: missing"},
        BadCurve{R"({"keys": []})", "keys: expected at least one key"},
        BadCurve{R"({"keys": [[0, 1]]})", "keys[0]: expected [time, value, inTangent, outTangent]"},
        BadCurve{R"({"keys": [[0, 1, 0, null]]})", "keys[0][3]: expected a number"},
        BadCurve{R"({"keys": [[1, 0, 0, 0], [0.5, 1, 0, 0]]})",
                 "keys[1][0]: time 0.5 comes before the previous key's 1"},
        BadCurve{R"({"keys": [[0, 0, 0, 0]], "wrap": "loop"})", "wrap: unknown key (expected one of keys)"}));

}  // namespace
