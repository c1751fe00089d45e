// The ten on-screen buttons: wired to the user's fighter only, each to its own press interface.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"
#include "game/fighter/player.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {
namespace {

using game::GameManager;
using game::Player;

// Pointers to members keep a row free of a particular object, so the same flag can be read on the
// user and on the opponent.
struct ButtonCase {
  const char* name;
  engine::Ref<engine::GameObject> GameManager::*button;
  bool Player::*pressed;
  bool Player::*released;  // null: the release sets nothing
};

// Only guard and charge act on release as well; the other rows leave it null.
const ButtonCase kButtons[] = {
    {"attack", &GameManager::attackButton, &Player::isPressAttackDown, nullptr},
    {"guard", &GameManager::guardButton, &Player::isPressGuardDown, &Player::isPressGuardUp},
    {"charge", &GameManager::chargeButton, &Player::isPressChargeDown, &Player::isPressChargeUp},
    {"dash", &GameManager::dashButton, &Player::isPressDashDown, nullptr},
    {"flash", &GameManager::flashButton, &Player::isPressFlashDown, nullptr},
    {"power-up", &GameManager::powerUpButton, &Player::isPressPowerUpDown, nullptr},
    {"fire", &GameManager::fireButton, &Player::isPressFireDown, nullptr},
    {"skill", &GameManager::skillButton, &Player::isPressSkillDown, nullptr},
    {"ultimate", &GameManager::ultimateButton, &Player::isPressUltimateDown, nullptr},
    {"grab", &GameManager::grabButton, &Player::isPressGrabDown, nullptr},
};

class PlayerButtonsTest : public FightTest {
 protected:
  // Dereferences without a check, so a fight must have been started and the button must carry its
  // PointerEvents.
  engine::PointerEvents& Events(const ButtonCase& b) {
    return *(gm().*b.button)->GetComponent<engine::PointerEvents>();
  }
};

TEST_F(PlayerButtonsTest, EachButtonWritesOnlyItsOwnPressAndRelease) {
  StartFight({.mode = "Campaign"});
  for (const ButtonCase& b : kButtons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(Events(b).onPointerDown.listenerCount(), 1) << "the opponent wires nothing";
    // Buttons whose release sets nothing still have one listener on pointer up.
    EXPECT_EQ(Events(b).onPointerUp.listenerCount(), 1);

    Events(b).onPointerDown.Invoke();
    EXPECT_TRUE(user().*b.pressed);
    if (b.released) {
      // Checked before the release is sent, so that a press which also raised the release flag
      // would show.
      EXPECT_FALSE(user().*b.released);
      Events(b).onPointerUp.Invoke();
      EXPECT_TRUE(user().*b.released);
    } else {
      // The release is sent here too; the loop below then shows that it moved no other button's
      // flag.
      Events(b).onPointerUp.Invoke();
    }
    // No other press flag moved.
    for (const ButtonCase& other : kButtons) {
      if (&other == &b) continue;
      EXPECT_FALSE(user().*other.pressed) << other.name;
      if (other.released) {
        EXPECT_FALSE(user().*other.released) << other.name;
      }
    }
    // No frame runs between the buttons, so the flags are cleared by hand. Otherwise the next
    // button would find this one's flag still set and fail.
    user().*b.pressed = false;
    if (b.released) user().*b.released = false;
    EXPECT_FALSE(opponent().*b.pressed);
  }
}

// Covers the way from a queued pointer event through the hit on the canvas to the flag, where the
// test above invokes the listeners directly.
TEST_F(PlayerButtonsTest, ATouchOnTheAttackButtonReachesTheFighter) {
  StartFight({.mode = "Campaign"});
  Seconds(1.2f);  // the fade overlay catches touches while it runs
  // The attack button is the first column: 100..200 x 100..200 in canvas units at scale 1.
  engine::Input::QueuePointer({engine::PointerKind::Down, 0, {150.0f, 150.0f}});
  // One frame is enough to deliver the queued touch, and the flag is still up when it ends.
  Frames(1);
  EXPECT_TRUE(user().isPressAttackDown);
  EXPECT_FALSE(opponent().isPressAttackDown);
}

}  // namespace
}  // namespace fight_test
