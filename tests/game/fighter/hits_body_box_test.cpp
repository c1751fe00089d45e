// Where hits land: the body box's decision table for an entering attack volume, one hit per showing of
// the volume, being carried along by a rushing enemy, and the walls turning a knock-back.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/core/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/fighter/body_box.h"
#include "tests/game/fighter/melee_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;
using game::Player;

// The position in this table is the index that RaisedFlags and Index report, so
// isHandleDamageSkillNormal reads as "2". A reaction flag missing here would be invisible to
// RaisedFlags, so a new reaction needs an entry.
bool Player::*const kReactionFlags[] = {
    &Player::isHandleDamageAttackNormal, &Player::isHandleDamageAttackStun,
    &Player::isHandleDamageSkillNormal,  &Player::isHandleDamageSkillStun,
    &Player::isHandleDamageSubAttack,    &Player::isHandleGuardAttackNormal,
    &Player::isHandleGuardAttackStun,    &Player::isHandleGuardSkillNormal,
    &Player::isHandleGuardSkillStun,
};

// The user always attacks and the opponent always receives, so a grab's flags are read on the user
// and the reaction flags on the opponent.
class HitsTest : public MeleeTest {
 protected:
  void SetUp() override { Begin(); }
  Player& attacker() { return user(); }
  Player& victim() { return opponent(); }
  engine::Collider& AttackVolume() { return *AttackBox(attacker())->GetComponent<engine::Collider>(); }
  // Calls the trigger handler directly, with no frame run, so the raised flags can be read before
  // the fighter's own update sees them. The box has to be shown first: FitOut leaves it hidden,
  // and a check that the hit hid it would otherwise pass without any hit.
  void Touch() {
    AttackBox(attacker())->SetActive(true);
    BodyBoxOf(victim()).OnTriggerEnter(AttackVolume());
  }
  // The indices of the raised reaction flags, comma separated.
  std::string RaisedFlags() {
    // Lists every raised flag rather than the first one found: flags 0 and 4 together give "0,4",
    // which matches no single index, so a second reaction raised by the same touch fails the test.
    // No flag gives an empty string.
    std::string raised;
    for (size_t i = 0; i < std::size(kReactionFlags); ++i) {
      if (!(victim().*kReactionFlags[i])) continue;
      if (!raised.empty()) raised += ',';
      raised += std::to_string(i);
    }
    return raised;
  }
  static std::string Index(bool Player::*flag) {
    for (size_t i = 0; i < std::size(kReactionFlags); ++i)
      if (kReactionFlags[i] == flag) return std::to_string(i);
    // RaisedFlags yields only digits and commas, so a flag that is not in the table can never
    // compare equal.
    return "?";
  }
};

TEST_F(HitsTest, TheAttackersStateAndTheGuardPickOneReaction) {
  // All sixteen combinations of the four booleans are listed, so a change in the order of the
  // decisions shows up as a wrong row.
  const struct {
    bool guarding, grab, stun, sub;
    bool Player::*flag;
  } cases[] = {
      // A grab breaks a guard and counts as a normal hit, whatever else the attack is.
      {true, true, false, false, &Player::isHandleDamageAttackNormal},
      {true, true, false, true, &Player::isHandleDamageAttackNormal},
      {true, true, true, false, &Player::isHandleDamageAttackNormal},
      {true, true, true, true, &Player::isHandleDamageAttackNormal},
      {true, false, true, false, &Player::isHandleGuardAttackStun},
      {true, false, true, true, &Player::isHandleGuardAttackStun},
      {true, false, false, false, &Player::isHandleGuardAttackNormal},
      {true, false, false, true, &Player::isHandleGuardAttackNormal},
      // Against an open fighter a stun outranks a grab.
      {false, true, true, false, &Player::isHandleDamageAttackStun},
      {false, true, true, true, &Player::isHandleDamageAttackStun},
      {false, false, true, false, &Player::isHandleDamageAttackStun},
      {false, false, true, true, &Player::isHandleDamageAttackStun},
      {false, true, false, false, &Player::isHandleDamageSkillNormal},
      {false, true, false, true, &Player::isHandleDamageSkillNormal},
      {false, false, false, true, &Player::isHandleDamageSubAttack},
      {false, false, false, false, &Player::isHandleDamageAttackNormal},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string("guarding ") + std::to_string(k.guarding) + " grab " + std::to_string(k.grab) +
                 " stun " + std::to_string(k.stun) + " sub " + std::to_string(k.sub));
    // Each case leaves a flag raised, since no frame runs to handle it. Starting the fight anew
    // keeps that flag from joining the next case's list.
    Begin();
    victim().isGuarding = k.guarding;
    victim().animator->SetBool("Guard", k.guarding);
    // Set even for an open fighter, so the release of the press by a grab can be seen in the
    // unguarded rows too.
    victim().isPressGuardDown = true;
    attacker().isGrab = k.grab;
    attacker().isStunAttack = k.stun;
    attacker().isAttackSub = k.sub;
    Touch();
    EXPECT_EQ(RaisedFlags(), Index(k.flag));
    EXPECT_FALSE(AttackBox(attacker())->activeSelf()) << "the volume is spent";
    // A grab breaks the guard and releases the guard press; the attempt is used up.
    EXPECT_EQ(victim().isGuarding, k.guarding && !k.grab);
    EXPECT_EQ(Bool(victim(), "Guard"), k.guarding && !k.grab);
    EXPECT_EQ(victim().isPressGuardDown, !k.grab);
    EXPECT_EQ(victim().isPressGuardUp, k.grab);
    EXPECT_FALSE(attacker().isGrab);
    EXPECT_EQ(attacker().isGrabing, k.grab) << "a landed grab starts its hold, even as a stun";
  }
}

