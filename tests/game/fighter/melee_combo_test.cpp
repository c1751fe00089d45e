// The melee combo: which attack each press of a chain plays, with and without power-up, the chain's
// reset in idle, the attack volume, the lunges of the rush table and the animation-event relay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "game/fighter/character.h"
#include "tests/game/fighter/melee_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;
using game::Player;

class MeleeComboTest : public MeleeTest {
 protected:
  void SetUp() override { Begin(); }

  // The attack each press sets, each press made once the running attack opened the next link.
  std::vector<std::string> Chain(int presses) {
    // Holds one entry per press. A press that sets nothing gives an empty string, and one that
    // sets two attacks gives both joined by "+", so either mistake shows up in the comparison.
    std::vector<std::string> played;
    for (int i = 0; i < presses; ++i) {
      user().AttackStep();
      std::string set;
      for (const char* name : {"Attack1", "Attack2", "Attack3", "Attack4", "AttackSub"}) {
        if (!Bool(user(), name)) continue;
        set += set.empty() ? name : std::string("+") + name;
        // The fixture's controller has no transitions to consume a trigger, so without this reset
        // the attack would be reported again for the next press.
        user().animator->ResetTrigger(name);  // the link to that attack took it
      }
      played.push_back(set);
      EXPECT_FALSE(user().isReadyAttack);
      // Opens the next link as the running attack's event does. It also gives the check above its
      // meaning in the next round: isReadyAttack is true again, so only AttackStep can have closed
      // it.
      user().SetIsReadyAttack();
    }
    return played;
  }
};

// Five presses are the fewest that show the wrap back to Attack1. countComboAttack does not wrap
// with it and keeps counting presses.
TEST_F(MeleeComboTest, PressesCycleThroughTheFourAttacks) {
  EXPECT_EQ(Chain(5), (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "Attack4", "Attack1"}));
  EXPECT_EQ(user().countComboAttack, 5);
}

// The sub attack takes the place of Attack4 on the fourth press, and the chain then goes on with
// Attack2, not Attack1. Eight presses are needed to see that the seventh plays the ordinary
// Attack4, so the sub attack comes once per chain rather than once per round.
TEST_F(MeleeComboTest, PoweredUpTheFourthAttackOfAFreshChainIsTheSubAttack) {
  user().isPowerUp = true;
  EXPECT_EQ(Chain(8), (std::vector<std::string>{"Attack1", "Attack2", "Attack3", "AttackSub", "Attack2",
                                                "Attack3", "Attack4", "Attack1"}));
  EXPECT_EQ(user().countComboAttack, 8);
}

// Unlike Chain, this goes through the press flag and a frame update, the way input arrives.
TEST_F(MeleeComboTest, APressBeforeTheNextLinkOpensIsDropped) {
  user().isReadyAttack = true;
  user().isPressAttackDown = true;
  Frames(1);
  EXPECT_TRUE(Bool(user(), "Attack1"));
  user().animator->ResetTrigger("Attack1");

  user().isPressAttackDown = true;
  Frames(1);
  EXPECT_FALSE(user().isPressAttackDown);
  EXPECT_FALSE(Bool(user(), "Attack2"));
  // The dropped press must not advance the chain either, or the next accepted one would skip
  // Attack2.
  EXPECT_EQ(user().countAttack, 1);
  user().SetIsReadyAttack();
  Frames(1);
  EXPECT_FALSE(Bool(user(), "Attack2")) << "not queued either";
}

// Every value is first set to the opposite of what idle must leave, so no check can pass merely
// because a field already had the right value.
TEST_F(MeleeComboTest, BackInIdleTheChainStartsOver) {
  Chain(3);
  user().isGrab = user().isGrabing = user().isRush = user().isStunAttack = user().isGuarding = true;
  user().isDisableFlash = false;
  user().onceTimeEventGuard = false;
  // Presses no transition took, the sub attack's among them.
  const char* presses[] = {"Attack1", "Attack2", "Attack3", "Attack4", "AttackSub", "Grab"};
  for (const char* press : presses) user().animator->SetBool(press, true);
  user().SetAttackBoxSubAttack();
  user().SetIsReadyAttackForIdle();
  EXPECT_TRUE(user().isReadyAttack);
  EXPECT_EQ(user().countAttack, 0);
  EXPECT_EQ(user().countComboAttack, 0);
  for (const char* press : presses) EXPECT_FALSE(Bool(user(), press)) << press;
  EXPECT_FALSE(user().isGrab || user().isGrabing || user().isRush || user().isStunAttack ||
               user().isGuarding);
  EXPECT_TRUE(user().isDisableFlash) << "the flash follow-up is withdrawn";
  EXPECT_TRUE(user().onceTimeEventGuard);
  EXPECT_EQ(AttackBox(user())->GetComponent<engine::BoxCollider>()->size, gm().sizeAttackBoxDefault);
  // After the three presses above, the next attack would have been Attack4; getting Attack1 proves
  // that the chain really restarted.
  EXPECT_EQ(Chain(1), std::vector<std::string>{"Attack1"});
}

