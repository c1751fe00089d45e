// The user's keyboard and gamepad write the same press interface as the on-screen buttons, on the
// user's fighter only; movement keys and the stick steer only while steering is allowed.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using game::Player;

// Offers two ways to send input. Key and Pad run a whole frame, which suits movement state that
// lasts as long as the key is held. ActionKey and ActionPad stop between the reading of the
// presses and the step that clears them, because after a whole frame a one-shot press would
// already be gone.
class InputTest : public ControlTest {
 public:
  // The gamepad connects only after the scene has begun, and one frame passes so that the
  // connection is taken in before a test queues any button or axis event.
  void SetUp() override {
    Begin();
    Input::QueueGamepadConnected(0, true);
    Frames(1);
  }
  void Key(KeyCode k, bool down) {
    Input::QueueKey(k, down);
    Frames(1);
  }
  void Pad(GamepadButton b, bool down) {
    Input::QueueGamepadButton(0, b, down);
    Frames(1);
  }
  // An action key or button: the frame takes the event in, and the presses it raises are looked at as
  // the fighters' step reads them, before the step acts on them (and clears them) in the same frame.
  void ActionKey(KeyCode k, bool down) {
    Input::QueueKey(k, down);
    ReadActionsOfNextFrame();
  }
  void ActionPad(GamepadButton b, bool down) {
    Input::QueueGamepadButton(0, b, down);
    ReadActionsOfNextFrame();
  }
  // With both fighters disabled, the frame processes the queued input but no step consumes it. The
  // presses are then raised by hand through ReadUserActions. Called with nothing newly queued,
  // this stands for one more frame with the key still held.
  void ReadActionsOfNextFrame() {
    for (Player* p : {&user(), &opponent()}) p->SetEnabled(false);
    Frames(1);
    for (Player* p : {&user(), &opponent()}) {
      p->SetEnabled(true);
      // Only a fighter that reads user input gets its presses raised, which is why the tests can
      // expect the opponent's flags to stay false.
      if (p->ReadsUserInput()) p->ReadUserActions();
    }
  }
  // Puts the enemy to the right (facing 1) or left (-1) of the user; the next physics step turns them.
  void EnemyAt(int side) {
    opponent().transform()->SetPosition({10.0f * static_cast<float>(side), 10.0f, 20.0f});
    Frames(3);
  }
};

struct PressCase {
  const char* name;
  KeyCode key;
  GamepadButton button;
  // A pointer to member lets one test body check any press flag on either fighter, as in
  // user().*flag.
  bool Player::*flag;
};

// Charge is absent because it presses again on every held frame, which would fail the "presses
// only once" check. Guard is listed for its press; its release has a test of its own.
const PressCase kOneShots[] = {
    {"powerUp", KeyCode::T, GamepadButton::DPadDown, &Player::isPressPowerUpDown},
    {"dash", KeyCode::L, GamepadButton::RightShoulder, &Player::isPressDashDown},
    {"ultimate", KeyCode::O, GamepadButton::DPadUp, &Player::isPressUltimateDown},
    {"skill", KeyCode::I, GamepadButton::North, &Player::isPressSkillDown},
    {"flash", KeyCode::F, GamepadButton::DPadLeft, &Player::isPressFlashDown},
    {"fire", KeyCode::U, GamepadButton::West, &Player::isPressFireDown},
    {"grab", KeyCode::K, GamepadButton::DPadRight, &Player::isPressGrabDown},
    {"attack", KeyCode::J, GamepadButton::South, &Player::isPressAttackDown},
    {"guard", KeyCode::Q, GamepadButton::East, &Player::isPressGuardDown},
};

class OneShotTest : public InputTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(OneShotTest, TheKeyGoingDownPressesOnTheUsersFighter) {
  ActionKey(GetParam().key, true);
  EXPECT_TRUE(user().*GetParam().flag);
  EXPECT_FALSE(opponent().*GetParam().flag);
  // Cleared by hand because the step that would consume the press was kept from running; otherwise
  // the next check would see the old press.
  user().*GetParam().flag = false;
  ReadActionsOfNextFrame();
  EXPECT_FALSE(user().*GetParam().flag) << "held, the key presses only once";
}

TEST_P(OneShotTest, TheGamepadButtonPressesLikeTheKey) {
  ActionPad(GetParam().button, true);
  EXPECT_TRUE(user().*GetParam().flag);
  EXPECT_FALSE(opponent().*GetParam().flag);
}

