// Trigger pairs: enter once, stay every step, exit once; hiding, disabling and ignoring take a pair out.
#include <gmock/gmock.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Log = CallbackLog;
using ::testing::UnorderedElementsAreArray;

// Only the mover has a body, and that is enough for the pair to report. Both boxes are one unit
// wide, so they overlap while the mover's x lies strictly between -1 and 1; it starts at -5, clear
// of the zone.
class TriggerTest : public PhysicsTest {
 protected:
  // A static trigger zone at the origin and a kinematic unit box that the test moves around.
  void SetUp() override {
    zone = Object("Zone");
    zoneBox = Box(zone, Vector3::one(), true);
    Record(zone);
    mover = Object("Mover", {-5, 0, 0});
    moverBox = Box(mover);
    Body(mover, /*kinematic=*/true);
    Record(mover);
  }
  // Places the mover directly, without passing through the points between, and returns the events
  // of that one step.
  Log MoveAndStep(float x) {
    mover->transform()->SetPosition({x, 0, 0});
    return StepLog();
  }

  GameObject* zone = nullptr;
  GameObject* mover = nullptr;
  BoxCollider* zoneBox = nullptr;
  BoxCollider* moverBox = nullptr;
};

// The rows share one scene and depend on their order: each expected log follows from whether the
// previous row left the pair overlapping. The step from 0.95 to 3.0 gives enter and then exit with
// no stay between. The zone's line is expected first each time.
TEST_F(TriggerTest, EnterStayExitFollowTheMoverThroughTheZone) {
  const Log enter = {"Zone enter Mover", "Mover enter Zone"};
  const Log stay = {"Zone stay Mover", "Mover stay Zone"};
  const Log exit = {"Zone exit Mover", "Mover exit Zone"};
  struct Case {
    float x;
    Log expected;
  } cases[] = {
      {-3.0f, {}},    {-1.0f, {}},  // faces touching is not an overlap
      {-0.9f, enter}, {-0.2f, stay},  {0.6f, stay}, {1.5f, exit},
      {2.0f, {}},     {0.95f, enter}, {3.0f, exit}, {0.0f, enter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mover at x = " + std::to_string(c.x));
    EXPECT_EQ(MoveAndStep(c.x), c.expected);
  }
}

TEST_F(TriggerTest, HiddenZoneLeavesItsPairsAndEntersAgainWhenShown) {
  MoveAndStep(0.0f);
  zone->SetActive(false);
  EXPECT_EQ(StepLog(), (Log{"Mover exit Zone"})) << "a hidden zone hears nothing; the mover hears it leave";
  EXPECT_EQ(StepLog(), Log{});
  zone->SetActive(true);
  EXPECT_THAT(StepLog(), UnorderedElementsAreArray({"Zone enter Mover", "Mover enter Zone"}));
  EXPECT_THAT(StepLog(), UnorderedElementsAreArray({"Zone stay Mover", "Mover stay Zone"}));
}

// The overlap is the same before and after, so comparing the two steps alone would give a stay.
// The world has to notice that the zone was gone in between. The zone is shown again by the time
// of the step, so it hears its own exit, unlike a zone that stays hidden.
TEST_F(TriggerTest, ZoneHiddenAndShownBetweenStepsExitsAndEntersAgain) {
  MoveAndStep(0.0f);
  zone->SetActive(false);
  zone->SetActive(true);
  Log events = StepLog();
  ASSERT_EQ(events.size(), 4u);
  // The order within each half is left open, but both exits must come before both enters.
  EXPECT_THAT(Log(events.begin(), events.begin() + 2),
              UnorderedElementsAreArray({"Zone exit Mover", "Mover exit Zone"}));
  EXPECT_THAT(Log(events.begin() + 2, events.end()),
              UnorderedElementsAreArray({"Zone enter Mover", "Mover enter Zone"}));
}

TEST_F(TriggerTest, DisabledColliderLeavesAndReturns) {
  MoveAndStep(0.0f);
  zoneBox->SetEnabled(false);
  EXPECT_EQ(StepLog(), (Log{"Zone exit Mover", "Mover exit Zone"})) << "the object is shown, so both hear it";
  EXPECT_EQ(StepLog(), Log{});
  zoneBox->SetEnabled(true);
  EXPECT_THAT(StepLog(), UnorderedElementsAreArray({"Zone enter Mover", "Mover enter Zone"}));
}

TEST_F(TriggerTest, IgnoreCollisionEndsThePairAndRestoringStartsItAgain) {
  MoveAndStep(0.0f);
  engine::Physics::IgnoreCollision(zoneBox, moverBox);
  // Asked with the arguments swapped, since the setting belongs to the pair and not to an order.
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(moverBox, zoneBox));
  EXPECT_EQ(StepLog(), (Log{"Zone exit Mover", "Mover exit Zone"}));
  // At 0.2 the boxes still overlap, so the silence comes from the ignore setting and not from the
  // distance.
  EXPECT_EQ(MoveAndStep(0.2f), Log{});
  engine::Physics::IgnoreCollision(zoneBox, moverBox, false);
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(zoneBox, moverBox));
  EXPECT_EQ(StepLog(), (Log{"Zone enter Mover", "Mover enter Zone"}));
  EXPECT_EQ(StepLog(), (Log{"Zone stay Mover", "Mover stay Zone"}));
}