TEST_F(MeleeComboTest, TheAttackVolumeShowsOnItsActiveFramesWithTheReachOfTheAttack) {
  user().ShowAttackBox(0);
  EXPECT_TRUE(AttackBox(user())->activeSelf());
  user().ShowAttackBox(1);
  EXPECT_FALSE(AttackBox(user())->activeSelf());

  // The volume is hidden by now, yet its reach can still be changed: showing the box and sizing it
  // are independent, so an attack may do them in either order.
  auto* box = AttackBox(user())->GetComponent<engine::BoxCollider>();
  user().SetAttackBoxSubAttack();
  EXPECT_EQ(box->center, gm().centerAttackBoxSubAttack);
  EXPECT_EQ(box->size, gm().sizeAttackBoxSubAttack);
  user().SetAttackBoxDefault();
  EXPECT_EQ(box->center, gm().centerAttackBoxDefault);
  EXPECT_EQ(box->size, gm().sizeAttackBoxDefault);
}

// The velocity is read straight after the call, with no frame run, so it is the full starting
// speed before any easing. Type 4 is the one backward lunge, 20 against the body box's forward.
// Each call replaces the rush before it without waiting for its end.
TEST_F(MeleeComboTest, EachRushLungesByItsTableEntry) {
  const struct {
    int type;
    float force, direction;  // the table's defaults
  } cases[] = {{0, 80.0f, 1.0f},  {1, 60.0f, 1.0f}, {2, 40.0f, 1.0f}, {3, 20.0f, 1.0f},
               {4, 20.0f, -1.0f}, {5, 45.0f, 1.0f}, {6, 20.0f, 1.0f}, {7, 140.0f, 1.0f}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.type);
    user().Rush(k.type);
    EXPECT_TRUE(user().isRush);
    const Vector3 v = user().rig->velocity;
    const Vector3 want = user().BodyBoxForward() * k.force * k.direction;
    EXPECT_NEAR(v.x, want.x, 1e-4f);
    EXPECT_NEAR(v.y, want.y, 1e-4f);
    EXPECT_NEAR(v.z, want.z, 1e-4f);
  }
}

TEST_F(MeleeComboTest, ABackwardRushEasesToAStopWithinItsTime) {
  gm().statusGame = game::StatusGame::Nothing;  // only the rush moves the fighter
  const Vector3 start = user().transform()->position();
  user().Rush(4);
  Seconds(0.1f);
  EXPECT_TRUE(user().isRush);
  // The bound of ten frames makes a rush that never ends fail the check below instead of hanging
  // the test.
  for (int frame = 0; frame < 10 && user().isRush; ++frame) Frames(1);
  EXPECT_FALSE(user().isRush);
  // 20 units per second easing linearly to rest over 0.12 s: about 1.2 units back.
  const float moved = Vector3::Dot(user().transform()->position() - start, user().BodyBoxForward());
  EXPECT_NEAR(moved, -1.2f, 0.25f);
}

// The table ends at type 7. Type 9 stops the coroutine of the first rush and starts none, so
// isRush stays up until something else lowers it, such as SetIsReadyAttackForIdle.
TEST_F(MeleeComboTest, ARushTypeOffTheTableOnlyStopsTheRunningRush) {
  user().Rush(0);
  user().Rush(9);
  EXPECT_FALSE(user().cRush.IsRunning());
  EXPECT_TRUE(user().isRush) << "left as it was";
}

// In these events the int is an inverted switch: 0 turns a state on and 1 turns it off.
// SetIsCanControlMove with 1 therefore takes control away, and isAttacking rises with it.
TEST_F(MeleeComboTest, TheModelsEventsReachTheFighter) {
  const std::string json = R"({"parameters": [], "defaultState": "Strike", "states": [
      {"name": "Strike", "length": 1.0, "loop": false, "events": [
        {"time": 0.1, "function": "SetIsCanControlMove", "int": 1},
        {"time": 0.1, "function": "SetIsAttackStun", "int": 0},
        {"time": 0.1, "function": "SetIsAttackSub", "int": 0},
        {"time": 0.1, "function": "ShowAttackBox", "int": 0},
        {"time": 0.1, "function": "SetAttackBoxSubAttack"},
        {"time": 0.1, "function": "SetHandleGrab", "int": 0},
        {"time": 0.2, "function": "SetIsReadyAttack"},
        {"time": 0.2, "function": "SetIsGuarding"}]}], "transitions": []})";
  auto controller = engine::AnimatorController::Parse(json, "strike.json");
  ASSERT_TRUE(controller.ok()) << controller.error;
  engine::GameObject* model = user().animator->gameObject();
  // The events are called by name on the animator's own object; this component passes them on to
  // the fighter.
  model->AddComponent<game::Character>();
  user().animator->SetController(*controller);
  user().isReadyAttack = false;
  user().onceTimeEventGuard = true;

  // One step of 0.25 s crosses both event times, 0.1 and 0.2. Only the animator is stepped, so no
  // fighter update can change the flags before they are checked.
  user().animator->Step(0.25f);
  EXPECT_FALSE(user().isCanControlMove);
  EXPECT_TRUE(user().isAttacking);
  EXPECT_TRUE(user().isStunAttack);
  EXPECT_TRUE(user().isAttackSub);
  EXPECT_TRUE(AttackBox(user())->activeSelf());
  EXPECT_EQ(AttackBox(user())->GetComponent<engine::BoxCollider>()->size, gm().sizeAttackBoxSubAttack);
  EXPECT_TRUE(user().isGrab);
  EXPECT_TRUE(user().isReadyAttack);
  EXPECT_TRUE(user().isGuarding);
  EXPECT_FALSE(user().onceTimeEventGuard) << "the guard rises once per press";
}

}  // namespace
}  // namespace fight_test
