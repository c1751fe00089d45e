// The projectiles in flight: skill projectiles meeting each other, bombs, walls and fighters; bombs
// settling on their speed, sweeping their path and striking; and the time stop of every projectile
// while the opponent's close cinematic runs.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/math/quaternion.h"
#include "tests/game/fighter/ranged_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;
// Puts projectiles in flight, lets the engine run, and judges the outcome by what is left: counts
// of named copies, velocities, positions and the target's lost HP. Tests between projectiles and
// walls take place far above the fighters, while those that need a victim launch close to one.
// Since a projectile may be destroyed while time runs, many tests hold it through an engine::Ref,
// which reads as false once its object is gone, and assert on it before using it again. Copies
// must be launched after Begin, which builds their templates.
class ProjectileTest : public RangedTest {
 protected:
  void SetUp() override { Begin(); }
};

TEST_F(ProjectileTest, TwoSkillProjectilesMeetingBothExplode) {
  LaunchSkill({0, kSkyY, -6}, Vector3::forward());
  LaunchSkill({0, kSkyY, 6}, Vector3::back());
  Seconds(0.6f);  // 15 u/s each: they meet after about 0.27 s
  EXPECT_EQ(Count("SkillOrb"), 0);
  // One explosion from each projectile, so neither is removed silently by the other.
  EXPECT_EQ(Count("Explosion"), 2);
}

TEST_F(ProjectileTest, ASkillProjectileMeetingABombDestroysItAndFliesOn) {
  game::ProjectileMover* skill = LaunchSkill({0, kSkyY, -6}, Vector3::forward());
  engine::Ref<game::ProjectileMover> alive = skill;
  LaunchBomb({0, kSkyY, 6}, {0, 0, -20});
  Seconds(0.6f);
  EXPECT_EQ(Count("Bomb"), 0);
  EXPECT_GE(Count("Impact"), 1);
  ASSERT_TRUE(alive);
  // The mover's own speed and the body's velocity are checked separately, because a collision
  // could alter the body while the setting stayed the same.
  EXPECT_EQ(alive->speed, 15.0f);
  EXPECT_NEAR(Velocity(*alive).z, 15.0f, 1e-3f);
  EXPECT_EQ(Count("Explosion"), 0);
}

TEST_F(ProjectileTest, ASkillProjectileStopsDeadOnAWallAndGoesAfterFiveSeconds) {
  Wall({0, kSkyY, 5});
  engine::Ref<game::ProjectileMover> skill = LaunchSkill({0, kSkyY, -2}, Vector3::forward());
  // The wall is 1 thick, so its near face is at z 4.5. An orb of radius 1 starting at -2 touches
  // it after 5.5 units, about 0.37 s at 15 units per second.
  Seconds(1.0f);
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->speed, 0.0f);
  EXPECT_EQ(Velocity(*skill), Vector3::zero());
  const Vector3 stopped = skill->transform()->position();
  Seconds(1.0f);
  EXPECT_EQ(skill->transform()->position(), stopped);
  // This brings the flight to 5.1 s in all, just past the limit. The time spent stopped at the
  // wall counts too.
  Seconds(3.1f);
  EXPECT_FALSE(skill) << "removed five seconds after launch";
}

TEST_F(ProjectileTest, ASkillProjectileAlsoGoesAfterFiveSecondsInTheOpen) {
  engine::Ref<game::ProjectileMover> skill = LaunchSkill({0, kSkyY, 0}, Vector3::up());
  // The checks at 4.9 and 5.1 s enclose the five-second limit from both sides.
  Seconds(4.9f);
  EXPECT_TRUE(skill);
  Seconds(0.2f);
  EXPECT_FALSE(skill);
}

struct FighterHitCase {
  const char* what;
  bool guarding;
  int cost;  // of the hit, with a magic base of 45
};

class SkillOnFighterTest : public ProjectileTest, public ::testing::WithParamInterface<FighterHitCase> {};

// Heavy: three times the base open, the base blocked.
TEST_P(SkillOnFighterTest, LandsTheHeavyMagicStunAndBurstsOnTheFighter) {
  Player& target = opponent();
  KnownStats(user(), target);
  // The projectile needs this tag and a collider on the fighter's own object to strike, so the
  // test supplies both before launching.
  target.gameObject()->tag = "Player";
  target.gameObject()->AddComponent<engine::BoxCollider>()->size = {2.0f, 2.0f, 2.0f};
  if (GetParam().guarding) Guard(target);
  LaunchSkill(target.transform()->position() + Vector3{0, 0, -6}, Vector3::forward());
  // Stops at the first loss of HP, so a later hit cannot add to the cost. If nothing lands, the
  // loop ends after 60 frames and the cost reads 0.
  for (int i = 0; i < 60 && target.hp == 1000; ++i) Frames(1);
  EXPECT_EQ(1000 - target.hp, GetParam().cost);
  // Gives the projectile's removal a frame to take effect before the copies are counted.
  Frames(1);
  EXPECT_EQ(Count("SkillOrb"), 0);
  // Counts among the fighter's children rather than in the whole scene, since the burst has to be
  // attached to the fighter and move with it.
  int burstsOnFighter = 0;
  for (engine::Transform* child : target.transform()->children())
    burstsOnFighter += child->gameObject()->name == "Explosion" ? 1 : 0;
  EXPECT_EQ(burstsOnFighter, 1);
}