TEST_F(TriggerTest, IgnoredLayersNeverPair) {
  zone->layer = 8;
  mover->layer = 9;
  // The layers are given as 9, 8 here and as 8, 9 when restored, so the setting must not depend on
  // their order.
  engine::Physics::IgnoreLayerCollision(9, 8);
  EXPECT_EQ(MoveAndStep(0.0f), Log{});
  engine::Physics::IgnoreLayerCollision(8, 9, false);
  EXPECT_EQ(StepLog(), (Log{"Zone enter Mover", "Mover enter Zone"}));
}

TEST_F(TriggerTest, TriggerWithoutAnyRigidbodyNeverReports) {
  // Takes the only body out of the scene. "Still" then overlaps the zone completely, but neither
  // of them has a body.
  mover->GetComponent<Rigidbody>()->SetEnabled(false);
  GameObject* still = Object("Still");
  Box(still);
  Record(still);
  EXPECT_EQ(StepLog(), Log{});
}

TEST_F(TriggerTest, DestroyingTheOtherSideInsideEnterIsSafe) {
  // The zone is called first, so the mover is destroyed before its own enter would be delivered.
  zone->GetComponent<Recorder>()->onEnter = [](Collider& other) { engine::Destroy(other.gameObject()); };
  EXPECT_EQ(MoveAndStep(0.0f), (Log{"Zone enter Mover"})) << "a destroyed object hears nothing more";
  EXPECT_EQ(StepLog(), Log{}) << "and leaves without an exit";
  // Only the zone's collider is left in the world.
  EXPECT_EQ(physics.colliderCount(), 1);
}

TEST_F(TriggerTest, ComponentAddedInsideEnterHearsFromTheNextStep) {
  zone->GetComponent<Recorder>()->onEnter = [this](Collider&) {
    Record(zone)->onEnter = nullptr;
    zone->GetComponent<Recorder>()->onEnter = nullptr;
  };
  EXPECT_EQ(MoveAndStep(0.0f), (Log{"Zone enter Mover", "Mover enter Zone"}));
  // The zone now carries two recorders writing to the same log, so its stay appears twice. The new
  // one was missing from the enter step, where the zone has a single line.
  EXPECT_EQ(StepLog(), (Log{"Zone stay Mover", "Zone stay Mover", "Mover stay Zone"}));
}

// A row of trigger boxes, each overlapping only its neighbours; every other one is a static zone or
// all are kinematic bodies. Rows longer than a few colliders cross the pair search's blocks of four.
struct RowCase {
  // Number of boxes; a row of n has n - 1 neighbouring pairs.
  int count;
  // When true, only the boxes with an odd index get a body, which still leaves one body in every
  // neighbouring pair.
  bool alternateStatic;
};

class TriggerRowTest : public PhysicsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(TriggerRowTest, EveryNeighbourPairEntersAndNothingElse) {
  const RowCase row = GetParam();
  auto name = [](int i) {
    std::string n = "B";
    return n += std::to_string(i);
  };
  for (int i = 0; i < row.count; ++i) {
    // Unit boxes 0.9 apart overlap their neighbours by 0.1. The next but one is 1.8 away, which
    // leaves a gap of 0.8.
    GameObject* go = Object(name(i), {0.9f * static_cast<float>(i), 0, 0});
    Box(go, Vector3::one(), true);
    if (!row.alternateStatic || i % 2 == 1) Body(go, /*kinematic=*/true);
    Record(go);
  }
  Log expected;
  for (int i = 0; i + 1 < row.count; ++i) {
    expected.push_back(name(i) + " enter " + name(i + 1));
    expected.push_back(name(i + 1) + " enter " + name(i));
  }
  // Compares the whole log without regard to order, so a missing, repeated or extra pair fails. A
  // row of 5 must give exactly 8 lines.
  EXPECT_THAT(StepLog(), UnorderedElementsAreArray(expected));
}

