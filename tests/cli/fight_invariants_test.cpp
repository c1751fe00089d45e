// The fight's invariant checker: a quiet fight breaks nothing, and each rule planted broken in a real
// fight scene is caught on the fighter it was broken on. The limits it holds fighters to come from the
// animator's clips, and a clip nothing bounds is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "content/embedded_data.h"
#include "content/scenes.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/store/saved_state.h"
#include "engine/ui/ui_system.h"
#include "fight_invariants.h"
#include "fight_limits.h"
#include "game/bot/ai.h"
#include "game/effects/auto_destroy.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "game/progression/database.h"
#include "match_runner.h"
#include "quick_start.h"

namespace {

using game::Player;

// The game's own fight scene with the checker watching and both bots stilled, so only what a test
// plants happens.
class CheckedFight : public ::testing::Test {
 protected:
  void Start(const std::string& mode = "Campaign") {
    engine::Random::InitState(7);
    engine_.AddSystem<engine::InputSystem>();
    engine_.AddSystem<engine::UISystem>();
    engine_.AddSystem<engine::PhysicsWorld>();
    engine_.AddSystem<engine::AnimatorSystem>();
    engine_.AddSystem<engine::SavedStateSystem>();
    engine::SavedState::Use(store_.get());
    ASSERT_FALSE(content::RegisterScenes());
    engine::GameObject* database = engine::CreateGameObject("Database");
    database->AddComponent<game::Database>();
    engine::DontDestroyOnLoad(database);
    engine::GameObject* watcher = engine::CreateGameObject("FightInvariants");
    checker_ = watcher->AddComponent<app::FightInvariants>();
    engine::DontDestroyOnLoad(watcher);
    app::QuickStart fight;
    fight.mode = mode;
    app::WriteHandOver(fight);
    engine_.LoadSceneNow(content::kGameplayOffline);
    ASSERT_TRUE(game::GameManager::Instance);
    for (int i = 0; i < 600 && gm().statusGame != game::StatusGame::Playing; ++i) Frames(1);
    ASSERT_EQ(gm().statusGame, game::StatusGame::Playing);
    if (opponent().ai) opponent().ai->SetEnabled(false);
  }
  ~CheckedFight() override {
    engine_.Quit();
    engine::SavedState::Use(nullptr);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(engine::Engine::kHeadlessFrame);
  }
  game::GameManager& gm() { return *game::GameManager::Instance; }
  Player& user() { return *gm().player1; }
  Player& opponent() { return *gm().player2; }
  engine::GameObject* BodyBoxChild(Player& p, const char* name) {
    return p.bodyBox->transform()->Find(name)->gameObject();
  }

  // The rules broken so far, as "side:invariant".
  std::vector<std::string> Broken() const {
    std::vector<std::string> out;
    for (const app::InvariantViolation& v : checker_->violations)
      out.push_back(std::to_string(v.side) + ":" + v.invariant);
    return out;
  }
  bool BrokenOn(int side, const std::string& invariant) const {
    const auto all = Broken();
    return std::find(all.begin(), all.end(), std::to_string(side) + ":" + invariant) != all.end();
  }

  std::unique_ptr<engine::SaveStore> store_ = engine::SaveStore::OpenInMemory();
  engine::Engine engine_;
  app::FightInvariants* checker_ = nullptr;
};

TEST_F(CheckedFight, TwoFightersStandingOffBreakNothing) {
  Start();
  Frames(60 * 20);
  EXPECT_TRUE(Broken().empty()) << checker_->violations.front().detail;
}

TEST_F(CheckedFight, ABeamOutWithNoUltimateIsCaught) {
  Start();
  BodyBoxChild(opponent(), "LaserRight")->SetActive(true);
  Frames(2);
  EXPECT_TRUE(BrokenOn(1, "beam-shown"));
  EXPECT_FALSE(BrokenOn(0, "beam-shown"));
}

// A teleport whose strike never comes holds its last pose for good.
TEST_F(CheckedFight, AStateHeldPastItsClipIsCaughtOnceItsBoundIsPassed) {
  Start();
  opponent().animator->Play("Teleport");
  Frames(20);  // 0.33 s: inside the teleport's 0.45 s
  EXPECT_FALSE(BrokenOn(1, "state-held"));
  Frames(40);
  EXPECT_TRUE(BrokenOn(1, "state-held"));
}

TEST_F(CheckedFight, AFighterFrozenByNoCinematicIsCaught) {
  Start();
  opponent().isStopTime = true;
  Frames(5);
  EXPECT_TRUE(BrokenOn(1, "freeze-orphan"));
}

// The victim of a normal hit is held in place, as a movement step that stops every knock-back would.
TEST_F(CheckedFight, AKnockBackThatMovesNothingIsCaught) {
  Start();
  Player& victim = opponent();
  const engine::Vector3 at = victim.transform()->position();
  victim.isHandleDamageAttackNormal = true;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    victim.transform()->SetPosition(at);
  }
  EXPECT_TRUE(BrokenOn(1, "knockback"));
  EXPECT_GE(checker_->knockbacksMeasured, 1);
}

TEST_F(CheckedFight, HPRisingOutsideTrainingIsCaught) {
  Start();
  opponent().UpdateHP(opponent().hp - 100);
  Frames(2);
  opponent().UpdateHP(opponent().hp + 50);
  Frames(2);
  EXPECT_TRUE(BrokenOn(1, "hp-rose"));
}

