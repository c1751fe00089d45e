// A crowded scene (a screen full of projectiles) is searched for pairs another way than a small one; it
// must report exactly the pairs that touch, whichever way the crowd is spread.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using ::testing::UnorderedElementsAreArray;

struct Spread {
  const char* name;
  Vector3 along;  // where the next pair stands
};

std::string Named(char prefix, int i) {
  std::string name(1, prefix);
  name += std::to_string(i);
  return name;
}

class CrowdedSceneTest : public PhysicsTest, public ::testing::WithParamInterface<Spread> {};

TEST_P(CrowdedSceneTest, EveryTouchingPairEntersOnceAndNoOtherDoes) {
  // Sixty pairs of kinematic trigger boxes: the two of a pair overlap, neighbouring pairs stay apart.
  // A floor-wide zone far above them spans the whole crowd and touches none of it.
  constexpr int kPairs = 60;
  std::vector<std::string> expected;
  for (int i = 0; i < kPairs; ++i) {
    const Vector3 at = GetParam().along * (3.0f * static_cast<float>(i));
    const std::string a = Named('A', i), b = Named('B', i);
    for (const auto& [name, offset] : {std::pair{a, 0.0f}, std::pair{b, 0.5f}}) {
      GameObject* go = Object(name, at + Vector3{offset, offset, offset});
      Box(go, Vector3::one(), true);
      Body(go, /*kinematic=*/true);
      Record(go);
    }
    expected.push_back(a + " enter ");
    expected.back() += b;
    expected.push_back(b + " enter ");
    expected.back() += a;
  }
  GameObject* zone = Object("Zone", GetParam().along * 90.0f + Vector3{0, 50, 0});
  Box(zone, {400, 1, 400}, true);
  Record(zone);

  EXPECT_THAT(StepLog(), UnorderedElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Spreads, CrowdedSceneTest,
                         ::testing::Values(Spread{"AlongX", {1, 0, 0}}, Spread{"AlongZ", {0, 0, 1}},
                                           Spread{"Diagonal", {1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
