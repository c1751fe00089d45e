// The ultimate's beam: how it grows, what its ray meets each frame (the enemy's body box, an attack box,
// a skill projectile it holds, a bomb it destroys), and the hit schedule its fighter's physics step
// draws from a touch, down to what each hit costs a guarding enemy.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/effects/auto_destroy.h"
#include "game/fighter/laser_controller.h"
#include "tests/game/fighter/ranged_fixture.h"

namespace fight_test {
namespace {

using engine::Vector3;

// The user's "LaserRight" gets the beam, aimed by the body box at the opponent's body box 40 away.
class BeamControllerTest : public RangedTest {
 protected:
  void SetUp() override {
    Begin();
    laserGO = Fx(user(), "LaserRight");
    laserGO->transform()->SetLocalScale(Vector3::one());
    layer = laserGO->AddComponent<engine::ParticleSystem>();
    beam = laserGO->AddComponent<game::LaserController>();
    beam->laser_add = layer;
    beam->width = 2.0f;
    beam->hit_effect = Effect("BeamHit");
  }
  // Shows the beam already `length` long.
  void Show(float length) {
    laserGO->SetActive(true);
    beam->length = length;
  }
  Vector3 Origin() const { return laserGO->transform()->position(); }
  // How far the drawn beam reaches: its layer's stretch × width × overall size.
  float Drawn() const { return layer->lengthScale * beam->width * beam->OvarAll_Size; }
  engine::GameObject* LastHitEffect() {
    engine::GameObject* last = nullptr;
    for (engine::GameObject* go : engine::World::Current().Objects(false))
      if (go->name == "BeamHit") last = go;
    return last;
  }
  float BodyBoxGap() {
    return Vector3::Distance(user().bodyBox->transform()->position(),
                             opponent().bodyBox->transform()->position());
  }