TEST_F(CheckedFight, TheTrainingDummysRefillIsNoRiseOfHP) {
  Start("Training");
  opponent().UpdateHP(opponent().hp - 100);
  Frames(60 * 5);
  ASSERT_EQ(opponent().hp, opponent().maxHP) << "the dummy refills 3 s after its last hit";
  EXPECT_FALSE(BrokenOn(1, "hp-rose"));
}

// An effect whose timed removal never comes (its AutoDestroy never started).
TEST_F(CheckedFight, AnEffectPastItsLifeIsCaught) {
  Start();
  engine::GameObject* effect = engine::CreateGameObject("StrayHit");
  auto* life = effect->AddComponent<game::AutoDestroy>();
  life->maxTime = 0.2f;
  life->SetEnabled(false);
  Frames(30);
  EXPECT_FALSE(BrokenOn(-1, "effect-outlived"));
  Frames(60);
  EXPECT_TRUE(BrokenOn(-1, "effect-outlived"));
}

// A whole match between two bots keeps every rule.
TEST(CheckedMatch, AWholeMatchKeepsEveryRule) {
  app::MatchOptions o;
  o.quickStart.stage = 11;
  o.seed = 1;
  o.checkInvariants = true;
  const app::MatchReport r = app::RunMatch(o);
  for (const app::InvariantViolation& v : r.violations) ADD_FAILURE() << app::ToText(v, o.seed);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_GT(r.knockbacksMeasured, 0);
}

TEST(CheckInvariantsCommandLine, AppliesToTheAutopilotOnly) {
  app::CommandLine cl;
  ASSERT_FALSE(app::Parse({"--autopilot", "3", "--check-invariants"}, cl));
  EXPECT_TRUE(cl.checkInvariants);
  app::CommandLine alone;
  const auto error = app::Parse({"--headless", "--check-invariants"}, alone);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("--autopilot"), std::string::npos) << *error;
}

std::shared_ptr<const engine::AnimatorController> Controller(std::string_view json) {
  auto parsed = engine::AnimatorController::Parse(json, "test.json");
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return parsed.ok() ? *parsed.value : nullptr;
}

// Seconds as the timing sheet gives them: the clip's end, or what its sequence waits for, plus the fade out.
TEST(FightLimits, EveryStateOfTheFightersClipsIsBound) {
  const auto controller = Controller(content::embedded::FighterAnimatorJson());
  ASSERT_TRUE(controller);
  const Player fighter;
  app::FightLimits limits;
  ASSERT_FALSE(app::BuildFightLimits(*controller, fighter, limits));
  struct Case {
    const char* state;
    app::StateBound bound;
    float seconds;
  };
  const Case cases[] = {
      {"Idle", app::StateBound::Free, 0.0f},
      {"Attack1", app::StateBound::Timed, 0.4f + 0.1f},
      {"Damage1", app::StateBound::Timed, 0.35f + 0.1f},
      {"Skill1", app::StateBound::Timed, 0.9f + 0.1f},            // its cinematic's end clears it
      {"Ultimate", app::StateBound::Timed, 0.4f + 1.75f + 0.1f},  // the beam's life from its show
      {"Teleport", app::StateBound::Timed, 0.4f + 0.05f},
      {"StunDamage", app::StateBound::Timed, 0.1f + 0.12f + 0.15f},
      {"Attack7_1", app::StateBound::DashFlight, 0.05f + 0.05f},
      {"Guard", app::StateBound::Guard, 0.2f + 0.12f + 0.08f},
      {"Charge", app::StateBound::Charge, 0.15f + 0.25f + 0.5f + 0.1f},
      {"Death", app::StateBound::Terminal, 0.0f},
  };
  for (const Case& c : cases) {
    const app::StateLimit& limit = limits.states[static_cast<size_t>(controller->FindState(c.state))];
    EXPECT_EQ(limit.bound, c.bound) << c.state;
    EXPECT_NEAR(limit.seconds, c.seconds, 1e-4f) << c.state;
  }
  // A dash flies home for 1 s, then straight across the ring at 7 × 30 u/s.
  EXPECT_NEAR(app::FightLimits::DashFlightSeconds(30.0f, 210.0f), 2.0f, 1e-4f);
}

TEST(FightLimits, AHeldStateNothingBoundsIsRefused) {
  const auto controller = Controller(R"({
    "parameters": [{"name": "Hover", "type": "bool"}],
    "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Hover", "length": 0.5}],
    "transitions": [{"from": "Idle", "to": "Hover", "duration": 0.1, "conditions": [{"parameter": "Hover"}]},
                    {"from": "Hover", "to": "Idle", "duration": 0.1,
                     "conditions": [{"parameter": "Hover", "mode": "false"}]}]})");
  ASSERT_TRUE(controller);
  app::FightLimits limits;
  const auto error = app::BuildFightLimits(*controller, Player{}, limits);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("Hover"), std::string::npos) << *error;
}

// The documented pushes: a normal or blocked hit 60 u/s over 0.12 s with a slow second half, a skill hit
// 120 u/s over 0.04 s, both eased to a stop along the fighters' rush curve (k = u²).
TEST(FightLimits, KnockBackDistancesFollowTheRushCurve) {
  const engine::AnimationCurve rush({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
  EXPECT_NEAR(app::KnockbackDistance(rush, 0.12f, 60.0f, true), 5.15f, 0.01f);
  EXPECT_NEAR(app::KnockbackDistance(rush, 0.04f, 120.0f, false), 4.2f, 0.01f);
  // Unslowed, a linear ease covers half of force × time, give or take the first step.
  const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_NEAR(app::KnockbackDistance(linear, 1.0f, 10.0f, false), 5.0f, 0.15f);
}

}  // namespace