INSTANTIATE_TEST_SUITE_P(Guard, SkillOnFighterTest,
                         ::testing::Values(FighterHitCase{"Open", false, 135},
                                           FighterHitCase{"Guarding", true, 45}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ProjectileTest, ABombFliesOnAtTheVelocityItHadAfterFiftyMilliseconds) {
  game::ECExplodingProjectile* bomb = LaunchBomb({0, kSkyY, 0}, {0, 0, 20});
  bomb->GetComponent<engine::Rigidbody>()->useGravity = true;  // bends the path until it settles
  Seconds(0.1f);
  // Read at 0.1 s, well after the bomb settled at 0.05 s. Gravity stays switched on in this test,
  // so the exact match half a second later shows that the bomb itself holds its velocity.
  const Vector3 settled = bomb->firstVelocity;
  EXPECT_LT(settled.y, 0.0f) << "gravity had its 0.05 s";
  EXPECT_GT(settled.y, -2.0f);
  const Vector3 flying = Velocity(*bomb);
  Seconds(0.5f);
  EXPECT_EQ(Velocity(*bomb), flying) << "no more bending after that";
  // It looks where it flies.
  EXPECT_GT(Vector3::Dot(bomb->transform()->forward(), settled.normalized()), 0.9999f);
}

// The costs come from a base of 45 with fractions dropped: half is 22.5, which costs 22, and a
// third of that is 7.5, which costs 7.
struct SweepCase {
  const char* what;
  bool guarding;
  bool throughAttackBox;
  int cost;  // of the hit, with a magic base of 45
};

class BombSweepTest : public ProjectileTest, public ::testing::WithParamInterface<SweepCase> {};

// A fast bomb crosses the thin box within one step: only the sweep of its path can see it. Light:
// half the base open, a third of that blocked.
TEST_P(BombSweepTest, ABombPassingThroughAFighterPartLandsTheLightMagicHit) {
  const SweepCase& c = GetParam();
  Player& target = opponent();
  KnownStats(user(), target);
  if (c.guarding) Guard(target);
  engine::GameObject* part = target.bodyBox.get();
  if (c.throughAttackBox) {
    // Lifted clear of the body box, so the bomb passes through the attack box alone.
    part = AttackBox(target);
    // The box is switched on here so that the bomb can meet it. The strike must switch it off
    // again, while a struck body box stays active.
    part->SetActive(true);
    part->transform()->SetPosition(target.bodyBox->transform()->position() + Vector3{0, 6, 0});
  }
  // At 200 units per second and a step of 0.02 s the bomb moves 4 units per step, far more than
  // the thickness of the part.
  LaunchBomb(part->transform()->position() + Vector3{0, 0, -8}, {0, 0, 200});
  for (int i = 0; i < 30 && target.hp == 1000; ++i) Frames(1);
  EXPECT_EQ(1000 - target.hp, c.cost);
  Frames(1);
  EXPECT_EQ(Count("Bomb"), 0) << "a plain bomb goes at its first strike";
  EXPECT_EQ(Count("Impact"), 1);
  EXPECT_EQ(part->activeSelf(), !c.throughAttackBox) << "a struck attack box is hidden";
}

INSTANTIATE_TEST_SUITE_P(Parts, BombSweepTest,
                         ::testing::Values(SweepCase{"BodyBox", false, false, 22},
                                           SweepCase{"GuardedBodyBox", true, false, 7},
                                           SweepCase{"AttackBox", false, true, 22}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ProjectileTest, ATimedBombFliesThroughWhatItHitsAndBurstsOnItsTimer) {
  Wall({0, kSkyY, 3});
  game::ECExplodingProjectile* bomb = LaunchBomb({0, kSkyY, 0}, {0, 0, 30});
  // Set on the launched copy before any frame runs, so the template stays a plain bomb.
  bomb->explodeOnTimer = true;
  bomb->explosionTimer = 0.5f;
  engine::Ref<game::ECExplodingProjectile> alive = bomb;
  // The wall's near face is at z 2.5, so the bomb reaches it within about 0.07 s. At 0.3 s it has
  // left an impact but still lives, and at 0.6 s its 0.5 s timer has run out.
  Seconds(0.3f);
  ASSERT_TRUE(alive);
  EXPECT_GE(Count("Impact"), 1);
  Seconds(0.3f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Count("Explosion"), 1);
}

TEST_F(ProjectileTest, AMissileThatStrikesStopsSwitchesOffAndGoesFiveSecondsLater) {
  Wall({0, kSkyY, 3});
  game::ECExplodingProjectile* bomb = LaunchBomb({0, kSkyY, 0}, {0, 0, 30});
  bomb->Missile = true;  // no fighter carries the homing tag here: it only flies straight
  engine::Ref<game::ECExplodingProjectile> alive = bomb;
  Seconds(0.3f);
  ASSERT_TRUE(alive);
  EXPECT_EQ(Velocity(*alive), Vector3::zero());
  // With its collider off, the spent missile can strike nothing more while it waits to be removed.
  EXPECT_FALSE(alive->GetComponent<engine::SphereCollider>()->enabled());
  const Vector3 struck = alive->transform()->position();
  Seconds(1.0f);
  EXPECT_EQ(alive->transform()->position(), struck);
  // The strike came at about 0.07 s and 5.3 s have now passed, so the five seconds after it are
  // over.
  Seconds(4.0f);
  EXPECT_FALSE(alive);
}

TEST_F(ProjectileTest, DestroyObjectLeavesAnImpact) {
  // Launched at rest and touching nothing, so the impact can only come from the DestroyObject
  // call.
  game::ECExplodingProjectile* bomb = LaunchBomb({0, kSkyY, 0}, {});
  bomb->DestroyObject();
  Frames(1);
  EXPECT_EQ(Count("Bomb"), 0);
  EXPECT_EQ(Count("Impact"), 1);
}

TEST_F(ProjectileTest, AThrowerHoldsItsProjectileUntilThrownThenItFliesOffForwardAndFalls) {
  engine::GameObject* hand = engine::CreateGameObject("Hand");
  hand->transform()->SetPosition({0, kSkyY, 0});
  hand->transform()->SetEulerAngles({0, 90, 0});  // forward is world +x
  engine::GameObject* rock = engine::CreatePrefab("Rock");
  auto* rockBody = rock->AddComponent<engine::Rigidbody>();
  // Held still by being kinematic and without gravity. The checks at the end show that the throw
  // undoes both on the copy, or it would neither take the impulse nor fall.
  rockBody->isKinematic = true;
  rockBody->useGravity = false;
  auto* thrower = engine::CreateGameObject("Thrower")->AddComponent<game::ProjectilesThrower>();
  thrower->projectileSpawnParent = hand->transform();
  thrower->projectile = rock;
  // The thrower puts its copy into the hand during these frames, not when the fields are assigned.
  Frames(2);
  ASSERT_EQ(hand->transform()->childCount(), 1);
  // Kept from before the throw, because afterwards the hand no longer leads to the projectile.
  engine::Transform* held = hand->transform()->GetChild(0);
  EXPECT_EQ(held->position(), hand->transform()->position());

  thrower->ThrowProjectile();
  EXPECT_EQ(hand->transform()->childCount(), 0);
  EXPECT_EQ(held->parent(), nullptr);
  Frames(3);
  const Vector3 v = held->gameObject()->GetComponent<engine::Rigidbody>()->velocity;
  EXPECT_NEAR(v.x, 100.0f, 1e-3f) << "the impulse of impulsePower along its forward";
  EXPECT_LT(v.y, 0.0f) << "falling";
}

// Whichever side throws it, a missile homes on the other fighter's body, never on its thrower.
TEST_F(ProjectileTest, AFightersMissileHomesOnTheOpponent) {
  // Changed on the template rather than on a copy, since Fire creates the bomb itself and picks
  // its target in the same call.
  bombTemplate->Missile = true;
  bombTemplate->projectileSpeed = 40.0f;
  for (Player* thrower : {&user(), &opponent()}) {
    Player* target = thrower == &user() ? &opponent() : &user();
    SCOPED_TRACE(thrower->name());
    thrower->Fire();
    const auto bombs = engine::FindObjectsOfType<game::ECExplodingProjectile>();
    // Exactly one bomb must be in the scene, or bombs[0] might belong to the previous thrower.
    ASSERT_EQ(bombs.size(), 1u);
    engine::Ref<game::ECExplodingProjectile> bomb = bombs[0];
    EXPECT_EQ(bomb->missileTarget.get(), target->bodyBox->transform());
    Frames(3);
    ASSERT_TRUE(bomb);
    const Vector3 toTarget = target->bodyBox->transform()->position() - bomb->transform()->position();
    EXPECT_GT(Vector3::Dot(bomb->transform()->forward(), toTarget.normalized()), 0.99f) << "turned to it";
    // Clears the bomb, with a frame for the removal to take effect, so that the second thrower
    // starts with none in flight.
    engine::Destroy(bomb->gameObject());
    Frames(1);
  }
}

// The throw comes from a clip: from the animator on the thrower's own object, or on a model above it.
TEST_F(ProjectileTest, AClipsEventThrowsTheHeldProjectile) {
  const std::string json = R"({"parameters": [], "defaultState": "Throw", "states": [
      {"name": "Throw", "length": 1.0, "loop": false, "events": [
        {"time": 0.3, "function": "ThrowProjectile"}]}], "transitions": []})";
  auto controller = engine::AnimatorController::Parse(json, "throw.json");
  ASSERT_TRUE(controller.ok()) << controller.error;
  // The event is raised by the animator on the model, so the second pass shows that it also
  // reaches a thrower on a child object.
  for (const bool onTheHand : {false, true}) {
    SCOPED_TRACE(onTheHand ? "thrower on the model's hand" : "thrower beside the animator");
    engine::GameObject* model = engine::CreateGameObject("Model");
    model->transform()->SetPosition({0, kSkyY, 0});
    auto* animator = model->AddComponent<engine::Animator>(*controller);
    engine::GameObject* hand = engine::CreateGameObject("Hand", model->transform());
    engine::GameObject* rock = engine::CreatePrefab("Rock");
    rock->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* thrower = (onTheHand ? hand : model)->AddComponent<game::ProjectilesThrower>();
    thrower->projectileSpawnParent = hand->transform();
    thrower->projectile = rock;
    Frames(1);
    ASSERT_EQ(hand->transform()->childCount(), 1);
    engine::Transform* held = hand->transform()->GetChild(0);

    // The clip is stepped by hand around its event at 0.3 s: the first step ends short of it and
    // the second carries the clip past it.
    animator->Step(0.2f);
    EXPECT_EQ(held->parent(), hand->transform()) << "held until the clip gets there";
    animator->Step(0.2f);
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_FALSE(held->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic);
  }
}

