// The ranged moves' animation events: the fire push, the combo fire's three shots, the skill's launch,
// the cinematic calls with the time stop they put on the opponent, and showing the ultimate's beam.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "tests/game/fighter/ranged_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;

// Calls a fighter's move events directly, as an animation clip would, and then reads the scene for
// the result: how many bombs or muzzle flares exist, how fast a body moves, which flags and camera
// settings changed. Begin runs before each test body and builds the templates and launch points
// that the events draw on. The timed tests step frames or seconds between the call and the check,
// because pushes and later shots come only as time passes. The parameterised fixtures below add a
// table of cases to the same set-up.
class RangedMoveTest : public RangedTest {
 protected:
  void SetUp() override { Begin(); }
  static engine::Rigidbody& BodyOf(engine::GameObject* go) { return *go->GetComponent<engine::Rigidbody>(); }
  // The bombs fired so far: each one leaves a muzzle flare, which this fixture never removes.
  static int Shots() { return Count("Muzzle"); }
};

TEST_F(RangedMoveTest, FirePushesABombOffTheLaunchPointWithARandomForce) {
  Player& p = user();
  p.animator->SetBool("Fire", true);
  // The push is a force lasting one physics step, so the speed it gives is force times step for a
  // body of mass 1. At a step of 0.02 the kind's range of 2000 to 3000 becomes 40 to 60 units per
  // second.
  const float step = engine::Time::fixedDeltaTime();
  // A set drops equal values, so a size above 1 proves that at least two of the six shots differed
  // in strength.
  std::set<float> speeds;
  for (int shot = 0; shot < 6; ++shot) {
    p.Fire();
    // The newest object comes last in the list. The name check stops the test if Fire created
    // something else after the bomb.
    engine::GameObject* bomb = engine::World::Current().Objects(false).back();
    ASSERT_EQ(bomb->name, "Bomb");
    EXPECT_EQ(bomb->transform()->position(), p.spawnLocator->position());
    const Vector3 forward = p.spawnLocator->forward();
    Frames(2);  // at least the physics step that applies the push
    const Vector3 v = BodyOf(bomb).velocity;
    EXPECT_GT(Vector3::Dot(v.normalized(), forward), 0.9999f);
    EXPECT_GE(v.magnitude(), 2000.0f * step - 1e-3f);
    EXPECT_LE(v.magnitude(), 3000.0f * step + 1e-3f);
    speeds.insert(v.magnitude());
    EXPECT_EQ(BodyOf(bomb).angularVelocity, Vector3::zero()) << "no spin without Torque";
  }
  EXPECT_GT(speeds.size(), 1u);
  EXPECT_EQ(Shots(), 6);
  EXPECT_FALSE(Bool(p, "Fire")) << "the bomb has left: the clip does not start again";
}

TEST_F(RangedMoveTest, WithTorqueTheBombSpinsAboutTheLaunchPointsUp) {
  Player& p = user();
  p.Torque = true;
  p.Tor_min = 50.0f;
  p.Tor_max = 100.0f;
  p.Fire();
  engine::GameObject* bomb = engine::World::Current().Objects(false).back();
  const Vector3 up = p.spawnLocator->up();
  Frames(2);
  const Vector3 spin = BodyOf(bomb).angularVelocity;
  // The direction of the spin is checked tightly and its size loosely, since the torque is drawn
  // at random.
  EXPECT_GT(spin.magnitude(), 0.5f);
  EXPECT_GT(Vector3::Dot(spin.normalized(), up), 0.9999f);
}

TEST_F(RangedMoveTest, AnUnknownBombKindFiresNothing) {
  // The fixture's bombList holds one kind, so index 1 is just past its end.
  user().bombType = 1;
  user().Fire();
  Frames(1);
  EXPECT_EQ(Count("Bomb"), 0);
}

