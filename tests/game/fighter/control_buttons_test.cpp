// The on-screen buttons grow while pressed (a cooling move's button only while the move is ready) and
// shrink back on release; the press is recorded either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {
namespace {

using game::GameManager;
using game::Player;

// Fires the pointer handlers of each on-screen button and reads back the button's scale and the
// user's press flag. No frame step runs between the event and the checks, so the flag is seen
// before Update can use it up. kButtons drives ButtonScaleTest, and CoolingButtons passes the rows
// with a cooldown flag on to CoolingButtonTest.
struct ButtonCase {
  const char* name;
  engine::Ref<engine::GameObject> GameManager::*button;
  bool Player::*pressed;
  // In each row this is 1.1 times the rest scale, for example 0.85 * 1.1 = 0.935 for attack.
  float pressedScale;
  float restScale;
  bool Player::*isDisable;  // null: always grows
};

const ButtonCase kButtons[] = {
    {"attack", &GameManager::attackButton, &Player::isPressAttackDown, 0.935f, 0.85f, nullptr},
    {"guard", &GameManager::guardButton, &Player::isPressGuardDown, 0.715f, 0.65f, nullptr},
    {"charge", &GameManager::chargeButton, &Player::isPressChargeDown, 0.715f, 0.65f, nullptr},
    {"dash", &GameManager::dashButton, &Player::isPressDashDown, 0.66f, 0.6f, &Player::isDisableDash},
    {"flash", &GameManager::flashButton, &Player::isPressFlashDown, 0.66f, 0.6f, &Player::isDisableFlash},
    {"powerUp", &GameManager::powerUpButton, &Player::isPressPowerUpDown, 0.66f, 0.6f,
     &Player::isDisablePowerUp},
    {"fire", &GameManager::fireButton, &Player::isPressFireDown, 0.66f, 0.6f, &Player::isDisableFire},
    {"skill", &GameManager::skillButton, &Player::isPressSkillDown, 0.77f, 0.7f, &Player::isDisableSkill},
    {"ultimate", &GameManager::ultimateButton, &Player::isPressUltimateDown, 0.88f, 0.8f,
     &Player::isDisableUltimate},
    {"grab", &GameManager::grabButton, &Player::isPressGrabDown, 0.715f, 0.65f, nullptr},
};

class ButtonScaleTest : public ControlTest, public ::testing::WithParamInterface<ButtonCase> {
 protected:
  void SetUp() override { Begin(); }
  engine::PointerEvents& Events() {
    return *(gm().*GetParam().button)->GetComponent<engine::PointerEvents>();
  }
  engine::Vector3 Scale() { return (gm().*GetParam().button)->transform()->localScale(); }
  static engine::Vector3 Uniform(float s) { return {s, s, s}; }
};

TEST_P(ButtonScaleTest, GrowsWhilePressedAndShrinksToRestOnRelease) {
  // Clears the cooldown flags, without which the buttons of cooling moves would not grow.
  MakeReady(user());
  Events().onPointerDown.Invoke();
  EXPECT_EQ(Scale(), Uniform(GetParam().pressedScale));
  EXPECT_TRUE(user().*GetParam().pressed);
  Events().onPointerUp.Invoke();
  EXPECT_EQ(Scale(), Uniform(GetParam().restScale));
}

class CoolingButtonTest : public ButtonScaleTest {};

TEST_P(CoolingButtonTest, StaysSmallWhileTheMoveIsDisabledButStillPresses) {
  user().*GetParam().isDisable = true;
  // The release comes first to bring the button to its rest scale, so the check after the press
  // does not depend on the scale the scene gave it.
  Events().onPointerUp.Invoke();
  Events().onPointerDown.Invoke();
  EXPECT_EQ(Scale(), Uniform(GetParam().restScale));
  EXPECT_TRUE(user().*GetParam().pressed);
}

std::string ButtonName(const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; }

// Rows with a null isDisable must stay out, because the cooling test writes through that pointer.
std::vector<ButtonCase> CoolingButtons() {
  std::vector<ButtonCase> out;
  for (const ButtonCase& b : kButtons)
    if (b.isDisable) out.push_back(b);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonScaleTest, ::testing::ValuesIn(kButtons), ButtonName);
INSTANTIATE_TEST_SUITE_P(Buttons, CoolingButtonTest, ::testing::ValuesIn(CoolingButtons()), ButtonName);

}  // namespace
}  // namespace fight_test