// The counts 4, 5, 9 and 13 fill one block of four or go one past a multiple of four, where a
// search in blocks would most easily lose or repeat a pair.
INSTANTIATE_TEST_SUITE_P(Rows, TriggerRowTest,
                         ::testing::Values(RowCase{2, false}, RowCase{4, false}, RowCase{5, false},
                                           RowCase{9, false}, RowCase{13, false}, RowCase{6, true},
                                           RowCase{11, true}));

// A fighter: a root body with a solid box, a trigger "BodyBox" child and a trigger "AttackBox" grandchild.
class FighterTest : public PhysicsTest {
 protected:
  struct Fighter {
    GameObject* root;
    GameObject* bodyBox;
    GameObject* attackBox;
  };
  // All positions are in world space. With the fighter at the origin, the attack box covers 0 to 1
  // on x and overlaps both other boxes. It hangs below the body box, so hiding the body box would
  // hide it as well.
  Fighter MakeFighter(const std::string& name, Vector3 at) {
    Fighter f;
    f.root = Object(name, at);
    Body(f.root);
    Box(f.root);
    f.bodyBox = Object(name + "/BodyBox", at, f.root->transform());
    Box(f.bodyBox, {1, 2, 1}, true);
    f.attackBox = Object(name + "/AttackBox", at + Vector3{0.5f, 0, 0}, f.bodyBox->transform());
    Box(f.attackBox, Vector3::one(), true);
    return f;
  }
};

// All three boxes overlap one another, so the silence over three steps comes from their shared
// body.
TEST_F(FighterTest, CollidersOfOneBodyNeverPair) {
  Fighter f = MakeFighter("A", {});
  Record(f.root);
  Record(f.bodyBox);
  Record(f.attackBox);
  Step(3);
  EXPECT_EQ(*log, Log{});
}

TEST_F(FighterTest, ChildTriggerCallbacksAlsoReachTheBodyObject) {
  Fighter a = MakeFighter("A", {});
  Fighter b = MakeFighter("B", {1.2f, 0, 0});
  // Leave only A's attack box ([0, 1] on x) touching B's body box ([0.7, 1.7]).
  a.root->GetComponent<BoxCollider>()->SetEnabled(false);
  // Only the component is disabled, because hiding this object would take the attack box below it
  // out too.
  a.bodyBox->GetComponent<BoxCollider>()->SetEnabled(false);
  b.root->GetComponent<BoxCollider>()->SetEnabled(false);
  b.attackBox->SetActive(false);
  Record(a.root);
  Record(b.root);
  Record(b.bodyBox);
  // The only overlap is A's attack box with B's body box. A has no recorder on the attack box and
  // hears the event through its body; on B's side the child and the body object both hear it. The
  // other side is named by the object holding the collider, not by its root.
  EXPECT_EQ(StepLog(), (Log{"A enter B/BodyBox", "B/BodyBox enter A/AttackBox", "B enter A/AttackBox"}));
}

TEST_F(FighterTest, HidingTheAttackBoxInsideEnterLandsOnlyOneHit) {
  Fighter attacker = MakeFighter("A", {});
  Fighter left = MakeFighter("L", {0, 0, 0.9f});
  Fighter right = MakeFighter("R", {0, 0, -0.9f});
  for (Fighter* f : {&attacker, &left, &right}) {
    f->root->GetComponent<BoxCollider>()->SetEnabled(false);
    // Shrunk body boxes reach only 0.1 from their centres, so the fighters, 0.9 apart, touch one
    // another through the attack box alone.
    f->bodyBox->GetComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  }
  for (Fighter* f : {&left, &right}) {
    f->attackBox->SetActive(false);
    // The first body box to be hit hides the attack box, while the pair with the second is still
    // waiting in the same step.
    Record(f->bodyBox)->onEnter = [](Collider& other) { other.gameObject()->SetActive(false); };
  }
  attacker.attackBox->transform()->SetLocalPosition({0, 0, 0});
  // With a depth of 2 the attack box spans z from -1 to 1 and so overlaps both body boxes, which
  // lie between 0.8 and 1.0 on either side.
  attacker.attackBox->GetComponent<BoxCollider>()->size = {1, 1, 2};
  Step();
  ASSERT_EQ(log->size(), 1u) << ::testing::PrintToString(*log);
  EXPECT_FALSE(attacker.attackBox->activeSelf());
  // Only L was told of an enter, so only L gets the exit. R hears nothing, and the hidden attack
  // box has no recorder.
  EXPECT_EQ(StepLog(), (Log{"L/BodyBox exit A/AttackBox"}));
}

}  // namespace
}  // namespace physics_test