INSTANTIATE_TEST_SUITE_P(Actions, OneShotTest, ::testing::ValuesIn(kOneShots),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, ChargeIsPressedWhileHeldAndReleasedOnce) {
  // The unary plus turns each captureless lambda into a plain function pointer, giving both the
  // same type so that the loop can run over them.
  for (auto hold : {+[](InputTest&t, bool down) { t.ActionKey(KeyCode::R, down); },
                    +[](InputTest&t, bool down) { t.ActionPad(GamepadButton::LeftShoulder, down); }}) {
    hold(*this, true);
    // Cleared so that the press seen after the next read can only come from the key still being
    // held.
    user().isPressChargeDown = false;
    ReadActionsOfNextFrame();
    EXPECT_TRUE(user().isPressChargeDown) << "pressed again every frame it is held";
    EXPECT_FALSE(user().isPressChargeUp);
    hold(*this, false);
    EXPECT_TRUE(user().isPressChargeUp);
    Frames(1);  // the frame step takes the release
    EXPECT_FALSE(user().isPressChargeDown);
    EXPECT_FALSE(user().isPressChargeUp);
  }
}

TEST_F(InputTest, GuardIsRaisedOnTheWayDownAndDroppedOnTheWayUp) {
  ActionKey(KeyCode::Q, true);
  EXPECT_TRUE(user().isPressGuardDown);
  ActionKey(KeyCode::Q, false);
  EXPECT_TRUE(user().isPressGuardUp);
  ActionPad(GamepadButton::East, true);
  EXPECT_TRUE(user().isPressGuardDown);
  ActionPad(GamepadButton::East, false);
  EXPECT_TRUE(user().isPressGuardUp);
}

// isMove follows the side of the screen, while the two animator bools follow the enemy's side. D
// sets isMoveForward in both of its cases, yet with the enemy on the left it shows IsMoveBack.
struct MoveKeyCase {
  const char* name;
  KeyCode key;
  int enemySide;
  bool Player::*isMove;
  const char* shownBool;   // set while held
  const char* hiddenBool;  // its opposite, cleared while held
};

const MoveKeyCase kMoveKeys[] = {
    {"rightTowardsTheEnemy", KeyCode::D, 1, &Player::isMoveForward, "IsMoveForward", "IsMoveBack"},
    {"rightAwayFromTheEnemy", KeyCode::D, -1, &Player::isMoveForward, "IsMoveBack", "IsMoveForward"},
    {"leftAwayFromTheEnemy", KeyCode::A, 1, &Player::isMoveBack, "IsMoveBack", "IsMoveForward"},
    {"leftTowardsTheEnemy", KeyCode::A, -1, &Player::isMoveBack, "IsMoveForward", "IsMoveBack"},
    {"up", KeyCode::W, 1, &Player::isMoveUp, "IsMoveUp", "IsMoveDown"},
    {"down", KeyCode::S, -1, &Player::isMoveDown, "IsMoveDown", "IsMoveUp"},
};

class MoveKeyTest : public InputTest, public ::testing::WithParamInterface<MoveKeyCase> {};

TEST_P(MoveKeyTest, HeldMovesAndReleasedStops) {
  const MoveKeyCase& c = GetParam();
  EnemyAt(c.enemySide);
  ASSERT_EQ(user().direction, c.enemySide);
  // The opposite bool starts out set, so finding it false later proves that the key cleared it.
  user().animator->SetBool(c.hiddenBool, true);
  Key(c.key, true);
  EXPECT_TRUE(user().*c.isMove);
  EXPECT_TRUE(Bool(user(), c.shownBool));
  EXPECT_FALSE(Bool(user(), c.hiddenBool));
  Key(c.key, false);
  EXPECT_FALSE(user().*c.isMove);
  EXPECT_FALSE(Bool(user(), c.shownBool));
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveKeyTest, ::testing::ValuesIn(kMoveKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, TheStickSteersWhileSteeringIsAllowed) {
  Input::QueueGamepadAxis(0, engine::GamepadAxis::X, 0.5f);
  Input::QueueGamepadAxis(0, engine::GamepadAxis::Y, -0.25f);
  Frames(1);
  EXPECT_EQ(user().directionMove, engine::Vector2(0.5f, -0.25f));
  EXPECT_EQ(opponent().directionMove, engine::Vector2(0.0f, 0.0f));

  user().isStun = true;
  // The first half left (0.5, -0.25) here, so it is zeroed to show that the stunned fighter takes
  // in no new steering. The frame inside Key delivers the axis change and the D key together.
  user().directionMove = {};
  Input::QueueGamepadAxis(0, engine::GamepadAxis::X, 1.0f);
  Key(KeyCode::D, true);
  EXPECT_EQ(user().directionMove, engine::Vector2(0.0f, 0.0f));
  EXPECT_FALSE(user().isMoveForward);
}

TEST_F(InputTest, ActionKeysWorkWhileSteeringIsNot) {
  user().isStun = true;
  ActionKey(KeyCode::J, true);
  EXPECT_TRUE(user().isPressAttackDown);
}

}  // namespace
}  // namespace fight_test