  engine::GameObject* laserGO = nullptr;
  engine::ParticleSystem* layer = nullptr;
  game::LaserController* beam = nullptr;
};

TEST_F(BeamControllerTest, BelongsToTheFighterTwoParentsUp) {
  laserGO->SetActive(true);
  EXPECT_EQ(beam->owned.get(), &user());
}

TEST_F(BeamControllerTest, GrowsTowardsThreeHundredFasterAndFasterAndRestartsWhenHidden) {
  // The first beam comes at its set length; hiding it restarts the growth from nothing.
  laserGO->SetActive(true);
  EXPECT_EQ(beam->length, 500.0f);
  laserGO->SetActive(false);
  laserGO->SetActive(true);
  EXPECT_EQ(beam->length, 0.0f);
  beam->FixedUpdate();
  EXPECT_FLOAT_EQ(beam->length, 300.0f * 0.002f);
  beam->FixedUpdate();
  EXPECT_FLOAT_EQ(beam->length, 0.6f + 299.4f * 0.004f);
  for (int i = 0; i < 500; ++i) beam->FixedUpdate();  // ten seconds
  EXPECT_GT(beam->length, 299.0f);
  EXPECT_LE(beam->length, 300.0f);
  laserGO->SetActive(false);
  EXPECT_EQ(beam->length, 0.0f);
  EXPECT_EQ(beam->time_, 0.0f);
}

TEST_F(BeamControllerTest, TheOverallSizeScalesTheBeamAndItsWidthSetsTheLayer) {
  engine::GameObject* holder = engine::CreateGameObject("Scale", laserGO->transform());
  beam->trf_scaleController = holder->transform();
  beam->OvarAll_Size = 2.0f;
  beam->Awake();
  EXPECT_EQ(holder->transform()->localScale(), Vector3::one() * 2.0f);
  EXPECT_EQ(layer->startSize, 2.0f);
  EXPECT_FLOAT_EQ(Drawn(), beam->length / 10.0f * 2.0f);
}

TEST_F(BeamControllerTest, TouchingTheEnemysBodyBoxIsCutShortThereAndTellsItsFighter) {
  beam->OvarAll_Size = 2.0f;
  Show(500.0f);  // reaches 100
  Frames(1);
  EXPECT_TRUE(user().isHandleDamageUltimate);
  engine::GameObject* spark = LastHitEffect();
  ASSERT_NE(spark, nullptr);
  const float hitAt = Vector3::Distance(Origin(), spark->transform()->position());
  EXPECT_LT(hitAt, BodyBoxGap());
  EXPECT_GT(hitAt, BodyBoxGap() - 3.0f);
  EXPECT_NEAR(Drawn(), hitAt, 1e-3f);
  EXPECT_EQ(spark->transform()->localScale(), (Vector3{1, 2, 3} * 2.0f));
}

// A steady spark where the beam touches: one copy moved along and kept emitting, a new one only once the
// last can no longer let its particles fade within its life, and none outliving that life.
TEST_F(BeamControllerTest, AHeldTouchKeepsOneEmittingSparkAtTheHitPointAndNoneOutlivesItsLife) {
  engine::GameObject* look = beam->hit_effect.get();
  look->AddComponent<game::AutoDestroy>()->maxTime = 0.25f;
  auto* particles = look->AddComponent<engine::ParticleSystem>();
  particles->loop = false;
  particles->duration = 0.1f;
  particles->startLifetime = 0.15f;
  particles->emissionRate = 60.0f;
  Show(500.0f);
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    engine::GameObject* spark = LastHitEffect();
    ASSERT_NE(spark, nullptr);
    // A copy a tenth of a second (its life less its particles' life), each living a quarter: three at most.
    EXPECT_LE(Count("BeamHit"), 3) << "frame " << frame;
    EXPECT_TRUE(spark->GetComponent<engine::ParticleSystem>()->isPlaying()) << "frame " << frame;
    const float hitAt = Vector3::Distance(Origin(), spark->transform()->position());
    EXPECT_NEAR(hitAt, Drawn(), 0.01f) << "frame " << frame << ": where the drawn beam ends";
  }
  laserGO->SetActive(false);
  Seconds(0.3f);
  EXPECT_EQ(Count("BeamHit"), 0) << "every copy goes within its life once the beam is gone";
}

TEST_F(BeamControllerTest, TooShortToReachItSparksAtItsEndAndTouchesNothing) {
  Show(100.0f);  // reaches 10
  Frames(1);
  EXPECT_FALSE(user().isHandleDamageUltimate);
  engine::GameObject* spark = LastHitEffect();
  ASSERT_NE(spark, nullptr);
  EXPECT_NEAR(Vector3::Distance(Origin(), spark->transform()->position()), beam->length / 10.0f, 0.05f);
  EXPECT_NEAR(Drawn(), beam->length / 10.0f, 1e-3f);
}

TEST_F(BeamControllerTest, AimedAtNothingItKeepsItsLengthAndSparksNowhere) {
  laserGO->transform()->SetLocalEulerAngles({-90, 0, 0});  // straight up
  Show(500.0f);
  Frames(1);
  EXPECT_EQ(LastHitEffect(), nullptr);
  EXPECT_NEAR(Drawn(), beam->length / 10.0f, 1e-3f);
}

TEST_F(BeamControllerTest, AnAttackBoxInTheWayIsHidden) {
  engine::GameObject* box = AttackBox(opponent());
  box->SetActive(true);
  box->transform()->SetPosition(
      (user().bodyBox->transform()->position() + opponent().bodyBox->transform()->position()) * 0.5f);
  Show(500.0f);
  Frames(1);
  EXPECT_FALSE(box->activeSelf());
  EXPECT_FALSE(user().isHandleDamageUltimate) << "the attack box took the ray this frame";
  Frames(1);
  EXPECT_TRUE(user().isHandleDamageUltimate);
}

TEST_F(BeamControllerTest, ABombInTheWayIsDestroyed) {
  const Vector3 middle =
      (user().bodyBox->transform()->position() + opponent().bodyBox->transform()->position()) * 0.5f;
  LaunchBomb(middle, {});
  Show(500.0f);
  Frames(2);
  EXPECT_EQ(Count("Bomb"), 0);
  EXPECT_EQ(Count("Impact"), 1);
}

TEST_F(BeamControllerTest, ASkillProjectileIsHeldUntilItsFighterRemovesItThenTheBeamGrowsOn) {
  const Vector3 middle =
      (user().bodyBox->transform()->position() + opponent().bodyBox->transform()->position()) * 0.5f;
  engine::Ref<game::ProjectileMover> skill = LaunchSkill(middle, Vector3::back());
  user().isUltimating = true;
  Show(500.0f);
  Frames(1);
  ASSERT_TRUE(beam->isStop);
  EXPECT_EQ(user().skillEnemy.get(), skill.get());
  EXPECT_TRUE(skill->isStopMove);
  const Vector3 held = skill->transform()->position();
  const float length = beam->length;
  Seconds(0.3f);
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->transform()->position(), held);
  EXPECT_EQ(beam->length, length);
  Seconds(0.2f);
  EXPECT_FALSE(skill) << "removed after 0.4 s in the beam";
  Frames(2);
  EXPECT_FALSE(beam->isStop);
  EXPECT_NE(beam->length, length);
  EXPECT_TRUE(user().isHandleDamageUltimate) << "the ray reaches the enemy again";
}