TEST_F(HitsTest, ADashStrikeThatLandsEndsTheDashFlight) {
  // The flag is set by hand, with no flight running: this checks only that the victim's body box
  // clears it on the attacker, which the dash tests imitate by clearing it themselves.
  attacker().isDasing = true;
  Touch();
  EXPECT_FALSE(attacker().isDasing);
}

TEST_F(HitsTest, OnlyAttackVolumesHit) {
  engine::GameObject* other = engine::CreateGameObject("Projectile");
  other->tag = "FX";
  BodyBoxOf(victim()).OnTriggerEnter(*other->AddComponent<engine::BoxCollider>());
  EXPECT_EQ(RaisedFlags(), "");
  EXPECT_TRUE(other->activeSelf());
}

// Through the physics: the attack volume overlapping the victim's body box.
TEST_F(HitsTest, OneShowingOfTheAttackVolumeLandsOneHit) {
  gm().statusGame = game::StatusGame::Nothing;  // the flags stay for the test to read
  // One unit apart, with a body volume two units across, brings the attack box inside it.
  victim().rig->SetPosition(attacker().transform()->position() + Vector3{0.0f, 0.0f, 1.0f});
  AttackBox(attacker())->SetActive(true);
  Frames(1);
  EXPECT_TRUE(victim().isHandleDamageAttackNormal);
  EXPECT_FALSE(AttackBox(attacker())->activeSelf());

  // With the match not Playing the flag stays up, so it is cleared by hand; seeing it raised again
  // would then mean a second hit.
  victim().isHandleDamageAttackNormal = false;
  Frames(3);
  EXPECT_FALSE(victim().isHandleDamageAttackNormal) << "still inside, but already spent";

  // Showing the box again counts as a new entry, although neither fighter has moved.
  attacker().ShowAttackBox(0);  // the next attack's active frames
  Frames(1);
  EXPECT_TRUE(victim().isHandleDamageAttackNormal);
}