TEST_F(RangedMoveTest, ComboFireShootsThreeBombsAQuarterSecondApart) {
  Player& p = opponent();  // the bot's fighter: the second shot lets its bot choose again
  // Cleared first, so that finding it true later proves the second shot set it.
  p.ai->onceTimeChooseSkill = false;
  p.ComboFire();
  EXPECT_TRUE(p.isDelayButton);
  EXPECT_EQ(Shots(), 1);
  // The shots are due at 0, 0.25 and 0.5 s. The checks fall at 0.22, 0.32, 0.42 and 0.57 s, on
  // either side of each gap's end, and the last second shows that no fourth shot follows.
  Seconds(0.22f);
  EXPECT_EQ(Shots(), 1);
  EXPECT_FALSE(p.ai->onceTimeChooseSkill);
  Seconds(0.1f);
  EXPECT_EQ(Shots(), 2);
  EXPECT_TRUE(p.ai->onceTimeChooseSkill);
  Seconds(0.1f);
  EXPECT_EQ(Shots(), 2);
  Seconds(0.15f);
  EXPECT_EQ(Shots(), 3);
  Seconds(1.0f);
  EXPECT_EQ(Shots(), 3);
}

TEST_F(RangedMoveTest, ComboFireGapsStandStillWhileTheThrowerIsFrozen) {
  Player& p = user();
  p.ComboFire();
  // Only unfrozen time counts towards the gap: 0.1 s before the freeze and 0.12 s after it make
  // 0.22, still short of 0.25. The next 0.1 s brings it to 0.32 and the second shot is out.
  Seconds(0.1f);
  p.isStopTime = true;
  Seconds(2.0f);
  EXPECT_EQ(Shots(), 1);
  p.isStopTime = false;
  Seconds(0.12f);
  EXPECT_EQ(Shots(), 1);
  Seconds(0.1f);
  EXPECT_EQ(Shots(), 2);
}

TEST_F(RangedMoveTest, ComboFirePutsTheStepBackToNormal) {
  // Both values start away from normal, so the checks fail if ComboFire leaves either one alone.
  engine::Time::SetFixedDeltaTime(0.004f);
  engine::Time::SetTimeScale(0.3f);
  user().ComboFire();
  EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RangedMoveTest, CreateSkillLaunchesTheCharactersProjectileThreeAhead) {
  Player& p = user();
  p.CreateSkill();
  engine::GameObject* skill = engine::World::Current().Objects(false).back();
  ASSERT_EQ(skill->name, "SkillOrb");
  const engine::Transform* at = p.spawnLocator.get();
  EXPECT_LT(
      Vector3::Distance(skill->transform()->position(), at->position() + at->forward().normalized() * 3.0f),
      1e-4f);
  EXPECT_GT(engine::Quaternion::Dot(skill->transform()->rotation(), at->rotation()), 0.9999f);

  // The count below stays at 1 because the projectile of the first launch is still flying.
  p.idSkill = 1;  // no such entry
  p.CreateSkill();
  Frames(1);
  EXPECT_EQ(Count("SkillOrb"), 1);
}

// The cases sit on both sides of a zoom size of 28: 27.9 still counts as close and freezes the
// other fighter, while 28.0 is already wide and freezes nobody. Each side is tried with both
// fighters as caster.
struct CinematicCase {
  const char* what;
  float size;
  bool byUser;
  bool freezes;
  game::CameraFollow::StepCinematic step;
};

class CinematicCallTest : public RangedMoveTest, public ::testing::WithParamInterface<CinematicCase> {};

// A clip entered as its move ended (an ultimate replayed after a hit) zooms nothing and freezes nobody.
TEST_F(RangedMoveTest, AZoomWithNoMoveRunningIsIgnored) {
  // A size of 20 would freeze the opponent during a running move, so the missing isSkilling is
  // what makes this call do nothing.
  user().ZoomCameraForCinematic(20.0f);
  EXPECT_FALSE(camera().isCinematic);
  EXPECT_FALSE(opponent().isStopTime);
}