TEST_F(BeamControllerTest, AnEnemyThatLeavesTheBeamTakesNoMoreHits) {
  user().isUltimating = true;
  Show(500.0f);
  Seconds(0.3f);
  ASSERT_LT(opponent().hp, opponent().maxHP) << "the beam hits while it touches";
  opponent().GetComponent<engine::Rigidbody>()->SetPosition(opponent().transform()->position() +
                                                            Vector3{0.0f, 200.0f, 0.0f});
  Frames(2);
  const int hp = opponent().hp;
  Seconds(0.6f);
  EXPECT_FALSE(user().isHandleDamageUltimate);
  EXPECT_EQ(opponent().hp, hp);
}

TEST_F(BeamControllerTest, WithTimeStandingTheBeamSparksNoMore) {
  Show(500.0f);
  Frames(1);
  const int sparks = Count("BeamHit");
  engine::Time::SetTimeScale(0.0f);  // the pause panel's hold
  Frames(30);
  EXPECT_EQ(Count("BeamHit"), sparks);
  engine::Time::SetTimeScale(1.0f);
}

// The schedule on the user's physics step alone, with the touch set by hand.
class BeamScheduleTest : public RangedTest {
 protected:
  void SetUp() override {
    Begin();
    Fx(user(), "LaserRight")->SetActive(true);
    user().isUltimating = true;
    user().animator->SetBool("Ultimate", true);
    gm().cameraFollow->isCinematic = true;
  }
  struct Tally {
    int hits = 0, finishers = 0, hitCost = -1, finisherCost = -1;
  };
  // Runs the beam to its end, touching from `touchAt` seconds of beam time on; each raised hit is
  // taken by the enemy at once and its cost noted.
  Tally Run(float touchAt) {
    Tally t;
    Player& enemy = opponent();
    for (int i = 0; i < 2000 && user().isUltimating; ++i) {
      if (user().timeUltimate >= touchAt) user().isHandleDamageUltimate = true;
      user().FixedUpdate();
      const bool hit = enemy.isHandleDamageSkillNormal || enemy.isHandleGuardSkillNormal;
      const bool finisher = enemy.isHandleDamageSkillStun || enemy.isHandleGuardAttackStun;
      if (!hit && !finisher) continue;
      const int before = enemy.hp;
      enemy.HandleReactionFlags();
      (hit ? t.hits : t.finishers) += 1;
      (hit ? t.hitCost : t.finisherCost) = before - enemy.hp;
    }
    return t;
  }
};

struct CostCase {
  const char* what;
  bool guarding;
  int hitCost, finisherCost;
};

class BeamCostTest : public BeamScheduleTest, public ::testing::WithParamInterface<CostCase> {};

// Magic base 45, attack base 75. Hits at 0.02 s and then every 0.16 s up to 1.30 s: nine of them.
TEST_P(BeamCostTest, NineHitsAndOneFinisherAtTheirCost) {
  KnownStats(user(), opponent());
  if (GetParam().guarding) Guard(opponent());
  const Tally t = Run(0.0f);
  EXPECT_EQ(t.hits, 9);
  EXPECT_EQ(t.finishers, 1);
  EXPECT_EQ(t.hitCost, GetParam().hitCost);
  EXPECT_EQ(t.finisherCost, GetParam().finisherCost);
  EXPECT_FALSE(user().isUltimating);
}

INSTANTIATE_TEST_SUITE_P(Guard, BeamCostTest,
                         ::testing::Values(CostCase{"Open", false, 22, 135},
                                           // trunc(45 × 0.5) / 3, and the finisher from `damage`
                                           CostCase{"Guarding", true, 7, 75}),
                         [](const auto& info) { return std::string(info.param.what); });

struct LateTouchCase {
  float touchAt;
  int hits, finishers;
};

class BeamLateTouchTest : public BeamScheduleTest, public ::testing::WithParamInterface<LateTouchCase> {};

TEST_P(BeamLateTouchTest, OnlyATouchBeforeOnePointThreeFiveDealsAnything) {
  const Tally t = Run(GetParam().touchAt);
  EXPECT_EQ(t.hits, GetParam().hits);
  EXPECT_EQ(t.finishers, GetParam().finishers);
}

INSTANTIATE_TEST_SUITE_P(Touches, BeamLateTouchTest,
                         ::testing::Values(LateTouchCase{1.2f, 1, 1}, LateTouchCase{1.3f, 1, 1},
                                           LateTouchCase{1.37f, 0, 0}, LateTouchCase{1.6f, 0, 0}));

}  // namespace
}  // namespace fight_test
