// The animator's movement bools from the steering direction: four zones with strict bounds, forward
// always towards the enemy, diagonals changing nothing, and one reset when the stick comes back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

struct Moves {
  bool forward, back, up, down;
  bool operator==(const Moves&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Moves& m) {
  return os << "forward " << m.forward << ", back " << m.back << ", up " << m.up << ", down " << m.down;
}

struct ZoneCase {
  const char* name;
  engine::Vector2 direction;
  int facing;  // 1: the enemy stands at greater x
  Moves expected;
};

// Every case starts from all four bools set, so "unchanged" reads as all true.
constexpr Moves kUnchanged{true, true, true, true};

const ZoneCase kZones[] = {
    {"up", {0.2f, 0.9f}, 1, {false, false, true, false}},
    {"down", {-0.2f, -0.9f}, 1, {false, false, false, true}},
    {"rightTowardsTheEnemy", {1.0f, 0.0f}, 1, {true, false, false, false}},
    {"rightAwayFromTheEnemy", {1.0f, 0.0f}, -1, {false, true, false, false}},
    {"leftAwayFromTheEnemy", {-1.0f, 0.3f}, 1, {false, true, false, false}},
    {"leftTowardsTheEnemy", {-1.0f, -0.3f}, -1, {true, false, false, false}},
    {"diagonal", {0.8f, 0.8f}, 1, kUnchanged},
    {"onTheZoneEdge", {0.707f, 0.707f}, 1, kUnchanged},
    {"slightPush", {0.3f, 0.3f}, 1, kUnchanged},
};

class StickZoneTest : public ControlTest, public ::testing::WithParamInterface<ZoneCase> {
 protected:
  Moves Read() {
    return {Bool(user(), "IsMoveForward"), Bool(user(), "IsMoveBack"), Bool(user(), "IsMoveUp"),
            Bool(user(), "IsMoveDown")};
  }
};

TEST_P(StickZoneTest, SetsTheMoveOfItsZone) {
  Begin();
  for (const char* b : {"IsMoveForward", "IsMoveBack", "IsMoveUp", "IsMoveDown"})
    user().animator->SetBool(b, true);
  user().direction = GetParam().facing;
  user().directionMove = GetParam().direction;
  user().Update();
  EXPECT_EQ(Read(), GetParam().expected);
  EXPECT_TRUE(user().onceTimeJoystickUp);
}

INSTANTIATE_TEST_SUITE_P(Zones, StickZoneTest, ::testing::ValuesIn(kZones),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, TheStickBackAtRestStopsEveryMoveOnce) {
  Begin();
  user().directionMove = {0.0f, 1.0f};
  user().Update();  // the user's joystick, at rest, is read after the bools
  EXPECT_TRUE(Bool(user(), "IsMoveUp"));
  user().isMoveUp = true;
  user().Update();
  EXPECT_FALSE(Bool(user(), "IsMoveUp"));
  EXPECT_FALSE(user().isMoveUp);
  EXPECT_FALSE(user().onceTimeJoystickUp);

  user().animator->SetBool("IsMoveUp", true);  // the up key, held
  user().Update();
  EXPECT_TRUE(Bool(user(), "IsMoveUp")) << "only the first frame at rest resets";
}

}  // namespace
}  // namespace fight_test