struct TimeStopCase {
  float size;
  bool freezes;
};

class TimeStopTest : public ProjectileTest, public ::testing::WithParamInterface<TimeStopCase> {};

// The opponent's skill cinematic freezes the user, and with the user every projectile in the arena.
TEST_P(TimeStopTest, EveryProjectileStandsStillDuringACloseCinematicAndResumesAfter) {
  // The bomb flies 20 units above the skill projectile, so the two cannot meet and each is stopped
  // or moved by the cinematic alone.
  engine::Ref<game::ProjectileMover> skill = LaunchSkill({0, kSkyY, -30}, Vector3::forward());
  engine::Ref<game::ECExplodingProjectile> bomb = LaunchBomb({0, kSkyY + 20, 0}, {0, 0, 10});
  Seconds(0.2f);
  // Without this flag the zoom would be ignored, and the close case would freeze nothing.
  opponent().isSkilling = true;
  opponent().ZoomCameraForCinematic(GetParam().size);
  // Lets the time stop reach the projectiles before their positions are noted, so a last bit of
  // movement does not count against them.
  Frames(2);
  const Vector3 skillAt = skill->transform()->position();
  const Vector3 bombAt = bomb->transform()->position();
  Seconds(1.0f);
  ASSERT_TRUE(skill && bomb);
  // Comparing the result with the flag makes one line serve both cases: the positions must match
  // exactly when frozen and must differ when not.
  EXPECT_EQ(skill->transform()->position() == skillAt, GetParam().freezes);
  EXPECT_EQ(bomb->transform()->position() == bombAt, GetParam().freezes);

  opponent().EndCameraCinematicForSkill();
  Frames(2);
  const Vector3 skillAfter = skill->transform()->position();
  const Vector3 bombAfter = bomb->transform()->position();
  Seconds(0.5f);
  // Both must be back at full speed: 15 units per second for half a second gives 7.5, and the
  // bomb's 10 gives 5. The margin of 0.5 allows for the rounding of time to whole frames.
  EXPECT_NEAR(skill->transform()->position().z - skillAfter.z, 7.5f, 0.5f);
  EXPECT_NEAR(bomb->transform()->position().z - bombAfter.z, 5.0f, 0.5f);
}

// 28 is the smallest size that no longer freezes, so the second case checks the limit itself.
INSTANTIATE_TEST_SUITE_P(Sizes, TimeStopTest,
                         ::testing::Values(TimeStopCase{20.0f, true}, TimeStopCase{28.0f, false}));

}  // namespace
}  // namespace fight_test