TEST_P(CinematicCallTest, DarkensTheArenaFramesTheCasterAndFreezesTheOpponentOnlyWhenClose) {
  const CinematicCase& c = GetParam();
  Player& caster = c.byUser ? user() : opponent();
  Player& other = c.byUser ? opponent() : user();
  // Set by hand, together with the Energy object, so that the end of the cinematic has something
  // to clear.
  caster.animator->SetBool("Skill1", true);
  caster.animator->SetBool("Ultimate", true);
  RootChild(caster, "Energy")->SetActive(true);
  caster.isSkilling = true;  // the skill clip's SetIsSkilling comes before its zoom

  caster.ZoomCameraForCinematic(c.size);
  EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor"), engine::Color(0, 0, 0, 1));
  EXPECT_TRUE(camera().isCinematic);
  EXPECT_EQ(camera().stepCinematic, c.step);
  EXPECT_EQ(camera().targetCinematatic.get(), caster.transform()->Find("PositionCameraNormal"));
  EXPECT_EQ(other.isStopTime, c.freezes);
  EXPECT_FALSE(caster.isStopTime);

  caster.EndCameraCinematicForSkill();
  EXPECT_FALSE(Bool(caster, "Skill1"));
  EXPECT_FALSE(Bool(caster, "Ultimate"));
  EXPECT_FALSE(camera().isCinematic);
  EXPECT_EQ(gm().mapMaterial->GetColor("_EmissionColor"), kMapDefaultColor);
  EXPECT_FALSE(RootChild(caster, "Energy")->activeSelf());
  EXPECT_FALSE(other.isStopTime);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CinematicCallTest,
    ::testing::Values(
        CinematicCase{"CloseByUser", 20.0f, true, true, game::CameraFollow::StepCinematic::Step1},
        CinematicCase{"CloseByOpponent", 27.9f, false, true, game::CameraFollow::StepCinematic::Step1},
        CinematicCase{"WideByUser", 28.0f, true, false, game::CameraFollow::StepCinematic::Step2},
        CinematicCase{"WideByOpponent", 40.0f, false, false, game::CameraFollow::StepCinematic::Step2}),
    [](const auto& info) { return std::string(info.param.what); });

// The member pointer names which of the fighter's two beam scales the given direction must select.
struct ShowCase {
  int direction;
  Vector3 Player::*scale;
};

class ShowUltimateTest : public RangedMoveTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowUltimateTest, ShowsTheBeamScaledForTheFacingAndStartsItsTime) {
  Player& p = user();
  p.localScaleLaserRight = {1, 1, 1};
  p.localScaleLaserLeft = {-1, 1, 1};
  p.direction = GetParam().direction;
  // Any value but zero will do: it lets the test tell a restarted clock from an untouched one.
  p.timeUltimate = 0.7f;
  engine::GameObject* laser = Fx(p, "LaserRight");
  // Not ultimating: a clip fading out after its ultimate ended brings no beam back.
  p.ShowUltimate(0);
  EXPECT_FALSE(laser->activeSelf());
  p.isUltimating = true;
  // An argument of 0 brings the beam out and 1 puts it away.
  p.ShowUltimate(0);
  EXPECT_TRUE(laser->activeSelf());
  EXPECT_EQ(laser->transform()->localScale(), p.*GetParam().scale);
  EXPECT_EQ(p.timeUltimate, 0.0f);

  // The clip replayed after a hit leaves the beam that is out alone.
  p.timeUltimate = 0.7f;
  p.ShowUltimate(0);
  EXPECT_EQ(p.timeUltimate, 0.7f);

  // Hiding works while isUltimating is still true.
  p.ShowUltimate(1);
  EXPECT_FALSE(laser->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Facing, ShowUltimateTest,
                         ::testing::Values(ShowCase{1, &Player::localScaleLaserRight},
                                           ShowCase{-1, &Player::localScaleLaserLeft}));

}  // namespace
}  // namespace fight_test
