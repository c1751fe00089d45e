// The scaled-time accumulator that decides how many physics steps a frame runs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {

using namespace engine;

// Counts the FixedUpdate calls a real Engine makes per frame and compares them with a small model
// that does the same sum. A case is a list of phases with their own time scale and step length;
// neither side resets between phases, so leftover time carries over. Separate tests pin down a
// second of normal time, a very long frame and a step length changed from inside a step.
class StepCounter : public Behaviour<StepCounter> {
 public:
  int steps = 0;
  float lastDelta = 0.0f;
  void FixedUpdate() override {
    ++steps;
    lastDelta = Time::deltaTime();
  }
};

struct Phase {
  float timeScale;
  float fixedDeltaTime;
  int frames;
};

struct AccumulatorCase {
  const char* name;
  std::vector<Phase> phases;
};

// Reference model: scaled frame time feeds the accumulator; whole steps are taken out of it.
std::vector<int> ExpectedSteps(const AccumulatorCase& c) {
  std::vector<int> out;
  double acc = 0.0;
  for (const Phase& p : c.phases) {
    for (int f = 0; f < p.frames; ++f) {
      acc += static_cast<double>(Engine::kHeadlessFrame * p.timeScale);
      int n = 0;
      // The tolerance of 0.01 % of a step keeps small rounding errors from pushing a due step into
      // the next frame. Six frames of 1/60 s make 0.1 s, or five steps of 0.02 s, even if the sum
      // lands a hair below.
      while (acc + 1e-4 * p.fixedDeltaTime >= static_cast<double>(p.fixedDeltaTime)) {
        acc -= static_cast<double>(p.fixedDeltaTime);
        ++n;
      }
      out.push_back(n);
    }
  }
  return out;
}

class AccumulatorTest : public ::testing::TestWithParam<AccumulatorCase> {};

TEST_P(AccumulatorTest, StepsPerFrameFollowScaledTime) {
  Engine engine;
  auto* counter = CreateGameObject("c")->AddComponent<StepCounter>();
  // A frame of zero length runs Start but adds no time, so the counted frames begin with an empty
  // accumulator.
  engine.Frame(0.0f);  // Start
  std::vector<int> actual;
  for (const Phase& p : GetParam().phases) {
    Time::SetTimeScale(p.timeScale);
    Time::SetFixedDeltaTime(p.fixedDeltaTime);
    for (int f = 0; f < p.frames; ++f) {
      int before = counter->steps;
      engine.Frame(Engine::kHeadlessFrame);
      actual.push_back(counter->steps - before);
      if (counter->steps > before) {
        EXPECT_FLOAT_EQ(counter->lastDelta, p.fixedDeltaTime) << "deltaTime inside a step is the step length";
      }
    }
  }
  EXPECT_EQ(actual, ExpectedSteps(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Scales, AccumulatorTest,
    ::testing::Values(
        AccumulatorCase{"normal", {{1.0f, 0.02f, 60}}}, AccumulatorCase{"half", {{0.5f, 0.01f, 60}}},
        AccumulatorCase{"slowHitStop", {{0.3f, 0.004f, 60}}}, AccumulatorCase{"paused", {{0.0f, 0.02f, 30}}},
        AccumulatorCase{
            "changedMidRun",
            {{1.0f, 0.02f, 7}, {0.5f, 0.01f, 9}, {0.3f, 0.004f, 11}, {0.0f, 0.004f, 5}, {1.0f, 0.02f, 13}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Accumulator, SecondOfNormalTimeRunsFiftySteps) {
  Engine engine;
  auto* counter = CreateGameObject("c")->AddComponent<StepCounter>();
  engine.Frame(0.0f);
  engine.RunFrames(60);
  EXPECT_EQ(counter->steps, 50);
}

TEST(Accumulator, LongFrameIsCappedAtMaximumDeltaTime) {
  Engine engine;
  auto* counter = CreateGameObject("c")->AddComponent<StepCounter>();
  engine.Frame(0.0f);
  engine.Frame(5.0f);  // a hitch of five seconds
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
  // The capped 1/3 s holds 16.67 steps of 0.02 s, so 16 run; the full five seconds would have held
  // 250.
  EXPECT_EQ(counter->steps, 16);
}

TEST(Accumulator, ChangeInsideAStepAppliesToTheNextCheck) {
  // A hit reaction switches to 0.004 s steps from inside a physics step.
  struct Switcher : Behaviour<Switcher> {
    int steps = 0;
    void FixedUpdate() override {
      // The frame's step loop is still running here and has to read the length again: with 0.02 s
      // kept, the total would be 2 steps instead of 6.
      if (++steps == 1) Time::SetFixedDeltaTime(0.004f);
    }
  };
  Engine engine;
  auto* s = CreateGameObject("s")->AddComponent<Switcher>();
  engine.Frame(0.0f);
  engine.Frame(0.04f);  // one 0.02 step, then 0.02 s left = five 0.004 steps
  EXPECT_EQ(s->steps, 6);
}

}  // namespace