TEST_F(HitsTest, ARushingEnemyCarriesTheFighterAlongUnlessItStuns) {
  const struct {
    const char* what;
    bool rush, stun, carried;
  } cases[] = {
      {"rushing", true, false, true},
      {"rushing with a stun attack", true, true, false},
      {"standing", false, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // The cases share one fight, and the first one sets this flag.
    victim().isFollowEnemy = false;
    attacker().isRush = k.rush;
    attacker().isStunAttack = k.stun;
    // Carrying depends on touching the rusher's body box, not its attack box.
    BodyBoxOf(victim()).OnTriggerStay(*attacker().bodyBox->GetComponent<engine::Collider>());
    EXPECT_EQ(victim().isFollowEnemy, k.carried);
  }
}

class WallTest : public HitsTest {
 protected:
  // Upright and facing +z unless turned: the victim, knocked back along -z, drives into it.
  engine::Collider& Wall(const char* name, engine::Quaternion rotation = engine::Quaternion::identity()) {
    // The wall needs no position: the tests hand its collider straight to OnTriggerStay, so only
    // its tag, name and rotation matter.
    engine::GameObject* wall = engine::CreateGameObject(name);
    wall->tag = "Wall";
    wall->transform()->SetRotation(rotation);
    return *wall->AddComponent<engine::BoxCollider>();
  }
  // The body box looking along +z, knocked back along -z as a stun's start sets it.
  void FaceAlongZ() {
    victim().bodyBox->transform()->SetRotation(engine::Quaternion::identity());
    // directionStun points against the travel, so +z here stands for a fighter thrown along -z.
    victim().directionStun = Vector3::forward();
  }
};

TEST_F(WallTest, AWallTurnsTheKnockBackByAngleStun) {
  // The expected vectors are +z yawed towards +x by direction times (180 - angleStun). For 1 and
  // 45 that is 135 degrees, giving (0.707, 0, -0.707); for 1 and 90 it is 90 degrees, giving (1,
  // 0, 0).
  const struct {
    int direction;
    float angleStun;
    Vector3 directionStun;
  } cases[] = {
      {1, 45.0f, {0.70710677f, 0.0f, -0.70710677f}},
      {-1, 45.0f, {-0.70710677f, 0.0f, -0.70710677f}},
      {1, 90.0f, {1.0f, 0.0f, 0.0f}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.direction) + " " + std::to_string(k.angleStun));
    // The previous case has already turned the direction, so each one starts again from +z.
    FaceAlongZ();
    victim().direction = k.direction;
    victim().isStun = true;
    BodyBoxOf(victim()).angleStun = k.angleStun;
    BodyBoxOf(victim()).OnTriggerStay(Wall("Left"));
    const Vector3 d = victim().directionStun;
    EXPECT_NEAR(d.x, k.directionStun.x, 1e-5f);
    EXPECT_NEAR(d.y, k.directionStun.y, 1e-5f);
    EXPECT_NEAR(d.z, k.directionStun.z, 1e-5f);
  }
}

TEST_F(WallTest, OnlyAKnockBackDrivingIntoTheWallTurns) {
  // Yawed by 180 the wall faces -z, the way the victim already travels; pitched by -90 it faces
  // up, at right angles to the travel. Neither is driven into, and being dead does not change
  // that.
  const struct {
    const char* what;
    engine::Quaternion wall;
    bool dead, turned;
  } cases[] = {
      {"into the wall", engine::Quaternion::identity(), false, true},
      {"away from the wall behind", engine::Quaternion::Euler(0.0f, 180.0f, 0.0f), false, false},
      {"along the floor", engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f), false, false},
      {"dead, along a side wall", engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f), true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    FaceAlongZ();
    victim().direction = 1;
    victim().isStun = true;
    victim().isDeath = k.dead;
    BodyBoxOf(victim()).OnTriggerStay(Wall("Left", k.wall));
    EXPECT_EQ(victim().directionStun != Vector3::forward(), k.turned);
  }
}

TEST_F(WallTest, AFallingFighterLandsInDeathOnTheFloorWallOnly) {
  const struct {
    const char* what;
    bool stun, dead;
    const char* wall;
    bool turned, death;
  } cases[] = {
      {"stunned at a side wall", true, false, "Left", true, false},
      {"standing at a wall", false, false, "Left", false, false},
      {"dead at a side wall", false, true, "Right", true, false},
      {"dead on the floor", false, true, "Bot", false, true},
      {"falling on the floor", true, true, "Bot", true, true},
  };
  const Vector3 untouched{0.0f, 0.0f, 1.0f};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // The Death bool set by one case would otherwise still be set in the next and hide a failure
    // there.
    Begin();
    FaceAlongZ();
    victim().direction = 1;
    victim().directionStun = untouched;
    victim().isStun = k.stun;
    victim().isDeath = k.dead;
    // Each wall here has the same rotation, so the name alone separates the floor "Bot" from the
    // side walls. On the floor a dead fighter gets Death, and its direction turns only if it is
    // also stunned.
    BodyBoxOf(victim()).OnTriggerStay(Wall(k.wall));
    EXPECT_EQ(victim().directionStun != untouched, k.turned);
    EXPECT_EQ(Bool(victim(), "Death"), k.death);
  }
}

}  // namespace
}  // namespace fight_test
