// The on-screen stick: direction from the drag of the pointer that went down on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using namespace engine;

// A 300x300 stick centred at (300, 300) with a 100-unit handle range.
class JoystickTest : public engine::testing::UITest {
 protected:
  // The stick covers 150 to 450 on both axes. The handle is anchored at a corner with zero offset,
  // so its anchoredPosition is directly the displacement that the tests compare with the direction
  // times 100.
  JoystickTest() {
    GameObject* base = Widget("Joystick", canvas, {150, 150, 300, 300});
    stick = base->AddComponent<Joystick>();
    stick->handleRange = 100;
    knob = Widget("Handle", base, {0, 0, 80, 80})->GetComponent<RectTransform>();
    stick->handle = knob;
    button = Widget("Attack", canvas, {1500, 200, 200, 200});
    button->AddComponent<Button>();
  }

  Joystick* stick;
  RectTransform* knob;
  GameObject* button;
  const Vector2 centre{300, 300};
};

struct DragCase {
  const char* name;
  Vector2 offset;  // from the centre, canvas units
  Vector2 expected;
};

// One over the square root of two. A drag of (100, 100) divided by the range gives (1, 1), whose
// length is about 1.414, so it is scaled back to length 1 along the same diagonal.
const float kDiag = 0.70710678f;

// The offset is divided by the range of 100 and shortened only when its length exceeds 1. (30,
// -40) has length 50 and stays (0.3, -0.4), while (0, -140) is cut to (0, -1). The last case ends
// at x = 900, far beyond the stick's edge at 450.
const DragCase kDragCases[] = {
    {"Centre", {0, 0}, {0, 0}},
    {"HalfRight", {50, 0}, {0.5f, 0}},
    {"FullLeft", {-100, 0}, {-1, 0}},
    {"Up", {0, 80}, {0, 0.8f}},
    {"PastTheRangeDown", {0, -140}, {0, -1}},
    {"DiagonalClampedToTheUnitCircle", {100, 100}, {kDiag, kDiag}},
    {"SmallDiagonalUnclamped", {30, -40}, {0.3f, -0.4f}},
    {"FarOutsideTheStickStillSteers", {600, 0}, {1, 0}},
};

class JoystickDrags : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrags, DirectionFollowsTheDrag) {
  const DragCase& c = GetParam();
  // The press is deliberately 10 units off centre. Direction is measured from the centre and not
  // from the press point, so HalfRight expects 0.5 and not 0.4.
  Down(centre + Vector2{10, 0});
  Move(centre + c.offset);
  EXPECT_NEAR(stick->Direction().x, c.expected.x, 1e-5f);
  EXPECT_NEAR(stick->Direction().y, c.expected.y, 1e-5f);
  EXPECT_NEAR(knob->anchoredPosition.x, c.expected.x * 100, 1e-3f);
  Up(centre + c.offset);
  EXPECT_EQ(stick->Direction(), Vector2::zero()) << "back to rest after release";
  EXPECT_EQ(knob->anchoredPosition, Vector2::zero());
}

INSTANTIATE_TEST_SUITE_P(Drags, JoystickDrags, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The stick belongs to the pointer id that pressed it first. Presses, moves and releases by ids 1
// and 2 leave the direction at 0.5, even when id 2 lands on the stick itself; only the release of
// id 0 brings it to rest.
TEST_F(JoystickTest, OtherFingersDoNotDisturbIt) {
  Down(centre + Vector2{50, 0}, 0);
  Down({1600, 300}, 1);  // a second finger on the attack button
  Move({1650, 320}, 1);
  Up({1650, 320}, 1);
  EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-5f);

  Down(centre + Vector2{-50, 0}, 2);  // a third finger on the stick itself while it is held
  Move(centre + Vector2{0, -90}, 2);
  EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-5f) << "the first finger keeps the stick";
  Up(centre, 2);
  EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-5f);

  Up(centre + Vector2{50, 0}, 0);
  EXPECT_EQ(stick->Direction(), Vector2::zero());
}

// Hiding forgets the pointer as well as the direction. The finger is still down when the stick
// returns, so a remembered id would let this move steer it again.
TEST_F(JoystickTest, HidingItReleasesTheStick) {
  Down(centre + Vector2{0, 100});
  stick->gameObject()->SetActive(false);
  EXPECT_EQ(stick->Direction(), Vector2::zero());
  stick->gameObject()->SetActive(true);
  Move(centre + Vector2{100, 0});
  EXPECT_EQ(stick->Direction(), Vector2::zero()) << "the old press no longer steers it";
}

// Pointer positions are in screen pixels, so the canvas scale must be applied first. The move is
// 25 pixels, which is 50 canvas units at half scale and 0.5 of the range; without the conversion
// the result would be wrong.
TEST_F(JoystickTest, WorksInCanvasUnitsOnOtherScreens) {
  Input::SetScreenSize(960, 540);  // half the reference: 0.5 pixels per unit
  Down(centre * 0.5f);
  Move((centre + Vector2{0, 50}) * 0.5f);
  EXPECT_NEAR(stick->Direction().y, 0.5f, 1e-5f);
}

}  // namespace
